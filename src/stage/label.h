#pragma once

#include "stage/item.h"
#include "stage/text_style.h"

#include <QTextLayout>

namespace kavanti {

/// Plain text, wrapped in its box. Text that is too long shrinks as far as it stays readable, and
/// after that is cut short with an ellipsis.
class Label : public Item {
public:
    Label(Item& parent, const QRectF& box, const TextStyle& style, const QString& text = {});

    const QString& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setText(const QString& text);

    /// False if the text had to be cut short.
    bool fits() const { return fits_; }

protected:
    void draw(QPainter& painter) override;

private:
    bool layOut(const QString& text, int size);

    TextStyle style_;
    QString text_;
    QTextLayout layout_;
    double textHeight_ = 0;
    bool fits_ = true;
};

} // namespace kavanti
