/*
 * Draws a word under coloured bars that show the tones of its letters. The constructor lays the
 * word out on one line and records the start, length and tone of the clusters that carry one; draw
 * then turns those offsets into horizontal positions on the same layout. The offsets count into
 * the laid-out text, so both must come from the same string.
 */
#include "lessons/set_a/tone_word.h"

#include "kit/palette.h"

#include <QPainter>
#include <QTextBoundaryFinder>

namespace kavanti {
namespace {

constexpr int wordSize = 120;
constexpr double staffHeight = 150;
constexpr double barThickness = 22;

/// The tone of a letter, if it carries one: vowels, and n or m with a mark of their own.
std::optional<Tone> toneOf(const QString& cluster)
{
    // Decomposing parts a letter from its marks, so the base comes first and a grave or acute is
    // found even beside a dot below.
    const QString parts = cluster.normalized(QString::NormalizationForm_D).toLower();
    const bool low = parts.contains(QChar(0x0300));
    const bool high = parts.contains(QChar(0x0301));
    const QChar base = parts.at(0);
    const bool vowel = QStringLiteral("aeiou").contains(base);
    // A bare n gives no tone and an n with an acute gives High, while an unmarked vowel gives Mid.
    if (!vowel && !(QStringLiteral("nm").contains(base) && (low || high)))
        return std::nullopt;
    return low ? Tone::Low : high ? Tone::High : Tone::Mid;
}

QColor colourOf(Tone tone)
{
    constexpr std::array colours{palette::laterite, palette::gold, palette::palm};
    return colours.at(static_cast<std::size_t>(tone));
}

} // namespace

ToneWord::ToneWord(Item& parent, const QRectF& box, const QString& word)
    : Label(parent, box, TextStyle{.size = wordSize, .colour = palette::indigo}, word)
{
    QFont font = TextStyle{.size = wordSize}.font();
    layout_.setFont(font);
    layout_.setText(word);
    QTextOption option(Qt::AlignHCenter);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    line.setLineWidth(width());
    line.setPosition({0, staffHeight + 40});
    layout_.endLayout();

    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    // The finder returns -1 past the last boundary, which ends the loop. Grapheme steps keep a
    // combining mark with its letter.
    for (int start = 0, end = finder.toNextBoundary(); end > 0;
         start = end, end = finder.toNextBoundary()) {
        if (const auto tone = toneOf(word.mid(start, end - start)))
            syllables_.push_back({start, end - start, *tone});
    }
}

void ToneWord::draw(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QTextLine line = layout_.lineAt(0);
    const double left = line.cursorToX(0);
    const double right = line.cursorToX(layout_.text().size());

    // The three heights that a tone can take, faintly, as a staff to read the lines against.
    QPen guide(palette::sand, 4, Qt::DashLine, Qt::RoundCap);
    painter.setPen(guide);
    for (int level = 0; level < 3; ++level) {
        // Levels 0, 1 and 2 come to y = 130, 70 and 10. The bars below use the same formula, so
        // the two must change together.
        const double y = staffHeight - level * staffHeight / 2.5 - 20;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }

    for (const Syllable& syllable : syllables_) {
        const double from = line.cursorToX(syllable.from);
        const double to = line.cursorToX(syllable.from + syllable.length);
        const double y = staffHeight - static_cast<int>(syllable.tone) * staffHeight / 2.5 - 20;
        painter.setPen(QPen(colourOf(syllable.tone), barThickness, Qt::SolidLine, Qt::RoundCap));
        // The round caps add 11 at either end, so an inset of 15 leaves a gap of 4 to the
        // cluster's edge.
        painter.drawLine(QPointF(from + barThickness / 2 + 4, y),
                         QPointF(to - barThickness / 2 - 4, y));
    }

    painter.setPen(palette::indigo);
    layout_.draw(&painter, {});
}

} // namespace kavanti
