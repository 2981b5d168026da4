#include "stage/stage.h"

#include <QFontDatabase>

namespace kavanti {

Stage::Stage(const QDir& assets, QSize screen)
    : safeArea_(findCorners(screen)), pictures_(assets.filePath("pictures"))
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

void Stage::destroyDiscarded()
{
    for (const QPointer<Item>& item : std::exchange(discarded_, {}))
        delete item.data();
}

} // namespace kavanti
