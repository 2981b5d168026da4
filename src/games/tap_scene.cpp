/*
 * Runs the tap question: a picture on a card, and one tile for each word, of which one names the
 * picture. Tap::makeScene builds the playable TapScene and Tap::addDemo the looping TapDemo; both
 * get their picture from the Tap's `question` factory. In TapScene word 0 stays the right one, and
 * only the places of the tiles are shuffled. The first tap, the end of the time or close() ends
 * the answering, and a tap's verdict goes to the SceneHost.
 */
#include "games/tap_scene.h"

#include "games/game_definition.h"
#include "games/instructions.h"
#include "kit/button.h"
#include "kit/card.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"
#include "stage/visit.h"

namespace kavanti {
namespace {

constexpr double dimmed = 0.5;

/// The Yoruba word is the largest text of the scene.
constexpr int wordSize = 64;

struct Layout {
    QRectF question;
    std::vector<QRectF> tiles;
};

/// The tiles keep clear of the player figure on the left and of the next button below right.
Layout layoutFor(Axis axis, std::size_t count)
{
    Layout layout;
    if (axis == Axis::Horizontal) {
        constexpr QSizeF tile(380, 170);
        constexpr double gap = 50;
        // No gap follows the last tile, hence the subtraction. Three tiles make 3 * 430 - 50 =
        // 1240, so the row runs from 960 - 620 = 340 to 1580.
        const double row = static_cast<double>(count) * (tile.width() + gap) - gap;
        layout.question = QRectF(420, 120, 1080, 590);
        for (std::size_t i = 0; i < count; ++i)
            layout.tiles.emplace_back(
                QPointF(960 - row / 2 + static_cast<double>(i) * (tile.width() + gap), 730), tile);
        return layout;
    }
    constexpr QSizeF tile(420, 170);
    constexpr double gap = 50;
    layout.question = QRectF(380, 250, 1040, 640);
    // The column starts at 200 whatever the count: three tiles stand at 200, 420 and 640, and a
    // further one would only reach lower.
    for (std::size_t i = 0; i < count; ++i)
        layout.tiles.emplace_back(
            QPointF(1450, 200 + static_cast<double>(i) * (tile.height() + gap)), tile);
    return layout;
}

/// Each order of `places` is equally likely: while any are left, one is drawn and taken.
std::vector<double> drawOrder(std::vector<double> places, std::mt19937& random)
{
    std::vector<double> order;
    std::uniform_real_distribution<double> uniform(0, 1);
    while (!places.empty()) {
        const auto i =
            static_cast<std::size_t>(uniform(random) * static_cast<double>(places.size()));
        // The product can round up to the full size, which would point past the last place; the
        // cap keeps the iterator valid for the read and the erase.
        const auto at =
            places.begin() + static_cast<std::ptrdiff_t>(std::min(i, places.size() - 1));
        order.push_back(*at);
        places.erase(at);
    }
    return order;
}

/// A card that shows one Yoruba word, the same in every UI language.
class WordTile : public Button {
public:
    WordTile(Item& parent, const QRectF& box, const QString& word, int size = wordSize)
        : Button(parent, box, {.face = palette::white, .lip = palette::sand, .radius = 36})
    {
        constexpr double inset = 14;
        face().add<Label>(face().boundingRect().adjusted(inset, inset, -inset, -inset),
                          TextStyle{.size = size, .colour = palette::indigo}, word);
    }
};

class TapScene : public Scene {
public:
    TapScene(Item& parent, SceneHost& host, const SceneSetup& setup, const Tap& kind)
        : Scene(parent), host_(host)
    {
        // The asked word goes in first, since tapped() takes index 0 for the right answer.
        std::vector<QString> words{host.course().word(setup.scene.question).yoruba};
        for (const Sound& wrong : setup.scene.wrong)
            words.push_back(host.course().word(wrong).yoruba);

        const Layout layout = layoutFor(kind.axis, words.size());
        add<Card>(layout.question, CardStyle{.face = palette::cream, .radius = 44});
        constexpr double inset = 24;
        // The factory adds the question to this scene and returns a reference to it, so the
        // pointer is only borrowed. The bottom inset is larger by the card's lip, which keeps the
        // picture on the face.
        question_ = &kind.question(
            *this, layout.question.adjusted(inset, inset, -inset, -inset - Card::lipHeight), setup);

        // Only the place along the axis is drawn: the tiles share their row or column, and their
        // size, so that none stands out.
        const bool across = kind.axis == Axis::Horizontal;
        std::vector<double> places;
        for (const QRectF& box : layout.tiles)
            places.push_back(across ? box.x() : box.y());
        const std::vector<double> order = drawOrder(places, host.random());

        for (std::size_t i = 0; i < words.size(); ++i) {
            QRectF box = layout.tiles.at(i);
            // Word i takes the i-th drawn place. With places 340, 770, 1200 drawn as 770, 1200,
            // 340, the right word stands in the middle.
            box.moveTo(across ? order.at(i) : box.x(), across ? box.y() : order.at(i));
            // The letter follows the word and not the place: "tlA" is the right tile wherever it
            // stands.
            const QString name = QStringLiteral("tl") + QChar(u'A' + static_cast<int>(i));
            auto& tile = addNamed<WordTile>(name, box, words.at(i));
            tile.onTap([this, i] { tapped(i); });
            tiles_.push_back(&tile);
        }
    }

    // The tap handlers stay in place, but tapped() ignores them once `open_` is false.
    void timeUp() override
    {
        open_ = false;
        for (Item* tile : tiles_)
            tile->setOpacity(dimmed);
    }

    // Unlike timeUp(), this leaves the tiles looking as they are, so a right tile stays bright
    // after its tap.
    void close() override
    {
        open_ = false;
        for (Item* tile : tiles_)
            tile->onTap([] {});
    }

private:
    void tapped(std::size_t index)
    {
        if (!open_)
            return;
        // Closed before anything else happens, so that a second tap can neither play the word
        // again nor report a second answer.
        open_ = false;
        const bool right = index == 0;
        if (right) {
            host_.playQuestion();
            question_->answered();
        }
        // After a wrong tap every tile dims, the right one too, so the scene does not point out
        // the answer.
        for (std::size_t i = 0; i < tiles_.size(); ++i)
            tiles_.at(i)->setOpacity(right && i == 0 ? 1 : dimmed);
        host_.decide(right ? Answer::Right : Answer::Wrong);
    }

    SceneHost& host_;
    TapQuestion* question_ = nullptr;
    std::vector<Item*> tiles_;
    bool open_ = true;
};

/// A scene acted out: its question, its words, and a hand that taps the one that names the
/// question, again and again.
class TapDemo : public Item {
public:
    TapDemo(Item& parent, const Course& course, const GameDefinition& game, const Tap& kind,
            Character player)
        : Item(parent), hand_(add<Picture>(QRectF(0, 0, 130, 130), "games/hand"))
    {
        const QRectF box = Instructions::demoBox;
        constexpr QSizeF tile(220, 130);
        constexpr double gap = 30;
        // Scene numbers count from 1: demoScene 7 reads scenes.at(6), and a number outside the
        // list throws.
        const GameScene& acted = game.scenes.at(static_cast<std::size_t>(kind.demoScene - 1));
        // On a card, as the scene shows it, as tall as the words below leave room for: the scene's
        // picture is shown whole, only smaller.
        const double tilesTop = box.bottom() - tile.height();
        const QRectF question(box.left() + 120, box.top(), box.width() - 240,
                              tilesTop - gap / 2 - box.top());
        add<Card>(question, CardStyle{.face = palette::cream, .radius = 28});
        kind.question(*this, question.adjusted(10, 10, -10, -10),
                      {.game = game, .scene = acted, .number = kind.demoScene, .player = player});
        // The right word in the middle, where the hand taps.
        std::vector<Sound> words(acted.wrong.begin(), acted.wrong.end());
        // play() aims at tiles_.size() / 2, which is this same place only when the count of wrong
        // words is even: two wrong words put the right one at 1, and 3 / 2 is 1 as well.
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(words.size() / 2), acted.question);

        const double row = static_cast<double>(words.size()) * (tile.width() + gap) - gap;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const QPointF at(box.center().x() - row / 2 +
                                 static_cast<double>(i) * (tile.width() + gap),
                             tilesTop);
            tiles_.push_back(&add<WordTile>(QRectF(at, tile), course.word(words.at(i)).yoruba,
                                            TextStyle::smallest + 4));
        }
        // The hand was added before the card and the tiles, so it has to be raised to show above
        // them.
        hand_.setZValue(1);
        play();
    }

private:
    void play()
    {
        constexpr Millis reach = 900ms;
        // Static, so that the lambda below can use it without capturing it.
        static constexpr Millis rest = 1100ms;
        Item& aim = *tiles_.at(tiles_.size() / 2);
        const QPointF from = aim.pos() + QPointF(aim.width() * 0.4, aim.height() + 60);
        const QPointF to = aim.pos() + QPointF(aim.width() * 0.4, aim.height() * 0.45);
        for (Item* tile : tiles_)
            tile->setOpacity(1);
        moving_ = animate(
            stage().clock(),
            {.from = 0, .to = 1, .duration = reach, .curve = QEasingCurve::OutCubic, .delay = rest},
            [this, from, to](double along) {
                hand_.setPos(from + (to - from) * along);
                // Only the last step of the move counts as the tap: the other tiles dim then, and
                // the next round is set to start after another rest.
                if (along < 1)
                    return;
                for (Item* tile : tiles_) {
                    if (tile != tiles_.at(tiles_.size() / 2))
                        tile->setOpacity(dimmed);
                }
                moving_ = stage().clock().after(rest, [this] { play(); });
            });
    }

    Picture& hand_;
    std::vector<Item*> tiles_;
    // Holds the running move or the wait for the next round, each replacing the other.
    Subscription moving_;
};

} // namespace

// The scene reads this Tap only while it is being built and keeps no reference to it; the host is
// kept and must outlive the scene.
Scene& Tap::makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const
{
    return visit.add<TapScene>(host, setup, *this);
}

void Tap::addDemo(Item& parent, const Course& course, const GameDefinition& game,
                  Character player) const
{
    parent.add<TapDemo>(course, game, *this, player);
}

} // namespace kavanti
