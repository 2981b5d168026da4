/*
 * Plays the body lesson by taps and swipes and checks the page reached, the caption, the hint
 * markers and the log of sounds. The tests start on the lesson's intro; expectParts() works on the
 * view that is open, so a test must first steer to the view its table describes. heard() hands
 * over what was logged since its last call, so a bare call throws away earlier sounds and the next
 * check covers just the steps in between.
 */
#include "support/play.h"

namespace kavanti {
namespace {

/// A part of the body as the first views name it: where to tap, and the close-up's opener.
struct Part {
    QStringList areas;
    // The caption page to expect, which can differ from the recording: the jaw is labelled "chin"
    // but plays "bodyparts/jaw.mp3".
    QString label;
    QString sound;
    QString opener = {};
};

// Names stand without a view's suffix, which expectParts() adds, so this one table serves both
// page 30 and page 128.
const std::vector<Part> headParts{
    {{"btnHair"}, "hair", "hair"},
    {{"btnHead"}, "head", "head"},
    {{"btnEyeR", "btnEyeL"}, "eye", "eyes"},
    {{"btnEarR", "btnEarL"}, "ear", "ear"},
    {{"btnNose"}, "nose", "nose"},
    {{"btnEyebrowR", "btnEyebrowL"}, "brow", "eyebrow"},
    {{"btnNeck"}, "neck", "neck"},
    {{"btnAdam"}, "adam", "adamapple", "btnNeck"},
    {{"btnCheekR", "btnCheekL"}, "cheek", "cheek"},
    {{"btnJaw"}, "chin", "jaw"},
    {{"btnMouth"}, "mouth", "mouth"},
    {{"btnTeeth"}, "teeth", "tooth", "btnMouth"},
    {{"btnTongue"}, "tongue", "tongue", "btnMouth"},
    {{"btnLip"}, "lip", "lips", "btnMouth"},
};

const std::vector<Part> trunkParts{
    {{"btnStomach"}, "stomach", "stomach"},
    {{"btnNavel"}, "navel", "navel", "btnStomach"},
    {{"btnWaist"}, "waist", "waist", "btnStomach"},
    {{"btnChest"}, "chest", "chest"},
    {{"btnArmL", "btnArmR"}, "arm", "arm"},
    {{"btnHandL", "btnHandR"}, "hand", "hand"},
    {{"btnNails"}, "nails", "nails", "btnHandL"},
    {{"btnFinger"}, "finger", "finger", "btnHandR"},
    {{"btnWrist"}, "wrist", "wrist", "btnHandL"},
    {{"btnShoulderL", "btnShoulderR"}, "shoulder", "shoulder"},
};

// The "2" in btnLegL2 and btnLegR2 belongs to the name, as this table is used without a suffix.
// The four close-ups name four different leg buttons as opener, so each of those has to open the
// group.
const std::vector<Part> legParts{
    {{"btnLapL", "btnLapR"}, "thigh", "thigh"},
    {{"btnLegL", "btnLegR", "btnLegL2", "btnLegR2"}, "leg", "leg"},
    {{"btnShin"}, "shin", "shin", "btnLegL"},
    {{"btnKneeL", "btnKneeR"}, "knee", "knees"},
    {{"btnFeet"}, "feet", "feet", "btnLegR"},
    {{"btnAnkle"}, "ankle", "ankle", "btnLegL2"},
    {{"btnToes"}, "toe", "toes", "btnLegR2"},
};

class BodyLesson : public Play {
protected:
    static constexpr Millis move = 1500ms;

    void SetUp() override
    {
        startAtMenu();
        app->tap("mnLesson");
        app->wait(3s);
        app->tap("mnLesB2");
        heard();
    }

    void go(const QString& button)
    {
        app->tap(button);
        app->wait(move);
    }

    /// Taps each area of each part, opening its group first, and checks what is said and shown.
    void expectParts(const std::vector<Part>& parts, const QString& suffix,
                     const QString& neckSuffix)
    {
        // The neck and its close-up can carry another suffix than the rest of the view. With "2"
        // and "3", on page 128, btnEyeR becomes btnEyeR2, while btnNeck and btnAdam become
        // btnNeck3 and btnAdam3. Openers follow the same rule.
        const auto named = [&](const QString& id) {
            return id + (id.contains("Neck") || id.contains("Adam") ? neckSuffix : suffix);
        };
        for (const Part& part : parts) {
            for (const QString& area : part.areas) {
                SCOPED_TRACE((named(area) + " on page " + app->page()).toStdString());
                // Tapped again for each area, because a part tapped in between may have closed the
                // group.
                if (!part.opener.isEmpty())
                    app->tap(named(part.opener));
                app->wait(1s); // so that the channel is cut before the next recording
                heard();
                app->tap(named(area));
                const QString sound = "bodyparts/" + part.sound + ".mp3";
                // A cut recording is logged as "stopped" with its name and passes the filter too,
                // so only the last entry tells what the tap started.
                EXPECT_EQ(heard().filter(".mp3").last(), sound);
                EXPECT_EQ(page("mcCaption"), part.label);
                EXPECT_THAT(text("mcCaption").toStdString(),
                            testing::HasSubstr(app->app().course.word(sound).yoruba.toStdString()));
            }
        }
    }
};

TEST_F(BodyLesson, EveryPartNamesItselfWhereverItIsTapped)
{
    app->tap("btnStart");
    expectParts(headParts, "", "");
    go("btnD1");
    expectParts(trunkParts, "", "");
    go("btnD2");
    expectParts(legParts, "", "");
    go("btnU4");
    EXPECT_EQ(app->page(), "98");
    expectParts(trunkParts, "4", "4");
    go("btnU5");
    EXPECT_EQ(app->page(), "128");
    expectParts(headParts, "2", "3");
}

TEST_F(BodyLesson, MovesByButtonsAndVerticalSwipes)
{
    EXPECT_EQ(heard(), QStringList());
    app->tap("btnStart");
    EXPECT_EQ(app->page(), "30");
    EXPECT_EQ(page("mcCaption"), "1");

    struct Step {
        QString input;
        QString page;
    };
    // Each step starts on the page the one before reached. Where the page stays the same, as with
    // "swipe down" on 30 and 128 or "swipe up" on 80, the swipe must do nothing. Up leads from 30
    // to 60, but from 80 it is down that leads to 98, and up returns.
    for (const auto& [input, arrived] : std::vector<Step>{{"swipe down", "30"},
                                                          {"swipe up", "60"},
                                                          {"btnU2", "128"},
                                                          {"swipe down", "128"},
                                                          {"btnD6", "60"},
                                                          {"btnD2", "80"},
                                                          {"swipe up", "80"},
                                                          {"swipe down", "98"},
                                                          {"swipe up", "80"},
                                                          {"btnU4", "98"},
                                                          {"btnD5", "80"},
                                                          {"btnD4", "gift"}}) {
        SCOPED_TRACE(input.toStdString());
        if (input == "swipe up")
            app->swipe(Swipe::Up);
        else if (input == "swipe down")
            app->swipe(Swipe::Down);
        else
            app->tap(input);
        app->wait(move);
        EXPECT_EQ(app->page(), arrived);
    }
    // No swipe leaves the gift page.
    app->swipe(Swipe::Up);
    app->swipe(Swipe::Down);
    app->wait(move);
    EXPECT_EQ(app->page(), "gift");
}

TEST_F(BodyLesson, AGroupOpensOnItsPartAndClosesOnAnother)
{
    app->tap("btnStart");
    const QStringList subs{"btnAdam", "btnTeeth", "btnTongue", "btnLip"};
    const QStringList arrows{"arrNeckL", "arrNeckR", "arrAdam", "arrLip", "arrJaw"};
    // shownOf() keeps the order of the names passed in, so the expected lists have the buttons
    // first, then the arrows.
    EXPECT_EQ(shownOf(subs + arrows), QStringList());

    app->tap("btnNeck");
    EXPECT_EQ(shownOf(subs + arrows), QStringList({"btnAdam", "arrNeckL", "arrNeckR"}));
    // Choosing a close-up moves the arrows to it but leaves the group open: the neck's two arrows
    // go, btnAdam stays.
    app->tap("btnAdam");
    EXPECT_EQ(shownOf(subs + arrows), QStringList({"btnAdam", "arrAdam"}));

    app->tap("btnMouth");
    EXPECT_EQ(page("mcMouth"), "mouth");
    EXPECT_EQ(shownOf(subs + arrows), QStringList({"btnTeeth", "btnTongue", "btnLip"}));
    app->tap("btnTeeth");
    EXPECT_EQ(page("mcMouth"), "teeth");
    app->tap("btnLip");
    EXPECT_EQ(page("mcMouth"), "lip");
    EXPECT_EQ(shownOf(subs + arrows), QStringList({"btnTeeth", "btnTongue", "btnLip", "arrLip"}));

    app->tap("btnNose");
    EXPECT_EQ(page("mcMouth"), "static");
    EXPECT_EQ(shownOf(subs + arrows), QStringList());

    // Coming back to a view closes what was open on it.
    go("btnD1");
    app->tap("btnHandL");
    EXPECT_EQ(shownOf({"btnWrist", "btnNails", "btnFinger", "arrHandL", "arrHandR"}).size(), 5);
    app->tap("btnShoulderR");
    EXPECT_EQ(shownOf({"btnWrist", "btnNails", "btnFinger", "arrHandL", "arrHandR", "arrShoulderL",
                       "arrShoulderR"}),
              QStringList({"arrShoulderL", "arrShoulderR"}));
    // The hand's group is left open on purpose. On page 98 its counterparts ending in "4" must
    // still be closed and the caption back on "1".
    app->tap("btnHandR");
    go("btnD2");
    go("btnU4");
    EXPECT_EQ(shownOf({"btnWrist4", "btnNails4", "btnFinger4", "arrHandL4"}), QStringList());
    EXPECT_EQ(page("mcCaption"), "1");
}

TEST_F(BodyLesson, TheSolesAreShownTurnedUpAndApartFromTheAnkles)
{
    app->tap("btnStart");
    go("btnD1");
    go("btnD2");
    app->tap("btnLegL");
    app->tap("btnFeet");
    // The feet's arrows point into the close-up that shows the soles, not at the feet he stands on.
    const QRectF soles = box("btnFeet");
    // Measured before the ankle is tapped, so the loop below compares the ankles' arrows with
    // where the feet's arrows stood while the feet were chosen.
    const std::array feet{box("arrFeetL"), box("arrFeetR")};
    for (const QRectF& arrow : feet)
        EXPECT_TRUE(arrow.intersects(soles)) << arrow;
    app->tap("btnAnkle");
    for (const QString ankle : {"arrAnkleL", "arrAnkleR"}) {
        for (const QRectF& arrow : feet)
            EXPECT_FALSE(box(ankle).intersects(arrow)) << ankle.toStdString();
    }
}

TEST_F(BodyLesson, HintMarkersStayAwayOnceFoundUntilRestart)
{
    app->tap("btnStart");
    // One eye is enough to take away the markers of both.
    app->tap("btnEyeL");
    EXPECT_FALSE(app->shows("btnTeeth")); // until the mouth is tapped
    EXPECT_EQ(shownOf({"hintEye1", "hintEye2", "hintMouth"}), QStringList({"hintMouth"}));
    app->tap("btnMouth");
    app->tap("btnTongue");
    EXPECT_EQ(shownOf({"hintEye1", "hintEye2", "hintMouth"}), QStringList());

    go("btnD1");
    EXPECT_FALSE(app->shows("btnNails"));
    app->tap("btnHandR");
    app->tap("btnNails");
    // Leads to page 128, where the eyes and the mouth, found on page 30, have no markers either,
    // while the nose, not yet tapped, keeps its own.
    go("btnU2");
    EXPECT_EQ(shownOf({"hintEye1", "hintEye2", "hintMouth", "hintNose"}),
              QStringList({"hintNose"}));
    go("btnD6");
    EXPECT_EQ(shownOf({"hintHand1", "hintHand2", "hintChest"}), QStringList({"hintChest"}));

    go("btnD2");
    go("btnD4");
    app->tap("btnRestart");
    app->tap("btnStart");
    EXPECT_EQ(shownOf({"hintEye1", "hintEye2", "hintMouth"}).size(), 3);
}

TEST_F(BodyLesson, GiftPageRewardsEveryArrivalAndLeadsOn)
{
    app->tap("btnStart");
    go("btnD1");
    go("btnD2");
    app->tap("btnLegL");
    heard();
    // Lets the leg's recording begin; without that there would be nothing to cut and no "stopped"
    // entry to expect.
    app->wait(10ms);
    go("btnD4");
    EXPECT_EQ(heard(), QStringList({"stopped bodyparts/leg.mp3", "gameEnd2"}));
    EXPECT_EQ(text("txtAward"), "+100");
    EXPECT_EQ(record("anduserdetails")["userPoints"].toString(), "100");

    app->wait(200ms);
    app->tap("btnRestart");
    EXPECT_EQ(app->page(), "1");
    EXPECT_EQ(heard(), QStringList({"corkPop2", "bodyparts/bodyparts.mp3"})); // the jingle plays on
    app->tap("btnStart");
    go("btnD1");
    go("btnD2");
    go("btnD4");
    // The page shows what this arrival earns, again 100, while the stored points have added up to
    // 200.
    EXPECT_EQ(text("txtAward"), "+100");
    EXPECT_EQ(record("anduserdetails")["userPoints"].toString(), "200");

    heard();
    app->tap("btnPlay");
    EXPECT_EQ(app->screen(), "bp");
    EXPECT_EQ(heard(), QStringList({"corkPop2", "alphabet/default.mp3"})); // the game's prompt
}

TEST_F(BodyLesson, HomeLeavesFromEveryPageAndStopsTheSound)
{
    // The three ways end on the intro, the first view and the gift page. Each round closes by
    // opening the lesson again, so the next one starts from the intro.
    for (const QStringList& way : {QStringList(), QStringList({"btnStart"}),
                                   QStringList({"btnStart", "btnD1", "btnD2", "btnD4"})}) {
        SCOPED_TRACE(way.join(' ').toStdString());
        for (const QString& button : way)
            go(button);
        // The first view needs a part tapped to have a recording playing, and the check below
        // needs something to stop.
        if (way.size() == 1)
            app->tap("btnHair");
        app->wait(100ms);
        heard();
        app->tap("btnHome");
        EXPECT_EQ(app->screen(), "lessonmenu");
        const QStringList sounds = heard();
        // Ends the test on an empty log, since sounds[0] and last() need an entry.
        ASSERT_FALSE(sounds.isEmpty());
        // The lesson's own sound stops before the click.
        EXPECT_TRUE(sounds[0].startsWith("stopped ") && !sounds[0].endsWith("corkPop2"))
            << sounds[0].toStdString();
        EXPECT_EQ(sounds.last(), "corkPop2");
        EXPECT_EQ(app->app().document.notes().txtHomeBtn, "btnHomeBodyMenu");
        app->tap("mnLesB2");
    }
}

TEST_F(BodyLesson, GoingToTheBackgroundStopsTheRecording)
{
    app->tap("btnStart");
    app->tap("btnJaw");
    app->wait(100ms);
    heard();
    app->world().deactivated.notify();
    // Other sounds are filtered out. With just the one entry left, the recording was cut and not
    // started again.
    EXPECT_EQ(heard().filter("bodyparts/"), QStringList({"stopped bodyparts/jaw.mp3"}));
}

} // namespace
} // namespace kavanti
