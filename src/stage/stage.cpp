#include "stage/stage.h"

#include "stage/drawn_ahead.h"
#include "stage/picture.h"

#include <QFontDatabase>

namespace kavanti {
namespace {

struct Shown {
    QTransform toWindow;
    double density;
    QRectF shown;
};

/// What the frame shows in and under `item` that is yet to be drawn for it: pictures, and the
/// pixels of items that draw their own. What is hidden, or wholly clear, is passed over with all
/// inside it, as the window does.
void gatherWanted(QGraphicsItem& item, const Shown& frame, std::vector<PictureRequest>& wanted,
                  std::vector<ImageToPaint>& toPaint)
{
    if (!item.isVisible() || qFuzzyIsNull(item.effectiveOpacity()))
        return;
    if (item.sceneBoundingRect().intersects(frame.shown)) {
        if (const auto* picture = dynamic_cast<const Picture*>(&item)) {
            if (auto request =
                    picture->wanted(picture->deviceTransform(frame.toWindow), frame.density))
                wanted.push_back(std::move(*request));
        } else if (auto* drawn = dynamic_cast<DrawnAhead*>(&item)) {
            drawn->wantDrawn(item.deviceTransform(frame.toWindow), frame.density, toPaint);
        }
    }
    for (QGraphicsItem* child : item.childItems())
        gatherWanted(*child, frame, wanted, toPaint);
}

} // namespace

Stage::Stage(const QDir& assets, QSize screen)
    : safeArea_(findCorners(screen)), pictures_(assets.filePath("pictures"), bands_, screen)
{
    for (const QFileInfo& font : QDir(assets.filePath("fonts")).entryInfoList({"*.ttf"}))
        QFontDatabase::addApplicationFont(font.absoluteFilePath());

    // Few items, many of which move: an index would cost more than it saves.
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_.setSceneRect(safeArea_.rect());
    scene_.addItem(&root_);
}

void Stage::handle(const Action& event)
{
    if (std::exchange(handling_, true)) {
        event();
        return;
    }
    beforeEvent.notify();
    event();
    destroyDiscarded();
    handling_ = false;
    afterEvent.notify();
}

void Stage::advanceTo(Millis time)
{
    while (clock_.runNext(time))
        destroyDiscarded();
}

void Stage::prepareFrame(const QTransform& toWindow, double density)
{
    lastFrame_ = Frame{.toWindow = toWindow, .density = density};
    pictures_.setScreen((toWindow.mapRect(shownArea()).size() * density).toSize());
    std::vector<PictureRequest> wanted;
    std::vector<ImageToPaint> toPaint;
    gatherWanted(root_, {.toWindow = toWindow, .density = density, .shown = shownArea()}, wanted,
                 toPaint);
    pictures_.prepare(wanted, toPaint);
}

void Stage::drawAhead(std::span<Picture* const> pictures)
{
    if (!lastFrame_)
        return;
    std::vector<PictureRequest> wanted;
    for (const Picture* picture : pictures) {
        if (auto request = picture->wanted(picture->deviceTransform(lastFrame_->toWindow),
                                           lastFrame_->density))
            wanted.push_back(std::move(*request));
    }
    pictures_.drawAhead(wanted);
}

void Stage::destroyDiscarded()
{
    for (const QPointer<Item>& item : std::exchange(discarded_, {}))
        delete item.data();
}

} // namespace kavanti
