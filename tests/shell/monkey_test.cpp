#include "platform/desktop/desktop.h"
#include "platform/record.h"
#include "shell/catalogue.h"
#include "support/play.h"

#include <QDirIterator>
#include <random>

namespace kavanti {
namespace {

/// A reading of a whole-number setting from the environment.
int fromEnvironment(const char* name, int otherwise)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : otherwise;
}

QSet<QString> knownScreens()
{
    QSet<QString> labels{screen::intro, screen::language,   screen::character, screen::rateBox,
                         screen::menu,  screen::lessonMenu, screen::gameMenu,  screen::gallery,
                         screen::help,  screen::about,      screen::credits,   screen::moreApps,
                         screen::finale};
    for (const auto& catalogue : {lessonCatalogue(), gameCatalogue()}) {
        for (const MenuRow& row : catalogue) {
            for (const Offer& offer : row.offers)
                labels << offer.screen;
        }
    }
    return labels;
}

/// What a child might type, and worse.
const std::vector<QString> typings{
    "",
    "Ọlá",
    "home@example.org",
    "a&b=c\"d'e%20+f😀",
    QString("😀&=\"").repeated(2'500),
    QString("x").repeated(10'000) + "@example.org",
};

/// Taps, drags, swipes, waits and deactivations chosen by a seeded generator, on whatever screen
/// the app shows. Named objects are tapped far more often than blank places, so that the app is
/// carried on to new screens. A quit starts the app again on the records it left.
/// Each step must end on a known screen; a hang is caught by the test's time limit.
///
/// ./check runs a short walk under the sanitizers. For a long one, which outlasts ctest's time
/// limit, run the tests directly from the project's folder, for example
///     export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize.supp KAVANTI_MONKEY_STEPS=20000
///     KAVANTI_MONKEY_SEED=7 build-sanitize/kavanti-tests --gtest_filter='Monkey.*'
class Monkey : public Play {
protected:
    using Random = std::mt19937;

    template <typename T>
    const T& anyOf(const std::vector<T>& choices)
    {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    QPointF anywhere()
    {
        return {static_cast<double>(between(-100, 2020)), static_cast<double>(between(-50, 1130))};
    }

    std::vector<QString> shownNames()
    {
        std::vector<QString> names;
        for (const Sight& sight : app->look())
            names.push_back(sight.name);
        return names;
    }

    /// One thing a child does. Aiming at what can't be reached is no fault of the app's.
    void act()
    {
        const std::vector<QString> names = shownNames();
        const int choice = between(0, 99);
        try {
            if (choice < 50 && !names.empty())
                app->tap(anyOf(names));
            else if (choice < 58)
                app->tap(anywhere());
            else if (choice < 64 && !names.empty())
                app->drag(anyOf(names), anyOf(names));
            else if (choice < 70)
                app->swipe(anyOf(std::vector{Swipe::Left, Swipe::Right, Swipe::Up, Swipe::Down}));
            else if (choice < 72)
                stroke();
            else if (choice < 74 && !names.empty())
                hold(anyOf(names));
            else if (choice < 76 && !names.empty())
                app->type(anyOf(names), anyOf(typings));
            else if (choice < 78)
                app->world().deactivated.notify();
            else if (choice < 80)
                app->world().online = !app->world().online;
            else
                app->wait(Millis(anyOf(std::vector{0, 40, 200, 1'000, 3'000, 6'000})));
        } catch (const DriverError&) {
        }
    }

    /// A finger that presses, wanders, rests and lets go, as a held button needs.
    void stroke()
    {
        app->press(anywhere());
        for (int step = between(0, 4); step > 0; --step) {
            app->move(anywhere());
            app->wait(Millis(between(0, 1'500)));
        }
        app->release();
    }

    /// Long enough for a button that must be held.
    void hold(const QString& name)
    {
        app->press(app->pointOf(name));
        app->wait(3'500ms);
        app->release();
    }

    bool quitAsked()
    {
        const QJsonArray events = app->takeEvents();
        return std::ranges::any_of(
            events, [](const QJsonValue& event) { return event.toObject().contains("quit"); });
    }

    /// Every record on disk can be read, and none was ever found broken.
    void expectReadableRecords()
    {
        QDirIterator files(data.path(), QDir::Files);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            ASSERT_EQ(file.suffix(), "json") << file.fileName() << " was set aside";
            ASSERT_TRUE(Record::stored(data.path(), file.completeBaseName()))
                << file.fileName() << " can't be read";
        }
    }

    /// Starts the app, or ends it and starts it again, and sits through the intro.
    void launch(const QDir& assets)
    {
        app.emplace(Driver::Options{.data = data.path(), .assets = assets, .size = screen});
        app->wait(introLength);
    }

    void walk(const QDir& assets)
    {
        const int steps = fromEnvironment("KAVANTI_MONKEY_STEPS", 400);
        const QSet<QString> known = knownScreens();
        QSet<QString> visited;
        launch(assets);
        for (int step = 1; step <= steps; ++step) {
            act();
            ASSERT_TRUE(known.contains(app->screen())) << "step " << step << ": " << app->screen();
            visited << app->screen();
            if (quitAsked())
                launch(assets);
            if (step % 50 == 0) {
                ASSERT_NO_FATAL_FAILURE(expectReadableRecords()) << "step " << step;
            }
        }
        ASSERT_NO_FATAL_FAILURE(expectReadableRecords());
        const QString seen = QStringList(visited.values()).join(' ');
        std::cout << "The walk saw " << seen.toStdString() << '\n';
        // A walk that never left the first screens would prove little.
        EXPECT_GE(visited.size(), std::min(8, steps / 20)) << seen;
    }

    Random random{static_cast<Random::result_type>(fromEnvironment("KAVANTI_MONKEY_SEED", 1))};
    /// From 4:3 to 21:9, as the seed decides.
    QSize screen = anyOf(std::vector<QSize>{{1920, 1080}, {1024, 768}, {2560, 1080}, {1280, 800}});
};

TEST_F(Monkey, NeverCrashesHangsLosesItsWayOrBreaksARecord)
{
    walk(findAssets());
}

/// The real assets, but with every other recording missing and the rest not sound at all.
class BrokenRecordings {
public:
    BrokenRecordings()
    {
        const QDir real = findAssets();
        for (const QString& folder : real.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (folder != "sounds")
                QFile::link(real.filePath(folder), assets.filePath(folder));
        }
        QDirIterator sounds(real.filePath("sounds"), QDir::Files, QDirIterator::Subdirectories);
        for (bool garbage = true; sounds.hasNext(); garbage = !garbage) {
            const QString copy = assets.filePath(real.relativeFilePath(sounds.next()));
            QDir().mkpath(QFileInfo(copy).path());
            if (garbage)
                writeFile(copy, QByteArray("not a sound").repeated(100));
        }
    }

    QTemporaryDir folder;
    QDir assets{folder.path()};
};

TEST_F(Monkey, FindsItsWayWithoutItsRecordings)
{
    const BrokenRecordings broken;
    walk(broken.assets);
}

} // namespace
} // namespace kavanti
