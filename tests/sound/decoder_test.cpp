#include "sound/recording.h"
#include "sound/sound.h"
#include "support/bare_stage.h"

#include <QDirIterator>

namespace kavanti {
namespace {

QDir sounds()
{
    return findAssets().filePath("sounds");
}

// The mixer takes a sound's length from the file's header before decoding it, so its end and
// positions are exact only where the header tells the truth.
TEST(Decoder, EverySoundsHeaderGivesTheLengthItDecodesTo)
{
    int checked = 0;
    for (QDirIterator all(sounds().path(), {"*.mp3"}, QDir::Files, QDirIterator::Subdirectories);
         all.hasNext(); ++checked) {
        const QString path = all.next();
        const auto decoded = decode(path);
        ASSERT_TRUE(decoded) << path;
        EXPECT_EQ(Decoder::open(path)->samples(), std::ssize(decoded->samples)) << path;
    }
    EXPECT_TRUE(sounds().exists(fileOf(builtin::ZivSnd)));
    EXPECT_GT(checked, 400);
}

// A loop goes back to the start each round, and must hear exactly the same samples again.
TEST(Decoder, ReadInOddPiecesGivesTheWholeSoundAgainAfterEachRewind)
{
    for (const Sound& sound : {builtin::corkPop2, Sound("tit1_wvr.mp3")}) {
        const auto whole = decode(sounds().filePath(fileOf(sound))).value().samples;
        auto decoder = Decoder::open(sounds().filePath(fileOf(sound))).value();
        for (int round = 0; round < 3; ++round) {
            std::vector<std::int16_t> read;
            std::vector<std::int16_t> piece(1001);
            while (const std::size_t filled = decoder.read(piece))
                read.insert(read.end(), piece.begin(),
                            piece.begin() + static_cast<std::ptrdiff_t>(filled));
            EXPECT_TRUE(read == whole) << sound << " round " << round;
            decoder.rewind();
        }
    }
}

} // namespace
} // namespace kavanti
