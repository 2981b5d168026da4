#pragma once

#include "kit/shell.h"
#include "stage/clip.h"

namespace kavanti {

/// What a game's end page shows after a perfect run: the legend that the run has unlocked, which
/// comes into view and can be shared at once.
///
/// Add one to the end page, named "mcPerfExc", and call `reveal` with the game's legend:
///
///     auto& exc = visit.addNamed<LegendReveal>("mcPerfExc", shell, QPointF(600, 150));
///     if (perfect)
///         exc.reveal(legend);
///
/// It rests empty until then. Its pages: 1 at rest; for each legend N from 1 to 19, 15 pages from
/// the label "galN" to the stop page 16 + 15 × (N − 1), on which the share button `btnShrGalNb`
/// and the unlock text `mcGalUnlTxN` stand.
class LegendReveal : public Clip {
public:
    static constexpr QSizeF size{720, 860};

    LegendReveal(Item& parent, Shell& shell, QPointF position);

    /// Plays the reveal of one of legends 1 to 19.
    void reveal(int legend);

private:
    void addBlock(int legend);
    void showPortrait(int legend);
    void detGalbLang(int legend, Visit& visit);

    Shell& shell_;
    QPointer<Item> portrait_;
    Subscription coming_;
};

} // namespace kavanti
