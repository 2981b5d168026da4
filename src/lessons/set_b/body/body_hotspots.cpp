/*
 * Holds the tables of what can be tapped on the head, trunk and legs, with the name, sound,
 * markers, arrows and movement that go with a tap. The helpers part, closeUp and moves build the
 * entries, hotspotsOf picks the table for a view, and bodyNamings walks the three tables for their
 * names. The tables are constant and last as long as the program, so references to their entries
 * stay valid once they are built.
 */
#include "lessons/set_b/body/body_hotspots.h"

namespace kavanti {
namespace {

constexpr auto None = BodyGroup::None;
constexpr auto Neck = BodyGroup::Neck;
constexpr auto Lips = BodyGroup::Mouth;
constexpr auto Stomach = BodyGroup::Stomach;
constexpr auto Hand = BodyGroup::Hand;
constexpr auto Leg = BodyGroup::Leg;

// Label and file are separate because they can differ: the label eye goes with the sound
// bodyparts/eyes.mp3. With the default group and action, a tap opens no close-ups and starts no
// movement.
BodyHotspot part(QStringList areas, QString label, QString file, QStringList hints,
                 QStringList arrows, BodyGroup group = None, FigureAction action = {})
{
    return {.areas = std::move(areas),
            .naming = {std::move(label), "bodyparts/" + file + ".mp3"},
            .hints = std::move(hints),
            .arrows = std::move(arrows),
            .group = group,
            .closeUp = false,
            .action = std::move(action)};
}

// The group has no default here, because a close-up with None would stay hidden: it shows when the
// tapped part has the same group.
BodyHotspot closeUp(QString area, QString label, QString file, QStringList hints,
                    QStringList arrows, BodyGroup group, FigureAction action = {})
{
    BodyHotspot spot = part({std::move(area)}, std::move(label), std::move(file), std::move(hints),
                            std::move(arrows), group, std::move(action));
    spot.closeUp = true;
    return spot;
}

FigureAction moves(BodyMove move, Replay replay = Replay::FromStart)
{
    // The mouth is left empty, so the action asks for a movement and no still shape.
    return {.move = move, .replay = replay, .mouth = {}};
}

// Close-ups repeat the hint of the part that opens their group, so a tap on btnNeck or btnAdam
// clears the one marker hintNeck. Teeth and lip set a still mouth shape in place of a movement.
const std::vector<BodyHotspot> head{
    part({"btnHair"}, "hair", "hair", {"hintHair"}, {"arrHair"}),
    part({"btnHead"}, "head", "head", {"hintHead"}, {"arrHead"}),
    part({"btnEyeR", "btnEyeL"}, "eye", "eyes", {"hintEye1", "hintEye2"}, {}, None,
         moves(BodyMove::Blink, Replay::IfStill)),
    part({"btnEarR", "btnEarL"}, "ear", "ear", {"hintEar1", "hintEar2"}, {}, None,
         moves(BodyMove::WiggleEars, Replay::IfStill)),
    part({"btnNose"}, "nose", "nose", {"hintNose"}, {}, None,
         moves(BodyMove::TwitchNose, Replay::IfStill)),
    part({"btnEyebrowR", "btnEyebrowL"}, "brow", "eyebrow", {"hintBrow1", "hintBrow2"},
         {"arrBrowL", "arrBrowR"}),
    part({"btnNeck"}, "neck", "neck", {"hintNeck"}, {"arrNeckL", "arrNeckR"}, Neck),
    closeUp("btnAdam", "adam", "adamapple", {"hintNeck"}, {"arrAdam"}, Neck),
    part({"btnCheekR", "btnCheekL"}, "cheek", "cheek", {"hintCheek1", "hintCheek2"}, {}, None,
         moves(BodyMove::PuffCheeks)),
    part({"btnJaw"}, "chin", "jaw", {"hintJaw"}, {"arrJaw"}, None, moves(BodyMove::DropJaw)),
    part({"btnMouth"}, "mouth", "mouth", {"hintMouth"}, {}, Lips, moves(BodyMove::Talk)),
    closeUp("btnTeeth", "teeth", "tooth", {"hintMouth"}, {}, Lips,
            {.move = {}, .replay = Replay::FromStart, .mouth = "teeth"}),
    closeUp("btnTongue", "tongue", "tongue", {"hintMouth"}, {}, Lips, moves(BodyMove::WagTongue)),
    closeUp("btnLip", "lip", "lips", {"hintMouth"}, {"arrLip"}, Lips,
            {.move = {}, .replay = Replay::FromStart, .mouth = "lip"}),
};

// The hand's close-ups list both hand markers, so a tap on btnNails hides the pair just as a tap
// on either hand does.
const std::vector<BodyHotspot> trunk{
    part({"btnStomach"}, "stomach", "stomach", {"hintStomach"}, {}, Stomach,
         moves(BodyMove::Breathe, Replay::IfStill)),
    closeUp("btnNavel", "navel", "navel", {"hintStomach"}, {"arrNavel"}, Stomach),
    closeUp("btnWaist", "waist", "waist", {"hintStomach"}, {}, Stomach, moves(BodyMove::SwayWaist)),
    part({"btnChest"}, "chest", "chest", {"hintChest"}, {"arrChest"}),
    part({"btnArmL", "btnArmR"}, "arm", "arm", {"hintArm1", "hintArm2"}, {}, None,
         moves(BodyMove::WaveArms)),
    part({"btnHandL", "btnHandR"}, "hand", "hand", {"hintHand1", "hintHand2"},
         {"arrHandL", "arrHandR"}, Hand),
    closeUp("btnNails", "nails", "nails", {"hintHand1", "hintHand2"}, {"arrNailsL", "arrNailsR"},
            Hand),
    closeUp("btnFinger", "finger", "finger", {"hintHand1", "hintHand2"},
            {"arrFingerL", "arrFingerR"}, Hand),
    closeUp("btnWrist", "wrist", "wrist", {"hintHand1", "hintHand2"}, {"arrWristL", "arrWristR"},
            Hand),
    part({"btnShoulderL", "btnShoulderR"}, "shoulder", "shoulder",
         {"hintShoulder1", "hintShoulder2"}, {"arrShoulderL", "arrShoulderR"}),
};

// The four leg areas lead to one entry, so a tap on any of them says the same name and opens the
// shin, feet, ankle and toes. The knee has no group, so tapping it closes them.
const std::vector<BodyHotspot> legs{
    part({"btnLapL", "btnLapR"}, "thigh", "thigh", {"hintThigh1", "hintThigh2"},
         {"arrLapL", "arrLapR"}),
    part({"btnLegL", "btnLegR", "btnLegL2", "btnLegR2"}, "leg", "leg", {"hintLeg1", "hintLeg2"}, {},
         Leg, moves(BodyMove::March)),
    closeUp("btnShin", "shin", "shin", {"hintLeg1", "hintLeg2"}, {"arrShin"}, Leg),
    part({"btnKneeL", "btnKneeR"}, "knee", "knees", {"hintKnee1", "hintKnee2"}, {"arrKnee"}),
    closeUp("btnFeet", "feet", "feet", {"hintLeg1", "hintLeg2"}, {"arrFeetL", "arrFeetR"}, Leg),
    closeUp("btnAnkle", "ankle", "ankle", {"hintLeg1", "hintLeg2"}, {"arrAnkleL", "arrAnkleR"},
            Leg),
    closeUp("btnToes", "toe", "toes", {"hintLeg1", "hintLeg2"}, {"arrToesL", "arrToesR"}, Leg),
};

} // namespace

const std::vector<BodyHotspot>& hotspotsOf(BodyView view)
{
    switch (view) {
    case BodyView::Head:
        return head;
    case BodyView::Trunk:
        return trunk;
    // Legs leaves the switch for the return below, so no path ends without a value.
    case BodyView::Legs:
        break;
    }
    return legs;
}

std::vector<Naming> bodyNamings()
{
    std::vector<Naming> namings;
    // Close-ups are included, since a tap names them too. The order is head, trunk, legs.
    for (const BodyView view : {BodyView::Head, BodyView::Trunk, BodyView::Legs}) {
        for (const BodyHotspot& spot : hotspotsOf(view))
            namings.push_back(spot.naming);
    }
    return namings;
}

} // namespace kavanti
