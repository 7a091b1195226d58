// The weapon between the ground and the hero's hands, its pick-up trigger and the perk mode.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "world/guns/Weapon.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

constexpr const char* kInfoPanelTrigger = "InfoPanelCol";

/// The model's solid box; the pick-up trigger may be a box too.
BoxCollider* SolidBox(const Object& model) {
    // Triggers are passed over so that `Take` switches off the solid body and leaves the pick-up
    // trigger as it is. The first solid box wins; null when there is none.
    for (BoxCollider* box : model.GetAll<BoxCollider>())
        if (!box->IsTrigger()) return box;
    return nullptr;
}

}  // namespace

// Stores the holder first: shots, reloads and ammunition display all go through `player`. The hero
// then receives the weapon's present figures, including the rounds left in the magazine.
void Weapon::Take(Player& holder) {
    player = &holder;
    if (BoxCollider* box = SolidBox(Owner())) box->SetEnabled(false);
    if (auto* body = Get<Rigidbody>()) body->isKinematic = true;
    if (m_glowParticle) m_glowParticle->SetActive(false);
    state = State::InHands;
    holder.UpdateWeaponInfo(type, fireRate, reloadTime, static_cast<float>(damage), currentAmmo, magazineSize);
    if (Object* panel = Part(kInfoPanelTrigger)) panel->SetActive(false);
}

void Weapon::Drop(Vec3 newWeaponPos) {
    Object& kit = KitWeaponObject();
    // A model that started without a parent is its own kit object, and it cannot be made its own
    // child, so the move is skipped.
    if (&kit != &Owner()) {
        // The kit object is placed first and the model then hung on it with zero offset and no
        // turn, which puts the model exactly at `newWeaponPos`.
        kit.transform.SetPositionAndRotation(newWeaponPos, kIdentity);
        Owner().SetParent(&kit, false);
        GetTransform().SetLocalPosition(Vec3{0});
        GetTransform().SetLocalRotation(kIdentity);
    }
    if (auto* body = Get<Rigidbody>()) body->isKinematic = true;
    // Without a holder `Reserve` reports 0 and `Shoot` finds no target, so a weapon on the ground
    // neither fires nor reloads.
    player = nullptr;
    if (m_glowParticle) m_glowParticle->SetActive(true);
    state = State::OnGround;
    if (Object* panel = Part(kInfoPanelTrigger)) panel->SetActive(true);
}

void Weapon::OnTriggerEnter(Collider& other) {
    // A held weapon still carries its trigger; this test keeps it from offering itself to the hero
    // again.
    if (state != State::OnGround) return;
    Player* hero = other.Owner().Get<Player>();
    if (!hero) return;
    hero->ShowWeaponPick(*this, type, magazineSize);
    firstPick = false;
}

void Weapon::OnTriggerExit(Collider& other) {
    if (state != State::OnGround) return;
    if (Player* hero = other.Owner().Get<Player>()) hero->HideWeaponPick();
}

// Changes `fireRate` in place, so on and off calls must come in pairs: 0.4 becomes 0.2 and returns
// to 0.4, while a second "on" would make it 0.1.
void Weapon::CamerawomanPerk(bool value) {
    if (value) {
        fireRate /= 2;
        infinityAmmo = true;
        // `Shoot` wants at least one round; with `infinityAmmo` set that single round is never
        // spent.
        if (currentAmmo <= 0) currentAmmo = 1;
        if (player)
            player->UpdateWeaponInfo(type, fireRate, reloadTime, static_cast<float>(damage), Player::kEndlessMarker,
                                     Player::kEndlessMarker);
        return;
    }
    fireRate *= 2;
    infinityAmmo = false;
    if (player)
        player->UpdateWeaponInfo(type, fireRate, reloadTime, static_cast<float>(damage), currentAmmo, magazineSize);
}

}  // namespace Wavebreak
