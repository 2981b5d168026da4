#include "lessons/set_d/rhyme.h"

#include "kit/card.h"
#include "kit/multilingual.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr QRectF titleBox(360, 40, 1200, 110);
constexpr QRectF largeBox(760, 170, 400, 400);
constexpr double rowTop = 600;
constexpr double rowSpan = 1560;
constexpr double rowGap = 12;
constexpr double largestInRow = 150;
constexpr QRectF textBox(280, 790, 1360, 210);

/// Waiting in the row, a picture is faint until its line has been spoken.
constexpr double unspoken = 0.3;
constexpr Millis popTime = 700ms;

} // namespace

Rhyme::Rhyme(Item& parent, Shell& shell, RhymeScore score, Action finished)
    : Clip(parent), shell_(shell), score_(std::move(score)),
      large_(add<Picture>(largeBox, QString())),
      text_(add<Card>(textBox, CardStyle{.face = palette::indigo, .lip = palette::cream})),
      yoruba_(text_.face().addNamed<Label>("mcCaption", QRectF(30, 10, textBox.width() - 60, 120),
                                           TextStyle{.size = 96, .colour = palette::white})),
      meaning_(text_.face().add<Label>(QRectF(30, 126, textBox.width() - 60, 64),
                                       TextStyle{.size = 48, .colour = palette::cream}))
{
    setPageRate(score_.pagesPerSecond);
    addNamed<Multilingual>("mcRhymeTitle", titleBox,
                           TextStyle{.size = 72, .colour = palette::indigo},
                           shell_.course().text(score_.titleId));
    detLang(*this, shell_.lingo());

    std::vector<const RhymeLine*> pictured;
    for (const RhymeLine& line : score_.lines) {
        if (!line.picture.isEmpty())
            pictured.push_back(&line);
    }
    const auto count = static_cast<double>(pictured.size());
    const double side = std::min(largestInRow, (rowSpan - rowGap * (count - 1)) / count);
    double x = 960 - (side * count + rowGap * (count - 1)) / 2;
    for (const RhymeLine* line : pictured) {
        Picture& small = add<Picture>(QRectF(x, rowTop, side, side), line->picture);
        small.setOpacity(unspoken);
        row_[line->word] = &small;
        x += side + rowGap;
    }
    large_.setVisible(false);
    text_.setVisible(false);

    for (int page = 1; page <= score_.lastPage; ++page) {
        Script script;
        if (page == score_.firstPage) {
            script = [this](Visit&) {
                track_.cut();
                track_ = shell_.mixer().play(score_.track);
            };
        }
        for (const RhymeLine& line : score_.lines) {
            if (line.page == page)
                script = [this, &line](Visit&) { showLine(line); };
        }
        if (page == score_.lastPage)
            script = [finished](Visit&) { finished(); };
        addPage(page == score_.firstPage ? QStringLiteral("rhyme") : QString(), std::move(script));
    }

    deactivation_ = shell_.deactivated.subscribe([this] { track_.cut(); });
}

void Rhyme::showLine(const RhymeLine& line)
{
    const Word word = shell_.course().word(line.word);
    yoruba_.setText(word.yoruba);
    meaning_.setText(word.meaning.in(shell_.lingo().value_or(Language::English)));
    text_.setVisible(true);

    if (line.picture.isEmpty())
        return;
    large_.setName(line.picture);
    large_.setVisible(true);
    large_.setTransformOriginPoint(large_.boundingRect().center());
    popping_ = animate(stage().clock(),
                       {.from = 0.3, .to = 1, .duration = popTime, .curve = QEasingCurve::OutBack},
                       [this](double scale) { large_.setScale(scale); });
    row_.at(line.word)->setOpacity(1);
}

} // namespace kavanti
