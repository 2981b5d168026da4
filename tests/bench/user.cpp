#include "bench/user.h"

#include "platform/desktop/desktop.h"

#include <QCoreApplication>
#include <QPainter>
#include <fstream>
#include <unistd.h>

namespace kavanti {

void Samples::report(benchmark::State& state, double limitMs)
{
    if (ms_.empty())
        return;
    std::ranges::sort(ms_);
    const auto at = [this](double share) {
        return ms_[std::min(ms_.size() - 1, static_cast<std::size_t>(share * ms_.size()))];
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms_.back();
    const auto within = std::ranges::count_if(ms_, [&](double ms) { return ms <= limitMs; });
    state.counters["within"] = static_cast<double>(within) / static_cast<double>(ms_.size());
    state.counters["samples"] = static_cast<double>(ms_.size());
}

User::User()
{
    for (const QString setting :
         {"userlang.lingo=en", "anduserdetails.username=Ọlá", "anduseremail.email=home@example.org"})
        Driver::store(data_.path(), setting);
    driver_.emplace(Driver::Options{.data = data_.path(), .assets = findAssets()});
    driver_->wait(std::chrono::milliseconds(6500));
    if (driver_->screen() != "menu")
        throw DriverError("the app did not reach its menu but " + driver_->screen());
    drawFrame();
}

void User::drawFrame()
{
    QCoreApplication::sendPostedEvents();
    QPainter painter(&frame_);
    Stage& stage = driver_->app().stage;
    stage.scene().render(&painter, frame_.rect(), stage.shownArea(), Qt::IgnoreAspectRatio);
}

void User::nextFrame()
{
    driver_->wait(driver_->app().stage.clock().frameInterval());
    drawFrame();
}

double User::tapToChangeMs(const QString& name)
{
    const auto where = [this] { return driver_->screen() + '/' + driver_->page(); };
    const QString before = where();
    const Millis interval = driver_->app().stage.clock().frameInterval();
    const Wall::time_point start = Wall::now();
    driver_->tap(name);
    drawFrame();
    Millis paused{0};
    for (; where() == before && paused < std::chrono::seconds(2); paused += interval)
        nextFrame();
    return std::chrono::duration<double, std::milli>(Wall::now() - start).count() +
           static_cast<double>(paused.count());
}

void User::taps(const QStringList& names)
{
    for (const QString& name : names) {
        driver_->tap(name);
        driver_->wait(std::chrono::milliseconds(100));
    }
}

double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace kavanti
