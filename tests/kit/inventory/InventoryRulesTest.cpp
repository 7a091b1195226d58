/*
 * Checks two pure lookups with tables of cases: turning a stick direction into a slot of the
 * weapon wheel, and searching one inventory slot for a usable entry. Neither needs a scene or a
 * running game.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "kit/inventory/InventoryManager.h"

namespace Halvorn::Brask::Scripts {
namespace {

TEST(WheelDirections, TheStickPointsAtTheFirstSlotWithinItsToleranceWhateverItsLength) {
    // Only direction counts: (0.2, 0.1) is about 0.22 long and still gives slot 2. A centred stick
    // has no direction and gives -1.
    const std::vector<std::tuple<Vec2, int>> cases{
        {{0, 1}, 1},       {{0.35f, 0.94f}, 1}, {{0.6f, 0.8f}, 2}, {{1, 0}, 3},        {{0.7f, -0.7f}, 4},
        {{0, -1}, 5},      {{-0.7f, -0.7f}, 6}, {{-1, 0}, 7},      {{-0.7f, 0.7f}, 0}, {{0, 0}, -1},
        {{0.2f, 0.1f}, 2}, {{0.02f, 0.1f}, 1},  {{0.5f, 0.1f}, 3},
    };
    for (const auto& [stick, slot] : cases) EXPECT_EQ(UIHelper::WheelSlot(stick), slot) << stick.x << ", " << stick.y;
}

TEST(SlotSearch, FindsTheFirstUsableEntryInTheSearchedDirectionAndNothingOutsideTheSlot) {
    std::array<CharacterHelper::InventorySlot, 8> slots{};
    // Bare hands, an entry naming nothing (never usable), bare hands.
    slots[2].weaponSlotInGame = {{.fistAttack = true}, {}, {.fistAttack = true}};
    // Each row holds slot, start index, upward search and expected index. The start itself is
    // tried first, so 2 gives 2. From the unusable entry 1 the search goes up to 2 or down to 0. A
    // start outside the list gives -1 in either direction, as do an empty slot and slots 8 and -1.
    const std::vector<std::tuple<int, int, bool, int>> cases{
        {2, 0, true, 0},  {2, 1, true, 2},   {2, 1, false, 0},   {2, 2, false, 2},
        {2, 3, true, -1}, {2, 3, false, -1}, {2, -1, true, -1},  {2, -1, false, -1},
        {0, 0, true, -1}, {8, 0, true, -1},  {-1, 0, false, -1},
    };
    for (const auto& [slot, index, plus, found] : cases)
        EXPECT_EQ(CharacterHelper::FindWeapon(slots, slot, index, plus), found)
            << "slot " << slot << " from " << index << (plus ? " up" : " down");
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts
