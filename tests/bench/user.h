#pragma once

#include "driver/driver.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace kavanti {

using Wall = std::chrono::steady_clock;

/// Durations of one kind, summed up as the percentiles that the targets speak of.
class Samples {
public:
    void add(Wall::duration taken) { ms_.push_back(std::chrono::duration<double, std::milli>(taken).count()); }
    void add(double ms) { ms_.push_back(ms); }

    /// Sets the counters p50, p99 and max, in milliseconds, and the share within `limit`.
    void report(benchmark::State& state, double limitMs);

private:
    std::vector<double> ms_;
};

/// A new user of the app on a 1920 × 1080 screen, registered and at the main menu, whose pictures
/// are not drawn yet. Frames are drawn as a window of that size would draw them.
class User {
public:
    User();

    Driver& app() { return *driver_; }

    /// The stage drawn whole, as after a change that covers the screen.
    void drawFrame();

    /// One frame interval of the clock, and the frame it gives.
    void nextFrame();

    /// Taps and draws what follows. Where the next page comes only after a pause, frames are
    /// drawn until it does, and the pause counts as part of the wait.
    double tapToChangeMs(const QString& name);

    void taps(const QStringList& names);
    bool shows(const QString& name) { return driver_->shows(name); }

private:
    QTemporaryDir data_;
    std::optional<Driver> driver_;
    QImage frame_{1920, 1080, QImage::Format_RGB32};
};

/// Resident memory of this process.
double residentMb();

} // namespace kavanti
