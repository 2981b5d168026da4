/*
 * Shares the first legend from the gallery and checks the sheet that opens: its contents, its hold
 * on the screen beneath, and its copy and save buttons. Each test begins with shareLegendOne(),
 * which leaves the sheet open and the list of sounds empty.
 */
#include "support/play.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kavanti {
namespace {

/// The desktop's own share sheet, which the app draws.
class ShareSheet : public Play {
protected:
    // The win is stored before the app starts, so that it is there when the record is read. The
    // closing heard() drops the sounds made on the way here.
    void shareLegendOne(const QString& lingo = "en")
    {
        store("anduserdetails.A0_Complete=true");
        startAtMenu(lingo);
        taps({"mnGallery", "btnShrGal1"});
        heard();
    }
};

TEST_F(ShareSheet, ShowsThePictureTitleAndMessageOverTheScreenUntilClosed)
{
    shareLegendOne("po");
    EXPECT_EQ(app->look("mcSheetPicture").picture, "legends/share/oduduwa");
    EXPECT_EQ(text("txtSheetTitle"), "Kavanti; Oduduwa");
    EXPECT_THAT(text("txtSheetMessage").toStdString(),
                testing::StartsWith("Eu acabei de desbloquear o ODUDUWA"));
    EXPECT_EQ(page("btnSheetSave"), "po");

    // Nothing under the sheet answers while it is up, not even a swipe across the sheet.
    app->tap("btnHomeGallery");
    // The same tap leads to the menu at the end of the test, once the sheet is closed, which shows
    // that it was the sheet that held it back here.
    EXPECT_EQ(app->screen(), "gallery");
    const QString shown = page("mcGalBar");
    app->swipe(Swipe::Left);
    app->wait(2s);
    EXPECT_EQ(page("mcGalBar"), shown);
    app->tap("btnSheetClose");
    EXPECT_FALSE(app->shows("mcShareSheet"));
    app->tap("btnHomeGallery");
    EXPECT_EQ(app->screen(), "menu");
}

TEST_F(ShareSheet, CopiesTheTextAndThePicture)
{
    shareLegendOne();
    app->tap("btnSheetCopy");
    EXPECT_THAT(heard(), ElementsAre("corkPop2"));
    const QClipboard& clipboard = *QGuiApplication::clipboard();
    // One tap puts both on the clipboard: the picture, and a text made of the title, a line break
    // and the message.
    EXPECT_TRUE(clipboard.text().startsWith("Kavanti; Oduduwa\nI just unlocked ODUDUWA"));
    EXPECT_FALSE(clipboard.image().isNull());
    EXPECT_THAT(text("txtSheetNote").toStdString(), testing::StartsWith("Copied!"));
}

TEST_F(ShareSheet, SavesThePictureOrSaysThatItCouldNot)
{
    shareLegendOne();
    app->tap("btnSheetSave");
    const QString saved = QDir(data.path()).filePath("pictures/Kavanti-oduduwa.png");
    // QImage is null for a file that is absent and for one that cannot be decoded, so this proves
    // a readable picture at that path.
    EXPECT_FALSE(QImage(saved).isNull());
    EXPECT_EQ(text("txtSheetNote"), "Picture saved: " + saved);

    // A file where the folder should be.
    QDir(data.path()).removeRecursively();
    // The data folder itself comes back, and a plain file then takes the name "pictures" within
    // it. No folder of that name can be made while the file stands there, so the save has to fail.
    QDir().mkpath(data.path());
    QFile blocker(QDir(data.path()).filePath("pictures"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app->tap("btnSheetSave");
    EXPECT_EQ(text("txtSheetNote"), "The picture could not be saved.");
}

} // namespace
} // namespace kavanti
