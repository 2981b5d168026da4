#include "lessons/lesson_intro.h"

#include "stage/stage.h"

namespace kavanti {
namespace {

constexpr double cardTop = 250;
constexpr double cardHeight = 740;
constexpr double gap = 40;
constexpr double widest = 560;
/// Below this width cards stand closer, and their ways reach nearer to their edges, so that the
/// words of each way still fit.
constexpr double narrowest = 420;
constexpr double closeGap = 20;
/// Kept clear on each side of the title, for the home button at the top right.
constexpr double titleInset = 220;

} // namespace

LessonIntro::LessonIntro(Item& parent, const Course& course, const Phrase& title,
                         const std::vector<Choice>& choices, QColor colour, const Choose& choose)
    : Item(parent)
{
    const QRectF safe = stage().safeArea().rect();
    // Centred over the cards it heads, as wide on the left as the home button needs on the right.
    addNamed<Multilingual>("mcTitle",
                           QRectF(safe.left() + titleInset, 60, safe.width() - 2 * titleInset, 140),
                           TextStyle{.size = 84, .colour = palette::indigo}, title);

    const auto count = static_cast<double>(choices.size());
    const auto widthWith = [&](double spacing) {
        return std::min(widest, (safe.width() - 160 - spacing * (count - 1)) / count);
    };
    const bool narrow = widthWith(gap) < narrowest;
    const double spacing = narrow ? closeGap : gap;
    const double width = widthWith(spacing);
    double left = safe.center().x() - (width * count + spacing * (count - 1)) / 2;
    for (std::size_t n = 1; n <= choices.size(); ++n, left += width + spacing) {
        const Choice& choice = choices[n - 1];
        Item& face = add<Card>(QRectF(left, cardTop, width, cardHeight),
                               CardStyle{.face = palette::cream, .lip = colour})
                         .face();
        face.add<Picture>(QRectF(40, 30, width - 80, 270), choice.picture);
        face.add<Multilingual>(QRectF(20, 310, width - 40, 110),
                               TextStyle{.size = 60, .colour = palette::indigo}, choice.title);

        const double inset = narrow ? 10 : 30;
        const QRectF pill(inset, 440, width - 2 * inset, 130);
        if (!choice.alone.isEmpty()) {
            face.addNamed<PillButton>(choice.alone, pill.translated(0, 75),
                                      Sign{"watch", palette::palm}, course.text("lesson.watch"))
                .onTap([choose, n] { choose(n, std::nullopt); });
            continue;
        }
        const QString autoPlayName = "mcAutoPlay" + QString::number(n);
        const QString readMyselfName = "mcReadMyself" + QString::number(n);
        auto& autoPlay = face.addNamed<PillButton>(
            autoPlayName, pill, Sign{"listen", palette::palm}, course.text("lesson.autoPlay"));
        auto& readMyself = face.addNamed<PillButton>(readMyselfName, pill.translated(0, 150),
                                                     Sign{"book", palette::laterite},
                                                     course.text("lesson.readMyself"));
        autoPlay.onTap([choose, n] { choose(n, Mode::AutoPlay); });
        readMyself.onTap([choose, n] { choose(n, Mode::ReadMyself); });
    }
}

} // namespace kavanti
