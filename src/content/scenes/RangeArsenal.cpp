// The range's arsenal: pads with a kit weapon of every attack kind, the kits after them, and the hero's fists.
#include <memory>
#include <string>
#include <vector>

#include "content/characters/Hero.h"
#include "content/guns/GunPictures.h"
#include "content/guns/KitArsenal.h"
#include "content/heroes/PlayableHero.h"
#include "content/loot/LootModels.h"
#include "content/scenes/Range.h"
#include "content/theme/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/paint/Shape.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/items/PickupItem.h"

namespace Wavebreak {

using namespace Engine;
using namespace RangeLayout;
namespace Kit = Halvorn::Brask::Scripts;

namespace {

// The depth of 0.7 is less than `kRackStep`, leaving a gap of 0.2 between neighbouring pads.
constexpr Vec3 kPadSize{1.1f, 0.03f, 0.7f};
constexpr Color kPadColor = Color::Hex(0x3A7BD5);
constexpr float kSpin = 45;
constexpr int kHealthKitPoints = 25, kAmmoKitRounds = 30;
// Narrower than the 0.9 between pads, so the boxes of the two kits do not overlap.
constexpr Vec3 kKitBox{0.6f, 0.6f, 0.6f};
constexpr Vec3 kFistBox{0.12f, 0.12f, 0.12f};

// Slot 0 is at z = -1.2, slot 1 at -2.1, slot 2 at -3.0. Weapons take the slots from 0 up to
// `kArsenalKinds` - 1 and the two kits the next two.
float PadZ(int index) {
    return kRackFirstZ - kRackStep * static_cast<float>(index);
}

void AddPad(Scene& scene, int index) {
    Object& pad = AddRangeBlock(scene, "Pad", {kRackX, kPadSize.y / 2, PadZ(index)}, kPadSize, kPadColor, kStoneKind);
    pad.Get<MeshRenderer>()->GetMaterial()->emission = kPadColor.WithAlpha(0.4f);
}

/// A kit lying over its pad: the box to walk into, the model, and the pick-up that makes it a kit.
Kit::PickupItem& AddKit(Scene& scene, std::string name, int index, MeshData mesh) {
    AddPad(scene, index);
    Object& kit = scene.CreateObject(std::move(name));
    // The kit's origin is at y = 0.7, and the trigger is shifted up by half its height, so it
    // covers y from 0.7 to 1.3. Being a trigger, it detects the hero without blocking the way.
    kit.transform.SetPosition({kRackX, kRackHeight - 0.3f, PadZ(index)});
    kit.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::make_shared<Material>());
    kit.Add<BoxCollider>(kKitBox, Vec3{0, kKitBox.y / 2, 0}).SetTrigger(true);
    auto& pickUp = kit.Add<Kit::PickupItem>();
    pickUp.method = Kit::PickupItem::PickUpMethod::Both;
    pickUp.rotationSpeed = kSpin;
    // The id is read from the object because `name` has already been moved from. Kits therefore
    // need different names to have different ids.
    pickUp.pickUpId = kit.name;
    return pickUp;
}

MeshData AmmoBox() {
    MeshData mesh = MeshBuilder::BevelledBox({0.42f, 0.26f, 0.28f}, 0.02f, 1, {.color = Palette::kOrange});
    // The band is 0.02 larger than the box in width and depth, so it stands out by 0.01 on each
    // side instead of sharing a face with it.
    mesh.Append(MeshBuilder::Box({0.44f, 0.05f, 0.3f}, {.color = Palette::kInk}),
                TRS(Vec3{0, 0.08f, 0}, kIdentity, Vec3{1}));
    return mesh;
}

/// The bare hands' picture on the HUD: a fist seen from the front, four knuckles over the palm and the thumb.
std::shared_ptr<Texture> FistPicture() {
    constexpr Vec2 kSheet{256, 128};
    const Color skin = Color::Hex(0xF2C59A);
    Drawing fist(kSheet);
    const std::vector<Shape> parts{Shape::Box({0, -14}, {96, 64}, 18), Shape::Box({-30, -30}, {52, 22}, 11)};
    std::vector<Shape> knuckles;
    knuckles.reserve(4);
    // The centres fall at x = -36, -12, 12 and 36. With a radius of 15 and a spacing of 24,
    // neighbouring knuckles overlap by 6.
    for (int finger = 0; finger < 4; ++finger) knuckles.push_back(Shape::Circle({-36 + 24.0f * float(finger), 24}, 15));
    // The ink goes down for the whole fist before any colour. The fills then cover the ink where
    // shapes overlap, leaving an outline round the fist as a whole; inking shape by shape would
    // draw lines across it.
    for (const Shape& shape : parts) fist.Fill(shape.Grown(3), Palette::kInk);
    for (const Shape& shape : knuckles) fist.Fill(shape.Grown(3), Palette::kInk);
    fist.Fill(parts[0], skin.Shaded(1.1f), skin.Shaded(0.85f));
    for (const Shape& shape : knuckles) fist.Fill(shape, skin.Shaded(1.15f), skin);
    // The thumb is filled last so that it lies over the palm.
    fist.Fill(parts[1], skin.Shaded(1.05f), skin.Shaded(0.9f));
    return DrawingTexture(fist);
}

// `hand` must not be null; `ArmRangeHero` checks it first. As a child of the hand, the volume
// follows it through the punch.
Object& HandVolume(Object* hand, const char* name) {
    Object& volume = hand->OwnerScene().CreateObject(name, hand);
    volume.Add<BoxCollider>(kFistBox).SetTrigger(true);
    return volume;
}

}  // namespace

void AddRangeArsenal(Scene& scene) {
    // The loop number serves as pad slot, `ArsenalKind` and index into `ArsenalDesigns()`, so the
    // enum must run from 0 without gaps and the designs must keep its order.
    for (int kind = 0; kind < kArsenalKinds; ++kind) {
        AddPad(scene, kind);
        Object& weapon = scene.Instantiate(ArsenalTemplate(static_cast<ArsenalKind>(kind)),
                                           {kRackX, kRackHeight, PadZ(kind)}, Euler(0, 90, 0));
        // Set on the copy in the scene, so the shared template keeps its own speed. The template
        // must carry a `PickupItem`, as the result is used unchecked.
        weapon.Get<Kit::PickupItem>()->rotationSpeed = kSpin;
        // The HUD shows a blade's name in place of a round count.
        weapon.name = std::string(ArsenalDesigns()[static_cast<size_t>(kind)].name);
    }
    Kit::PickupItem& health = AddKit(scene, "Health Kit", kArsenalKinds, LootModels::Medkit());
    health.type = Kit::PickupItem::TypeOfPickUp::Health;
    health.healthAmount = kHealthKitPoints;
    // No ammunition name: the kit fits whatever weapon is in hand when it is used.
    Kit::PickupItem& ammo = AddKit(scene, "Ammo Kit", kArsenalKinds + 1, AmmoBox());
    ammo.type = Kit::PickupItem::TypeOfPickUp::Ammo;
    ammo.ammoAmount = kAmmoKitRounds;
}

// A hero without an inventory is left as it is. Otherwise the first slot's list is replaced by a
// single fist entry, and the flag, icon, clips and hand volumes are filled in to go with it.
void ArmRangeHero(const PlayableHero& hero) {
    auto* inventory = hero.hero.Get<Kit::InventoryManager>();
    if (!inventory) return;
    inventory->slots[0].weaponSlotInInspector = {{.fistAttack = true}};
    inventory->HasFistAttack = true;
    // Drawn on the first call and shared by later ones, since the picture does not depend on the
    // hero or the scene.
    static const std::shared_ptr<Texture> picture = FistPicture();
    inventory->FistIcon = picture;
    // The clips come from rig 0 whatever skin the hero wears, and the same melee clip serves both
    // the full body and the hands.
    const HeroClips& clips = HeroRigOf(0).clips;
    inventory->fistAttackFullBodyAnimations = {clips.melee};
    inventory->fistAttackHandsAnimations = {clips.melee};
    auto& bones = hero.controller.BodyObjects;
    // A missing hand bone skips just that hand; the other still gets its volume.
    if (Object* left = bones.LeftHand.Get())
        inventory->LeftHandCollider = HandVolume(left, "Left Fist").Get<BoxCollider>();
    if (Object* right = bones.RightHand.Get())
        inventory->RightHandCollider = HandVolume(right, "Right Fist").Get<BoxCollider>();
}

}  // namespace Wavebreak
