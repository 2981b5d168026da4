/*
 * Drives a Voice by hand: feed() decodes more sound into its queue, and mix() plays the queue out
 * through a loopback device. A voice starts with its queue already filled, may run dry if not fed,
 * and has finished only when all is both decoded and played.
 */
#include "heard.h"
#include "sound/audio_device.h"
#include "sound/recording.h"
#include "sound/sound.h"
#include "sound/voice.h"
#include "support/bare_stage.h"

namespace kavanti {
namespace {

/// A voice on a loopback device of its own, mixed and fed by hand.
class Feeding : public testing::Test {
protected:
    static QString pathOf(const Sound& sound)
    {
        return findAssets().filePath("sounds/" + fileOf(sound));
    }

    std::vector<std::int16_t> mix(Millis time)
    {
        std::vector<std::int16_t> block(time.count() * AudioDevice::loopbackRate / 1000);
        device.mix(block);
        return block;
    }

    static bool silent(std::span<const std::int16_t> heard)
    {
        // Allows for the device's dither, which moves even silence by a step or two.
        return std::ranges::all_of(heard, [](int sample) { return std::abs(sample) <= 2; });
    }

    AudioDevice device{AudioDevice::Kind::Loopback};
};

TEST_F(Feeding, AVoiceThatRanDryPlaysOnFromWhereItWasFedAndFinishesOnlyAtItsEnd)
{
    const Sound music = "tit1_wvr.mp3";
    const auto samples = decode(pathOf(music)).value().samples;
    // One second of samples, which is what a new voice has queued.
    const auto ahead = std::span(samples).first(AudioDevice::loopbackRate);
    Voice voice(Decoder::open(pathOf(music)).value(), Rounds::Once, 1);

    // Left unfed, the voice plays what it has queued, and then nothing.
    const auto dry = mix(2s);
    EXPECT_TRUE(soundsLike(dry, ahead));
    EXPECT_TRUE(silent(std::span(dry).last(dry.size() / 3)));
    EXPECT_FALSE(voice.finished());

    voice.feed();
    // Goes on with the second second: the time spent silent skips nothing.
    EXPECT_TRUE(soundsLike(mix(1s), std::span(samples).subspan(ahead.size(), ahead.size())));

    while (!voice.decodedToEnd()) {
        voice.feed();
        // Even with the last piece decoded, the queue still has sound to play.
        EXPECT_FALSE(voice.finished());
        (void)mix(Voice::piece);
    }
    (void)mix(Voice::piece * Voice::pieces);
    EXPECT_TRUE(voice.finished());
}

TEST_F(Feeding, AShortSoundIsQueuedWholeAndFinishesWhenPlayedOut)
{
    Voice voice(Decoder::open(pathOf(builtin::corkPop2)).value(), Rounds::Once, 1);
    // The whole sound fits in the first filling, so feed() is never needed.
    EXPECT_TRUE(voice.decodedToEnd());
    EXPECT_FALSE(voice.finished());
    EXPECT_TRUE(soundsLike(mix(1s), decode(pathOf(builtin::corkPop2)).value().samples));
    EXPECT_TRUE(voice.finished());
}

} // namespace
} // namespace kavanti
