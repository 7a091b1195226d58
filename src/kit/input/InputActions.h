/*
 * Maps each action to its positions in three separate lists: keyboard controls, gamepad controls
 * and switches. Everything goes through one constant table indexed by the action's enum value, and
 * the lookups below just pick a column of the row. The numbers are positions in the settings
 * lists, so changing one changes which stored binding an action reads.
 */
#pragma once

#include <array>
#include <string_view>

#include "kit/Namespace.h"

/// The fixed slots by which every reader addresses the input settings: a keyboard slot, a gamepad slot and the
/// switch that governs the action, each -1 where the action has none. Keyboard and gamepad slots 0 to 11 carry the
/// same action; after that the lists are numbered apart.
namespace Halvorn::Brask::Scripts::InputActions {

// Each count is one more than the highest number in its table column: 21 for the keyboard, 19 for
// the gamepad and 20 for the switches. A higher number in the table needs a higher count here.
inline constexpr int kKeyboardSlotCount = 22;
inline constexpr int kGamepadSlotCount = 20;
inline constexpr int kSwitchCount = 21;
inline constexpr int kStickRoleCount = 4;
inline constexpr int kNone = -1;

// The order must match the rows of the table, because an action's value is used directly as its
// row index.
enum class Action {
    Sprint,
    Crouch,
    Jump,
    Attack,
    Reload,
    Aim,
    Unused6,
    Inventory,
    PickUp,
    DropWeapon,
    Pause,
    ChangeCameraType,
    MoveForward,
    MoveBackward,
    MoveRight,
    MoveLeft,
    WeaponUp,
    WeaponDown,
    SwitchCharacter,
    ChangeAttackMode,
    Unused20,
    ChangeMovementType,
    UseHealthKit,
    UseAmmoKit,
    CarInteraction,
    // Sizes the table, so it must stay last and is no action itself. An action added without a row
    // still compiles: the table's final row is then filled with zeros, which reads as slot 0 in
    // every column.
    kCount
};

struct Row {
    Action action;
    std::string_view name;
    int keyboard;
    int gamepad;
    // Not always the slot number, and it may be shared: both weapon changes use switch 16, and the
    // movement type has keyboard slot 21 but switch 20.
    int switchIndex;
};

// clang-format off
inline constexpr std::array<Row, static_cast<size_t>(Action::kCount)> kTable{{
    {Action::Sprint,             "sprint",               0,     0,     0},
    {Action::Crouch,             "crouch",               1,     1,     1},
    {Action::Jump,               "jump",                 2,     2,     2},
    {Action::Attack,             "attack",               3,     3,     3},
    {Action::Reload,             "reload",               4,     4,     4},
    {Action::Aim,                "aim",                  5,     5,     5},
    {Action::Unused6,            "none",                 6,     6,     6},
    {Action::Inventory,          "inventory",            7,     7,     7},
    {Action::PickUp,             "pick up",              8,     8,     kNone},
    {Action::DropWeapon,         "drop weapon",          9,     9,     9},
    {Action::Pause,              "pause",                10,    10,    10},
    {Action::ChangeCameraType,   "change camera type",   11,    11,    11},
    {Action::MoveForward,        "move forward",         12,    kNone, kNone},
    {Action::MoveBackward,       "move backward",        13,    kNone, kNone},
    {Action::MoveRight,          "move right",           14,    kNone, kNone},
    {Action::MoveLeft,           "move left",            15,    kNone, kNone},
    {Action::WeaponUp,           "next weapon",          16,    14,    16},
    {Action::WeaponDown,         "previous weapon",      17,    15,    16},
    {Action::SwitchCharacter,    "switch character",     18,    16,    18},
    {Action::ChangeAttackMode,   "change attack mode",   19,    17,    19},
    {Action::Unused20,           "none",                 20,    kNone, kNone},
    {Action::ChangeMovementType, "change movement type", 21,    19,    20},
    {Action::UseHealthKit,       "use health kit",       kNone, 12,    kNone},
    {Action::UseAmmoKit,         "use ammo kit",         kNone, 13,    kNone},
    {Action::CarInteraction,     "car interaction",      kNone, 18,    kNone},
}};
// clang-format on

constexpr const Row& RowOf(Action action) {
    // The action must be a real one; kCount would index past the last row.
    return kTable[static_cast<size_t>(action)];
}
constexpr int KeyboardSlot(Action action) {
    return RowOf(action).keyboard;
}
// The result may be kNone, as for moving forward, so a caller that accepts any action must test
// for it before indexing. Keyboard and gamepad numbers cannot be swapped either: the next weapon
// is 16 on one and 14 on the other.
constexpr int GamepadSlot(Action action) {
    return RowOf(action).gamepad;
}
constexpr int SwitchOf(Action action) {
    return RowOf(action).switchIndex;
}

/// Stick roles.
inline constexpr int kMoveStick = 0;
inline constexpr int kLookStick = 1;
inline constexpr int kInventoryStick = 2;
inline constexpr int kMenuStick = 3;

/// Entries of `invertAxes`.
inline constexpr int kInvertMoveX = 0;
inline constexpr int kInvertMoveY = 1;
inline constexpr int kInvertLookX = 2;
inline constexpr int kInvertLookY = 3;

}  // namespace Halvorn::Brask::Scripts::InputActions
