#pragma once

#include "platform/desktop/desktop.h"
#include "sound/recording.h"
#include "support/play.h"

namespace kavanti {

/// A sound that was started, or with "stopped " before it, stopped; and when.
struct Heard {
    Millis at;
    QString sound;
    bool operator==(const Heard&) const = default;
};

inline void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << heard.at.count() << " ms " << heard.sound.toStdString();
}

/// A child in one of the paged lessons.
class LessonPlay : public Play {
protected:
    /// From the main menu, by the lesson's tile on the lesson menu.
    void open(const QString& tile, const QString& lingo = "en")
    {
        startAtMenu(lingo);
        taps({"mnLesson", tile});
        sounds();
    }

    /// Lets time pass until the lesson shows `page`, or three minutes have gone by.
    void waitFor(const QString& page)
    {
        constexpr Millis step = 50ms;
        for (Millis waited{0}; app->page() != page && waited < 3min; waited += step)
            app->wait(step);
    }

    /// What was heard since last asked, without the clicks.
    std::vector<Heard> sounds()
    {
        std::vector<Heard> heard;
        for (const QJsonValue value : app->takeEvents()) {
            const QJsonObject event = value.toObject();
            const Millis at(event["at"].toInteger());
            if (event.contains("sound") && event["sound"] != builtin::corkPop2)
                heard.push_back({at, event["sound"].toString()});
            if (event.contains("stopped"))
                heard.push_back({at, "stopped " + event["stopped"].toString()});
        }
        return heard;
    }

    /// Only what was started.
    QStringList started()
    {
        QStringList names;
        for (const Heard& heard : sounds()) {
            if (!heard.sound.startsWith("stopped "))
                names << heard.sound;
        }
        return names;
    }

    Millis now() { return app->app().stage.clock().now(); }

    static Millis lengthOf(const Sound& sound)
    {
        return decode(findAssets().filePath("sounds/" + fileOf(sound))).value().length();
    }
};

} // namespace kavanti
