#pragma once

#include "stage/item.h"
#include "stage/text_style.h"

#include <QTextLayout>

#include <map>

namespace kavanti {

/// Plain text, wrapped in its box. Text that is too long shrinks as far as it stays readable, and
/// after that is cut short with an ellipsis. Wrapped lines are balanced, each paragraph on its own:
/// as many as the box needs at that size, and none wider than it must be, so that no short word is
/// left alone at the end.
class Label : public Item {
public:
    Label(Item& parent, const QRectF& box, const TextStyle& style, const QString& text = {});

    const QString& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setText(const QString& text);

    /// False if the text had to be cut short.
    bool fits() const { return fits_; }

    /// The lines that the text is shown in, without the spaces between them.
    QStringList lines() const;

protected:
    /// Shows `text` with some of its letters formatted otherwise, as `QTextLayout` takes them.
    void setText(const QString& text, const QList<QTextLayout::FormatRange>& formats);

    void draw(QPainter& painter) override;

private:
    /// The lines of one paragraph as laid out: how many, and how wide the widest is.
    struct Paragraph {
        int lines = 0;
        double widest = 0;
    };

    /// Widths of lines that differ from their paragraph's, by the line's number in the text.
    using LineWidths = std::map<int, double>;

    /// Breaks each paragraph into lines at most as wide as `widths` gives for it (the box's width
    /// past its end), or `lineWidths` for a line, each line set in the box as the style aligns
    /// it. True if each line is within its width and all of them within the box's height.
    bool layOut(const std::vector<double>& widths = {}, const LineWidths& lineWidths = {});
    std::vector<Paragraph> paragraphs() const;
    /// Narrows each paragraph's lines as far as it still takes no more of them than now, then
    /// gives a last line of one word a second from the line above, where the box has room.
    void balance();
    /// The number in the text of the line that ends each paragraph.
    std::vector<int> lastLines() const;
    bool holdsOneWord(int line) const;

    TextStyle style_;
    QString text_;
    QTextLayout layout_;
    double textHeight_ = 0;
    bool fits_ = true;
    bool laidOut_ = false;
};

} // namespace kavanti
