#include "stage/label.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kavanti {
namespace {

// Both as a share of the text's size. The font's own line spacing is far looser than a button can
// afford; these still leave room for a tone mark above and a dot below.
constexpr double lineHeight = 1.3;
constexpr double baseline = 0.98;

constexpr int shrinkStep = 2;

/// Whether the line is the last of its paragraph, ended by a break that the text asks for.
bool endsParagraph(const QTextLayout& layout, const QTextLine& line)
{
    const int end = line.textStart() + line.textLength();
    return end > 0 && layout.text().at(end - 1) == QChar::LineSeparator;
}

// How much narrower, in stage units, each try at balancing the lines makes them.
constexpr double narrowing = 1;

} // namespace

Label::Label(Item& parent, const QRectF& box, const TextStyle& style, const QString& text)
    : Item(parent, box), style_(style)
{
    QTextOption option(style.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    setText(text);
}

void Label::setText(const QString& text)
{
    setText(text, {});
}

void Label::setText(const QString& text, const QList<QTextLayout::FormatRange>& formats)
{
    // Pages set many texts again as they were, most often empty ones: the lines are the same.
    if (laidOut_ && text == text_ && formats == layout_.formats())
        return;
    laidOut_ = true;
    text_ = text;
    layout_.setText(QString(text).replace(u'\n', QChar::LineSeparator));
    layout_.setFormats(formats);
    QFont font = style_.font();
    fits_ = false;
    for (int size = style_.size; !fits_ && size >= TextStyle::smallest; size -= shrinkStep) {
        font.setPixelSize(size);
        layout_.setFont(font);
        fits_ = layOut();
    }
    if (fits_) {
        balance();
    } else {
        layout_.setText(
            QFontMetricsF(font).elidedText(text.simplified(), Qt::ElideRight, width() - 1));
        layout_.clearFormats();
        layOut();
    }
    update();
}

QStringList Label::lines() const
{
    QStringList lines;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        lines << layout_.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    return lines;
}

bool Label::layOut(const std::vector<double>& widths, const LineWidths& lineWidths)
{
    const int size = layout_.font().pixelSize();
    const Qt::Alignment alignment = style_.alignment;
    bool fits = true;
    textHeight_ = 0;
    std::size_t paragraph = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); fits && line.isValid();
         line = layout_.createLine()) {
        const auto own = lineWidths.find(line.lineNumber());
        const double lineWidth = own != lineWidths.end()     ? own->second
                                 : paragraph < widths.size() ? widths[paragraph]
                                                             : width();
        const double left = alignment.testFlag(Qt::AlignHCenter) ? (width() - lineWidth) / 2
                            : alignment.testFlag(Qt::AlignRight) ? width() - lineWidth
                                                                 : 0;
        line.setLineWidth(lineWidth);
        line.setPosition({left, textHeight_ + baseline * size - line.ascent()});
        textHeight_ += lineHeight * size;
        fits = line.naturalTextWidth() <= lineWidth && textHeight_ <= height();
        if (endsParagraph(layout_, line))
            ++paragraph;
    }
    layout_.endLayout();
    return fits;
}

std::vector<Label::Paragraph> Label::paragraphs() const
{
    std::vector<Paragraph> paragraphs(1);
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        Paragraph& paragraph = paragraphs.back();
        ++paragraph.lines;
        paragraph.widest = std::max(paragraph.widest, line.naturalTextWidth());
        if (endsParagraph(layout_, line))
            paragraphs.emplace_back();
    }
    return paragraphs;
}

void Label::balance()
{
    const int count = layout_.lineCount();
    const std::vector<Paragraph> before = paragraphs();
    if (std::ranges::none_of(before, [](const Paragraph& p) { return p.lines > 1; }))
        return;
    std::vector<double> widths(before.size(), width());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].lines < 2)
            continue;
        // Lines a little narrower than the widest now either break the text into more of them,
        // or hold it again with a widest line narrower still. Each try costs a layout, and few
        // are needed: the width only ever falls to that of another line. A line as wide as its
        // text may still not hold it, for a letter that reaches past its advance.
        double holds = width();
        double widest = before[i].widest;
        for (;;) {
            widths[i] = std::min(widest, holds) - narrowing;
            if (!layOut(widths) || layout_.lineCount() != count)
                break;
            holds = widths[i];
            widest = paragraphs().at(i).widest;
        }
        widths[i] = holds;
    }
    if (!layOut(widths) || layout_.lineCount() != count) {
        layOut();
        return;
    }
    // A last line that is still one short word, as in "Leia para / mim", takes the word before
    // it too, and may use the box's whole width for it.
    LineWidths lineWidths;
    for (const int last : lastLines()) {
        const int above = last - 1;
        if (above < 0 || !holdsOneWord(last) || holdsOneWord(above) ||
            endsParagraph(layout_, layout_.lineAt(above)) ||
            layout_.lineAt(last).naturalTextWidth() >= layout_.lineAt(above).naturalTextWidth())
            continue;
        LineWidths tried = lineWidths;
        tried[above] = layout_.lineAt(above).naturalTextWidth() - narrowing;
        tried[last] = width();
        if (layOut(widths, tried) && layout_.lineCount() == count)
            lineWidths = std::move(tried);
        layOut(widths, lineWidths);
    }
}

std::vector<int> Label::lastLines() const
{
    std::vector<int> lasts;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        if (i == layout_.lineCount() - 1 || endsParagraph(layout_, layout_.lineAt(i)))
            lasts.push_back(i);
    }
    return lasts;
}

bool Label::holdsOneWord(int line) const
{
    const QTextLine shown = layout_.lineAt(line);
    return !layout_.text().mid(shown.textStart(), shown.textLength()).trimmed().contains(u' ');
}

void Label::draw(QPainter& painter)
{
    const bool atTop = style_.alignment.testFlag(Qt::AlignTop);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(style_.colour);
    layout_.draw(&painter, {0, atTop ? 0 : (height() - textHeight_) / 2});
}

} // namespace kavanti
