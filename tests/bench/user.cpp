#include "bench/user.h"

#include "platform/desktop/desktop.h"

#include <QCoreApplication>
#include <fstream>
#include <thread>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paints;
    return QObject::eventFilter(watched, event);
}

namespace {

/// The screen: 1920 × 1080, or another as KAVANTI_BENCH_SIZE gives it, such as 1280x720.
QSize screenSize()
{
    const QStringList sides = qEnvironmentVariable("KAVANTI_BENCH_SIZE").split('x');
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    return size.isEmpty() ? QSize(1920, 1080) : size;
}

} // namespace

User::User()
{
    for (const QString setting : {"userlang.lingo=en", "anduserdetails.username=Ọlá",
                                  "anduseremail.email=home@example.org"})
        Driver::store(Folder(data_.path()), setting);
    const QSize screen = screenSize();
    driver_.emplace(Driver::Options{.data = data_.path(), .assets = findAssets(), .size = screen});
    driver_->wait(std::chrono::milliseconds(6500));
    if (driver_->screen() != "menu")
        throw DriverError("the app did not reach its menu but " + driver_->screen());
    window_.emplace(driver_->app().stage);
    window_->viewport()->installEventFilter(&counter_);
    window_->resize(screen);
    window_->show();
    drawFrame();
}

void User::drawFrame()
{
    // The scene reports its changes, and the window repaints them, through posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // A client of the driver reads what the app reports as it goes; left unread, the reports
    // would pile up and count as the app's memory.
    driver_->takeEvents();
}

void User::nextFrame()
{
    driver_->wait(driver_->app().stage.clock().frameInterval());
    drawFrame();
}

double User::tapToChangeMs(const QString& name)
{
    const auto where = [this] { return driver_->screen() + '/' + driver_->page(); };
    const auto msSince = [](Wall::time_point start) {
        return std::chrono::duration<double, std::milli>(Wall::now() - start).count();
    };
    const QString before = where();
    const Millis interval = driver_->app().stage.clock().frameInterval();
    // Where the finger lands is found before the clock starts: the wait is the app's, not the
    // time that finding a point where the button takes the tap costs this tool.
    const QPointF point = driver_->pointOf(name);
    const Wall::time_point start = Wall::now();
    driver_->tap(point);
    drawFrame();
    // A tap that answers on its own page, such as a legend opening over the gallery, is drawn
    // at once.
    double ms = msSince(start);
    Millis paused{0};
    for (; where() == before && paused < std::chrono::seconds(2); paused += interval)
        nextFrame();
    if (where() != before)
        ms = msSince(start) + static_cast<double>(paused.count());
    // Names every tap and its wait, to find which screens are slow to come.
    if (qEnvironmentVariableIsSet("KAVANTI_BENCH_TAPS"))
        qInfo("%8.1f ms %4d ms paused %6.1f MB  %s -> %s  %s", ms, static_cast<int>(paused.count()),
              residentMb(), qPrintable(before), qPrintable(where()), qPrintable(name));
    return ms;
}

void User::taps(const QStringList& names)
{
    for (const QString& name : names) {
        driver_->tap(name);
        driver_->wait(std::chrono::milliseconds(100));
    }
}

void User::rest(std::chrono::milliseconds time)
{
    const Wall::time_point end = Wall::now() + time;
    while (Wall::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        drawFrame();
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

double heldMb()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
#else
    return 0;
#endif
}

} // namespace kavanti
