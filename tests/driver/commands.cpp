/*
 * Turns one line of text into calls on the driver and one JSON reply. `answer` passes the line to
 * `carryOut`, which walks the table of `commands` in order and runs the first whose pattern
 * matches; the action reads the captures through `Request` and may add a field to the shared
 * reply. A DriverError thrown on the way becomes `ok` false with its reason, while screen, page
 * and events are reported in both cases.
 */
#include "driver/commands.h"

#include <QRegularExpression>

namespace kavanti {
namespace {

/// One request: the driver, what the command's pattern captured, and the answer so far.
struct Request {
    Driver& driver;
    QRegularExpressionMatch match;
    QJsonObject& reply;

    QString operator[](int group) const { return match.captured(group); }

    /// For the pattern `target`.
    QPointF point() const
    {
        // Group 3 holds a name, groups 1 and 2 a pair of numbers, so "1840 -100.5" skips the
        // lookup and gives that very point.
        if (!match.captured(3).isEmpty())
            return driver.pointOf(match.captured(3));
        return {match.captured(1).toDouble(), match.captured(2).toDouble()};
    }
};

const QString number = R"((-?\d{1,9}(?:\.\d*)?))";
// Needs `number` to be built first. One number alone, as in "tap 12", fails the pair and is taken
// as a name.
const QString target = "(?:" + number + " +" + number + R"(|(\S+)))";

void swipe(const Request& request)
{
    static const QHash<QString, Swipe> ways{
        {"left", Swipe::Left}, {"right", Swipe::Right}, {"up", Swipe::Up}, {"down", Swipe::Down}};
    request.driver.swipe(ways[request[1]]);
}

void look(const Request& request)
{
    QJsonArray objects;
    for (const Sight& sight : request.driver.look())
        objects.append(sight.toJson());
    request.reply["objects"] = objects;
}

void shot(const Request& request)
{
    if (!request.driver.shot().save(request[1], "PNG"))
        throw DriverError("could not write " + request[1]);
}

struct Command {
    // Anchoring makes the pattern cover the whole line, with spaces allowed at both ends.
    Command(const QString& form, void (*action)(const Request&))
        : pattern(QRegularExpression::anchoredPattern(" *" + form + " *")), run(action)
    {
    }

    QRegularExpression pattern;
    void (*run)(const Request&);
};

const std::vector<Command>& commands()
{
    // In `type` one space ends the name and the rest is the text, further spaces included; without
    // it the text is empty. `wait` takes nine digits at most, so `toInt` can't overflow.
    static const std::vector<Command> all{
        {"tap +" + target, [](const Request& r) { r.driver.tap(r.point()); }},
        {"press +" + target, [](const Request& r) { r.driver.press(r.point()); }},
        {"move +" + target, [](const Request& r) { r.driver.move(r.point()); }},
        {"release", [](const Request& r) { r.driver.release(); }},
        {R"(drag +(\S+) +(\S+))", [](const Request& r) { r.driver.drag(r[1], r[2]); }},
        {"swipe +(left|right|up|down)", swipe},
        {R"(type +(\S+)(?: (.*))?)", [](const Request& r) { r.driver.type(r[1], r[2]); }},
        {R"(wait +(\d{1,9}))", [](const Request& r) { r.driver.wait(Millis(r[1].toInt())); }},
        {"deactivate", [](const Request& r) { r.driver.world().deactivated.notify(); }},
        {"activate", [](const Request&) { /* The app restores nothing on its return. */ }},
        {"network +(on|off)", [](const Request& r) { r.driver.world().online = r[1] == "on"; }},
        {"look", look},
        {"records", [](const Request& r) { r.reply["records"] = r.driver.records(); }},
        {"shot +(.*\\S)", shot},
    };
    return all;
}

void carryOut(Driver& driver, const QString& line, QJsonObject& reply)
{
    for (const Command& command : commands()) {
        if (const auto match = command.pattern.match(line); match.hasMatch())
            return command.run({driver, match, reply});
    }
    throw DriverError("not a command: " + line);
}

} // namespace

QJsonObject answer(Driver& driver, const QString& line)
{
    QJsonObject reply{{"ok", true}};
    try {
        carryOut(driver, line, reply);
    } catch (const DriverError& error) {
        reply["ok"] = false;
        reply["error"] = error.what();
    }
    reply["screen"] = driver.screen();
    reply["page"] = driver.page();
    // Empties the driver's list, so an event is told in one reply and not again.
    reply["events"] = driver.takeEvents();
    return reply;
}

} // namespace kavanti
