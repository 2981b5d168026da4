#pragma once

#include "kit/drawing.h"
#include "stage/clip.h"

namespace kavanti {

/// The three stretches of the child that can be shown: each fills the figure's window.
enum class BodyView { Head, Trunk, Legs };

/// What the child does when a part of him is found.
enum class BodyMove {
    Blink,      ///< both eyes close and open
    WiggleEars, ///< both ears waggle
    TwitchNose, ///< the nose twitches
    PuffCheeks, ///< the cheeks swell and glow
    DropJaw,    ///< the chin drops and comes back
    Talk,       ///< the mouth opens and shuts a few times, then rests
    WagTongue,  ///< the tongue comes out and wags
    Breathe,    ///< the belly swells
    WaveArms,   ///< both arms swing out and back
    SwayWaist,  ///< the hips sway
    March,      ///< the legs lift in turn
};

/// Whether a move that is still running starts again.
enum class Replay { FromStart, IfStill };

/// The mouth, whose pages are its still shapes: "static" (at rest), "mouth2" (open), "teeth",
/// "tongue" and "lip". It starts at rest.
/// Its page "mouth" is the mouth talking, which comes to rest by itself.
class Mouth : public Clip {
public:
    Mouth(Item& parent, const Drawing& drawing);

    /// The drawn shape of a page.
    Item& shapeOf(const QString& page) const { return *shapes_.at(page); }

private:
    void showShape(const QString& page);

    std::map<QString, Item*> shapes_;
};

/// One child from head to toe, drawn once, shown one view at a time through a window. Everything
/// that stands on him (places to tap, hint markers, pointer arrows, close-ups) is an element of
/// the drawing "body/child", placed by its id, and moves with him:
/// - tap areas `btnHair`, `btnEyeL`, `btnEyeR`, … `btnLegR2`, one or more per part;
/// - hint markers `hintHair`, `hintEye1`, `hintEye2`, … `hintLeg2`, each over its part;
/// - the same markers of the head set out beside the face, each with a line that leads to its
///   part: `leadHair`, `leadEye1`, … `leadNeck`;
/// - pointer arrows `arrHair`, `arrBrowL`, … `arrShin`;
/// - close-ups of the small parts, round and big enough to tap: `btnAdam`, `btnTeeth`, `btnTongue`,
///   `btnLip`, `btnNavel`, `btnWaist`, `btnWrist`, `btnNails`, `btnFinger`, `btnAnkle`, `btnToes`,
///   `btnShin`, `btnFeet`.
class BodyFigure : public Item {
public:
    /// `window` is where a view is shown, in the parent's units; a view fills its height.
    BodyFigure(Item& parent, const QRectF& window, BodyView view);

    BodyView view() const { return view_; }

    /// Glides to `view` over `time`, or jumps there at once.
    void showView(BodyView view, Millis time = {});

    bool has(const QString& place) const { return drawing_->has(place); }

    /// The element `place` of the drawing, shown on the child under `name`.
    Item& addPart(const QString& place, const QString& name);

    /// A clear area over `place` that takes taps.
    Item& addTapArea(const QString& place, const QString& name, Action onTap);

    /// The box of element `place` on the stage, where the present view shows it.
    QRectF stageBoxOf(const QString& place) const;

    /// The box on the stage in which a whole view of the child shows.
    QRectF viewBox() const;

    Mouth& mouth() const { return mouth_; }

    void play(BodyMove move, Replay replay);

private:
    /// Puts the parts of a move in their pose at `progress`, from 0 to 1; both ends are at rest.
    using Pose = std::function<void(double progress)>;

    struct Running {
        Subscription tween;
        Millis endsAt{};
    };

    QPointF originFor(BodyView view) const;
    Item& layer(const QString& id);
    std::pair<Millis, Pose> motionOf(BodyMove move);

    /// Read once for every figure shown at the same time, as a game's scene and the next.
    std::shared_ptr<const Drawing> drawing_;
    QRectF window_;
    BodyView view_;
    Canvas& canvas_;
    std::map<QString, Item*> parts_;
    Mouth& mouth_;
    Subscription pan_;
    std::map<BodyMove, Running> moves_;
};

} // namespace kavanti
