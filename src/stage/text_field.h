#pragma once

#include "stage/item.h"
#include "stage/text_style.h"

class QLineEdit;

namespace kavanti {

/// One line that the user types, which holds no control characters. It draws no frame of its own.
class TextField : public Item {
public:
    /// `hints` chooses the layout of an on-screen keyboard.
    TextField(Item& parent, const QRectF& box, const TextStyle& style,
              Qt::InputMethodHints hints = Qt::ImhNone);

    QString text() const;
    void setText(const QString& text);

    /// Moves the typing on to the next field that is shown, as the Tab key does.
    static void focusNext(Stage& stage);

private:
    void beginTyping();

    QGraphicsProxyWidget* proxy_; // a child item
    QLineEdit* edit_;             // owned by the proxy
};

} // namespace kavanti
