#include "support/looks.h"
#include "support/play.h"

namespace kavanti {
namespace {

/// The gallery of a child who has won every legend, each legend's story open in turn, in each
/// language and on another shape of screen. The strip scrolls and the story's drawer slides, so
/// their buttons may stand partly out of view.
class GalleryLooks : public Play, public testing::WithParamInterface<LooksCase> {};

TEST_P(GalleryLooks, NothingIsClippedMissingOrOutOfReach)
{
    const auto [language, size] = GetParam();
    for (const QString key : {"A0", "A1", "A2", "B0a", "B0b", "B0c", "B0d", "B0e", "B1", "B2", "C0",
                              "C1", "C2", "C3", "C4", "D0", "D1", "D2", "D3"})
        store("anduserdetails." + key + "_Complete=true");
    startAtMenu(language, size);
    app->tap("mnGallery");
    app->wait(3s);
    const LooksExempt moving{.places = {"mcGalSym", "mcScroll"}};
    expectLooksRight(*app, moving);
    for (int legend = 1; legend <= 21; ++legend) {
        const QString tile = QString("mcGal%1").arg(legend);
        while (!app->app().stage.shownArea().contains(box(tile)) && app->shows("btnGalR0"))
            app->tap("btnGalR0");
        app->tap(tile);
        app->wait(3s);
        expectLooksRight(*app, moving);
    }
}

INSTANTIATE_TEST_SUITE_P(, GalleryLooks, testing::ValuesIn(looksCases), nameOfCase);

} // namespace
} // namespace kavanti
