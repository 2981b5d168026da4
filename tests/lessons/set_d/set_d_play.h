#pragma once

#include "lessons/lesson_play.h"

namespace kavanti {

/// A child in one of the lessons of set D.
class SetDPlay : public LessonPlay {
protected:
    /// One page interval of a lesson, as the section intro that is passed through lasts.
    static constexpr Millis pageInterval = Millis(1s) / 24;

    /// Chooses the section of a lesson in one of its two ways, and goes on to its first page.
    void begin(const QString& tile, const QString& choice, const QString& lingo = "en")
    {
        open(tile, lingo);
        app->tap(choice);
        if (app->shows("btnStart"))
            app->tap("btnStart");
        else
            app->wait(pageInterval);
        ASSERT_EQ(app->page(), "all1");
    }

    /// Lets time pass until the lesson shows `page`, however long a section takes.
    void waitLong(const QString& page)
    {
        constexpr Millis step = 50ms;
        for (Millis waited{0}; app->page() != page && waited < 5min; waited += step)
            app->wait(step);
    }

    /// The lesson page `n`, reached by its forward arrows.
    void forwardTo(int n)
    {
        while (app->page() != "all" + QString::number(n))
            app->tap("btnForward");
    }

    /// All that the caption shows: the Yoruba, and under it what it means, if it is shown.
    QString caption()
    {
        return app->shows("mcCaption") ? app->look("mcCaption").text.value_or("") : QString();
    }
};

} // namespace kavanti
