#pragma once

#include "driver/driver.h"
#include "stage/window.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace kavanti {

using Wall = std::chrono::steady_clock;

/// Durations of one kind, summed up as the percentiles that the targets speak of.
class Samples {
public:
    void add(Wall::duration taken)
    {
        ms_.push_back(std::chrono::duration<double, std::milli>(taken).count());
    }
    void add(double ms) { ms_.push_back(ms); }

    /// Sets the counters p50, p99 and max, in milliseconds, and the share within `limit`.
    void report(benchmark::State& state, double limitMs);

private:
    std::vector<double> ms_;
};

/// Counts the paint events that a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// A new user of the app on a 1920 × 1080 screen (or the size that KAVANTI_BENCH_SIZE gives),
/// registered and at the main menu, whose pictures are not drawn yet. Frames are drawn by a window
/// of that size, which repaints what has changed.
class User {
public:
    User();

    Driver& app() { return *driver_; }

    /// Lets the window draw what has changed since its last frame.
    void drawFrame();

    /// The window's paints so far.
    int paints() const { return counter_.paints; }

    /// One frame interval of the clock, and the frame it gives.
    void nextFrame();

    /// Taps and draws what follows. Where the next page comes only after a pause, frames are
    /// drawn until it does, and the pause counts as part of the wait.
    double tapToChangeMs(const QString& name);

    void taps(const QStringList& names);

    /// Leaves the app alone for `time` of real time, as a child who puts it down: threads that
    /// have nothing to do end, and what they held is handed back.
    void rest(std::chrono::milliseconds time);
    bool shows(const QString& name) { return driver_->shows(name); }

private:
    QTemporaryDir data_;
    std::optional<Driver> driver_;
    std::optional<Window> window_;
    PaintCounter counter_;
};

/// Resident memory of this process.
double residentMb();

/// What the C library has handed out to this process and not had back, wherever it lies: less
/// than resident memory, and unmoved by how the library spreads it over pages.
double heldMb();

} // namespace kavanti
