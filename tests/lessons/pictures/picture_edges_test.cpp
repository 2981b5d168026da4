#include "kit/backdrop.h"
#include "support/play.h"

#include <QPainter>

namespace kavanti {
namespace {

/// What fills a view from edge to edge: a drawing of its own, or the screen's backdrop, over which
/// the view stands.
enum class Filler { Drawing, Backdrop };

/// A way through one picture lesson: its tile on the lesson menu, and the taps from the lesson
/// intro to each of its views in turn, or scroll positions of a view that moves.
struct Walk {
    const char* tile;
    Filler filler;
    std::vector<const char*> taps;
    Millis settle;
};

const std::vector<Walk> walks{
    {"mnLesB3",
     Filler::Drawing,
     {"btnStart", "btnDoorHouse", "btnDoorParlour", "btnDoorBackyard", "btnBackBackyard",
      "btnDoorKitchen", "btnBackKitchen", "btnDoorBathroom", "btnBackBathroom", "btnDoorToilet",
      "btnBackToilet", "btnDoorBedroom", "btnBackBedroom"},
     3500ms},
    {"mnLesB2", Filler::Backdrop, {"btnStart", "btnD1", "btnD2", "btnU4", "btnU5"}, 3s},
    {"mnLesC4",
     Filler::Drawing,
     {"btnStart", "btnEnvtL", "btnEnvtL", "btnEnvtL", "btnEnvtL", "btnEnvtL", "btnEnvtL",
      "btnEnvtL", "btnEnvtL", "btnEnvtL"},
     1s},
};

/// From 4:3 to the screens sold as 21:9, which are a little wider than 21:9 itself.
struct Shape {
    const char* name;
    QSize window;
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.window.width() << "x" << shape.window.height();
}

const std::array<Shape, 5> shapes{{
    {"FourByThree", {1440, 1080}},
    {"SixteenByNine", {1920, 1080}},
    {"TwentyOneByNine", {2520, 1080}},
    {"Wide2560x1080", {2560, 1080}},
    {"Wide3440x1440", {3440, 1440}},
}};

class PictureEdges : public Play, public testing::WithParamInterface<Shape> {
protected:
    /// The strips of the shown area, as ranges of x in stage units, in which `filler` and what
    /// stands on it leave some point less than half covered; none when the view is whole.
    std::vector<std::pair<double, double>> uncovered(Filler filler)
    {
        Stage& stage = app->app().stage;
        std::vector<Item*> hidden;
        if (filler == Filler::Drawing) {
            for (Item* item : stage.root().tree()) {
                if (dynamic_cast<Backdrop*>(item) && item->isVisible())
                    hidden.push_back(item);
            }
        }
        for (Item* item : hidden)
            item->hide();
        // Behind everything lies the scene's own colour, which is no picture.
        const QBrush behind = stage.scene().backgroundBrush();
        stage.scene().setBackgroundBrush(Qt::NoBrush);
        // A pixel for four units loses no strip that a child could see.
        constexpr double pixelsPerUnit = 0.25;
        const QRectF shown = stage.shownArea();
        QImage image((shown.size() * pixelsPerUnit).toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            stage.scene().render(&painter, image.rect(), shown, Qt::IgnoreAspectRatio);
        }
        stage.scene().setBackgroundBrush(behind);
        for (Item* item : hidden)
            item->show();

        std::vector<std::pair<double, double>> strips;
        for (int x = 0; x < image.width(); ++x) {
            bool gap = false;
            for (int y = 0; y < image.height() && !gap; ++y)
                gap = qAlpha(image.pixel(x, y)) < 128;
            if (!gap)
                continue;
            const double left = shown.left() + x / pixelsPerUnit;
            if (!strips.empty() && strips.back().second == left)
                strips.back().second = left + 1 / pixelsPerUnit;
            else
                strips.emplace_back(left, left + 1 / pixelsPerUnit);
        }
        return strips;
    }
};

TEST_P(PictureEdges, EveryViewFillsTheScreenToItsEdges)
{
    startAtMenu("en", GetParam().window);
    app->tap("mnLesson");
    app->wait(3s);
    for (const Walk& walk : walks) {
        app->tap(walk.tile);
        app->wait(1s);
        for (const char* tap : walk.taps) {
            app->tap(tap);
            app->wait(walk.settle);
            const auto strips = uncovered(walk.filler);
            EXPECT_THAT(strips, testing::IsEmpty())
                << walk.tile << " after " << tap << " on page " << app->page().toStdString()
                << ": these ranges of x show what lies behind";
        }
        app->tap("btnHome");
        app->wait(1s);
    }
}

INSTANTIATE_TEST_SUITE_P(, PictureEdges, testing::ValuesIn(shapes),
                         [](const testing::TestParamInfo<Shape>& shape) {
                             return std::string(shape.param.name);
                         });

} // namespace
} // namespace kavanti
