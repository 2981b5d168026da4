/*
 * Plays the part of a user by steering the Driver held in `app`. Settings go into the data folder
 * first, and each start hands the app that same folder, so what is stored must be stored before
 * start(). Afterwards taps act on the running app, and heard() empties its queue of events into
 * short lines.
 */
#include "support/play.h"

#include "platform/desktop/desktop.h"

namespace kavanti {

void Play::start(QSize screen)
{
    // A Driver already held is destroyed before the next is built.
    app.emplace(Driver::Options{.data = data.path(), .assets = findAssets(), .size = screen});
    app->wait(introLength);
}

void Play::startAtMenu(const QString& lingo, QSize screen)
{
    store("userlang.lingo=" + lingo);
    store("anduserdetails.username=Ọlá");
    store("anduseremail.email=home@example.org");
    start(screen);
    app->wait(2s);
    ASSERT_EQ(app->screen(), "menu");
    // Drops the events of the start, so a test hears only what follows.
    heard();
}

void Play::taps(const QStringList& names)
{
    for (const QString& name : names)
        app->tap(name);
}

void Play::holdParentsButton()
{
    app->press(app->pointOf("btnParent"));
    app->wait(3s);
    app->release();
}

QStringList Play::heard()
{
    QStringList lines;
    for (const QJsonValue value : app->takeEvents()) {
        const QJsonObject event = value.toObject();
        if (event.contains("sound"))
            lines << event["sound"].toString();
        if (event.contains("quit"))
            lines << "quit";
        for (const QString kind : {"stopped", "volume", "open", "post", "share"}) {
            // By way of a variant, since toString() on a JSON number gives an empty string.
            if (event.contains(kind))
                lines << kind + ' ' + event[kind].toVariant().toString();
        }
    }
    return lines;
}

QStringList Play::shownOf(QStringList names)
{
    names.removeIf([this](const QString& name) { return !app->shows(name); });
    return names;
}

} // namespace kavanti
