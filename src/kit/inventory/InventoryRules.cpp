// The slot and wheel rules: which entry is usable, the search inside a slot, the wheel's stick directions.
#include <cmath>

#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::CharacterHelper {

bool CheckWeapon(const Weapon& entry) {
    if (entry.fistAttack) return true;
    if (!entry.weapon) return false;
    const auto* weapon = entry.weapon->Get<WeaponController>();
    if (!weapon || weapon->currentAttack < 0 || size_t(weapon->currentAttack) >= weapon->Attacks.size()) return false;
    const auto& attack = weapon->A();
    return attack.AttackType != WeaponsHelper::TypeOfAttack::Grenade || attack.curAmmo > 0;
}

int FindWeapon(const std::array<InventorySlot, 8>& slots, int slot, int index, bool plus) {
    if (slot < 0 || slot >= int(slots.size())) return -1;
    const auto& entries = slots[size_t(slot)].weaponSlotInGame;
    const int count = int(entries.size());
    for (int i = index; plus ? i < count : i >= 0; i += plus ? 1 : -1) {
        if (i < 0 || i >= count) return -1;
        if (CheckWeapon(entries[size_t(i)])) return i;
    }
    return -1;
}

}  // namespace Halvorn::Brask::Scripts::CharacterHelper

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

constexpr float kDiagonal = 0.707f;
/// How far each axis of the direction may lie from a slot's.
constexpr float kWheelTolerance = 0.4f;
constexpr float kStillStick = 1e-5f;

struct WheelDirection {
    int slot;
    Vec2 direction;
};

/// Tested in this order, so a direction between two slots goes to the first.
constexpr std::array<WheelDirection, 8> kWheel{{{1, {0, 1}},
                                                {2, {kDiagonal, kDiagonal}},
                                                {3, {1, 0}},
                                                {4, {kDiagonal, -kDiagonal}},
                                                {5, {0, -1}},
                                                {6, {-kDiagonal, -kDiagonal}},
                                                {7, {-1, 0}},
                                                {0, {-kDiagonal, kDiagonal}}}};

}  // namespace

int WheelSlot(Vec2 stick) {
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    const Vec2 direction = length > kStillStick ? stick / length : Vec2{0, 0};
    for (const WheelDirection& entry : kWheel)
        if (std::abs(direction.x - entry.direction.x) < kWheelTolerance &&
            std::abs(direction.y - entry.direction.y) < kWheelTolerance)
            return entry.slot;
    return -1;
}

}  // namespace Halvorn::Brask::Scripts::UIHelper
