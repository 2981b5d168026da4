#pragma once

#include "driver/look.h"
#include "driver/recorders.h"
#include "shell/app.h"

#include <QJsonArray>

namespace kavanti {

/// A request that makes no sense, or names an object that isn't shown.
struct DriverError : std::runtime_error {
    explicit DriverError(const QString& why) : std::runtime_error(why.toStdString()) {}
};

/// Runs the real app off screen, on a clock that moves only in `wait`.
class Driver {
public:
    struct Options {
        QDir data;
        QDir assets;
        QSize size{1920, 1080};
        std::uint32_t seed = 1;
    };

    /// Stores a key, given as RECORD.KEY=VALUE, for an app that is yet to start.
    static void store(const Folder& data, const QString& setting);

    /// Keeps the records in `data`, the folder that `options` names as it was opened.
    Driver(const Options& options, const Folder& data);
    explicit Driver(const Options& options) : Driver(options, Folder(options.data)) {}

    App& app() { return app_; }
    Recorders& world() { return world_; }

    QPointF pointOf(const QString& name);
    void press(QPointF point) { app_.stage.pointer().press(point); }
    void move(QPointF point) { app_.stage.pointer().move(point); }
    void release() { app_.stage.pointer().release(); }
    void tap(QPointF point);
    void tap(const QString& name) { tap(pointOf(name)); }
    void drag(const QString& name, const QString& onto);
    void swipe(Swipe way);
    void type(const QString& name, const QString& text);
    void wait(Millis time);

    QString screen() const { return app_.document.pageName(); }
    QString page() const;
    std::vector<Sight> look();
    Sight look(const QString& name) { return sightOf(get(name)); }
    bool shows(const QString& name) { return find(name) != nullptr; }
    QJsonObject records() const;
    QImage shot();

    /// All that has happened since this was last called.
    QJsonArray takeEvents() { return std::exchange(events_, {}); }

private:
    Item* find(const QString& name);
    Item& get(const QString& name);
    void stroke(QPointF from, QPointF to);
    void log(QJsonObject event);

    Recorders world_;
    App app_;
    QJsonArray events_;
    std::vector<Subscription> listening_;
};

} // namespace kavanti
