#pragma once

#include "platform/desktop/desktop.h"
#include "stage/stage.h"
#include "support/qt.h"

namespace kavanti {

/// A test on an empty stage, whose handlers write into a log.
class BareStage : public testing::Test {
protected:
    void wait(Millis time) { stage.advanceTo(stage.clock().now() + time); }

    Action note(const QString& line)
    {
        return [this, line] { log << line; };
    }

    Stage stage{findAssets(), {1920, 1080}};
    QStringList log;
};

} // namespace kavanti
