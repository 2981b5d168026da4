/*
 * Plays real recordings through a Mixer and checks positions, ends, volume and loops against what
 * its output mixes. Time moves only when a test waits on the stage's clock, so ends can be checked
 * to the millisecond. What was mixed reaches listeners in blocks, and the output is flushed before
 * a stretch is measured or compared.
 */
#include "sound/mixer.h"
#include "support/bare_stage.h"

#include "heard.h"

#include <QTemporaryDir>
#include <cmath>

namespace kavanti {
namespace {

/// Asks for a sound card where there is none, and listens to what is mixed instead.
class Mixing : public BareStage {
protected:
    Millis lengthOf(const Sound& sound) { return decode(sounds.filePath(fileOf(sound)))->length(); }

    /// The loudness of the next stretch of time.
    double listen(Millis time)
    {
        // Hands out what is already mixed before the ear subscribes, so that it isn't counted.
        mixer.output().flush();
        double energy = 0;
        const auto ear = mixer.output().mixed.subscribe([&](std::span<const std::int16_t> block) {
            for (const double sample : block)
                energy += sample * sample;
        });
        wait(time);
        mixer.output().flush();
        // Energy is divided by milliseconds, not samples, so stretches of different lengths
        // compare, but the result isn't the usual mean level.
        return std::sqrt(energy / static_cast<double>(time.count()));
    }

    // Must stand before the mixer, which is built from it.
    QDir sounds{findAssets().filePath("sounds")};
    Mixer mixer{stage.clock(), sounds, Output::Kind::SoundCard};
};

TEST_F(Mixing, ASoundIsHeardKeepsItsPositionAndReportsItsEndOnce)
{
    Channel channel = mixer.play(builtin::gameEnd2);
    const auto end = channel.onEnd(note("end"));
    EXPECT_EQ(channel.position(), 0ms);

    EXPECT_GT(listen(500ms), 1000);
    EXPECT_EQ(channel.position(), 500ms);
    // Together with the 500 ms heard, this stops one millisecond before the end.
    wait(lengthOf(builtin::gameEnd2) - 501ms);
    EXPECT_THAT(log, IsEmpty());
    wait(1ms);
    EXPECT_THAT(log, ElementsAre("end"));

    wait(100ms);
    EXPECT_LT(listen(10s), 20);
    EXPECT_THAT(log, ElementsAre("end"));
}

TEST_F(Mixing, CuttingSparesASoundThatHasOnlyJustStarted)
{
    Channel channel = mixer.play(builtin::gameEnd2);
    const auto end = channel.onEnd(note("end"));

    channel.cut();
    // Still loud, so the cut at the very start did nothing; the one 200 ms later silences it.
    EXPECT_GT(listen(200ms), 1000);
    channel.cut();
    wait(50ms);
    EXPECT_LT(listen(10s), 20);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Mixing, ALoopRepeatsAtItsVolumeForItsCount)
{
    const Sound cheers = "cheers.mp3";
    const Millis round = lengthOf(cheers);
    Channel channel = mixer.play(cheers, {.times = 2});
    const auto end = channel.onEnd(note("end"));

    const double first = listen(round);
    channel.setVolume(0.1);
    // Gives the new volume time to settle. The position shows 50 ms because it starts again with
    // each round.
    wait(50ms);
    EXPECT_EQ(channel.position(), 50ms);
    EXPECT_NEAR(listen(round - 50ms) / first, 0.1, 0.005);
    // 50 ms and the rest of the round complete the second and last one, so the end comes now and
    // not after the first.
    EXPECT_THAT(log, ElementsAre("end"));
    wait(50ms);
    EXPECT_LT(listen(1s), 20);
}

TEST_F(Mixing, TheMusicAndTheCheersLoopWithoutGapOrClick)
{
    for (const Sound sound : {"tit1_wvr.mp3", "cheers.mp3"}) {
        const auto samples = decode(sounds.filePath(sound)).value().samples;
        // Looks at the 220 samples at either end: silence there would be heard as a gap, and a big
        // step from last to first as a click.
        const auto loudest = [](auto from) { return *std::max_element(from, from + 220); };
        EXPECT_GT(loudest(samples.begin()), 300) << sound;
        EXPECT_GT(loudest(samples.rbegin()), 300) << sound;
        EXPECT_LT(std::abs(samples.front() - samples.back()), 1000) << sound;
    }
}

TEST_F(Mixing, TheMusicPlaysUnbrokenThroughItsLoopWhetherTheClockMovesByFramesOrBySeconds)
{
    const Sound music = "tit1_wvr.mp3";
    const auto round = decode(sounds.filePath(music)).value().samples;
    std::vector<std::int16_t> heard;
    const auto ear = mixer.output().mixed.subscribe([&](std::span<const std::int16_t> block) {
        heard.insert(heard.end(), block.begin(), block.end());
    });

    Channel channel = mixer.play(music, {.times = PlayOptions::endless});
    // 500 frames of 16 ms make 8 s in small steps; the 9 s after them pass in one.
    for (int frame = 0; frame < 500; ++frame)
        wait(16ms);
    wait(9s);
    wait(lengthOf(music) + 3s - stage.clock().now());
    EXPECT_EQ(channel.position(), 3s);
    mixer.output().flush();

    std::vector<std::int16_t> twice(round);
    twice.insert(twice.end(), round.begin(), round.end());
    // The comparison covers only what was heard, so a short recording could pass without ever
    // reaching the loop's seam.
    EXPECT_GT(heard.size(), round.size() + 2 * std::size_t{Output::loopbackRate});
    EXPECT_TRUE(soundsLike(heard, twice));
}

using BrokenSounds = BareStage;

TEST_F(BrokenSounds, AreSilentAndNeverEnd)
{
    const QTemporaryDir folder;
    writeFile(folder.filePath("empty.mp3"), "");
    writeFile(folder.filePath("garbage.mp3"), QByteArray("not a sound").repeated(500));
    Mixer mixer(stage.clock(), folder.path(), Output::Kind::Loopback);
    // Starts and ends go to the same log, so its staying empty rules out both.
    const auto starts = mixer.started.subscribe([this](const Sound& sound) { log << sound; });

    for (const Sound sound : {"missing.mp3", "empty.mp3", "garbage.mp3"}) {
        Channel channel = mixer.play(sound);
        const auto end = channel.onEnd(note("end"));
        wait(5s);
        EXPECT_EQ(channel.position(), 0ms);
        channel.setVolume(0);
        channel.stop();
    }
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
} // namespace kavanti
