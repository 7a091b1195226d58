// What the perks show: lights, screen glows, sound waves, zones and auras.
#include <memory>

#include "content/characters/HeroLooks.h"
#include "content/characters/HumanoidSkeleton.h"
#include "content/perks/PerkParts.h"
#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/EffectMaterials.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/paint/Shape.h"
#include "perks/ScreenMaterial.h"

namespace Wavebreak::PerkParts {

using namespace Engine;

namespace {

/// The fade drives the light up to 50 units, so its colour is dim: at full intensity it shines about twice white.
constexpr float kLightShare = 0.04f;
// Measured from the perk's object, which AddPerk places 1 above the hero's origin, so on an
// unscaled hero the lamp hangs 2.6 up and 0.6 along z.
constexpr Vec3 kLightAbove{0, 1.6f, 0.6f};
constexpr float kLightRange = 9;
/// Below the HUD, above the world.
constexpr int kOverlayOrder = -5;
// The sheet is drawn around its middle, so its sides lie 64 units out and its corners about 90.
// The clear radii given to ScreenEdges are in these same units.
constexpr float kEdgeSheet = 128;
constexpr float kEdgeOpacity = 0.45f;

// The television head's screen, in metres of the default head, just in front of its glass and painted eyes.
constexpr Vec3 kScreenAt{-0.04f, 0.12f, 0.15f};
constexpr Vec2 kScreenSize{0.23f, 0.17f};
// The eye coordinates in EyesPicture are counted on this grid and have to be moved with it if it
// changes.
constexpr int kScreenPixels = 32;

// Two rings a second, each living 0.7 s, overlap for 0.2 s, so a pulsing wave shows one or two
// rings at a time.
constexpr float kWaveLife = 0.7f;
constexpr float kWaveSize = 14;
constexpr float kPulsesPerSecond = 2;

Object& Child(Object& parent, const char* name) {
    return parent.OwnerScene().CreateObject(name, &parent);
}

/// A full-screen picture: glowing edges that leave the middle clear, tinted by `tint`. The picture is itself half
/// see-through, since the fades drive the tint's alpha close to 1.
Image& ScreenEdges(Object& parent, const char* name, Color tint, float clearRadius) {
    Object& canvasObject = Child(parent, name);
    canvasObject.Add<Canvas>().sortOrder = kOverlayOrder;
    canvasObject.Add<UiRect>().Stretch();
    static const float half = kEdgeSheet / 2;
    Image& image = canvasObject.Add<Image>();
    // The box is 192 across and reaches 96 from the middle, 32 past each side of the sheet, which
    // keeps its own outer edge out of the picture. Only the rim of the round hole is left to see.
    // With a clear radius of 50 the band is 14 wide at the middle of a side and about 40 at the
    // corners.
    image.sprite = Sprite(
        Drawing({kEdgeSheet, kEdgeSheet})
            .Blur(Shape::Box({0, 0}, {kEdgeSheet + half, kEdgeSheet + half}) - Shape::Circle({0, 0}, clearRadius),
                  kWhite, 36));
    // The shape is painted white, so the colour on screen comes from the tint alone and can be
    // changed without drawing again.
    image.color = tint;
    return image;
}

/// The screen's normal picture: two eyes on a dark glass.
std::shared_ptr<Texture> EyesPicture() {
    // Columns 9 to 12 and 19 to 22 leave nine dark columns at either side, so the eyes sit evenly
    // on the 32-pixel glass.
    Pixels pixels = Pixels::Filled(kScreenPixels, kScreenPixels, Color::Hex(0x20303A));
    for (int y = 12; y < 22; ++y)
        for (int x : {9, 10, 11, 12, 19, 20, 21, 22}) pixels.Set(x, y, Color::Hex(0xBFF7FF));
    return Texture::FromPixels(std::move(pixels));
}

// World space leaves each particle where it was born, so a moving hero draws a trail instead of
// carrying the cloud along. What a caller does not set, such as looping in AddAura, keeps the
// system's own default.
ParticleSystem& Particles(Object& owner) {
    ParticleSystem& system = owner.Add<ParticleSystem>();
    system.main.simulationSpace = ParticleMain::Space::World;
    return system;
}

}  // namespace

// Builds both parts dark, to be raised later. The lamp is hidden twice, by zero intensity and by
// its inactive holder, so showing it takes both changes. The glow's object stays active and is
// hidden only by its zero alpha.
void AddLightAndGlow(Object& perk, Color light, Color glow) {
    Object& holder = Child(perk, "Light Holder");
    holder.transform.SetLocalPosition(kLightAbove);
    Light& lamp = holder.Add<Light>();
    lamp.type = Light::Type::Point;
    lamp.color = Color{light.r * kLightShare, light.g * kLightShare, light.b * kLightShare, 1};
    lamp.intensity = 0;
    lamp.range = kLightRange;
    holder.SetActive(false);
    ScreenEdges(perk, "Screen Glow", glow.WithAlpha(0), 50);
}

// The returned struct holds the same material that the plate's renderer is given, which lets the
// perk change the picture later without looking for the plate. The skin indexes the hero looks
// directly and must be a valid entry, never negative.
ScreenMaterial AddScreen(Object& hero, int skin) {
    ScreenMaterial screen;
    screen.texture = EyesPicture();
    screen.material = std::make_shared<Material>();
    // Unlit shading keeps the screen equally bright in shadow and under the perk's own lamp.
    screen.material->shading = Material::Shading::Unlit;
    screen.material->texture = screen.texture;
    // The plate hangs on the head bone so that it follows the head's animation. A hero with no
    // animator or no head bone gets it on its root instead.
    const Animator* animator = hero.Get<Animator>();
    Transform* head = animator ? animator->GetBoneTransform(HumanBone::Head) : nullptr;
    Object& plate = Child(head ? head->Owner() : hero, "Perk Screen");
    // Heads are sized by the body's height unit and by the head's own size.
    const HeroLook& look = HeroLooks()[static_cast<size_t>(skin)];
    // A head size of 1.2 on a body of the default height gives 1.2, which makes the plate 0.276 by
    // 0.204 and sets it 0.18 forward instead of 0.15. The offset and the size must use the same
    // factor, or the plate would sink into the glass or float off it.
    const float scale = look.body.headSize * look.body.height / BodyProportions{}.height;
    plate.transform.SetLocalPosition(kScreenAt * scale);
    // The plane lies in x-z facing up; a quarter turn stands it up facing forward.
    plate.transform.SetLocalEulerAngles({90, 0, 0});
    plate.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Plane(kScreenSize * scale)), screen.material);
    return screen;
}

// Unlike the screen glow, this one carries its full tint from the start and is hidden by being
// inactive, so switching the object on is enough. Its clear radius of 44 lets the edges reach
// further in than the glow's 50.
Object& AddVignette(Object& perk, Color tint) {
    Image& image = ScreenEdges(perk, "Vignette", tint, 44);
    image.Owner().SetActive(false);
    return image.Owner();
}

// The colour and the flag are captured by value because the builder runs later, when the template
// is used. A pulsing wave starts and repeats by itself. Otherwise the ring has a rate of 0 and no
// burst, so it shows only when a particle is asked of it.
Template SoundWave(Color color, bool pulsing) {
    return {"Sound Wave", [color, pulsing](Object& root) {
                ParticleSystem& ring = Particles(root);
                // Overrides the world space set by Particles, so that the rings stay centred on
                // the wave's object as it moves.
                ring.main.simulationSpace = ParticleMain::Space::Local;
                ring.main.looping = pulsing;
                ring.main.playOnAwake = pulsing;
                ring.main.startLifetime = kWaveLife;
                ring.main.startSpeed = 0;
                ring.main.startSize = kWaveSize;
                ring.main.startColor = color;
                ring.emission.rateOverTime = pulsing ? kPulsesPerSecond : 0;
                // With no shape and no speed, each ring is born exactly at the centre and stays
                // there; all its motion is growth.
                ring.shape.enabled = false;
                ring.sizeOverLifetime.enabled = true;
                // The curve multiplies the start size, so a ring opens from 1.4 to 14 across in
                // its 0.7 s, a final radius of 7.
                ring.sizeOverLifetime.size = Curve::Linear(0, 0.1f, 1, 1);
                ring.colorOverLifetime.enabled = true;
                ring.colorOverLifetime.color = Gradient::Between(color, color.WithAlpha(0));
                ring.rendering.mode = ParticleRendering::Mode::Horizontal;
                root.transform.SetLocalPosition({0, -0.9f, 0});
                // Sparks thrown outward with the first ring.
                ParticleSystem& sparks = Particles(Child(root, "Sparks"));
                // The 0.5 s cycle matches the two rings a second, so a pulsing wave throws its 40
                // sparks in step with them.
                sparks.main.looping = pulsing;
                sparks.main.duration = 0.5f;
                sparks.main.startLifetime = {0.3f, 0.6f};
                // The slowest, shortest-lived spark flies 1.8 and the fastest, longest-lived 6,
                // which stays inside the ring's final radius of 7.
                sparks.main.startSpeed = {6, 10};
                sparks.main.startSize = {0.08f, 0.18f};
                sparks.main.startColor = {color, kWhite};
                sparks.emission.rateOverTime = 0;
                sparks.emission.bursts = {{.time = 0, .count = 40}};
                sparks.shape.type = ParticleShape::Type::Sphere;
                sparks.shape.radius = 0.4f;
            }};
}

Object& AddAura(Object& perk, const char* name, Color a, Color b, float radius) {
    Object& aura = Child(perk, name);
    ParticleSystem& swirl = Particles(aura);
    swirl.main.startLifetime = {0.4f, 0.8f};
    swirl.main.startSpeed = {0.2f, 0.8f};
    swirl.main.startSize = {0.1f, 0.25f};
    swirl.main.startColor = {a, b};
    swirl.main.gravityModifier = -0.2f;
    // At an average life of about 0.6 s this keeps some 36 particles alive.
    swirl.emission.rateOverTime = 60;
    swirl.shape.type = ParticleShape::Type::Sphere;
    swirl.shape.radius = radius;
    swirl.shape.fromSurface = true;
    // The aura waits switched off until its perk needs it.
    aura.SetActive(false);
    return aura;
}

Object& AddPlungerZone(Object& perk, float radius) {
    Object& zone = AddAura(perk, "Plunger Zone", Color::Hex(0x7CFF6B), Color::Hex(0x1E8F3A), radius);
    // A copy of the shared ribbon material, since the colour and sides set below would otherwise
    // change everything else drawn with it.
    auto material = std::make_shared<Material>(*EffectMaterials::Ribbon());
    material->color = Color::Hex(0x55CC45).WithAlpha(0.22f);
    // The hero stands inside the dome, so its inner faces have to be drawn as well.
    material->doubleSided = true;
    // As a child of the zone, the dome appears and disappears with the aura.
    Object& dome = Child(zone, "Dome");
    dome.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Sphere(radius, 20, 12)), material);
    return zone;
}

Object& AddDust(Object& perk, const char* name) {
    Object& dust = Child(perk, name);
    // The perk sits 1 above the hero's origin, so the puffs start 0.1 above the feet.
    dust.transform.SetLocalPosition({0, -0.9f, 0});
    ParticleSystem& puffs = Particles(dust);
    puffs.main.startLifetime = {0.5f, 0.9f};
    puffs.main.startSpeed = {0.2f, 0.5f};
    puffs.main.startSize = {0.2f, 0.4f};
    puffs.main.startColor = {Color::Hex(0xB8A58A).WithAlpha(0.5f), Color::Hex(0x8C7B66).WithAlpha(0.3f)};
    puffs.emission.rateOverTime = 0;
    // Puffs come from movement alone: 6 m of running leaves about nine and standing still leaves
    // none. That is why this object, unlike an aura, can stay active.
    puffs.emission.rateOverDistance = 1.5f;
    puffs.shape.type = ParticleShape::Type::Sphere;
    puffs.shape.radius = 0.3f;
    return dust;
}

Object& AddArrivalBurst(Object& perk) {
    Object& burst = Child(perk, "Arrival");
    ParticleSystem& flash = Particles(burst);
    flash.main.looping = false;
    // The burst waits to be played, and its world space then leaves the cloud at the place of
    // arrival when the hero walks on.
    flash.main.playOnAwake = false;
    flash.main.duration = 0.3f;
    flash.main.startLifetime = {0.5f, 1};
    flash.main.startSpeed = {2, 6};
    flash.main.startSize = {0.15f, 0.35f};
    flash.main.startColor = {Color::Hex(0xC78CFF), kWhite};
    flash.emission.rateOverTime = 0;
    flash.emission.bursts = {{.time = 0, .count = 80}};
    flash.shape.type = ParticleShape::Type::Sphere;
    flash.shape.radius = 1;
    return burst;
}

}  // namespace Wavebreak::PerkParts
