#include "content/characters/HeroDresser.h"

namespace Wavebreak {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

constexpr Color kRubberBlack = Color::Hex(0x1C1D22);
constexpr Vec3 kFacingForward{90, 0, 0};  // turns a shape's y axis to face +z

/// Puts a head's parts on the head bone, sized and placed in metres of the default head.
class Head {
public:
    Head(Dresser& dresser, const HeroLook& look)
        : dresser(dresser), size(look.body.headSize), u(dresser.Unit() * look.body.headSize), c(look.colors) {}

    void Put(MeshData part, Vec3 offset, Vec3 degrees = Vec3{0}) {
        dresser.Put(HumanBone::Head, std::move(part), offset * size, degrees);
    }
    /// Metres of the default head in this head's size.
    float operator()(float metres) const { return metres * u; }
    Vec3 operator()(Vec3 metres) const { return metres * u; }
    const HeroColors& Colors() const { return c; }

private:
    Dresser& dresser;
    float size, u;
    const HeroColors& c;
};

/// A video camera: a rounded body, the lens barrel forward, a carry handle, a viewfinder and a red light.
void VideoCamera(Head h) {
    const HeroColors& c = h.Colors();
    h.Put(Shape::BevelledBox(h({0.26f, 0.24f, 0.32f}), h(0.04f), 1, Flat(c.headBody)), {0, 0.11f, 0});
    h.Put(Shape::Box(h({0.27f, 0.035f, 0.33f}), Flat(c.headTrim)), {0, 0.03f, 0});
    h.Put(Shape::Lathe(
              {{h(0.1f), 0}, {h(0.1f), h(0.05f)}, {h(0.085f), h(0.06f)}, {h(0.085f), h(0.13f)}, {h(0.07f), h(0.14f)}},
              8, Flat(kRubberBlack)),
          {0, 0.1f, 0.15f}, kFacingForward);
    h.Put(Shape::Cylinder(h(0.068f), h(0.01f), 8, Flat(c.lens)), {0, 0.1f, 0.29f}, kFacingForward);
    h.Put(Shape::Box(h({0.05f, 0.035f, 0.2f}), Flat(c.headTrim)), {0, 0.27f, 0.01f});
    h.Put(Shape::Box(h({0.03f, 0.06f, 0.03f}), Flat(c.headTrim)), {0, 0.245f, 0.09f});
    h.Put(Shape::Box(h({0.03f, 0.06f, 0.03f}), Flat(c.headTrim)), {0, 0.245f, -0.07f});
    h.Put(Shape::BevelledBox(h({0.05f, 0.09f, 0.14f}), h(0.015f), 1, Flat(c.headBody.Shaded(0.7f))),
          {-0.155f, 0.13f, -0.02f});
    h.Put(Shape::Sphere(h(0.022f), 6, 4, Flat(c.light)), {0.09f, 0.235f, 0.13f});
    h.Put(Shape::Cylinder(h(0.06f), h(0.02f), 8, Flat(c.headTrim)), {0.135f, 0.11f, -0.05f}, {0, 0, 90});
}

/// A loudspeaker cabinet, taller than wide: a big cone in a coloured surround, a tweeter above, a bass port below
/// and a carry strap on top.
void Loudspeaker(Head h) {
    const HeroColors& c = h.Colors();
    constexpr float kFront = 0.11f;
    h.Put(Shape::BevelledBox(h({0.27f, 0.33f, 0.22f}), h(0.035f), 1, Flat(c.headBody)), {0, 0.135f, 0});
    // The surround and the cone are open rings in front of the cabinet; the cone dips back towards its dust cap.
    h.Put(Shape::Lathe({{h(0.112f), 0}, {h(0.112f), h(0.012f)}, {h(0.1f), h(0.02f)}, {h(0.088f), h(0.014f)}}, 10,
                       Flat(c.headTrim), false),
          {0, 0.1f, kFront}, kFacingForward);
    h.Put(Shape::Lathe({{h(0.09f), h(0.014f)}, {h(0.035f), h(0.004f)}, {h(0.03f), h(0.016f)}, {0, h(0.02f)}}, 10,
                       Flat(c.lens), false),
          {0, 0.1f, kFront}, kFacingForward);
    h.Put(Shape::Cylinder(h(0.038f), h(0.012f), 8, Flat(c.headTrim)), {0, 0.25f, kFront}, kFacingForward);
    h.Put(Shape::Sphere(h(0.024f), 6, 3, Flat(c.light)), {0, 0.25f, kFront + 0.006f});
    h.Put(Shape::Box(h({0.1f, 0.022f, 0.01f}), Flat(kRubberBlack)), {0, -0.005f, kFront + 0.002f});
    h.Put(Shape::Box(h({0.16f, 0.025f, 0.05f}), Flat(c.headTrim)), {0, 0.31f, 0});
}

/// An old television set: a wide box with a screen that shows two eyes, two knobs, a tapering tube behind and a
/// pair of rabbit-ear aerials.
void Television(Head h) {
    const HeroColors& c = h.Colors();
    constexpr float kFront = 0.13f;
    h.Put(Shape::BevelledBox(h({0.38f, 0.27f, 0.26f}), h(0.04f), 1, Flat(c.headBody)), {0, 0.12f, 0});
    h.Put(Shape::Cone(h(0.13f), h(0.1f), 8, Flat(c.headBody.Shaded(0.75f)), h(0.07f)), {0, 0.12f, -0.17f}, {-90, 0, 0});
    h.Put(Shape::BevelledBox(h({0.27f, 0.21f, 0.02f}), h(0.02f), 1, Flat(c.headTrim)), {-0.04f, 0.12f, kFront});
    h.Put(Shape::Box(h({0.22f, 0.16f, 0.01f}), Flat(c.lens)), {-0.04f, 0.12f, kFront + 0.008f});
    for (float x : {-0.085f, 0.005f})
        h.Put(Shape::Box(h({0.035f, 0.055f, 0.01f}), Flat(c.light)), {x, 0.135f, kFront + 0.012f});
    for (float y : {0.17f, 0.08f})
        h.Put(Shape::Cylinder(h(0.022f), h(0.02f), 8, Flat(c.headTrim)), {0.14f, y, kFront + 0.005f}, kFacingForward);
    h.Put(Shape::Sphere(h(0.035f), 8, 3, Flat(c.headTrim)), {0, 0.26f, -0.02f});
    for (float side : {-1.0f, 1.0f}) {
        h.Put(Shape::Cylinder(h(0.008f), h(0.2f), 5, Flat(kRubberBlack)), {side * 0.06f, 0.35f, -0.02f},
              {0, 0, -side * 32});
        h.Put(Shape::Sphere(h(0.016f), 6, 3, Flat(c.light)), {side * 0.114f, 0.435f, -0.02f});
    }
}

/// A plunger: a rubber cup for a head, a band round its rim and a wooden handle standing up out of it.
void Plunger(Head h) {
    const HeroColors& c = h.Colors();
    h.Put(Shape::Lathe({{h(0.15f), 0},
                        {h(0.165f), h(0.03f)},
                        {h(0.155f), h(0.09f)},
                        {h(0.12f), h(0.16f)},
                        {h(0.07f), h(0.2f)},
                        {h(0.035f), h(0.215f)}},
                       12, {.color = c.headBody, .smooth = true}),
          {0, -0.02f, 0});
    h.Put(Shape::Cylinder(h(0.168f), h(0.03f), 12, Flat(c.lens)), {0, 0.005f, 0});
    h.Put(Shape::Cylinder(h(0.028f), h(0.3f), 8, Flat(c.headTrim)), {0, 0.34f, 0});
    h.Put(Shape::Cylinder(h(0.034f), h(0.03f), 8, Flat(c.lens)), {0, 0.24f, 0});
    h.Put(Shape::Sphere(h(0.045f), 8, 4, Flat(c.light)), {0, 0.5f, 0});
}

/// A closed war helm: a dome with a glowing visor slit, a jutting jaw guard, a crest from brow to nape and two
/// horns swept up and out.
void WarHelm(Head h) {
    const HeroColors& c = h.Colors();
    h.Put(Shape::Lathe({{h(0.13f), 0},
                        {h(0.15f), h(0.07f)},
                        {h(0.145f), h(0.16f)},
                        {h(0.11f), h(0.23f)},
                        {h(0.05f), h(0.265f)},
                        {0, h(0.27f)}},
                       10, Flat(c.headBody)),
          {0, -0.02f, 0});
    h.Put(Shape::Box(h({0.2f, 0.035f, 0.04f}), Flat(c.light)), {0, 0.13f, 0.13f});
    h.Put(Shape::BevelledBox(h({0.2f, 0.09f, 0.08f}), h(0.025f), 1, Flat(c.headTrim)), {0, 0.03f, 0.12f}, {-12, 0, 0});
    h.Put(Shape::Extrusion(
              {{h(-0.16f), 0}, {h(0.13f), 0}, {h(0.1f), h(0.1f)}, {h(-0.02f), h(0.13f)}, {h(-0.19f), h(0.04f)}},
              h(0.035f), h(0.008f), Flat(c.headTrim)),
          {0, 0.22f, 0}, {0, -90, 0});
    for (float side : {-1.0f, 1.0f})
        h.Put(Shape::Cone(h(0.04f), h(0.2f), 7, Flat(c.lens)), {side * 0.2f, 0.2f, 0.0f}, {0, 0, -side * 55});
}

}  // namespace

void DressHead(Dresser& dresser, const HeroLook& look) {
    const Head head(dresser, look);
    switch (look.head) {
        case HeadKind::VideoCamera: VideoCamera(head); break;
        case HeadKind::Loudspeaker: Loudspeaker(head); break;
        case HeadKind::Television: Television(head); break;
        case HeadKind::Plunger: Plunger(head); break;
        case HeadKind::WarHelm: WarHelm(head); break;
    }
}

}  // namespace Wavebreak
