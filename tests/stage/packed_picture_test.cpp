/*
 * Packs images, unpacks them and compares every pixel, first into one image and then into two that
 * share one buffer. The images range from a single colour to noise, so that both long runs and
 * none at all are covered. A last test bounds the packed size of a flat-coloured scene.
 */
#include "stage/packed_picture.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "platform/desktop/desktop.h"
#include "support/qt.h"

namespace kavanti {
namespace {

QImage drawnWith(QSize size, const std::function<void(QImage&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the pictures drawn may leave some pixels untouched.
    image.fill(Qt::transparent);
    draw(image);
    return image;
}

TEST(PackedPictures, UnpackToTheSamePixelsInOneGoOrInBands)
{
    struct Case {
        const char* name;
        QImage image;
        bool opaque;
    };
    const auto backdrop = [](QImage& image) {
        QSvgRenderer svg(findAssets().filePath("pictures/backdrops/village.svg"));
        QPainter painter(&image);
        svg.render(&painter, image.rect());
    };
    const auto noise = [](QImage& image) {
        // A fixed seed gives the same noise on each run.
        QRandomGenerator random(7);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qPremultiply(random.generate()));
        }
    };
    const std::vector<Case> cases{
        {"clear", drawnWith({64, 48}, [](QImage&) {}), false},
        {"one colour", drawnWith({64, 48}, [](QImage& image) { image.fill(0x80402010); }), false},
        {"one pixel wide", drawnWith({1, 30}, [](QImage& image) { image.fill(Qt::red); }), true},
        {"a backdrop", drawnWith({480, 270}, backdrop), true},
        {"no two pixels alike", drawnWith({97, 31}, noise), false},
    };
    for (const Case& test : cases) {
        const PackedPicture packed(test.image);
        ASSERT_EQ(packed.size(), test.image.size()) << test.name;
        EXPECT_EQ(packed.isOpaque(), test.opaque) << test.name;

        QImage whole(packed.size(), packed.format());
        packed.unpack(whole, 0);
        EXPECT_EQ(whole, test.image) << test.name;

        // Rows written band by band, as the painting threads write them, split unevenly.
        QImage banded(packed.size(), packed.format());
        // Rounds down, so a height of 31 splits into 10 and 21 rows.
        const int split = packed.size().height() / 3;
        const qsizetype stride = banded.bytesPerLine();
        // Both images write straight into the memory of `banded`, which must outlive them. They
        // use its stride so that each row lands in its place.
        QImage top(banded.bits(), banded.width(), split, stride, banded.format());
        QImage rest(banded.bits() + split * stride, banded.width(), banded.height() - split, stride,
                    banded.format());
        packed.unpack(top, 0);
        // The second argument is the picture's row that goes into the image's first row, so
        // unpacking must be able to start midway.
        packed.unpack(rest, split);
        EXPECT_EQ(banded, test.image) << test.name;
    }
}

TEST(PackedPictures, TakeAFractionOfTheMemoryOfFlatColouredArt)
{
    const QImage backdrop = drawnWith({1920, 1080}, [](QImage& image) {
        QSvgRenderer svg(findAssets().filePath("pictures/backdrops/compound.svg"));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, image.rect());
    });
    // Unpacked, the picture takes 1920 * 1080 * 4 = 8,294,400 bytes, so the packed one must stay
    // below 1,658,880.
    EXPECT_LT(PackedPicture(backdrop).bytes(), backdrop.sizeInBytes() / 5);
}

} // namespace
} // namespace kavanti
