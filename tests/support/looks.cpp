#include "support/looks.h"

#include "games/tap_scene.h"
#include "kit/body_figure.h"
#include "kit/button.h"
#include "kit/card.h"
#include "kit/drawing.h"
#include "platform/desktop/desktop.h"
#include "stage/picture.h"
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

bool isInsideA(const Item& item, auto isKind)
{
    for (const Item* around = item.parent(); around; around = around->parent()) {
        if (isKind(*around))
            return true;
    }
    return false;
}

bool isButton(const Item& item)
{
    return dynamic_cast<const Button*>(&item) != nullptr;
}

bool isBodyFigure(const Item& item)
{
    return dynamic_cast<const BodyFigure*>(&item) != nullptr;
}

/// What a picture shows a child to find, by the beginnings of its name: a place to tap in it, or a
/// close-up badge drawn in it ("btn…", where it is no button), a hint marker ("hint…") and a
/// pointer arrow ("arr…").
bool isMark(const Item& item)
{
    if (isButton(item) || isInsideA(item, isButton))
        return false;
    const QString name = item.objectName();
    if (name.startsWith("btn"))
        return item.takesPointer() || dynamic_cast<const DrawingPart*>(&item);
    return name.startsWith("hint") || name.startsWith("arr");
}

/// The edges of the pictures that `item` stands in: of each item around it that cuts off what its
/// children draw outside it, and of each question of a game.
std::vector<const Item*> edgesAround(const Item& item)
{
    std::vector<const Item*> edges;
    for (const Item* around = item.parent(); around; around = around->parent()) {
        if (around->flags().testFlag(QGraphicsItem::ItemClipsChildrenToShape) ||
            dynamic_cast<const TapQuestion*>(around))
            edges.push_back(around);
    }
    return edges;
}

void expectWithin(const Item& item, const QRectF& box, const char* what)
{
    for (const Item* edge : edgesAround(item)) {
        // Half a unit for the rounding of a scaled picture.
        const QRectF inside = edge->stageBox().adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(inside.contains(box))
            << item.objectName() << what << " is cut by the edge of its picture: " << box
            << " outside " << inside;
    }
}

/// Fails for a mark that lies even in part under a card in front of it, such as the caption or
/// the title, or that the edge of its picture cuts; and for a child of whom less than a whole
/// view shows.
void expectMarksInSight(Stage& stage)
{
    const std::vector<Item*> all = stage.root().tree(); // from back to front
    std::vector<std::size_t> cards;
    for (std::size_t at = 0; at < all.size(); ++at) {
        if (all[at]->isVisible() && dynamic_cast<Card*>(all[at]) && !isInsideA(*all[at], isButton))
            cards.push_back(at);
    }
    for (std::size_t at = 0; at < all.size(); ++at) {
        const Item& item = *all[at];
        if (!item.isVisible())
            continue;
        if (const auto* figure = dynamic_cast<const BodyFigure*>(&item))
            expectWithin(item, figure->viewBox(), "'s view");
        // Whatever else a game's question draws, such as the child of the directions game.
        else if (dynamic_cast<const Picture*>(&item) && !isInsideA(item, isBodyFigure))
            expectWithin(item, item.stageBox(), "");
        if (!isMark(item))
            continue;
        const QRectF box = item.stageBox();
        expectWithin(item, box, "");
        for (const std::size_t card : cards) {
            if (card <= at || item.isAncestorOf(all[card]))
                continue; // behind it, itself or its own
            const QRectF under = box & all[card]->stageBox();
            EXPECT_TRUE(under.isEmpty()) << item.objectName() << " lies under a card by "
                                         << under.width() << " × " << under.height();
        }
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
    expectMarksInSight(stage);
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
