/*
 * Checks the judging of e-mail addresses and the registration form, from typing to the stored
 * records. The form's tests start on the character screen with a figure chosen and valid fields
 * filled in. Yes checks the fields and probes the network, and only after that are the fields
 * posted and the name and e-mail stored. As the answer comes later than the tap, tests wait before
 * they look, and some change or leave the form in between.
 */
#include "platform/settings.h"
#include "support/play.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>

namespace kavanti {
namespace {

using namespace Qt::StringLiterals;

TEST(Email, IsJudgedExactlyAsByThePattern)
{
    const QRegularExpression pattern(
        R"(^[0-9a-zA-Z][-._a-zA-Z0-9]*@([0-9a-zA-Z][-._0-9a-zA-Z]*\.)+[a-zA-Z]{2,4}$)");
    int accepted = 0;
    const std::function<void(const QString&, int)> tryAll = [&](const QString& start, int pieces) {
        const bool valid = validateEmailReg(start);
        accepted += valid ? 1 : 0;
        if (valid != pattern.match(start).hasMatch())
            ADD_FAILURE() << start;
        if (pieces > 0) {
            for (const char* piece : {"a", "Zb", "7", ".", "_", "@"})
                tryAll(start + piece, pieces - 1);
        }
    };
    tryAll("", 7);
    // Without this the test would also pass if both sides refused everything.
    EXPECT_GT(accepted, 100);
}

TEST(Email, MayHoldWhiteSpaceButNoOtherLettersAndBeOfAnyLength)
{
    // The pattern above would refuse these spaces, tab and line feed, so white space is the one
    // difference from it.
    EXPECT_TRUE(validateEmailReg(" my-home @example.\torg\n"));
    EXPECT_FALSE(validateEmailReg("olá@example.org"));
    EXPECT_FALSE(validateEmailReg("a+b@example.org"));
    // Each dot may end a part of the domain or lie inside one, so a matcher that backtracks has a
    // vast number of splits to try before the last character makes it fail.
    EXPECT_FALSE(validateEmailReg("a@" + QString("a.").repeated(50'000) + '!'));
}

class Registering : public Play {
protected:
    void SetUp() override
    {
        // With the language stored, the app starts on the character screen, and tapping a figure
        // there opens the form.
        store("userlang.lingo=en");
        start();
        app->tap("charGirl");
        fillIn("Ọlá", "home@example.org");
        // Empties the list of sounds, so that each test hears only what it causes itself.
        heard();
    }

    void fillIn(const QString& name, const QString& email)
    {
        app->type("txtRegName", name);
        app->type("txtRegEmail", email);
    }

    /// The fields of the one post made since last asked, decoded.
    QJsonObject posted()
    {
        const QJsonArray events = app->takeEvents();
        // Callers must first take away earlier events, such as the button's sound, or the count is
        // wrong.
        EXPECT_EQ(events.size(), 1);
        QJsonObject fields;
        // Splits before decoding, and only at the first equals sign, so an encoded & or = stays in
        // its value: sName=a%26b gives a&b. Decoding leaves a plus as it is, so a space posted as
        // a plus would show.
        for (const QString& pair : events.at(0)["body"].toString().split(u'&'))
            fields[pair.section(u'=', 0, 0)] =
                QUrl::fromPercentEncoding(pair.section(u'=', 1).toUtf8());
        return fields;
    }

    /// Taps the field and puts `text` in place of all it holds, by the keys for doing so.
    void paste(const QString& name, const QString& text)
    {
        app->tap(name);
        QGuiApplication::clipboard()->setText(text);
        // Control+A must come before Control+V, so that the pasted text replaces the old instead
        // of joining it.
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_V}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
            QCoreApplication::sendEvent(&app->app().stage.scene(), &press);
        }
    }

    bool nothingIsStored()
    {
        return record("anduserdetails").isEmpty() && record("anduseremail").isEmpty();
    }

    const QString post = QString("post ") + settings::REGISTRATION_URL;
    const QStringList figures{"charBoy", "charGirl", "charMom", "charDad"};
};

TEST_F(Registering, PostsWhatWasCheckedThenStoresItAndIsRemembered)
{
    // Sent without encoding, the & would split the field and %25 would turn into a bare percent
    // sign.
    const QString name = "Ọlá & 100%25=+";
    const QString email = " home@example.org";
    fillIn(name, email);
    app->tap("btnRegYes");
    // Changes the fields while the probe is still under way; the post and the records must hold
    // what was there at the tap.
    fillIn("", "changed");
    app->takeEvents();
    app->wait(rateBoxLength);

    EXPECT_EQ(posted(), QJsonObject({
                            {"sName", name},
                            {"sUserName", name},
                            {"sUser", email},
                            {"sUserEmail", email},
                            {"sEmail", settings::REGISTRATION_RECIPIENT},
                            {"sSubject", settings::REGISTRATION_SUBJECT},
                            {"sLanguage", "en"},
                            {"sPlatform", "Android"},
                            {"sMessage", "Name: " + name + "\nEmail: " + email +
                                             "\nPLatform: Android\nDevice Language: en"},
                        }));
    EXPECT_EQ(record("anduserdetails"), QJsonObject({{"username", name}, {"charType", "girl"}}));
    EXPECT_EQ(record("anduseremail"), QJsonObject({{"email", email}}));
    EXPECT_EQ(app->screen(), "menu");

    // A new start has only the records to take the name from.
    start();
    app->wait(rateBoxLength);
    app->tap("mnLesson");
    EXPECT_EQ(text("tagAppUser"), name);
}

TEST_F(Registering, TenThousandAwkwardCharactersArePostedWholeAndShownAfterwards)
{
    // Ten characters a thousand times over. The e-mail comes to 10,000 as well, 9,988 letters and
    // the 12 of its domain part.
    const QString name = QString("&=\"'😀Ọlá +").repeated(1'000);
    const QString email = QString("a").repeated(9'988) + "@example.org";
    // An address just as long but invalid is refused first, and the form must still accept the
    // good one afterwards.
    fillIn(name, QString("😀&=\"").repeated(2'500));
    app->tap("btnRegYes");
    EXPECT_THAT(shownOf({"mcRegHlt1", "mcRegHlt2"}), ElementsAre("mcRegHlt2"));
    app->wait(5s);

    fillIn(name, email);
    app->tap("btnRegYes");
    app->takeEvents();
    app->wait(rateBoxLength);
    const QJsonObject fields = posted();
    EXPECT_EQ(fields["sUserName"], name);
    EXPECT_EQ(fields["sUserEmail"], email);
    EXPECT_EQ(record("anduserdetails")["username"], name);

    start();
    app->wait(rateBoxLength);
    app->tap("mnLesson");
    EXPECT_EQ(text("tagAppUser"), name);
}

TEST_F(Registering, APastedNameOrEMailStaysOneLineWhereverItGoes)
{
    // Marks, emoji and every kind of space stay; C0, DEL, C1 and the two separators go.
    paste("txtRegName", u"\u0001\u001FỌ\u0301l\u007Fá\u0085 \u009F😀\u2028\u00A0\u2029"_s);
    EXPECT_EQ(text("txtRegName"), u"Ọ\u0301lá 😀\u00A0"_s);

    // The literal carries its own length, so the NUL near the end is pasted too and doesn't cut
    // the text short.
    paste("txtRegName", u"Ade\nEmail: forged@evil.test\r\nX-Injected: 1\tTab\0nul"_s);
    paste("txtRegEmail", u"home@\nexample.org\r\n"_s);
    const QString name = "AdeEmail: forged@evil.testX-Injected: 1Tabnul";
    const QString email = "home@example.org";
    EXPECT_EQ(text("txtRegName"), name);

    app->tap("btnRegYes");
    app->takeEvents();
    app->wait(rateBoxLength);
    const QJsonObject fields = posted();
    EXPECT_EQ(fields["sUserName"], name);
    // A line break left in the name or e-mail would add lines to the message, so exactly four are
    // expected.
    EXPECT_EQ(fields["sMessage"].toString().split(u'\n'),
              QStringList({"Name: " + name, "Email: " + email, "PLatform: Android",
                           "Device Language: en"}));
    EXPECT_EQ(record("anduserdetails")["username"], name);
    EXPECT_EQ(record("anduseremail")["email"], email);
}

TEST_F(Registering, ANameThatReachesTheLimitInsideALetterEndsBeforeIt)
{
    // The field keeps 32,767 UTF-16 units, and the emoji takes two.
    const QString letters = QString("a").repeated(32'766);
    const QString emoji = u"😀"_s;
    // Types as a keyboard would, by a key event that carries the text.
    const auto type = [this](const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&app->app().stage.scene(), &press);
    };
    // One unit is free after the 32,766 letters, so the emoji is dropped whole and not cut in
    // half. With one letter fewer, 32,765 and 2 make exactly 32,767 and it stays.
    const std::vector<std::tuple<const char*, std::function<void()>, QString>> cases{
        {"set", [&] { app->type("txtRegName", letters + emoji); }, letters},
        {"pasted", [&] { paste("txtRegName", letters + emoji); }, letters},
        {"pasted, with room", [&] { paste("txtRegName", letters.chopped(1) + emoji); },
         letters.chopped(1) + emoji},
        {"typed",
         [&] {
             paste("txtRegName", letters);
             type(emoji);
         },
         letters},
    };
    // The last case leaves the bare letters in the field, and these are what is posted below.
    for (const auto& [how, enter, kept] : cases) {
        enter();
        EXPECT_EQ(text("txtRegName"), kept) << how;
    }

    app->tap("btnRegYes");
    app->takeEvents();
    app->wait(rateBoxLength);
    EXPECT_EQ(posted()["sUserName"], letters);
    EXPECT_EQ(record("anduserdetails")["username"], letters);
}

TEST_F(Registering, AWrongFieldFlashesAndNothingIsSent)
{
    // The name is judged first, so two empty fields flash only the name. A single space counts as
    // a name, which moves the fault on to the e-mail.
    const std::vector<std::array<QString, 3>> cases{
        {"", "", "mcRegHlt1"},
        {" ", "", "mcRegHlt2"},
        {"Ọlá", "home@example", "mcRegHlt2"},
    };
    for (const auto& [name, email, highlight] : cases) {
        fillIn(name, email);
        app->tap("btnRegYes");
        EXPECT_THAT(shownOf({"mcRegHlt1", "mcRegHlt2"}), ElementsAre(highlight));
        app->wait(5s);
        EXPECT_FALSE(app->shows(highlight));
        EXPECT_THAT(heard(), ElementsAre("corkPop", "MissSound"));
    }
    EXPECT_TRUE(nothingIsStored());
}

TEST_F(Registering, WithoutANetworkItSaysSoAndLaterPostsOnceHoweverOftenAsked)
{
    app->world().online = false;
    app->tap("btnRegYes");
    app->wait(1s);
    EXPECT_EQ(page("mcRegCon"), "2");
    // The network's return alone sends nothing; Yes must be tapped again.
    app->world().online = true;
    app->wait(1s);
    EXPECT_THAT(heard(), ElementsAre("corkPop", "MissSound"));
    EXPECT_TRUE(nothingIsStored());

    taps({"btnRegYes", "btnRegYes"});
    app->wait(1s);
    // Both taps are heard, but the second starts no second post.
    EXPECT_THAT(heard(), ElementsAre("corkPop", "corkPop", post));
}

TEST_F(Registering, NoStoresNothingEvenWithAProbeUnderWay)
{
    taps({"btnRegYes", "btnRegNo"});
    // Long enough for the probe to be answered, as the test above gets its post within the same
    // second.
    app->wait(1s);
    EXPECT_EQ(app->screen(), "menu");
    EXPECT_THAT(heard(), ElementsAre("corkPop", "corkPop"));
    EXPECT_TRUE(nothingIsStored());
}

TEST_F(Registering, CancelPutsTheFiguresBackAndForgetsTheProbe)
{
    EXPECT_THAT(shownOf(figures), ElementsAre("charGirl"));
    const QRectF chosen = box("charGirl");
    // The chosen figure stands in the middle at one and a half times its size, which the checks
    // after Cancel compare with.
    EXPECT_EQ(chosen.center(), QPointF(960, 590));

    taps({"btnRegYes", "btnRegCancel"});
    // Outlasts the probe, whose answer must now neither post nor store anything.
    app->wait(1s);

    EXPECT_EQ(shownOf(figures), figures);
    EXPECT_THAT(shownOf({"mcReg", "mcTextSelUser"}), ElementsAre("mcTextSelUser"));
    EXPECT_EQ(box("charGirl").height() * 1.5, chosen.height());
    EXPECT_EQ(box("charGirl").y(), box("charDad").y());
    EXPECT_THAT(heard(), ElementsAre("corkPop"));
    EXPECT_TRUE(nothingIsStored());
}

} // namespace
} // namespace kavanti
