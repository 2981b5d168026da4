/*
 * Plays a rhyme as a clip whose pages keep time with one sound track. The constructor lays out the
 * stage, then gives every page a script: most only make the drums hop, the first rhyme page also
 * starts the track, a line's page shows that line, and the last page reports the end. showLine()
 * captions the line, pops up its large picture and lights the small one in the row. The scripts
 * and the list of pictured lines point into score_, so its lines must stay unchanged once the clip
 * is built.
 */
#include "lessons/set_d/rhyme.h"

#include "kit/caption.h"
#include "kit/card.h"
#include "kit/multilingual.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr QRectF titleBox(360, 40, 1200, 110);
constexpr QRectF showBox(180, 165, 1560, 600);
constexpr QRectF largeBox(760, 185, 400, 400);
constexpr double rowTop = 598;
constexpr double rowSpan = 1480;
constexpr double rowGap = 12;
constexpr double largestInRow = 150;
constexpr QRectF textBox(380, 790, 1160, 200);

/// Waiting in the row, a picture is faint until its line has been spoken.
constexpr double unspoken = 0.3;
constexpr Millis popTime = 700ms;

constexpr std::array drumBoxes{QRectF(330, 260, 240, 240), QRectF(1350, 260, 240, 240)};
constexpr double hopHeight = 36;

} // namespace

// The card is added before the large picture, as its sibling, so that the picture is drawn over
// it.
Rhyme::Rhyme(Item& parent, Shell& shell, RhymeScore score, const Action& finished)
    : Clip(parent), shell_(shell), score_(std::move(score)),
      large_(add<Card>(showBox, CardStyle{.face = palette::cream, .lip = colourOf(Set::D)})
                 .parent()
                 ->add<Picture>(largeBox, QString())),
      caption_(addNamed<Caption>("mcCaption", textBox))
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
    // Up to nine pictures keep the full 150. Twelve share (1480 − 132) / 12, about 112 each, and
    // the row then starts at x 220, centred on 960.
    const double side = std::min(largestInRow, (rowSpan - rowGap * (count - 1)) / count);
    double x = 960 - (side * count + rowGap * (count - 1)) / 2;
    for (const RhymeLine* line : pictured) {
        Picture& small = add<Picture>(QRectF(x, rowTop, side, side), line->picture);
        small.setOpacity(unspoken);
        // showLine() finds the small picture again by this same word.
        row_[line->word] = &small;
        x += side + rowGap;
    }
    large_.setVisible(false);
    for (std::size_t n = 0; n < drums_.size(); ++n)
        drums_.at(n) = &add<Picture>(drumBoxes.at(n), "emblems/drum");

    for (int page = 1; page <= score_.lastPage; ++page) {
        Script script = [this, page](Visit&) { hop(page); };
        if (page == score_.firstPage) {
            script = [this, page](Visit&) {
                hop(page);
                // Coming to this page again starts the track afresh instead of laying a second one
                // over the first.
                track_.cut();
                track_ = shell_.mixer().play(score_.track);
            };
        }
        // A line's script replaces the one chosen above, so a line set on the first rhyme page
        // would keep the track from starting.
        for (const RhymeLine& line : score_.lines) {
            if (line.page == page)
                script = [this, &line](Visit&) {
                    hop(line.page);
                    showLine(line);
                };
        }
        // Chosen last, so it wins over the others: this page neither hops nor shows a line. The
        // script holds its own copy of the action, because it runs after the constructor has
        // returned.
        if (page == score_.lastPage)
            script = [finished](Visit&) { finished(); };
        addPage(page == score_.firstPage ? QStringLiteral("rhyme") : QString(), std::move(script));
    }

    deactivation_ = shell_.deactivated.subscribe([this] { track_.cut(); });
}

void Rhyme::hop(int page)
{
    // Down on each beat, up between; the pages' own pace draws it.
    const double beats = (1000.0 * (page - score_.firstPage) / score_.pagesPerSecond) /
                         static_cast<double>(score_.beat.count());
    // A whole beat gives a lift of 0, half a beat the full 36. At 20 pages a second and a beat of
    // 500 ms, the drums are highest five pages after the first and down again after ten. Earlier
    // pages count negative beats, and the absolute value keeps those hops upward too.
    const double lift = hopHeight * std::abs(std::sin(M_PI * beats));
    for (std::size_t n = 0; n < drums_.size(); ++n)
        drums_.at(n)->setY(drumBoxes.at(n).top() - lift);
}

void Rhyme::showLine(const RhymeLine& line)
{
    const Word word = shell_.course().word(line.word);
    caption_.show(word.yoruba, word.meaning.in(shell_.lingo().value_or(Language::English)));

    // A line without a picture changes the caption only, and the large picture of the line before
    // stays up.
    if (line.picture.isEmpty())
        return;
    large_.setName(line.picture);
    large_.setVisible(true);
    // Scaling about its middle makes the picture grow in place instead of out of its corner.
    large_.setTransformOriginPoint(large_.boundingRect().center());
    popping_ = animate(stage().clock(),
                       {.from = 0.3, .to = 1, .duration = popTime, .curve = QEasingCurve::OutBack},
                       [this](double scale) { large_.setScale(scale); });
    row_.at(line.word)->setOpacity(1);
}

} // namespace kavanti
