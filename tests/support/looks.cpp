#include "support/looks.h"

#include "kit/button.h"
#include "platform/desktop/desktop.h"
#include "support/qt.h"

#include <QRawFont>

namespace kavanti {
namespace {

/// The letters of the text that the label's own font can't draw. Another font would stand in for
/// them, in another hand, or a box would.
QString lettersMissing(const Label& label)
{
    const QRawFont font = QRawFont::fromFont(label.style().font());
    QString missing;
    for (const char32_t letter : label.text().toUcs4()) {
        if (!QChar::isSpace(letter) && !QChar::isNonCharacter(letter) &&
            !font.supportsCharacter(letter))
            missing += QString::fromUcs4(&letter, 1);
    }
    return missing;
}

/// A last line of one word shorter than the line above, which could have given it another,
/// reads as an afterthought.
void expectNoWordAlone(const Label& label)
{
    const QStringList lines = label.lines();
    if (lines.size() < 2)
        return;
    const QString& last = lines.back();
    const QString& above = lines.at(lines.size() - 2);
    EXPECT_FALSE(!last.contains(u' ') && above.contains(u' ') && last.size() < above.size())
        << lines.join(" / ");
}

bool isInside(const Item& item, const QStringList& places)
{
    for (const Item* around = &item; around; around = around->parent()) {
        if (places.contains(around->objectName()))
            return true;
    }
    return false;
}

void expectWithinReach(Stage& stage, Item& button, Covers covers)
{
    SCOPED_TRACE(button.objectName().toStdString());
    const QRectF box = button.stageBox();
    EXPECT_GE(std::min(box.width(), box.height()), Button::smallest);
    EXPECT_TRUE(stage.shownArea().contains(box)) << "off the visible area";
    const QRectF inner = box.adjusted(1, 1, -1, -1);
    for (const QPointF corner :
         {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        const Item* target = stage.pointer().targetAt(corner);
        const bool covered =
            covers == Covers::HintMarkers && target && target->objectName().startsWith("hint");
        EXPECT_TRUE(target == &button || covered)
            << "under " << (target ? target->objectName() : "nothing");
    }
}

} // namespace

void expectLooksRight(Driver& app, const LooksExempt& exempt)
{
    SCOPED_TRACE((app.screen() + " " + app.page()).toStdString());
    Stage& stage = app.app().stage;
    for (Item* item : stage.root().tree()) {
        if (!item->isVisible())
            continue;
        if (const auto* label = dynamic_cast<Label*>(item)) {
            EXPECT_TRUE(label->fits()) << label->text();
            EXPECT_EQ(lettersMissing(*label), "") << label->text();
            expectNoWordAlone(*label);
        }
        // A picture with no name yet is a place kept for one, and draws nothing.
        if (const auto* picture = dynamic_cast<Picture*>(item);
            picture && !picture->name().isEmpty()) {
            EXPECT_TRUE(findAssets().exists("pictures/" + picture->name() + ".svg"))
                << "picture \"" << picture->name() << "\"";
        }
        // A button only shown, as in a game's demonstration, is not one to reach.
        if (exempt.buttons && dynamic_cast<Button*>(item) && item->takesPointer() &&
            !isInside(*item, exempt.places))
            expectWithinReach(stage, *item, exempt.covers);
    }
}

void expectNoWordAlone(Driver& app)
{
    SCOPED_TRACE((app.screen() + " " + app.page()).toStdString());
    for (Item* item : app.app().stage.root().tree()) {
        if (const auto* label = dynamic_cast<Label*>(item); label && item->isVisible())
            expectNoWordAlone(*label);
    }
}

} // namespace kavanti
