#include "lessons/lesson_intro.h"

#include "stage/stage.h"

namespace kavanti {
namespace {

constexpr double cardTop = 250;
constexpr double cardHeight = 740;
constexpr double gap = 40;
constexpr double widest = 560;

} // namespace

LessonIntro::LessonIntro(Item& parent, const Course& course, const Phrase& title,
                         const std::vector<Choice>& choices, QColor colour, const Choose& choose)
    : Item(parent)
{
    const QRectF safe = stage().safeArea().rect();
    addNamed<Multilingual>("mcTitle", QRectF(safe.left() + 120, 60, safe.width() - 440, 140),
                           TextStyle{.size = 84, .colour = palette::indigo}, title);

    const auto count = static_cast<double>(choices.size());
    const double width = std::min(widest, (safe.width() - 160 - gap * (count - 1)) / count);
    double left = safe.center().x() - (width * count + gap * (count - 1)) / 2;
    for (std::size_t n = 1; n <= choices.size(); ++n, left += width + gap) {
        const Choice& choice = choices[n - 1];
        Item& face = add<Card>(QRectF(left, cardTop, width, cardHeight),
                               CardStyle{.face = palette::cream, .lip = colour})
                         .face();
        face.add<Picture>(QRectF(40, 30, width - 80, 270), choice.picture);
        face.add<Multilingual>(QRectF(20, 310, width - 40, 110),
                               TextStyle{.size = 60, .colour = palette::indigo}, choice.title);

        const QRectF pill(30, 440, width - 60, 130);
        if (!choice.alone.isEmpty()) {
            face.addNamed<PillButton>(choice.alone, pill.translated(0, 75),
                                      Sign{"play", palette::palm}, course.text("lesson.watch"))
                .onTap([choose, n] { choose(n, std::nullopt); });
            continue;
        }
        auto& autoPlay =
            face.addNamed<PillButton>("mcAutoPlay" + QString::number(n), pill,
                                      Sign{"play", palette::palm}, course.text("lesson.autoPlay"));
        auto& readMyself = face.addNamed<PillButton>(
            "mcReadMyself" + QString::number(n), pill.translated(0, 150),
            Sign{"book", palette::laterite}, course.text("lesson.readMyself"));
        autoPlay.onTap([choose, n] { choose(n, Mode::AutoPlay); });
        readMyself.onTap([choose, n] { choose(n, Mode::ReadMyself); });
    }
}

} // namespace kavanti
