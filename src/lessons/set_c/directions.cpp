#include "kit/caption.h"
#include "kit/direction_figure.h"
#include "kit/shell.h"
#include "lessons/set_c/set_c_lessons.h"

namespace kavanti {
namespace {

constexpr QRectF sceneBox{330, 130, 1260, 620};

/// The direction that the figure last acted out, so that each page's figure sets out from there.
using LastAction = std::shared_ptr<std::optional<Direction>>;

/// The figure acts out the page's direction as its word is heard, on entry and on every repeat.
PageKind directionPage(const Sound& word, Direction direction, const LastAction& last)
{
    return [=](PageHost& host) {
        const Word shown = host.word(word);
        host.caption().show(shown.yoruba, shown.meaning.in(host.language()));

        // The player's own character, unless that is a grown-up, who would look odd under a table.
        const Character player = host.shell().progress().character();
        const Character child = player == Character::Boy ? Character::Boy : Character::Girl;
        auto& figure = host.visit().addNamed<DirectionFigure>("mcDirChar", sceneBox, child);
        if (*last)
            figure.standAt(**last);
        host.onChainStep([&figure, direction, last](int step) {
            if (step == 0) {
                figure.act(direction);
                *last = direction;
            }
        });
    };
}

} // namespace

LessonDefinition directionsLesson()
{
    const auto last = std::make_shared<std::optional<Direction>>();
    std::vector<LessonPage> pages;
    for (int n = 1; const Direction direction : allDirections) {
        const Sound word = QString("directions/dir_%1.mp3").arg(n++, 2, 10, QChar(u'0'));
        pages.push_back({.chain = {word}, .kind = directionPage(word, direction, last)});
    }
    Section all = passingSection("directions.all", "topics/directions", std::move(pages), "dir");
    all.giftSounds = {builtin::gameEnd2, defaultRecording};
    return {
        .set = Set::C,
        .backdrop = "fields",
        .textId = "topic.directions",
        .title = "directions/directions.mp3",
        .homeNote = "btnHomeDirMenu",
        .sections = {all},
    };
}

} // namespace kavanti
