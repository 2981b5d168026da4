#include "stage/label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kavanti {
namespace {

// Both as a share of the text's size. The font's own line spacing is far looser than a button can
// afford; these still leave room for a tone mark above and a dot below.
constexpr double lineHeight = 1.3;
constexpr double baseline = 0.98;

constexpr int shrinkStep = 2;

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
    text_ = text;
    const QString lines = QString(text).replace(u'\n', QChar::LineSeparator);
    fits_ = false;
    for (int size = style_.size; !fits_ && size >= TextStyle::smallest; size -= shrinkStep)
        fits_ = layOut(lines, size);
    if (!fits_) {
        const QFont font = layout_.font();
        layOut(QFontMetricsF(font).elidedText(text.simplified(), Qt::ElideRight, width() - 1),
               font.pixelSize());
    }
    update();
}

bool Label::layOut(const QString& text, int size)
{
    QFont font = style_.font();
    font.setPixelSize(size);
    layout_.setFont(font);
    layout_.setText(text);

    bool fits = true;
    textHeight_ = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); fits && line.isValid();
         line = layout_.createLine()) {
        line.setLineWidth(width());
        line.setPosition({0, textHeight_ + baseline * size - line.ascent()});
        textHeight_ += lineHeight * size;
        fits = line.naturalTextWidth() <= width() && textHeight_ <= height();
    }
    layout_.endLayout();
    return fits;
}

void Label::draw(QPainter& painter)
{
    const bool atTop = style_.alignment.testFlag(Qt::AlignTop);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(style_.colour);
    layout_.draw(&painter, {0, atTop ? 0 : (height() - textHeight_) / 2});
}

} // namespace kavanti
