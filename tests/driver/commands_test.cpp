/*
 * Sends command lines through `answer` to a running app and checks the JSON that comes back. Where
 * a reply can't show the effect, the tests look at the stage, the swipes it announces or the
 * picture file that was written.
 */
#include "driver/commands.h"
#include "support/play.h"

#include <QImage>

namespace kavanti {
namespace {

class Commands : public Play {
protected:
    QJsonObject say(const QString& line) { return answer(*app, line); }

    // Takes the first match in the order of `look`, which lists visible, named items; an empty
    // object therefore means that the item isn't shown.
    QJsonObject object(const QString& name)
    {
        for (const QJsonValue object : say("look")["objects"].toArray()) {
            if (object["name"] == name)
                return object.toObject();
        }
        return {};
    }
};

TEST_F(Commands, EveryAnswerTellsWhereWeAreAndWhatHappenedSinceTheLast)
{
    start({800, 600});
    say("tap btnPo");
    // The reply to "tap btnPo" has already carried off the earlier events, so these two belong to
    // the second tap alone.
    const QJsonArray events{QJsonObject{{"at", 4333}, {"sound", "tit1_wvr.mp3"}},
                            QJsonObject{{"at", 4333}, {"volume", 0.1}, {"of", "tit1_wvr.mp3"}}};
    EXPECT_EQ(say("tap 1840 -100.5"),
              QJsonObject({{"ok", true}, {"screen", "char"}, {"page", ""}, {"events", events}}));

    say("tap charMom");
    say("type txtRegName  two words ");
    EXPECT_EQ(object("txtRegName").value("text"), " two words ");
    EXPECT_EQ(object("charMom").value("picture"), "figures/mom-normal");
    EXPECT_EQ(object("charMom").value("h"), 810);
    EXPECT_EQ(object("charDad"), QJsonObject());
    EXPECT_EQ(say("records").value("records")["userlang"]["lingo"], "po");

    say("shot " + data.filePath("a shot.png"));
    EXPECT_EQ(QImage(data.filePath("a shot.png")).size(), QSize(800, 600));
}

TEST_F(Commands, DragAndSwipeAreRealStrokes)
{
    start();
    Stage& stage = app->app().stage;
    // The centres are (50, 50) and (600, 1000), so the drag has to carry `tlA` by (550, 950).
    stage.root().addNamed<Item>("tlA", QRectF(0, 0, 100, 100)).setDraggable(true);
    stage.root().addNamed<Item>("tar", QRectF(500, 900, 200, 200));
    std::vector<Swipe> swipes;
    const auto listening = stage.pointer().swiped.subscribe([&](Swipe s) { swipes.push_back(s); });

    for (const QString line :
         {"drag tlA tar", "swipe left", "swipe right", "swipe up", "swipe down"})
        say(line);

    EXPECT_EQ(box("tlA").center(), QPointF(600, 1000));
    // Four swipes for five lines: the drag must not count as one.
    EXPECT_THAT(swipes, ElementsAre(Swipe::Left, Swipe::Right, Swipe::Up, Swipe::Down));
}

TEST_F(Commands, ABadCommandIsRefusedWithAReason)
{
    start();
    // The empty line, "dance", "tap", "wait -1" and "swipe sideways" match no pattern; the other
    // three are understood and fail while being carried out.
    for (const QString line : {"", "dance", "tap", "tap btnLangFront", "wait -1", "swipe sideways",
                               "type btnEn text", "shot /no/such/folder/a.png"}) {
        const QJsonObject reply = say(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_NE(reply["error"].toString(), "") << line;
        EXPECT_EQ(reply["screen"], "lang");
    }
}

} // namespace
} // namespace kavanti
