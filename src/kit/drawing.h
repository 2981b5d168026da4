#pragma once

#include "stage/item.h"

#include "stage/drawn_ahead.h"
#include "stage/svg_renderers.h"

#include <QPointer>
#include <QSvgRenderer>
#include <deque>

namespace kavanti {

class Stage;

/// A drawn scene read once from its SVG file. Its named elements say where things stand and what
/// can be shown, hidden or moved on its own, so the places to tap live in the picture, not in code.
/// Elements that are drawn on their own must not lie in a transformed group.
class Drawing {
public:
    /// When a drawing is read: as it is made, or only by `read`. Until then it has no elements
    /// and draws nothing.
    enum class Reading { Now, Later };

    /// `name` as for a picture, such as "body/child".
    Drawing(Stage& stage, const QString& name, Reading reading = Reading::Now);

    /// The drawing `name`, read once for all who hold it at the same time, as the scenes of a
    /// game that each show it: it is read anew only once nobody holds it.
    static std::shared_ptr<const Drawing> shared(Stage& stage, const QString& name);

    /// Reads the drawing, unless it is read already.
    void read();
    bool isRead() const { return read_; }

    bool has(const QString& id) const { return svg_->elementExists(id); }

    /// The box of element `id` in the drawing's units; empty for an element that isn't there.
    QRectF bounds(const QString& id) const;

    /// Draws element `id` into `target`, from any thread, several at a time, each with a renderer
    /// of its own.
    void renderShared(QPainter& painter, const QString& id, const QRectF& target) const
    {
        shared_.use([&](QSvgRenderer& svg) { svg.render(&painter, id, target); });
    }

    /// Lets go of the renderers kept for other threads, until they are next needed.
    void releaseRenderers() const { shared_.clear(); }

private:
    QString path_;
    bool read_ = false;
    QByteArray file_;
    std::unique_ptr<QSvgRenderer> svg_;
    SvgRenderers shared_;
};

/// An item that lays a drawing out in its own units, one drawing unit to one stage unit.
class Canvas : public Item {
public:
    Canvas(Item& parent, const Drawing& drawing) : Item(parent), drawing_(drawing) {}

    const Drawing& drawing() const { return drawing_; }

    /// Element `id`, drawn where the drawing puts it.
    Item& addPart(const QString& id, const QString& name = {});

    /// A clear item over element `id` that takes taps.
    Item& addSpot(const QString& id, const QString& name, Action onTap);

    /// Puts the parts and spots that were added before the drawing was read where it puts them:
    /// until then they stand nowhere.
    void place();

private:
    Item& placed(Item& item, const QString& id);

    const Drawing& drawing_;
    std::vector<std::pair<QPointer<Item>, QString>> unplaced_;
};

/// One element of a drawing, standing in the box that the drawing gives it. A part of about a
/// screen or less is drawn whole; a larger one, such as a scene wider than any screen or one that
/// scrolls, only as far as the window shows it, in cells of a grid that are drawn as they come into
/// sight.
class DrawingPart : public Item, public DrawnAhead {
public:
    DrawingPart(Item& parent, const Drawing& drawing, const QString& id);

    const QString& id() const { return id_; }

    DrawingPart(const DrawingPart&) = delete;
    DrawingPart& operator=(const DrawingPart&) = delete;
    ~DrawingPart() override;

    /// Lets go of the part as drawn, until it is next shown.
    void release();

    /// Paints aside what the part will show through the last frame's window once it is shown,
    /// such as in the scene that the next tap leads to, while the screen before it goes on.
    void drawAhead();

    void wantDrawn(const QTransform& toWindow, double density,
                   std::vector<ImageToPaint>& toPaint) override;

protected:
    void draw(QPainter& painter) override;

private:
    /// Pixels of a large part, the whole part's at the window's scale, drawn.
    struct Patch {
        QRect pixels;
        QPixmap pixmap;
    };

    /// Pixels being painted, to be shown from the next draw on.
    struct Painted {
        QRect pixels;
        double perUnit;
        QImage image;
    };

    /// Pixels of the window for each unit of the part, through `toWindow`; 0 for one shrunk away.
    double perUnitThrough(const QTransform& toWindow, double density) const;

    bool drawnInSight(double perUnit) const;

    /// What is to be drawn of the part at `perUnit` that it neither holds nor is being painted,
    /// in its pixels; the cells of what is given count as drawn from now on.
    std::vector<QRect> missing(double perUnit);

    /// Paints `painted`, one band of it at a time, from any thread.
    std::function<void(QPainter&)> painterOf(const Painted& painted) const;

    /// Waits for what is being painted aside, if anything, before it is shown or let go of.
    void finishAside();

    const Drawing& drawing_;
    QString id_;
    QPixmap pixmap_;
    std::vector<Patch> patches_;
    /// Addresses stay put as more are added, for the painters that fill them.
    std::deque<Painted> painted_;
    /// Which cells of the grid are drawn or being painted, row by row.
    std::vector<bool> cellsDrawn_;
    double drawnPerUnit_ = 0;
    std::shared_ptr<PaintingAside> aside_;
};

/// Turns or squeezes `item` about `pivot`, a point in its own box.
void transformAbout(Item& item, QPointF pivot, double degrees, double scaleX = 1,
                    double scaleY = 1);

} // namespace kavanti
