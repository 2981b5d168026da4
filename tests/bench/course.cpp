// A whole course, walked by a new user whose pictures are all yet to be drawn: the wait from a
// tap to the next page or screen drawn (99% within 50 ms), and resident memory at 1920 × 1080
// (under 120 MB throughout, and no higher after a second pass than after the first).
#include "bench/walk.h"

#include <array>

namespace kavanti {
namespace {

constexpr double tapLimitMs = 50;

void TapToNextPage(benchmark::State& state)
{
    Samples samples;
    int unchanged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        User user;
        state.ResumeTiming();
        Walk walk(user, {.lessonPages = 6, .gameScenes = 3}, [&](std::optional<double> ms) {
            if (ms)
                samples.add(*ms);
            else
                ++unchanged;
        });
        walk.lessons();
        walk.games();
        walk.gallery();
    }
    samples.report(state, tapLimitMs);
    state.counters["unchanged"] = unchanged;
}
BENCHMARK(TapToNextPage)->Iterations(1)->Unit(benchmark::kSecond);

void MemoryThroughTheCourse(benchmark::State& state)
{
    for (auto _ : state) {
        User user;
        const double atStart = residentMb();
        double highest = 0;
        const Walk::Each watch = [&](std::optional<double>) {
            highest = std::max(highest, residentMb());
        };
        // The highest during each pass, and what is left at the main menu once the app has
        // been put down after it: resident, and held.
        std::array<double, 2> highestIn{};
        std::array<double, 2> after{};
        std::array<double, 2> heldAfter{};
        for (std::size_t pass = 0; pass < 2; ++pass) {
            highest = 0;
            Walk walk(user, {.lessonPages = 400, .gameScenes = 12}, watch);
            walk.lessons();
            walk.games();
            walk.gallery();
            highestIn[pass] = highest;
            user.rest(3s);
            after[pass] = residentMb();
            heldAfter[pass] = heldMb();
        }
        state.counters["start_mb"] = atStart;
        state.counters["first_pass_mb"] = highestIn[0];
        state.counters["second_pass_mb"] = highestIn[1];
        state.counters["after_first_mb"] = after[0];
        state.counters["after_second_mb"] = after[1];
        state.counters["held_after_first_mb"] = heldAfter[0];
        state.counters["held_after_second_mb"] = heldAfter[1];
    }
}
BENCHMARK(MemoryThroughTheCourse)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kavanti

namespace kavanti {
namespace {

/// The same two screens again and again, their pictures long drawn: what a screen costs to make.
void TapBetweenMenus(benchmark::State& state)
{
    User user;
    Samples samples;
    for (auto _ : state) {
        for (const char* name : {"mnGame", "btnHomeGame"}) {
            samples.add(user.tapToChangeMs(name));
            user.app().wait(3s);
        }
    }
    samples.report(state, tapLimitMs);
}
BENCHMARK(TapBetweenMenus)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kavanti
