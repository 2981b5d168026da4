#pragma once

#include "stage/clip.h"

namespace kavanti {

enum class MarkKind { Right, Wrong };

/// The tick or the cross that answers a scene. Its second page plays it: it springs up where it
/// stands.
class Mark : public Clip {
public:
    static constexpr double diameter = 170;

    Mark(Item& parent, MarkKind kind, QPointF centre);

    /// Shows the mark and plays it from its second page.
    void play();
};

} // namespace kavanti
