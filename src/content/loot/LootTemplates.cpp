// The loot templates: what each item is made of and which trigger it carries.
#include "content/loot/LootTemplates.h"

#include <memory>
#include <string>

#include "content/guns/GunTemplates.h"
#include "content/loot/LootModels.h"
#include "content/loot/ShotEffects.h"
#include "content/theme/Palette.h"
#include "content/theme/Theme.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "services/effects/Billboard.h"
#include "world/guns/Weapon.h"
#include "world/loot/GunInfoHide.h"
#include "world/loot/Medkit.h"

namespace Wavebreak::LootTemplates {

using namespace Engine;

namespace {

constexpr float kPickupRadius = 1.2f;
constexpr float kInfoRadius = 3;
constexpr float kBurstLife = 0.8f;
constexpr int kBurstCount = 24;
constexpr float kGlowRadius = 0.7f, kGlowLife = 1.2f, kGlowRate = 14;
constexpr float kPanelHeight = 1.4f;
/// The board's canvas in interface units, and its parts.
constexpr Vec2 kBoardSize{600, 330};
constexpr float kBoardWidth = 1.2f;
constexpr float kSwatchSize = 60;
constexpr Vec2 kFigureSize{270, 90};
constexpr float kFigureIcon = 64;
constexpr float kPaintShine = 0.35f;
constexpr float kGunBoxDepth = 0.6f;

std::shared_ptr<Material> Paint() {
    auto material = std::make_shared<Material>();
    material->smoothness = kPaintShine;
    return material;
}

void AddModel(Object& root, MeshData mesh) {
    root.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Paint());
}

/// A trigger nothing aims through: the layer that queries skip by default.
void AddTrigger(Object& root, float radius) {
    root.layer = Layers::kIgnoreRaycast;
    auto& trigger = root.Add<SphereCollider>(radius, Vec3{0, radius * 0.5f, 0});
    trigger.SetTrigger(true);
}

ParticleSystem& Burst(Object& root, Color a, Color b, bool rising) {
    auto& burst = root.Add<ParticleSystem>();
    burst.main.looping = false;
    burst.main.duration = 0.2f;
    burst.main.startLifetime = {kBurstLife * 0.5f, kBurstLife};
    burst.main.startSpeed = {1, 2.5f};
    burst.main.startSize = {0.06f, 0.14f};
    burst.main.startColor = {a, b};
    burst.main.gravityModifier = rising ? -0.3f : 0.6f;
    burst.emission.rateOverTime = 0;
    burst.emission.bursts = {{.time = 0, .count = static_cast<float>(kBurstCount)}};
    burst.shape.type = ParticleShape::Type::Sphere;
    burst.shape.radius = 0.3f;
    return burst;
}

/// The ring of light under a gun on the ground, coloured by the gun's quality on its first frame.
void AddGlow(Object& model) {
    Object& glow = model.OwnerScene().CreateObject("BasicZoneBlue", &model);
    for (Object* ring : {&glow, &glow.OwnerScene().CreateObject("Inner", &glow)}) {
        auto& system = ring->Add<ParticleSystem>();
        system.main.looping = true;
        system.main.startLifetime = {kGlowLife, kGlowLife};
        system.main.startSpeed = {0.1f, 0.3f};
        system.main.startSize = {0.1f, 0.2f};
        system.main.startColor = {Palette::kBlue, Palette::kTeal};
        system.main.gravityModifier = -0.1f;
        system.emission.rateOverTime = kGlowRate;
        system.shape.type = ParticleShape::Type::Circle;
        system.shape.radius = ring == &glow ? kGlowRadius : kGlowRadius * 0.5f;
    }
}

/// One figure of the board: its picture and the label the gun writes its value into.
void AddFigure(Widget grid, const char* label, Sprite icon) {
    Widget cell = grid.Group(std::string(label) + "Cell").Sized(kFigureSize);
    cell.Picture("Icon", std::move(icon), kFigureIcon, Palette::kGold).Around(Anchor::kLeft, {kFigureIcon / 2, 0});
    cell.Text(label, "", FontSize::kHeading)
        .At(Anchor::kRight, {}, {kFigureSize.x - kFigureIcon - 10, kFigureSize.y})
        .Align(Anchor::kLeft);
}

/// The board above the gun, shown while the hero is near and always turned to the camera: the gun's name beside a
/// swatch of its quality colour, and its fire rate, reload time, damage and magazine.
void AddInfoPanel(Object& kitWeapon) {
    Scene& scene = kitWeapon.OwnerScene();
    Object& zone = scene.CreateObject("InfoPanelCol", &kitWeapon);
    Object& panel = scene.CreateObject("Panel", &zone);
    panel.transform.SetLocalPosition({0, kPanelHeight, 0});
    panel.Add<Billboard>();
    Object& canvas = scene.CreateObject("Canvas", &panel);
    // The billboard points its forward at the camera, so the board is turned round to be read.
    canvas.transform.SetLocalRotation(Euler(0, 180, 0));
    Widget board = Widget::InWorld(canvas, kBoardSize, kBoardWidth).Plate("Board", Palette::kPanel).Stretch();
    board.Picture("IP_Color", Surfaces::Disc(), kSwatchSize).Around(Anchor::kTopLeft, {60, -60});
    board.Text("IP_Name", "", FontSize::kHeading).At(Anchor::kTop, {40, -20}, {kBoardSize.x - 160, 80});
    Widget grid = board.Grid("Figures", 2, {10, 10}).At(Anchor::kBottom, {0, 20}, {kBoardSize.x - 40, 200});
    AddFigure(grid, "IP_Firerate", Icons::Bolt());
    AddFigure(grid, "IP_Reload", Icons::Reload());
    AddFigure(grid, "IP_Damage", Icons::Crosshair());
    AddFigure(grid, "IP_Magazine", Icons::Bullet());
    panel.SetActive(false);
    zone.Add<GunInfoHide>();
    AddTrigger(zone, kInfoRadius);
}

}  // namespace

Template MedkitTemplate() {
    return {"Medkit", [](Object& root) {
                AddModel(root, LootModels::Medkit());
                AddTrigger(root, kPickupRadius);
                root.Add<Medkit>();
            }};
}

Template CaseTemplate(CasePickup::eCaseType type) {
    const auto look = static_cast<LootModels::CaseLook>(type);
    return {"Case " + std::to_string(static_cast<int>(type)), [type, look](Object& root) {
                AddModel(root, LootModels::Case(look));
                AddTrigger(root, kPickupRadius);
                root.Add<CasePickup>()._type = type;
            }};
}

Template HealEffect() {
    return {"Heal Effect", [](Object& root) { Burst(root, Palette::kGreen, Palette::kWhite, true); }};
}

Template CaseEffect() {
    return {"Case Effect", [](Object& root) { Burst(root, Palette::kGold, Palette::kOrange, false); }};
}

Template LootGunTemplate(GunKind kind) {
    return {GunTemplateName(kind), [kind](Object& root) {
                Object& model = BuildGunWeapon(root, kind);
                // Ground guns are on the skipped layer, so they stop neither shots nor sight lines.
                model.layer = Layers::kIgnoreRaycast;
                model.Add<Weapon>().type = static_cast<WeaponType>(kind);
                model.Add<Rigidbody>().isKinematic = true;
                model.Add<BoxCollider>(Vec3{0.2f, 0.25f, kGunBoxDepth});
                model.Add<SphereCollider>(kPickupRadius).SetTrigger(true);
                AddGlow(model);
                AddShotEffects(model);
                AddInfoPanel(root);
            }};
}

std::vector<Template> LootList() {
    constexpr size_t kOthers = 4;  // the medkit and the three cases
    std::vector<Template> list;
    list.reserve(kGunKinds + kOthers);
    for (int kind = 0; kind < kGunKinds; ++kind) list.push_back(LootGunTemplate(static_cast<GunKind>(kind)));
    list.push_back(MedkitTemplate());
    for (const auto type :
         {CasePickup::eCaseType::Standart, CasePickup::eCaseType::Weapon, CasePickup::eCaseType::Premium})
        list.push_back(CaseTemplate(type));
    return list;
}

}  // namespace Wavebreak::LootTemplates
