#pragma once

#include "stage/stage.h"

#include <QElapsedTimer>
#include <QTimer>

namespace kavanti {

/// Keeps the stage's clock in step with real time, and sleeps while nothing is due.
class Pacer {
public:
    explicit Pacer(Stage& stage);

private:
    void sleepUntilDue();

    Stage& stage_;
    QElapsedTimer elapsed_;
    QTimer alarm_;
    Subscription beforeEvent_;
    Subscription afterEvent_;
};

} // namespace kavanti
