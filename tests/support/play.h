#pragma once

#include "driver/driver.h"
#include "support/qt.h"

#include <QTemporaryDir>

namespace kavanti {

/// A test in which somebody uses the app, on a device of their own.
class Play : public testing::Test {
protected:
    static constexpr Millis introLength = 4333ms;
    static constexpr Millis rateBoxLength = 375ms;

    void store(const QString& setting) { Driver::store(Folder(data.path()), setting); }

    /// Starts the app, or ends it and starts it again, and sits through the intro.
    void start(QSize screen = {1920, 1080});

    /// Starts as a registered user and goes on to the main menu.
    void startAtMenu(const QString& lingo = "en", QSize screen = {1920, 1080});

    void taps(const QStringList& names);
    void holdParentsButton();

    /// What has happened since last asked, such as "corkPop2", "stopped corkPop2", "volume 0",
    /// "open …", "post …", "share …" (its title) and "quit".
    QStringList heard();

    QString text(const QString& name) { return app->look(name).text.value(); }
    QString page(const QString& name) { return app->look(name).page.value(); }
    QRectF box(const QString& name) { return app->look(name).box; }
    QStringList shownOf(QStringList names);

    /// Answers a game's scene rightly with a real pointer: the right tile dragged into the box,
    /// the marker dragged onto the right tile, or the right tile tapped.
    void answerRightly()
    {
        if (!app->shows("tar")) {
            app->tap("tlA");
        } else {
            app->drag("tlA", "tar");
            // Where the tiles stay put, the marker is what moves.
            if (!app->shows("btnNext"))
                app->drag("tar", "tlA");
        }
        app->wait(300ms);
    }

    QJsonObject record(const QString& name) { return app->records()[name].toObject(); }

    QTemporaryDir data;
    std::optional<Driver> app;
};

} // namespace kavanti
