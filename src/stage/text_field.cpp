#include "stage/text_field.h"

#include "stage/stage.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QLineEdit>
#include <QValidator>

namespace kavanti {
namespace {

/// Keeps the field's text on one line of whole characters, whether it was typed, pasted or set:
/// control characters and the line and paragraph separators go, as Return already gives nothing,
/// and so does half of a character that the length limit cut in two.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override
    {
        QString kept;
        kept.reserve(text.size());
        int keptCursor = cursor;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                kept += c;
                kept += text[++i];
            } else if (c.isSurrogate() || c.category() == QChar::Other_Control ||
                       c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
                keptCursor -= i < cursor ? 1 : 0;
            } else {
                kept += c;
            }
        }
        text = kept;
        cursor = keptCursor;
        return Acceptable;
    }
};

} // namespace

TextField::TextField(Item& parent, const QRectF& box, const TextStyle& style,
                     Qt::InputMethodHints hints)
    : Item(parent, box), proxy_(new QGraphicsProxyWidget(this)), edit_(new QLineEdit)
{
    constexpr int margin = 20;

    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, style.colour);
    edit_->setPalette(palette);
    edit_->setAttribute(Qt::WA_TranslucentBackground);
    edit_->setFrame(false);
    edit_->setFont(style.font());
    edit_->setTextMargins(margin, 0, margin, 0);
    edit_->setInputMethodHints(hints);
    edit_->setValidator(new OneLine(edit_));
    edit_->setFixedSize(box.size().toSize());
    proxy_->setWidget(edit_);

    onPress([this] { beginTyping(); });
}

QString TextField::text() const
{
    return edit_->text();
}

void TextField::setText(const QString& text)
{
    // A line edit checks only what is typed or pasted, so what is set is checked here; and it
    // would cut a text longer than its limit wherever the limit falls.
    QString kept = text;
    int end = static_cast<int>(kept.size());
    edit_->validator()->validate(kept, end);
    if (kept.size() > edit_->maxLength()) {
        kept.truncate(edit_->maxLength());
        if (kept.back().isHighSurrogate())
            kept.chop(1);
    }
    edit_->setText(kept);
}

void TextField::focusNext(Stage& stage)
{
    std::vector<QGraphicsProxyWidget*> fields;
    for (Item* item : stage.root().tree()) {
        if (const auto* field = dynamic_cast<TextField*>(item); field && field->isVisible())
            fields.push_back(field->proxy_);
    }
    if (fields.empty())
        return;
    auto next = std::ranges::find(fields, stage.scene().focusItem());
    if (next == fields.end() || ++next == fields.end())
        next = fields.begin();
    (*next)->setFocus(Qt::TabFocusReason);
}

void TextField::beginTyping()
{
    proxy_->setFocus(Qt::MouseFocusReason);
    const QPoint pressed = mapFromScene(stage().pointer().position()).toPoint();
    edit_->setCursorPosition(edit_->cursorPositionAt(pressed));
    QGuiApplication::inputMethod()->show();
}

} // namespace kavanti
