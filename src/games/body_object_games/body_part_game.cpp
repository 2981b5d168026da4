#include "games/body_object_games/definitions.h"

#include "games/tap_scene.h"
#include "kit/body_figure.h"
#include "stage/stage.h"
#include "stage/tween.h"

#include <numbers>

namespace kavanti {
namespace {

/// What marks a part on the child, and what the child does once the part is named. Parts that
/// share a marker with their neighbours (the mouth with the teeth, the hand with the wrist) are
/// marked by their pointer arrows and close-ups alone, so that no mark names two parts.
struct BodyMarks {
    BodyView view = BodyView::Head;
    QStringList marks;
    QString mouth = {};
    std::optional<BodyMove> move = {};
};

/// A mark beats while it asks.
constexpr Millis beat = 900ms;

/// One view of the child, in the drawing's units.
constexpr QSizeF viewSize(1200, 840);

/// However small the child is drawn, a hint marker is drawn at least this wide on the stage, so
/// that it still catches the eye.
constexpr double smallestMarker = 40;

class BodyQuestion : public TapQuestion {
public:
    BodyQuestion(Item& parent, const QRectF& box, const BodyMarks& marks)
        : TapQuestion(parent, box), move_(marks.move), figure_(shrunkFigure(marks.view))
    {
        figure_.setObjectName("mcBoy");
        if (!marks.mouth.isEmpty())
            figure_.mouth().gotoAndStop(marks.mouth);
        for (const QString& id : marks.marks) {
            Item& mark = figure_.addPart(id, id);
            // An arrow that points into a close-up stands over it.
            mark.setZValue(id.startsWith("arr") ? 2 : 1);
            marks_.push_back(&mark);
            // The lesson's small markers are made bigger here, where they alone ask the question.
            const double size =
                id.startsWith("hint")
                    ? std::max(1.6, smallestMarker / (mark.width() * shrunk_->scale()))
                    : 1;
            beats_.push_back(
                animate(stage().clock(), {.to = 1, .duration = 1h}, [&mark, size](double done) {
                    const double turns = done * (Millis(1h) / beat);
                    const double grow =
                        size * (1 + 0.12 * std::abs(std::sin(std::numbers::pi * turns)));
                    transformAbout(mark, mark.boundingRect().center(), 0, grow, grow);
                }));
        }
    }

    void answered() override
    {
        beats_.clear();
        for (Item* mark : marks_)
            mark->hide();
        if (move_)
            figure_.play(*move_, Replay::FromStart);
    }

private:
    /// The child is drawn to the size of the stage; here one whole view of him is shrunk to fit
    /// the question, and what lies outside the view is cut off.
    BodyFigure& shrunkFigure(BodyView view)
    {
        setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        const double scale = std::min(height() / viewSize.height(), width() / viewSize.width());
        shrunk_ = &add<Item>();
        shrunk_->setScale(scale);
        const QSizeF shown = boundingRect().size() / scale;
        return shrunk_->add<BodyFigure>(QRectF(QPointF(0, (shown.height() - viewSize.height()) / 2),
                                               QSizeF(shown.width(), viewSize.height())),
                                        view);
    }

    std::optional<BodyMove> move_;
    Item* shrunk_ = nullptr;
    BodyFigure& figure_;
    std::vector<Item*> marks_;
    std::vector<Subscription> beats_;
};

struct BodyScene {
    BodyMarks marks;
    GameScene words;
};

QString part(const QString& name)
{
    return "bodyparts/" + name + ".mp3";
}

GameScene ask(const QString& asked, const QString& first, const QString& second)
{
    return {part(asked), {part(first), part(second)}};
}

/// The scene that the start page acts out, one whose marks still read when the child is small.
constexpr int demoScene = 10;

QStringList waistMarks()
{
    QStringList marks;
    for (int i = 1; i <= 7; ++i)
        marks << "hintWaist" + QString::number(i);
    return marks;
}

// The other two words always name parts far from the one marked: never the hand beside the arm,
// the feet beside the leg, nor the lips beside the mouth.
std::vector<BodyScene> bodyScenes()
{
    using enum BodyView;
    using enum BodyMove;
    return {
        {{Head, {"hintHair", "arrHair"}}, ask("hair", "ankle", "chest")},
        {{Head, {"hintHead", "arrHead"}}, ask("head", "stomach", "knees")},
        {{Head, {"hintBrow1", "hintBrow2", "arrBrowL", "arrBrowR"}},
         ask("eyebrow", "navel", "wrist")},
        {{Head, {"hintEye1", "hintEye2"}, {}, Blink}, ask("eyes", "shoulder", "thigh")},
        {{Head, {"hintNose"}, {}, TwitchNose}, ask("nose", "chest", "feet")},
        {{Head, {"hintMouth"}, "mouth2"}, ask("mouth", "knees", "arm")},
        {{Head, {"arrLip", "btnLip"}, "lip"}, ask("lips", "waist", "ankle")},
        {{Head, {"btnTongue"}, "tongue", WagTongue}, ask("tongue", "shoulder", "hand")},
        {{Head, {"btnTeeth"}, "teeth"}, ask("tooth", "thigh", "navel")},
        {{Head, {"hintEar1", "hintEar2"}, {}, WiggleEars}, ask("ear", "leg", "stomach")},
        {{Head, {"hintJaw", "arrJaw"}, {}, DropJaw}, ask("jaw", "wrist", "knees")},
        {{Head, {"hintCheek1", "hintCheek2"}, {}, PuffCheeks}, ask("cheek", "hand", "waist")},
        {{Head, {"hintNeck", "arrNeckL", "arrNeckR"}}, ask("neck", "feet", "eyebrow")},
        {{Head, {"arrAdam", "btnAdam"}}, ask("adamapple", "knees", "hair")},
        {{Trunk, {"hintShoulder1", "hintShoulder2", "arrShoulderL", "arrShoulderR"}},
         ask("shoulder", "nose", "ankle")},
        {{Trunk, {"hintChest", "arrChest"}}, ask("chest", "ear", "thigh")},
        // The finger has no marker of its own: its close-up is the picture that asks for it.
        {{Trunk, {"btnFinger"}}, ask("finger", "head", "leg")},
        {{Trunk, {"hintArm1", "hintArm2"}, {}, WaveArms}, ask("arm", "eyes", "neck")},
        {{Trunk, {"hintStomach"}, {}, Breathe}, ask("stomach", "eyebrow", "ankle")},
        {{Trunk, {"arrNavel", "btnNavel"}}, ask("navel", "hair", "knees")},
        {{Trunk, {"hintHand1", "hintHand2", "arrHandL", "arrHandR"}},
         ask("hand", "mouth", "thigh")},
        {{Trunk, {"arrWristL", "arrWristR", "btnWrist"}}, ask("wrist", "cheek", "feet")},
        // Seven markers run round the waist, where the lesson has only its close-up beside him.
        {{Trunk, waistMarks(), {}, SwayWaist}, ask("waist", "nose", "shoulder")},
        {{Legs, {"hintThigh1", "hintThigh2", "arrLapL", "arrLapR"}}, ask("thigh", "ear", "neck")},
        {{Legs, {"hintKnee1", "hintKnee2", "arrKnee"}}, ask("knees", "head", "chest")},
        {{Legs, {"hintLeg1", "hintLeg2"}, {}, March}, ask("leg", "tongue", "shoulder")},
        {{Legs, {"arrAnkleL", "arrAnkleR", "btnAnkle"}}, ask("ankle", "jaw", "arm")},
        {{Legs, {"arrFeetL", "arrFeetR", "btnFeet"}}, ask("feet", "hair", "neck")},
    };
}

} // namespace

GameDefinition bodyPartGame()
{
    std::vector<BodyMarks> marks;
    std::vector<GameScene> scenes;
    for (BodyScene& row : bodyScenes()) {
        marks.push_back(std::move(row.marks));
        scenes.push_back(std::move(row.words));
    }
    return {
        .screen = "bp",
        .lesson = "lesBp",
        .legend = 9,
        .answering = Tap{.axis = Axis::Horizontal,
                         .question = [marks](Item& scene, const QRectF& box,
                                             const SceneSetup& setup) -> TapQuestion& {
                             return scene.add<BodyQuestion>(
                                 box, marks.at(static_cast<std::size_t>(setup.number - 1)));
                         },
                         .demoScene = demoScene},
        .grades = {.goodFrom = 11, .veryGoodFrom = 21},
        .scenes = scenes,
        .cells = {.prefix = "bp"},
        .face = TileFace::Word,
        .instruction = "game.tap.body",
        .title = "topic.body",
        .backdrop = "compound",
    };
}

} // namespace kavanti
