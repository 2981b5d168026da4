#include "stage/stage.h"

#include "stage/picture.h"

#include <QFontDatabase>

namespace kavanti {
namespace {

struct Frame {
    QTransform toWindow;
    double density;
    QRectF shown;
};

/// The pictures in and under `item` that the frame shows and that are yet to be drawn for it.
/// What is hidden, or wholly clear, is passed over with all inside it, as the window does.
void gatherWanted(const QGraphicsItem& item, const Frame& frame,
                  std::vector<PictureRequest>& wanted)
{
    if (!item.isVisible() || qFuzzyIsNull(item.effectiveOpacity()))
        return;
    if (const auto* picture = dynamic_cast<const Picture*>(&item);
        picture && picture->sceneBoundingRect().intersects(frame.shown)) {
        if (auto request = picture->wanted(picture->deviceTransform(frame.toWindow), frame.density))
            wanted.push_back(std::move(*request));
    }
    for (const QGraphicsItem* child : item.childItems())
        gatherWanted(*child, frame, wanted);
}

} // namespace

Stage::Stage(const QDir& assets, QSize screen)
    : safeArea_(findCorners(screen)), pictures_(assets.filePath("pictures"), bands_)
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
    std::vector<PictureRequest> wanted;
    gatherWanted(root_, {.toWindow = toWindow, .density = density, .shown = shownArea()}, wanted);
    pictures_.prepare(wanted);
}

void Stage::destroyDiscarded()
{
    for (const QPointer<Item>& item : std::exchange(discarded_, {}))
        delete item.data();
}

} // namespace kavanti
