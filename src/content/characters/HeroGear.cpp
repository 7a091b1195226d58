/*
 * Builds a look's clothing and kit out of simple shapes, each bound to one bone through the
 * dresser. DressGear measures the torso once, packs it with the look and the unit into a Fitting,
 * and runs the table's builder for each flag set in the look. Offsets go to Put in metres of the
 * default body, because Put scales them itself, while shape sizes must be multiplied by the unit
 * beforehand. A torso measure therefore enters an offset as it is, and a size only with the unit
 * applied.
 */
#include <array>

#include "content/characters/HeroDresser.h"

namespace Wavebreak {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

/// What a gear builder is handed: the dresser, the look and the torso it dresses.
struct Fitting {
    Dresser& d;
    const HeroLook& look;
    Torso torso;
    float u;
    const HeroColors& c() const { return look.colors; }
};

constexpr float kLayer = 0.01f;  // how far a piece stands off the surface it lies on

void Zip(const Fitting& f) {
    const float front = f.torso.chestFront;
    f.d.Put(HumanBone::Chest, Shape::Box(Vec3{0.03f, 0.28f, 0.02f} * f.u, Flat(f.c().jacketTrim)), {0, 0.1f, front});
    // The patch sits to the side by a share of the chest's width, so it moves outward on broader
    // bodies: a 0.4 m chest puts it 0.112 m to the right. Its size does not follow the width.
    f.d.Put(HumanBone::Chest, Shape::Box(Vec3{0.08f, 0.06f, 0.02f} * f.u, Flat(f.c().jacketTrim)),
            {f.torso.chestWidth * 0.28f, 0.17f, front - 0.003f});
}

void Tie(const Fitting& f) {
    const float front = f.torso.chestFront;
    const float u = f.u;
    f.d.Put(HumanBone::Chest,
            Shape::Extrusion({{-0.07f * u, 0}, {0.07f * u, 0}, {0, -0.2f * u}}, 0.02f * u, 0, Flat(f.c().jacketTrim)),
            {0, 0.265f, front});
    // The blade widens from 0.036 m to 0.064 m and ends in a point 0.24 m down. It stands kLayer
    // ahead of the triangle, since faces at the same depth would flicker.
    f.d.Put(HumanBone::Chest,
            Shape::Extrusion(
                {{-0.018f * u, 0}, {0.018f * u, 0}, {0.032f * u, -0.2f * u}, {0, -0.24f * u}, {-0.032f * u, -0.2f * u}},
                0.02f * u, 0, Flat(f.c().gear)),
            {0, 0.235f, front + kLayer});
    f.d.Put(HumanBone::Chest, Shape::Box(Vec3{0.045f, 0.035f, 0.03f} * u, Flat(f.c().gear)), {0, 0.245f, front});
}

void Overalls(const Fitting& f) {
    // The bib spans chest and belly, so it takes whichever stands further forward; otherwise a
    // round belly would poke through it.
    const float front = std::max(f.torso.chestFront, f.torso.bellyFront);
    const float u = f.u;
    const Color cloth = f.c().trousers;
    f.d.Put(HumanBone::Spine, Shape::BevelledBox(Vec3{0.26f, 0.3f, 0.02f} * u, 0.006f * u, 1, Flat(cloth)),
            {0, 0.15f, front});
    for (float side : {-1.0f, 1.0f}) {
        f.d.Put(HumanBone::Chest, Shape::Box(Vec3{0.04f, 0.14f, 0.02f} * u, Flat(cloth)),
                {side * 0.09f, 0.2f, f.torso.chestFront});
        // One bar runs over the shoulder from front to back, reaching 0.02 m past the chest on
        // both sides: a chestFront of 0.12 makes it 0.28 m deep.
        f.d.Put(HumanBone::Chest, Shape::Box(Vec3{0.04f, 0.03f, 0.02f * 2 + f.torso.chestFront * 2} * u, Flat(cloth)),
                {side * 0.09f, 0.265f, 0});
        f.d.Put(HumanBone::Chest, Shape::Cylinder(0.018f * u, 0.01f * u, 6, Flat(f.c().jacketTrim)),
                {side * 0.09f, 0.08f, front + kLayer}, {90, 0, 0});
    }
}

void Skirt(const Fitting& f) {
    const float u = f.u;
    // The waist clears the hips block by 1 cm and the hem flares 10 cm more: hips 0.3 m wide give
    // radii of 0.16 m at the waist and 0.26 m at the hem.
    const float top = f.torso.hipsWidth / 2 + 0.01f;
    f.d.Put(HumanBone::Hips,
            Shape::Lathe({{(top + 0.1f) * u, -0.3f * u}, {(top + 0.035f) * u, -0.1f * u}, {top * u, 0.08f * u}}, 10,
                         {.color = f.c().gear, .smooth = true}, false),
            {0, 0, 0});
}

void ShoulderPads(const Fitting& f) {
    // The pads follow the limbs' thickness as well as the height. Put knows only the height unit,
    // so the offsets below are multiplied by the limb bulk separately: at 1.35 the outer pad moves
    // out 0.0405 m instead of 0.03.
    const float size = f.look.bulk.limbs * f.u;
    for (float side : {-1.0f, 1.0f}) {
        const HumanBone arm = side < 0 ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
        f.d.Put(arm, Shape::BevelledBox(Vec3{0.17f, 0.06f, 0.19f} * size, 0.02f * size, 1, Flat(f.c().gear)),
                Vec3{side * 0.03f, 0.04f, 0} * f.look.bulk.limbs, {0, 0, -side * 18});
        f.d.Put(arm, Shape::Box(Vec3{0.15f, 0.06f, 0.17f} * size, Flat(f.c().jacketTrim)),
                Vec3{side * 0.035f, 0.005f, 0} * f.look.bulk.limbs, {0, 0, -side * 18});
    }
}

void KneePads(const Fitting& f) {
    const float size = f.look.bulk.limbs * f.u;
    for (bool left : {true, false}) {
        const HumanBone shin = left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
        // The forward offset grows with the limb bulk, or the pad would sink into a thick shin.
        // The 0.03 m drop does not, as it runs along the bone.
        f.d.Put(shin, Shape::BevelledBox(Vec3{0.11f, 0.12f, 0.05f} * size, 0.015f * size, 1, Flat(f.c().gear)),
                {0, -0.03f, 0.055f * f.look.bulk.limbs});
    }
}

void Backpack(const Fitting& f) {
    const float u = f.u;
    // Half the pack's 0.13 m depth behind the chest block, so its inner face rests on the back: a
    // chestFront of 0.12 puts the centre at -0.185. The light below goes back by the same half
    // again, onto the outer face.
    const float back = -f.torso.chestFront - 0.065f;
    // It stands above the shoulders, so that it shows behind the head from the front.
    f.d.Put(HumanBone::Chest, Shape::BevelledBox(Vec3{0.28f, 0.36f, 0.13f} * u, 0.03f * u, 1, Flat(f.c().gear)),
            {0, 0.17f, back});
    for (float side : {-1.0f, 1.0f}) {
        f.d.Put(HumanBone::Chest, Shape::Cone(0.045f * u, 0.08f * u, 8, Flat(f.c().jacketTrim), 0.03f * u),
                {side * 0.08f, -0.05f, back});
        f.d.Put(HumanBone::Chest,
                Shape::Box(Vec3{0.045f, 0.03f, f.torso.chestFront * 2 + 0.03f} * u, Flat(f.c().gear.Shaded(0.7f))),
                {side * 0.1f, 0.272f, 0});
    }
    f.d.Put(HumanBone::Chest, Shape::Sphere(0.025f * u, 6, 3, Flat(f.c().light)), {0, 0.27f, back - 0.065f});
}

void Cape(const Fitting& f) {
    const float u = f.u;
    const float top = f.torso.chestWidth / 2;
    // Flared wider than the body so that it shows beside the legs from the front.
    const float bottom = top + 0.14f;
    // Hung from the spine, which lies nearer its middle than the chest does.
    const float chestOverSpine = (f.d.Place(HumanBone::Chest).y - f.d.Place(HumanBone::Spine).y) / u;
    // The top edge is 0.26 m above the chest bone, restated from the spine: with the chest 0.15 m
    // above it, the offset is 0.41. The 6 degree tilt swings the hem about 0.08 m backward, away
    // from the legs.
    f.d.Put(HumanBone::Spine,
            Shape::Extrusion(
                {{-top * u, 0}, {top * u, 0}, {bottom * u, -0.74f * u}, {0, -0.69f * u}, {-bottom * u, -0.74f * u}},
                0.025f * u, 0.006f * u, Flat(f.c().gear)),
            {0, chestOverSpine + 0.26f, -f.torso.chestFront - 0.02f}, {6, 0, 0});
    for (float side : {-1.0f, 1.0f})
        f.d.Put(HumanBone::Chest, Shape::Sphere(0.03f * u, 6, 3, Flat(f.c().jacketTrim)),
                {side * (top - 0.03f), 0.24f, -f.torso.chestFront + 0.06f});
}

void Scarf(const Fitting& f) {
    const float u = f.u;
    // Wound round the collar, wider than the chest is deep so that it shows all round, with one end hanging in
    // front over the left of the chest.
    const float r = 0.15f * f.look.bulk.chest;
    f.d.Put(
        HumanBone::Chest,
        Shape::Lathe(
            {{(r - 0.05f) * u, -0.045f * u}, {r * u, -0.03f * u}, {r * u, 0.025f * u}, {(r - 0.05f) * u, 0.045f * u}},
            10, {.color = f.c().gear, .smooth = true}),
        {0, 0.27f, 0});
    f.d.Put(HumanBone::Chest, Shape::BevelledBox(Vec3{0.08f, 0.26f, 0.025f} * u, 0.01f * u, 1, Flat(f.c().gear)),
            {-0.1f, 0.11f, f.torso.chestFront + 0.025f}, {0, 0, -6});
}

void Bandolier(const Fitting& f) {
    const float u = f.u;
    const float front = f.torso.chestFront;
    const float slope = 38;
    f.d.Put(HumanBone::Chest, Shape::Box(Vec3{0.055f, 0.4f, 0.02f} * u, Flat(f.c().gear)),
            {0, f.torso.chestMiddle, front}, {0, 0, slope});
    f.d.Put(HumanBone::Chest, Shape::Box(Vec3{0.055f, 0.4f, 0.02f} * u, Flat(f.c().gear)),
            {0, f.torso.chestMiddle, -front}, {0, 0, -slope});
    // The pouches follow the strap: 0.62 and 0.79 are the sine and cosine of its 38 degree slope,
    // so they must change with it. An `along` of 0.11 lands 0.068 m to the left and 0.087 m up.
    for (float along : {-0.11f, 0.0f, 0.11f})
        f.d.Put(HumanBone::Chest, Shape::Box(Vec3{0.05f, 0.06f, 0.03f} * u, Flat(f.c().jacketTrim)),
                {-along * 0.62f, f.torso.chestMiddle + along * 0.79f, front + kLayer}, {0, 0, slope});
}

struct GearBuilder {
    Gear piece;
    void (*dress)(const Fitting&);
};

// A new gear flag needs a row here, or looks that carry it show nothing for it and no error is
// raised. Pieces are added in row order, whatever the order of the flags in a look.
constexpr std::array kBuilders{
    GearBuilder{Gear::Zip, Zip},
    GearBuilder{Gear::Tie, Tie},
    GearBuilder{Gear::Overalls, Overalls},
    GearBuilder{Gear::Skirt, Skirt},
    GearBuilder{Gear::ShoulderPads, ShoulderPads},
    GearBuilder{Gear::KneePads, KneePads},
    GearBuilder{Gear::Backpack, Backpack},
    GearBuilder{Gear::Cape, Cape},
    GearBuilder{Gear::Scarf, Scarf},
    GearBuilder{Gear::Bandolier, Bandolier},
};

}  // namespace

void DressGear(Dresser& dresser, const HeroLook& look) {
    // The fitting only refers to the dresser and the look, so a builder must not keep it beyond
    // the call.
    const Fitting fitting{dresser, look, TorsoOf(look, dresser.Unit()), dresser.Unit()};
    for (const GearBuilder& builder : kBuilders)
        if (Has(look.gear, builder.piece)) builder.dress(fitting);
}

}  // namespace Wavebreak
