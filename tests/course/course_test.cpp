/*
 * Checks how a course table is parsed, and that the app's real assets are complete and loadable.
 * The parsing test writes its own table to a temporary folder, while the others read the assets
 * folder, so a missing recording or translation fails them.
 */
#include "course/course.h"
#include "platform/desktop/desktop.h"
#include "sound/recording.h"
#include "support/bare_stage.h"

#include <QDirIterator>
#include <QRawFont>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace kavanti {
namespace {

QStringList assetFiles(const QString& pattern)
{
    QStringList files;
    for (QDirIterator all(findAssets().path(), {pattern}, QDir::Files,
                          QDirIterator::Subdirectories);
         all.hasNext();)
        files << all.next();
    // A pattern that matches nothing fails here; otherwise loops over the result would pass
    // without checking a file.
    EXPECT_FALSE(files.isEmpty());
    return files;
}

TEST(Course, ReadsATableAsASpreadsheetSavesIt)
{
    const QTemporaryDir assets;
    QDir(assets.path()).mkdir("course");
    // The byte order mark, CRLF line ends, blank row and empty last cell must not disturb the
    // parsing, and a backslash followed by n in a cell becomes a line break.
    writeFile(assets.filePath("course/pets.tsv"),
              "\xEF\xBB\xBFsound\tsp\tyoruba\ten\tpo\tpicture\r\n"
              "\r\n"
              "dog.mp3\tperro\tajá\ta\\ndog\tcão\r\n");

    const Word dog = Course(assets.path()).word("dog.mp3");

    EXPECT_EQ(dog.yoruba, "ajá");
    // The texts come out as en, po, sp, although the table puts sp first.
    EXPECT_THAT(dog.meaning.texts, ElementsAre("a\ndog", "cão", "perro"));
    EXPECT_EQ(dog.picture, "");
}

TEST(Assets, EveryWordHasARecordingAndEverySoundAndPictureLoads)
{
    const QStringList sounds = assetFiles("*.mp3");
    for (const Word& word : Course(findAssets()).words())
        EXPECT_TRUE(sounds.contains(findAssets().filePath("sounds/" + word.sound))) << word.sound;
    for (const QString& sound : sounds)
        EXPECT_TRUE(decode(sound)) << sound;
    for (const QString& picture : assetFiles("*.svg"))
        EXPECT_TRUE(QSvgRenderer(picture).isValid()) << picture;
}

TEST(Assets, EveryTextIsThereInThreeLanguagesAndTheFontHasItsLetters)
{
    const QRawFont font(findAssets().filePath("fonts/Andika-Bold.ttf"), 36);
    for (const QString folder : {"texts", "course"}) {
        for (const Row& row : readTables(findAssets().filePath(folder))) {
            const QString shown = row["en"] + row["po"] + row["sp"] + row["yoruba"];
            for (const Language language : allLanguages)
                EXPECT_NE(row[codeOf(language)], "") << shown;
            // Glyph index 0 stands for a character that the font lacks.
            EXPECT_FALSE(font.glyphIndexesForString(shown).contains(0)) << shown;
        }
    }
}

} // namespace
} // namespace kavanti
