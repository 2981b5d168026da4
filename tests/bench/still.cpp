// A page that stands still while the music plays on: it should repaint nothing, and use at most 2%
// of a core. The clock is moved as the real app's pacer moves it, from one due step to the next.
#include "bench/user.h"

#include <QCoreApplication>
#include <ctime>

namespace kavanti {
namespace {

constexpr std::chrono::seconds watched{10};

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Where a still page is reached from the main menu.
struct StillPage {
    const char* label;
    QStringList taps;
};

const std::vector<StillPage> stillPages{
    {"main menu", {}},
    {"lesson menu", {"mnLesson"}},
    {"game menu, drawer shut", {"mnGame"}},
    {"a lesson's choice of sections", {"mnLesson", "mnLesA1"}},
};

void StillPageWithMusic(benchmark::State& state)
{
    const StillPage& still = stillPages.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(still.label);
    User user;
    user.taps(still.taps);
    Driver& app = user.app();
    // Lets what the page starts with play out.
    app.wait(std::chrono::seconds(15));

    Stage& stage = app.app().stage;
    user.drawFrame();
    const int paintsBefore = user.paints();

    double busy = 0;
    for (auto _ : state) {
        const double cpuBefore = cpuSeconds();
        const Millis end = stage.clock().now() + watched;
        while (stage.clock().now() < end) {
            const Millis due = std::min(stage.clock().nextDue().value_or(end), end);
            stage.advanceTo(std::max(due, stage.clock().now() + 1ms));
            QCoreApplication::processEvents();
        }
        busy += cpuSeconds() - cpuBefore;
    }
    const double watchedSeconds =
        static_cast<double>(state.iterations()) * static_cast<double>(watched.count());
    state.counters["cpu_pct"] = 100 * busy / watchedSeconds;
    state.counters["paints"] = user.paints() - paintsBefore;
    state.SetLabel(std::string(still.label) + " (" + app.screen().toStdString() + ")");
}
BENCHMARK(StillPageWithMusic)
    ->DenseRange(0, static_cast<int>(stillPages.size()) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kavanti
