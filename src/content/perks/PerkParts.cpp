// The perk objects: which component, sphere and children each perk carries on its child of the hero.
#include "content/perks/PerkParts.h"

#include "content/theme/Palette.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "perks/PerkCameraTitan.h"
#include "perks/PerkCameraWoman.h"
#include "perks/PerkDeathRun.h"
#include "perks/PerkFastRunning.h"
#include "perks/PerkFlight.h"
#include "perks/PerkInvisible.h"
#include "perks/PerkLargeTVman.h"
#include "perks/PerkPlungerMan.h"
#include "perks/PerkSpeakerMan.h"
#include "perks/PerkSpeakerTitan.h"
#include "perks/PerkSpeakerWoman.h"
#include "perks/PerkTVman.h"
#include "perks/PerkTVtitan.h"
#include "perks/PerkTVwoman.h"
#include "perks/PerkTelekinesis.h"
#include "perks/PerkTeleport.h"

namespace Wavebreak::PerkParts {

using namespace Engine;

namespace {

/// The perk's object sits at the hero's waist, so that its spheres are centred on the body. A titan's root is
/// scaled, and the spheres with it.
constexpr Vec3 kWaist{0, 1, 0};
constexpr const char* kCharacterLayer = "Character";
// Both layers are looked up by name, so these strings must match the engine's layer names exactly.
constexpr const char* kShimmerLayer = "Head";

// Sphere radii in the hero's unscaled metres.
constexpr float kScreenRadius = 4;
// On a titan whose root is scaled by 2, for example, this reaches 3.2.
constexpr float kSpeakerTitanRadius = 1.6f;
constexpr float kSpeakerRadius = 2.5f;
// Used for the dome as well as for the trigger, so that the zone the player sees is the zone that
// acts.
constexpr float kPlungerRadius = 3.5f;
constexpr float kDeathRunRadius = 1.8f;
constexpr float kTeleportRadius = 3;

// Durations the templates set.
constexpr float kFastRunSeconds = 8;
constexpr float kInvisibleSeconds = 8;

// The glows are given at full strength; AddLightAndGlow dims the lamp's share itself.
constexpr Color kBlueGlow = Color::Hex(0x3F8CF0);
constexpr Color kWhiteGlow = Color::Hex(0xE8F2FF);
constexpr Color kYellowGlow = Color::Hex(0xFFEB04);
constexpr Color kRedGlow = Color::Hex(0xFF2A1A);
constexpr Color kFlashGlow = Color::Hex(0xFFF4C8);
constexpr float kVignetteAlpha = 0.7f;

/// The sphere starts off; the perk switches it on for its active time.
void AddSphere(Object& perk, float radius, bool trigger) {
    // The sphere has no offset and is centred on the perk's object. As a trigger it only notices
    // what enters; as a solid it pushes against bodies.
    SphereCollider& sphere = perk.Add<SphereCollider>(radius);
    sphere.SetTrigger(trigger);
    // Left on, it would act from the moment the perk is built.
    sphere.SetEnabled(false);
    // A solid sphere shares the hero's layer, which the hero's capsule does not collide with.
    if (!trigger) perk.layer = Layers::FromName(kCharacterLayer);
}

// Adds the component and fills what the perks have in common, then returns it for the fields of
// its own type. The type and the kind are given separately and nothing checks that they belong
// together: a mismatch would show one perk's icon and sound on another.
template <class PerkType>
PerkType& Equip(Object& perk, PerkKind kind) {
    PerkType& component = perk.Add<PerkType>();
    component.spriteForBtn = Icon(kind);
    component.sound = Sound(kind);
    return component;
}

// For the perks that differ only in their component and light colour. The component type needs a
// screen field that takes a ScreenMaterial.
template <class ScreenPerk>
void ScreenPerkParts(Object& hero, Object& perk, PerkKind kind, int skin, Color light) {
    AddLightAndGlow(perk, light, light);
    AddSphere(perk, kScreenRadius, true);
    // The right side of an assignment is evaluated first, so the screen is built before the
    // component is added, as the light and the sphere already are.
    Equip<ScreenPerk>(perk, kind).screen = AddScreen(hero, skin);
}

// Most cases build the children and the sphere before the component, so these are in place when it
// is added. Only the perks with a screen use the skin. A kind without a case would leave the
// perk's object bare.
void BuildPerk(Object& hero, Object& perk, PerkKind kind, int skin) {
    switch (kind) {
        case PerkKind::CameraTitan:
            AddLightAndGlow(perk, kFlashGlow, kFlashGlow);
            Equip<PerkCameraTitan>(perk, kind);
            return;
        case PerkKind::SpeakerTitan:
            AddSphere(perk, kSpeakerTitanRadius, false);
            // The template is only a recipe: no wave is in the scene until the perk creates one.
            Equip<PerkSpeakerTitan>(perk, kind).waveTemplate = SoundWave(Palette::kPurple, false);
            return;
        // Has the light and screen of the other screen perks but no sphere, so it does not go
        // through ScreenPerkParts.
        case PerkKind::TVtitan:
            AddLightAndGlow(perk, kRedGlow, kRedGlow);
            Equip<PerkTVtitan>(perk, kind).screen = AddScreen(hero, skin);
            return;
        case PerkKind::Telekinesis:
            AddVignette(perk, Palette::kPurple.WithAlpha(kVignetteAlpha));
            Equip<PerkTelekinesis>(perk, kind);
            return;
        case PerkKind::TVman: ScreenPerkParts<PerkTVman>(hero, perk, kind, skin, kBlueGlow); return;
        case PerkKind::LargeTVman: ScreenPerkParts<PerkLargeTVman>(hero, perk, kind, skin, kWhiteGlow); return;
        case PerkKind::TVwoman: ScreenPerkParts<PerkTVwoman>(hero, perk, kind, skin, kYellowGlow); return;
        case PerkKind::SpeakerMan:
            AddSphere(perk, kSpeakerRadius, false);
            // The true makes this wave repeat, where the other two speakers' rings wait to be
            // asked for.
            Equip<PerkSpeakerMan>(perk, kind).waveTemplate = SoundWave(Palette::kTeal, true);
            return;
        case PerkKind::SpeakerWoman:
            AddSphere(perk, kSpeakerRadius, false);
            Equip<PerkSpeakerWoman>(perk, kind).waveTemplate = SoundWave(Palette::kRed, false);
            return;
        case PerkKind::PlungerMan:
            AddPlungerZone(perk, kPlungerRadius);
            AddSphere(perk, kPlungerRadius, true);
            Equip<PerkPlungerMan>(perk, kind);
            return;
        case PerkKind::CameraWoman:
            // The returned aura is not kept here, so it can be reached only as the perk's child,
            // by this name.
            AddAura(perk, "Rapid Fire", Palette::kGold, Palette::kOrange, 0.6f);
            Equip<PerkCameraWoman>(perk, kind);
            return;
        case PerkKind::FastRunning: {
            // The component can come before its aura here because the aura is handed to it
            // directly.
            PerkFastRunning& run = Equip<PerkFastRunning>(perk, kind);
            run._vfx = &AddAura(perk, "Speed", Palette::kTeal, kWhite, 0.5f);
            run._runTime = kFastRunSeconds;
            return;
        }
        case PerkKind::Flight: {
            PerkFlight& flight = Equip<PerkFlight>(perk, kind);
            flight._vfx = &AddAura(perk, "Wings", Palette::kBlue, kWhite, 0.7f);
            // The loop is a second sound, beside the one Equip has already set.
            flight._sfx = FlightLoop();
            return;
        }
        case PerkKind::Invisible: {
            PerkInvisible& invisible = Equip<PerkInvisible>(perk, kind);
            invisible._vfx = &AddAura(perk, "Shimmer", Palette::kSlate.WithAlpha(0.5f), kWhite.WithAlpha(0.3f), 0.5f);
            // The hero's own layer goes unseen while it is invisible; the shimmer keeps a layer of its own so that
            // the player still sees where the hero stands.
            invisible._vfx->layer = Layers::FromName(kShimmerLayer);
            invisible._invisTime = kInvisibleSeconds;
            return;
        }
        case PerkKind::Teleport:
            // The dust follows movement and the arrival burst waits to be played, so neither shows
            // when the perk is built.
            AddDust(perk, "Dust");
            AddArrivalBurst(perk);
            AddSphere(perk, kTeleportRadius, true);
            Equip<PerkTeleport>(perk, kind);
            return;
        case PerkKind::DeathRun:
            // The two trails are built alike, and their names are all that tells them apart.
            AddDust(perk, "Left Dust");
            AddDust(perk, "Right Dust");
            AddAura(perk, "Death Aura", Palette::kRed, Color::Hex(0x400000), 0.8f);
            AddSphere(perk, kDeathRunRadius, true);
            Equip<PerkDeathRun>(perk, kind);
            return;
    }
}

}  // namespace

// The hero's animator and skeleton must be in place before this call, since a perk with a screen
// looks for the head bone at once. The perk's name becomes its object's name.
void AddPerk(Object& hero, PerkKind kind, int skin) {
    Object& perk = hero.OwnerScene().CreateObject(std::string(PerkName(kind)), &hero);
    // A local position, so a scaled hero raises its perks in proportion.
    perk.transform.SetLocalPosition(kWaist);
    BuildPerk(hero, perk, kind, skin);
}

}  // namespace Wavebreak::PerkParts
