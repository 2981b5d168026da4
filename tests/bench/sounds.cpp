// From the mixer's play to the sound handed to the device: opening the file, decoding its first
// pieces, queuing them and starting the source. The target is 10 ms, for a click or a whole rhyme.
#include "bench/user.h"

namespace kavanti {
namespace {

constexpr double soundLimitMs = 10;

/// A click, a word, a whole rhyme and the music under every screen.
const std::vector<Sound> sounds{builtin::corkPop2, "animals/dog.mp3", "weeks/rhyme.mp3",
                                "tit1_wvr.mp3"};

void TapToSound(benchmark::State& state)
{
    const Sound& sound = sounds.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(sound.toStdString());
    User user;
    Mixer& mixer = user.app().app().mixer;
    int started = 0;
    const Subscription counting = mixer.started.subscribe([&](const Sound&) { ++started; });
    Samples samples;
    for (auto _ : state) {
        const Wall::time_point start = Wall::now();
        Channel channel = mixer.play(sound);
        const Wall::duration taken = Wall::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(taken).count());
        samples.add(taken);
        channel.stop();
    }
    if (started != static_cast<int>(state.iterations()))
        state.SkipWithError("the sound could not be loaded");
    samples.report(state, soundLimitMs);
}
BENCHMARK(TapToSound)
    ->DenseRange(0, static_cast<int>(sounds.size()) - 1)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kavanti
