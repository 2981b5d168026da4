#include "platform/desktop/desktop.h"
#include "support/looks.h"
#include "support/play.h"

namespace kavanti {
namespace {

/// Every screen, in each language and on another shape of screen.
class Looks : public Play, public testing::WithParamInterface<std::pair<const char*, QSize>> {
protected:
    void inspect()
    {
        SCOPED_TRACE(app->screen().toStdString());
        for (Item* item : app->app().stage.root().tree()) {
            if (const auto* label = dynamic_cast<Label*>(item))
                inspect(*label);
            if (const auto* picture = dynamic_cast<Picture*>(item)) {
                EXPECT_TRUE(findAssets().exists("pictures/" + picture->name() + ".svg"))
                    << picture->name();
            }
        }
        const QImage shot = app->shot();
        for (const int x : {0, shot.width() - 1})
            EXPECT_NE(shot.pixelColor(x, 0), palette::indigo) << "a bar beside the backdrop";
    }

    static void inspect(const Label& label)
    {
        EXPECT_TRUE(label.fits()) << label.text();
        EXPECT_TRUE(!label.text().isEmpty() || !label.objectName().isEmpty()) << "a missing text";
    }

    /// Also checks that each button is large enough, in view, and under no other; the gifts of the
    /// legend drawer slide in and out of view.
    void inspectAll()
    {
        inspect();
        expectLooksRight(*app, {.places = {"legUpdateGrp"}});
    }
};

TEST_P(Looks, NothingIsClippedMissingOrOutOfReach)
{
    const auto [language, size] = GetParam();
    const auto walk = [this](const QStringList& buttons) {
        for (const QString& button : buttons) {
            app->tap(button);
            app->wait(3s);
            inspectAll();
        }
    };
    start(size);
    walk({QString("btn") + language, "btnLangFront", "charDad", "btnRegNo", "mnLesson", "btnArrLes",
          "btnHomeGame", "mnGallery", "btnHomeGallery", "btnHelp", "btnLangSel", "btnBackHelp"});
    for (const QString button : {"btnNew", "btnYes", "btnOk"}) {
        app->tap(button);
        inspect();
    }
    holdParentsButton();
    walk({"btnFrontAbout", "btnFrontCredit", "btnBackMore", "btnBackCredit"});
}

INSTANTIATE_TEST_SUITE_P(, Looks,
                         testing::Values(std::pair{"En", QSize(1280, 720)},
                                         std::pair{"Po", QSize(1024, 768)},
                                         std::pair{"Sp", QSize(1680, 720)}),
                         [](const auto& test) { return test.param.first; });

using Edges = Play;

TEST_F(Edges, ButtonsStandAgainstTheVisibleAreaNotTheStage)
{
    for (const QRectF area : {QRectF(0, -180, 1920, 1440), QRectF(-300, 0, 2520, 1080)}) {
        startAtMenu("en", area.size().toSize());
        EXPECT_EQ(box("btnMusic1").top(), area.top() + 5);
        EXPECT_EQ(box("btnParent").bottom(), area.bottom() - 10);

        app->tap("mnLesson");
        EXPECT_EQ(box("btnHomeLesson").topRight(), area.topRight() + QPointF(-5, 5));
        EXPECT_EQ(box("btnArrLes").bottomRight(), area.bottomRight() - QPointF(10, 10));
        app->tap("btnArrLes");
        const QRectF arrow = box("btnArrGam");
        EXPECT_EQ(arrow.bottomLeft(), area.bottomLeft() + QPointF(arrow.width() + 10, -10));

        taps({"btnHomeGame", "btnHelp"});
        const QRectF corner = box("mcZiv");
        EXPECT_EQ(corner.topLeft(), area.topLeft() + QPointF(5, 5));
        EXPECT_EQ(box("btnLangSel").topRight(), area.topRight() + QPointF(-10, 15));
        EXPECT_EQ(box("btnBackHelp").topLeft(),
                  area.topLeft() + QPointF(corner.width() + 100, corner.height() + 5));
    }
}

} // namespace
} // namespace kavanti
