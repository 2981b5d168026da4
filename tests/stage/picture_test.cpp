#include "stage/picture.h"
#include "support/bare_stage.h"

#include <QPainter>

namespace kavanti {
namespace {

class Pictures : public BareStage {
protected:
    /// Where anything was drawn, when the stage is seen at its own size.
    QRect drawnArea()
    {
        QImage image(1920, 1080, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        stage.scene().render(&painter, image.rect(), QRectF(0, 0, 1920, 1080));
        painter.end();
        QRect drawn;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        return drawn;
    }
};

TEST_F(Pictures, StayInTheirPlaceWhenTurnedOrMirrored)
{
    const QRectF box(600, 300, 400, 400);
    Item& holder = stage.root().add<Item>(box);
    holder.add<Picture>(holder.boundingRect(), "glyphs/home");
    const QRect upright = drawnArea();
    ASSERT_FALSE(upright.isEmpty());

    for (const double degrees : {90.0, 180.0, 270.0}) {
        holder.setRotation(degrees);
        EXPECT_TRUE(box.toAlignedRect().adjusted(-2, -2, 2, 2).contains(drawnArea())) << degrees;
    }
    holder.setRotation(0);
    holder.setTransform(QTransform::fromScale(-1, 1), false);
    holder.setPos(box.right(), box.top());
    EXPECT_TRUE(box.toAlignedRect().adjusted(-2, -2, 2, 2).contains(drawnArea()));
}

TEST_F(Pictures, AMenuAndTheScreenAfterItStayDrawnUntilALargeSceneNeedsTheRoom)
{
    PictureCache& pictures = stage.pictures();
    const QSize fullHd(1920, 1080);
    const auto menuTiles = [&] {
        for (const QString tile : {"topics/alphabet", "topics/tones", "topics/numbers"})
            pictures.pixmap(tile, {700, 700});
    };
    const qint64 menu = pictures.pixmap("backdrops/village", fullHd).cacheKey();
    menuTiles();
    for (int round = 0; round < 3; ++round) {
        pictures.pixmap("backdrops/riverside", fullHd);
        menuTiles();
        EXPECT_EQ(pictures.pixmap("backdrops/village", fullHd).cacheKey(), menu) << round;
    }

    pictures.makeRoom({5220, 1480});
    EXPECT_NE(pictures.pixmap("backdrops/village", fullHd).cacheKey(), menu);
}

} // namespace
} // namespace kavanti
