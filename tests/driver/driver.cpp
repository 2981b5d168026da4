/*
 * Plays the user's part in an app that runs in this process. Names are looked up among the visible
 * items of the stage and turned into points, and gestures are sent to the stage's pointer as
 * presses, moves and releases. What the app asks of the world and what its mixer does is gathered
 * in one list of events, stamped with the stage's clock, until `takeEvents` empties it.
 */
#include "driver/driver.h"

#include "stage/text_field.h"

#include <QPainter>
#include <QRegularExpression>

namespace kavanti {
namespace {

const QStringList recordNames{"anduserdetails", "anduseremail", "userlang"};

} // namespace

void Driver::store(const Folder& data, const QString& setting)
{
    // The key ends at the first "=", and the value may hold more of them as well as line breaks:
    // "userlang.lingo=a=b" stores "a=b" under "lingo".
    const QRegularExpression form(R"(\A(\w+)\.([^=]+)=(.*)\z)",
                                  QRegularExpression::DotMatchesEverythingOption);
    const auto parts = form.match(setting);
    // Without a match the capture is empty, which is no record's name, so one test refuses both a
    // bad form and an unknown record.
    if (!recordNames.contains(parts.captured(1)))
        throw DriverError("expected RECORD.KEY=VALUE for one of " + recordNames.join(", "));
    Record record(data, parts.captured(1));
    record.write(parts.captured(2), parts.captured(3));
    record.flush();
}

Driver::Driver(const Options& options, const Folder& data)
    : world_(data, options.size),
      app_(world_.platform(), {options.assets, Output::Kind::Loopback, options.seed})
{
    const auto logAs = [this](const char* key) {
        return [this, key](const Sound& sound) { log({{key, sound}}); };
    };
    // Subscribed before the app starts, so that its first events are logged too. The callbacks
    // hold `this`, and `listening_` is declared last so that it is destroyed before what they use.
    listening_.push_back(world_.happened.subscribe([this](const QJsonObject& what) { log(what); }));
    listening_.push_back(app_.mixer.started.subscribe(logAs("sound")));
    listening_.push_back(app_.mixer.stopped.subscribe(logAs("stopped")));
    listening_.push_back(
        app_.mixer.volumeChanged.subscribe([this](const Sound& sound, double volume) {
            log({{"volume", volume}, {"of", sound}});
        }));
    app_.start();
}

QPointF Driver::pointOf(const QString& name)
{
    if (const auto point = aimAt(get(name)))
        return *point;
    throw DriverError(name + " lies off the screen");
}

void Driver::tap(QPointF point)
{
    press(point);
    release();
}

void Driver::drag(const QString& name, const QString& onto)
{
    const QPointF grip = pointOf(name);
    // The grip may lie off the item's centre, so the stroke travels the distance between the two
    // centres instead of ending on the target's. From centre (50, 50) to (600, 1000), a grip at
    // (40, 50) ends at (590, 1000).
    stroke(grip, grip + get(onto).stageBox().center() - get(name).stageBox().center());
}

void Driver::swipe(Swipe way)
{
    constexpr double half = 300;
    const QPointF reach = way == Swipe::Left    ? QPointF(-half, 0)
                          : way == Swipe::Right ? QPointF(half, 0)
                          : way == Swipe::Up    ? QPointF(0, -half)
                                                : QPointF(0, half);
    // The stroke is 600 long and has the stage's centre in its middle; for Left it runs from 300
    // right of it to 300 left.
    stroke(stageRect.center() - reach, stageRect.center() + reach);
}

void Driver::type(const QString& name, const QString& text)
{
    auto* field = dynamic_cast<TextField*>(&get(name));
    if (!field)
        throw DriverError(name + " is not a text field");
    field->setText(text);
}

void Driver::wait(Millis time)
{
    // Probes are answered before the clock moves; one that the app starts during the advance stays
    // open until the next report.
    world_.reportToProbes();
    app_.stage.advanceTo(app_.stage.clock().now() + time);
}

QString Driver::page() const
{
    const Clip* activity = app_.document.activity();
    return activity ? activity->pageName() : QString();
}

std::vector<Sight> Driver::look()
{
    std::vector<Sight> sights;
    for (Item* item : app_.stage.root().tree()) {
        if (item->isVisible() && !item->objectName().isEmpty())
            sights.push_back(sightOf(*item));
    }
    return sights;
}

QJsonObject Driver::records() const
{
    QJsonObject records;
    // A record that was never stored is given as an empty object.
    for (const QString& name : recordNames)
        records[name] = Record::stored(world_.dataFolder(), name).value_or(QJsonObject());
    return records;
}

QImage Driver::shot()
{
    QImage image(world_.screenSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    app_.stage.scene().render(&painter, image.rect(), app_.stage.shownArea(),
                              Qt::IgnoreAspectRatio);
    // The painter has to let go of the image before it is handed back.
    painter.end();
    return image;
}

Item* Driver::find(const QString& name)
{
    // Searched from the back, so the last of several visible items with one name wins. An empty
    // name finds nothing, though unnamed items would equal it.
    const std::vector<Item*> items = app_.stage.root().tree();
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const Item* item) {
        return item->isVisible() && item->objectName() == name;
    });
    return name.isEmpty() || found == items.rend() ? nullptr : *found;
}

Item& Driver::get(const QString& name)
{
    if (Item* item = find(name))
        return *item;
    throw DriverError(name + " is not shown");
}

void Driver::stroke(QPointF from, QPointF to)
{
    constexpr int steps = 10;
    press(from);
    // Ten equal moves, the last of them at `to`: a swipe of 600 goes by 60 at a time.
    for (int step = 1; step <= steps; ++step)
        move(from + (to - from) * step / steps);
    release();
}

void Driver::log(QJsonObject event)
{
    event["at"] = static_cast<qint64>(app_.stage.clock().now().count());
    events_.append(event);
}

} // namespace kavanti
