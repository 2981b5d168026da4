// Frames while something moves, each drawn whole at 1920 × 1080. The target is 99% within 8 ms.
#include "bench/user.h"

namespace kavanti {
namespace {

constexpr double frameLimitMs = 8;

/// Times `frames` frames, each made by `step` and drawn.
template <typename Step>
void timeFrames(benchmark::State& state, Step step)
{
    Samples samples;
    for (auto _ : state) {
        const Wall::time_point start = Wall::now();
        step();
        const Wall::duration taken = Wall::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(taken).count());
        samples.add(taken);
    }
    samples.report(state, frameLimitMs);
}

void FrameOfADrag(benchmark::State& state)
{
    User user;
    user.taps({"mnGame"});
    user.app().wait(std::chrono::seconds(3));
    user.taps({"mnGamA1", "btnNext"});
    user.app().wait(std::chrono::milliseconds(1200));
    Driver& app = user.app();
    const QPointF grip = app.pointOf("tlA");
    app.press(grip);
    int frame = 0;
    timeFrames(state, [&] {
        // To and fro, short of the target, so the drag never ends.
        const double out = 40.0 * (frame++ % 20 < 10 ? frame % 10 : 10 - frame % 10);
        app.move(grip + QPointF(out, -out / 2));
        user.nextFrame();
    });
    app.release();
}
BENCHMARK(FrameOfADrag)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

void FrameOfTheDrawer(benchmark::State& state)
{
    User user;
    user.taps({"mnGame"});
    user.app().wait(std::chrono::seconds(4));
    int frame = 0;
    timeFrames(state, [&] {
        // The drawer opens in two seconds and shuts in three; it is pulled once it rests.
        if (frame++ % 200 == 0)
            user.app().tap("btnPull");
        user.nextFrame();
    });
}
BENCHMARK(FrameOfTheDrawer)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

void FrameOfARhyme(benchmark::State& state)
{
    User user;
    user.taps({"mnLesson", "mnLesD1", "mcRhyme"});
    timeFrames(state, [&] { user.nextFrame(); });
    if (!user.shows("mcRhyme"))
        state.SkipWithError("the rhyme ended before its frames were all timed");
}
BENCHMARK(FrameOfARhyme)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kavanti
