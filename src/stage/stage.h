#pragma once

#include "stage/bands.h"
#include "stage/clock.h"
#include "stage/picture_cache.h"
#include "stage/pointer.h"
#include "stage/safe_area.h"

#include <QGraphicsScene>

namespace kavanti {

class Picture;

/// Everything that is shown, with the clock and the pointer that move it. It needs no window.
class Stage {
public:
    /// `screen` is the size in pixels that the app starts with.
    Stage(const QDir& assets, QSize screen);

    Item& root() { return root_; }
    Clock& clock() { return clock_; }
    Pointer& pointer() { return pointer_; }
    PictureCache& pictures() { return pictures_; }
    BandPainter& bands() { return bands_; }
    QGraphicsScene& scene() { return scene_; }

    /// Fixed at start; buttons are placed against it.
    const SafeArea& safeArea() const { return safeArea_; }

    /// The safe area, or more of the backdrop in a window that has since changed its shape.
    QRectF shownArea() const { return scene_.sceneRect(); }

    /// Runs one event from outside the stage: the pointer, the network, the system.
    void handle(const Action& event);

    /// Runs all that falls due up to `time`, each as an event of its own.
    void advanceTo(Millis time);

    /// Draws, side by side, the pictures that the next frame through `toWindow` will show and
    /// that are yet to be drawn at that size, and what it shows of items that draw their own.
    void prepareFrame(const QTransform& toWindow, double density);

    /// Draws ahead, packed, what `pictures` would show through the window of the last frame, as
    /// pictures that a screen yet to come stands on; nothing before the first frame.
    void drawAhead(std::span<Picture* const> pictures);

    /// The window of the last frame, through which what a screen yet to come shows is drawn
    /// ahead; none before the first frame.
    struct Frame {
        QTransform toWindow;
        double density;
    };
    const std::optional<Frame>& lastFrame() const { return lastFrame_; }

    void destroyLater(Item& item) { discarded_.emplace_back(&item); }

    /// For whoever keeps the clock in step with real time.
    Notice<> beforeEvent;
    Notice<> afterEvent;

private:
    void destroyDiscarded();

    SafeArea safeArea_;
    Clock clock_;
    BandPainter bands_;
    PictureCache pictures_;
    Pointer pointer_{*this};
    std::vector<QPointer<Item>> discarded_;
    bool handling_ = false;
    std::optional<Frame> lastFrame_;
    QGraphicsScene scene_;
    Item root_{*this};
};

} // namespace kavanti
