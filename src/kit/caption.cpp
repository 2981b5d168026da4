/*
 * Shows a Yoruba text on a card with its meaning below, and finds which letters of a text to pick
 * out in gold. markOf() compares letters as a reader sees them and answers in positions of the
 * original text, which the label passes on as a format range. A caption is hidden from its making
 * until show(), and again after clear().
 */
#include "kit/caption.h"

#include <QTextBoundaryFinder>

namespace kavanti {
namespace {

constexpr int yorubaSize = 84;
constexpr int meaningSize = 44;
constexpr double lineHeight = 1.3;

/// The letter without the marks that give its tone.
QString toneless(const QString& text)
{
    // Decomposing splits the marks off as characters of their own, so grave, acute and macron can
    // go while the dot below stays: "È" becomes "e", but "ẹ̀" keeps its dot. The result stays
    // decomposed, so compare it only with text treated the same way.
    QString bare = text.normalized(QString::NormalizationForm_D);
    bare.remove(QChar(0x0300)).remove(QChar(0x0301)).remove(QChar(0x0304));
    return bare.toLower();
}

/// The clusters that a reader sees as one letter each, with where they start.
std::vector<std::pair<int, QString>> clustersOf(const QString& text)
{
    std::vector<std::pair<int, QString>> clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // toNextBoundary() gives -1 past the end, which ends the loop. An empty text yields no
    // clusters.
    for (int start = 0, end = finder.toNextBoundary(); end > 0;
         start = end, end = finder.toNextBoundary())
        clusters.emplace_back(start, text.mid(start, end - start));
    return clusters;
}

} // namespace

Mark markOf(const QString& letter, const QString& word)
{
    const auto wanted = clustersOf(letter);
    const auto clusters = clustersOf(word);
    // Adding on the left avoids an unsigned subtraction below zero when the letter is longer than
    // the word.
    for (std::size_t start = 0; start + wanted.size() <= clusters.size(); ++start) {
        bool same = true;
        for (std::size_t i = 0; same && i < wanted.size(); ++i)
            same = toneless(clusters[start + i].second) == toneless(wanted[i].second);
        // "g" is not the first letter of "gb".
        if (same && letter == "g" && start + 1 < clusters.size())
            same = toneless(clusters[start + 1].second) != "b";
        if (same) {
            // Counted in the word's own QChars, since one letter may take several: in "ẹ̀pà", with
            // its first letter stored as two, "p" is at 2 with length 1.
            const auto& last = clusters[start + wanted.size() - 1];
            const int from = clusters[start].first;
            return {from, last.first + static_cast<int>(last.second.size()) - from};
        }
    }
    // Length 0 stands for not found, and MarkedLabel::show() then colours nothing.
    return {};
}

MarkedLabel::MarkedLabel(Item& parent, const QRectF& box, const TextStyle& style)
    : Label(parent, box, style)
{
}

void MarkedLabel::show(const QString& text, Mark mark)
{
    QTextLayout::FormatRange picked;
    picked.start = mark.from;
    picked.length = mark.length;
    picked.format.setForeground(palette::gold);
    setText(text, mark.length > 0 ? QList{picked} : QList<QTextLayout::FormatRange>{});
}

Caption::Caption(Item& parent, const QRectF& box)
    : Item(parent, box),
      card_(add<Card>(
          boundingRect(),
          CardStyle{.face = palette::indigo, .lip = palette::indigo.darker(150), .radius = 36})),
      yoruba_(card_.face().add<MarkedLabel>(
          QRectF(30, 8, width() - 60, height() - meaningSize * lineHeight - 24),
          TextStyle{.size = yorubaSize, .colour = palette::white})),
      meaning_(card_.face().add<Label>(
          QRectF(30, height() - meaningSize * lineHeight - 20, width() - 60,
                 meaningSize * lineHeight),
          TextStyle{.size = meaningSize, .colour = palette::cream, .weight = QFont::DemiBold}))
{
    clear();
}

void Caption::show(const QString& yoruba, const QString& meaning, Mark mark)
{
    yoruba_.show(yoruba, mark);
    meaning_.setText(meaning);
    // Alone, the Yoruba stands in the middle of the card.
    yoruba_.setY(meaning.isEmpty() ? 8 + meaningSize * lineHeight / 2 : 8);
    setVisible(true);
}

void Caption::clear()
{
    yoruba_.show({}, {});
    meaning_.setText({});
    setVisible(false);
}

} // namespace kavanti
