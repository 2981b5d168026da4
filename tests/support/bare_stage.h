#pragma once

#include "platform/desktop/desktop.h"
#include "stage/stage.h"
#include "support/qt.h"

#include <QPainter>

namespace kavanti {

/// A test on an empty stage, whose handlers write into a log.
class BareStage : public testing::Test {
protected:
    void wait(Millis time) { stage.advanceTo(stage.clock().now() + time); }

    /// Where anything was drawn, when the stage is seen at its own size.
    QRect drawnArea()
    {
        QImage image(1920, 1080, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        stage.scene().render(&painter, image.rect(), QRectF(0, 0, 1920, 1080));
        painter.end();
        QRect drawn;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        return drawn;
    }

    Action note(const QString& line)
    {
        return [this, line] { log << line; };
    }

    Stage stage{findAssets(), {1920, 1080}};
    QStringList log;
};

} // namespace kavanti
