#pragma once

#include "kit/body_figure.h"
#include "lessons/pictures/naming_caption.h"

namespace kavanti {

/// The parts that open into smaller ones: a tap on the opening part shows the group's close-ups,
/// and they stay while the user taps inside the group.
enum class BodyGroup { None, Neck, Mouth, Stomach, Hand, Leg };

/// What the child does when a part is tapped.
struct FigureAction {
    std::optional<BodyMove> move;
    Replay replay = Replay::FromStart;
    QString mouth; ///< the still shape the mouth takes, if any
};

/// One part of the body as it stands on the first view of its kind. Names are the drawing's ids;
/// a second view shows the same parts under names of its own.
struct BodyHotspot {
    QStringList areas; ///< what takes its taps: the part itself, or its close-up
    Naming naming;
    QStringList hints;
    QStringList arrows;
    BodyGroup group = BodyGroup::None;
    bool closeUp = false; ///< a close-up of a group, shown only while the group is open
    FigureAction action;
};

/// The parts that each kind of view offers.
const std::vector<BodyHotspot>& hotspotsOf(BodyView view);

/// All the names of the lesson, for its caption.
std::vector<Naming> bodyNamings();

} // namespace kavanti
