// Frames while something moves, each drawn whole at 1920 × 1080. The target is 99% within 8 ms.
#include "bench/user.h"

namespace kavanti {
namespace {

constexpr double frameLimitMs = 8;

/// Each iteration is one round: `prepare` sets the scene up untimed, and then `frames` frames are
/// made by `step` and timed one by one.
template <typename Prepare, typename Step>
void timeRounds(benchmark::State& state, User& user, int frames, Prepare prepare, Step step)
{
    Samples samples;
    const int paintsBefore = user.paints();
    for (auto _ : state) {
        prepare();
        Wall::duration round{};
        for (int frame = 0; frame < frames; ++frame) {
            const Wall::time_point start = Wall::now();
            step(frame);
            const Wall::duration taken = Wall::now() - start;
            round += taken;
            samples.add(taken);
        }
        state.SetIterationTime(std::chrono::duration<double>(round).count());
    }
    samples.report(state, frameLimitMs);
    // Near one a frame: the window did draw what moved.
    state.counters["paints"] = user.paints() - paintsBefore;
}

void FrameOfADrag(benchmark::State& state)
{
    User user;
    Driver& app = user.app();
    user.taps({"mnGame"});
    app.wait(std::chrono::seconds(3));
    user.taps({"mnGamA1", "btnNext"});
    app.wait(std::chrono::milliseconds(1200));
    user.drawFrame();
    const QPointF grip = app.pointOf("tlA");
    timeRounds(
        state, user, 100, [&] { app.press(grip); },
        [&](int frame) {
            // Out and back, short of the target, so that the drag never ends.
            const double out = 30.0 * (frame < 50 ? frame : 100 - frame);
            app.move(grip + QPointF(out / 3, -out / 4));
            user.nextFrame();
            if (frame == 99)
                app.release();
        });
}
BENCHMARK(FrameOfADrag)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

void FrameOfTheDrawer(benchmark::State& state)
{
    User user;
    user.taps({"mnGame"});
    user.app().wait(std::chrono::seconds(4));
    // The menu is on screen before its drawer moves.
    user.drawFrame();
    // The drawer opens in two seconds, and shuts in three.
    timeRounds(
        state, user, 320, [&] { user.app().tap("btnPull"); },
        [&](int frame) {
            if (frame == 130)
                user.app().tap("btnPull");
            user.nextFrame();
        });
}
BENCHMARK(FrameOfTheDrawer)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void FrameOfADoor(benchmark::State& state)
{
    User user;
    // The door's word is heard to its end before the door swings and the view walks in.
    timeRounds(
        state, user, 200,
        [&] {
            // Home from a lesson leads back to the lesson menu.
            user.taps({user.shows("btnHome") ? "btnHome" : "mnLesson"});
            user.app().wait(std::chrono::seconds(3));
            user.taps({"mnLesB3", "btnStart"});
            user.app().wait(std::chrono::seconds(3));
            // The house is on screen before its door is tapped.
            user.drawFrame();
            user.app().tap("btnDoorHouse");
        },
        [&](int) { user.nextFrame(); });
    if (user.shows("btnDoorHouse"))
        state.SkipWithError("the house door did not open");
}
BENCHMARK(FrameOfADoor)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void FrameOfARhyme(benchmark::State& state)
{
    User user;
    user.taps({"mnLesson", "mnLesD1"});
    user.drawFrame();
    timeRounds(
        state, user, 1000, [&] { user.app().tap("mcRhyme"); }, [&](int) { user.nextFrame(); });
    if (user.app().page() != "rhyme")
        state.SkipWithError("the rhyme ended before its frames were all timed");
}
BENCHMARK(FrameOfARhyme)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kavanti
