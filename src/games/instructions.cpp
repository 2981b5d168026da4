/*
 * Fills the start page with the game's title, a demonstration and the instruction. The
 * demonstration is the one that the way of answering brings, or else DragDemo, in which a hand
 * carries a sample tile into a dashed box. DragDemo builds its parts and both ends of the path
 * once, and play() then repeats the move by scheduling itself again.
 */
#include "games/instructions.h"

#include "kit/card.h"
#include "kit/multilingual.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

#include <QPainter>

namespace kavanti {
namespace {

constexpr double tileSide = 190;
constexpr Millis moveTime = 1400ms;
constexpr Millis restTime = 900ms;

/// The box of the demonstration, drawn as the scenes draw theirs.
class DemoTarget : public Item {
public:
    using Item::Item;

protected:
    void draw(QPainter& painter) override
    {
        QPen pen(palette::indigo, 5, Qt::CustomDashLine, Qt::RoundCap);
        pen.setDashPattern({3, 2.4});
        painter.setPen(pen);
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.drawRoundedRect(boundingRect().adjusted(5, 5, -5, -5), 30, 30);
    }
};

} // namespace

Instructions::Instructions(Item& parent, const Course& course, const GameDefinition& game,
                           Character player)
    : Item(parent)
{
    addNamed<Multilingual>("mcInstructionTxt", QRectF(360, 150, 1200, 120),
                           TextStyle{.size = 80, .colour = palette::indigo},
                           course.text(game.title));
    if (const Answering::Demo& demo = game.answering.demo())
        demo(*this, course, game, player);
    else
        add<DragDemo>(course, game);
    // The instruction stands on a card of its own, clear of whatever the backdrop draws there.
    add<Card>(QRectF(375, 730, 1170, 160), CardStyle{.face = palette::cream, .radius = 44});
    addNamed<Multilingual>("mcIns", QRectF(400, 740, 1120, 140),
                           TextStyle{.size = 48, .colour = palette::indigo},
                           course.text(game.instruction));
}

DragDemo::DragDemo(Item& parent, const Course& course, const GameDefinition& game)
    : Item(parent), tile_(add<Card>(QRectF(0, 0, tileSide, tileSide), CardStyle{.radius = 28})),
      hand_(add<Picture>(QRectF(0, 0, 130, 130), "games/hand"))
{
    const QRectF box = Instructions::demoBox;
    // The tile and the hand were made in the initialiser list, so this card and the target are put
    // beneath them; otherwise they would cover both.
    add<Card>(box, Instructions::demoCard).stackBefore(&tile_);
    const QRectF target(box.right() - 90 - 230, box.top() + 50, 230, 230);
    add<DemoTarget>(target).stackBefore(&tile_);

    // Any word of the game but the first answer, which would be given away.
    const GameScene& example = game.scenes.front();
    // A first scene without wrong words leaves only its question to show.
    const Sound& word = example.wrong.empty() ? example.question : example.wrong.front();
    Item& face = static_cast<Card&>(tile_).face();
    addFace(face, face.boundingRect().adjusted(18, 18, -18, -18), course, word, game.face, 100);

    // The tile starts at the lower left of the box and ends centred on the target, with (230 -
    // 190) / 2 = 20 free on each side.
    from_ = QPointF(box.left() + 90, box.bottom() - 50 - tileSide);
    to_ = target.center() - QPointF(tileSide, tileSide) / 2;
    play();
}

void DragDemo::play()
{
    // One round takes 3.2 seconds: 900 ms of rest, 1400 ms of movement and 900 ms on the target
    // before play() runs again.
    moving_ = animate(stage().clock(),
                      {.from = 0,
                       .to = 1,
                       .duration = moveTime,
                       .curve = QEasingCurve::InOutCubic,
                       .delay = restTime},
                      [this](double along) {
                          // At 0.5 the tile is halfway between from_ and to_. The hand is placed
                          // from the tile's new position, so it has to be moved second or it would
                          // lag a step behind.
                          tile_.setPos(from_ + (to_ - from_) * along);
                          hand_.setPos(tile_.pos() + QPointF(tileSide * 0.5, tileSide * 0.55));
                          if (along >= 1)
                              moving_ = stage().clock().after(restTime, [this] { play(); });
                      });
}

} // namespace kavanti
