/*
 * Puts a LegendReveal straight into the app's document, without playing a game, and checks what it
 * shows and shares once reveal() is called. The tests go through endPage(), which starts the app
 * first, and then let time run until the animation has reached its legend.
 */
#include "gallery/legend_reveal.h"
#include "support/play.h"

namespace kavanti {
namespace {

/// A game's end page, as far as the reveal is concerned.
class Reveal : public Play {
protected:
    // The app has to be started before its document can be used. The reveal is added to that
    // document, so the returned reference is of use only while this app lives.
    LegendReveal& endPage(const QString& lingo = "en")
    {
        startAtMenu(lingo);
        Kavan_And& document = app->app().document;
        return document.add<LegendReveal>(document, QPointF(600, 100));
    }

    // Takes the pending events away, so a second call does not find the same share again. Of
    // several shares the last one counts, and with none the object is empty and the comparisons on
    // its fields fail.
    QJsonObject lastShare()
    {
        QJsonObject share;
        for (const QJsonValue event : app->takeEvents()) {
            if (event.toObject().contains("share"))
                share = event.toObject();
        }
        return share;
    }
};

TEST_F(Reveal, RestsEmptyUntilItsGamePlaysALegendAndStopsOnThatLegendAlone)
{
    LegendReveal& reveal = endPage();
    app->wait(2s);
    EXPECT_EQ(reveal.page(), 1);
    EXPECT_FALSE(app->shows("btnShrGal1b"));

    for (const int legend : {1, 7, 19}) {
        reveal.reveal(legend);
        app->wait(2s);
        // Page 1 is the empty rest and the stops lie 15 pages apart: legend 1 rests on page 16,
        // legend 7 on 106 and legend 19 on 286.
        EXPECT_EQ(reveal.page(), 1 + 15 * legend) << legend;
        const QString suffix = QString::number(legend);
        EXPECT_THAT(shownOf({"btnShrGal1b", "btnShrGal7b", "btnShrGal19b"}),
                    ElementsAre("btnShrGal" + suffix + "b"));
        EXPECT_TRUE(app->shows("mcGalUnlTx" + suffix));
    }
}

TEST_F(Reveal, ShareButtonSpeaksTheUiLanguageAndSharesOncePerTap)
{
    LegendReveal& reveal = endPage("po");
    reveal.reveal(7);
    app->wait(1s);
    EXPECT_EQ(page("btnShrGal7b"), "po");
    EXPECT_EQ(page("mcGalUnlTx7"), "po");
    EXPECT_EQ(text("mcGalUnlTx7"), "Você liberou uma lenda!");

    heard();
    app->tap("btnShrGal7b");
    EXPECT_THAT(heard(), ElementsAre("corkPop2", "share Kavanti; Olofin"));
    // The sheet opened by the first share has to go before the button can be tapped again, and
    // heard() then drops the sound of closing it.
    app->tap("btnSheetClose");
    heard();
    app->tap("btnShrGal7b");
    EXPECT_THAT(heard(), ElementsAre("corkPop2", "share Kavanti; Olofin"));
}

TEST_F(Reveal, SharesTheSameAsTheLegendsGalleryTile)
{
    LegendReveal& reveal = endPage("sp");
    reveal.reveal(12);
    app->wait(1s);
    app->takeEvents();
    app->tap("btnShrGal12b");
    const QJsonObject share = lastShare();
    EXPECT_EQ(share["picture"], "legends/share/sango");
    EXPECT_THAT(share["message"].toString().toStdString(),
                testing::StartsWith("Acabo de desbloquear a SANGO, una Leyenda en #Kavanti; "));
}

} // namespace
} // namespace kavanti
