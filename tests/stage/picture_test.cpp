/*
 * Checks where pictures are drawn, that drawing them in bands or ahead of time changes nothing
 * visible, and which ones the cache keeps. Whether a picture was kept shows in its cacheKey():
 * copies of one QPixmap share the key, while a picture drawn again gets a new one. Asking for a
 * picture also draws it if need be and marks it as used, so the order of the calls matters.
 */
#include "stage/picture.h"
#include "support/bare_stage.h"
#include "support/pixels.h"

#include <QCoreApplication>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThreadPool>

namespace kavanti {
namespace {

using Pictures = BareStage;

TEST_F(Pictures, StayInTheirPlaceWhenTurnedOrMirrored)
{
    const QRectF box(600, 300, 400, 400);
    Item& holder = stage.root().add<Item>(box);
    holder.add<Picture>(holder.boundingRect(), "glyphs/home");
    const QRect upright = drawnArea();
    ASSERT_FALSE(upright.isEmpty());

    // A turn about the top left corner would carry the picture out of the box, so this holds only
    // if the item turns about its centre.
    for (const double degrees : {90.0, 180.0, 270.0}) {
        holder.setRotation(degrees);
        EXPECT_TRUE(box.toAlignedRect().adjusted(-2, -2, 2, 2).contains(drawnArea())) << degrees;
    }
    holder.setRotation(0);
    holder.setTransform(QTransform::fromScale(-1, 1), false);
    // The mirroring transform flips about the item's left edge, so the item now extends leftwards
    // from its position. Placed at the box's right edge, x = 1000, it covers 600 to 1000 again.
    holder.setPos(box.right(), box.top());
    EXPECT_TRUE(box.toAlignedRect().adjusted(-2, -2, 2, 2).contains(drawnArea()));
}

TEST_F(Pictures, AMenuAndTheScreenAfterItStayDrawnUntilALargeSceneNeedsTheRoom)
{
    // A smaller window keeps fewer pixels of pictures, but still the two screens' worth. A larger
    // one keeps as many as full HD.
    for (const QSize screen :
         {QSize(1280, 720), QSize(1440, 1080), QSize(1920, 1080), QSize(2560, 1080)}) {
        PictureCache pictures(findAssets().filePath("pictures"), stage.bands(), screen);
        pictures.setScreen(screen);
        const double scale = screen.height() / 1080.0;
        const auto menuTiles = [&] {
            // At 1280x720 the scale is 2/3, so a tile of 700 units is drawn 467 pixels wide.
            for (const QString tile : {"topics/alphabet", "topics/tones", "topics/numbers"})
                pictures.pixmap(tile, (QSizeF(700, 700) * scale).toSize());
        };
        const auto name = [&] { return std::to_string(screen.width()) + " wide"; };
        const qint64 menu = pictures.pixmap("backdrops/village", screen).cacheKey();
        menuTiles();
        // At full HD the two backdrops and three tiles come to 2 * 2,073,600 + 3 * 490,000 =
        // 5,617,200 pixels, which must all stay through every round.
        for (int round = 0; round < 3; ++round) {
            pictures.pixmap("backdrops/riverside", screen);
            menuTiles();
            EXPECT_EQ(pictures.pixmap("backdrops/village", screen).cacheKey(), menu)
                << name() << ", round " << round;
        }

        // At full HD this asks for room for 7,725,600 pixels. The village has to go even though it
        // was used last.
        pictures.makeRoom(static_cast<qsizetype>(5220 * 1480 * scale * scale));
        EXPECT_NE(pictures.pixmap("backdrops/village", screen).cacheKey(), menu) << name();
    }
}

TEST_F(Pictures, ALargePictureDrawnInBandsIsTheSameAsOneDrawnWhole)
{
    const QSize size(1920, 1080);
    const QImage banded = stage.pictures().pixmap("backdrops/village", size).toImage();

    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QSvgRenderer svg(stage.pictures().fileOf("backdrops/village"));
    // Fits the drawing into the image without distorting it and centres it, which is where the
    // banded one must have put it too.
    QRectF target(QPointF(), svg.viewBoxF().size().scaled(size, Qt::KeepAspectRatio));
    target.moveCenter(QRectF(whole.rect()).center());
    QPainter painter(&whole);
    svg.render(&painter, target);
    painter.end();

    ASSERT_EQ(banded.size(), size);
    // The edge of a band may round a thin line's shading a little differently, in a handful of
    // pixels; a misplaced or missing band would differ in tens of thousands.
    EXPECT_LT(differingPixels(banded, whole), 100);
}

TEST_F(Pictures, DrawingAFramesPicturesPushesOutNoneOfThoseAlreadyHeld)
{
    PictureCache& pictures = stage.pictures();
    const QSize fullHd(1920, 1080);
    const qint64 village = pictures.pixmap("backdrops/village", fullHd).cacheKey();
    pictures.pixmap("backdrops/riverside", fullHd);
    pictures.pixmap("backdrops/compound", fullHd);

    // The village, held and least recently used, is in the frame with one that must be drawn.
    const std::vector<PictureRequest> frame{
        {.name = "backdrops/village", .size = fullHd, .part = {}},
        {.name = "backdrops/fields", .size = fullHd, .part = {}}};
    // Drawing the fields needs room, and by age alone the village would go first, only to be drawn
    // again for the same frame. One of the other two has to go instead.
    pictures.prepare(frame);
    EXPECT_EQ(pictures.pixmap("backdrops/village", fullHd).cacheKey(), village);
}

TEST_F(Pictures, ADrawnAheadPictureIsUnpackedWithoutItsFileAndToTheSamePixels)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("backdrops"));
    const QString file = folder.filePath("backdrops/compound.svg");
    ASSERT_TRUE(QFile::copy(stage.pictures().fileOf("backdrops/compound"), file));
    // The part starts 320 units left of the stage and is 1920 + 2 * 320 = 2560 wide, so the size
    // maps it pixel for unit.
    const PictureRequest wide{
        .name = "backdrops/compound", .size = {2560, 1080}, .part = {-320, 0, 2560, 1080}};

    PictureCache ahead(folder.path(), stage.bands(), {1920, 1080});
    EXPECT_EQ(ahead.namesIn("backdrops"), QStringList{"backdrops/compound"});
    ahead.drawAhead({&wide, 1});
    // The drawing is done on a pool thread. Waiting lets it finish, and processing events lets
    // this thread receive what was posted to it; both must come before the file is removed.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFile::remove(file));

    const QImage unpacked = ahead.pixmap(wide.name, wide.size, wide.part).toImage();
    // The stage's own cache draws from the original file, so this is a picture that was not drawn
    // ahead.
    const QImage drawn = stage.pictures().pixmap(wide.name, wide.size, wide.part).toImage();
    ASSERT_EQ(drawn.size(), wide.size);
    EXPECT_EQ(unpacked, drawn);
}

} // namespace
} // namespace kavanti
