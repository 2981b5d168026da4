#pragma once

#include "kit/shell.h"
#include "stage/clip.h"

namespace kavanti {

class Descriptions;
class DescriptionScroll;
class UserLegendTile;

/// The 21 legends on one wide strip, of which the screen shows a part. The arrows and horizontal
/// swipes move the strip one of 19 positions at a time; a tap on a tile tells of its legend.
/// It opens where the last gift button to lead here asks.
class Gallery : public Clip {
public:
    /// The strip's x at each position, from the first to the last.
    static constexpr double firstX = 50;
    static constexpr double step = 600;
    static constexpr int positions = 19;
    static constexpr double lastX = firstX - step * (positions - 1);

    Gallery(Item& parent, Shell& shell);

    /// In the order English, Portuguese, Spanish; the screen shows only that of the UI language.
    std::array<Descriptions*, 3> descriptions() const { return descriptions_; }

private:
    void addTiles();
    void detGalOrder();
    void funcIntroGalL0();
    void funcIntroGalR0();
    void afterPaging();
    void detProgBar(double x);
    void funcDisplayGalDesc(int legend);
    void funcNoDisplayGalDesc(int legend);
    void openDescription(const QString& label);
    void playLockedSnd();
    void detStat(int legend);

    Shell& shell_;
    Item& mcGalSym_;
    Clip& mcGalBar_;
    DescriptionScroll& mcScroll_;
    std::array<Descriptions*, 3> descriptions_{};
    std::vector<Item*> galStars_;
    Channel unlockedChn_;
    Subscription swipes_;
};

} // namespace kavanti
