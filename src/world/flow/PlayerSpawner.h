#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Namespace.h"
#include "world/player/WeaponUiData.h"

namespace Engine {
class Button;
class Slider;
}  // namespace Engine

namespace Wavebreak {

class Player;

/// Creates the level's hero of the selected skin on a start point under its own object, hands it the HUD's health
/// bar, gun button and weapon panel, makes it the waves' target, and creates the finish on a point chosen from the
/// hero's point and the player's level. The map starter calls it once, at its set-up step; it is passive otherwise.
///
/// Point layout under its object: on the city map child 0 holds the corner points for ordinary heroes and child 1
/// the titan's start (point 0) and its two finishes (points 1, 2); on a desert map child 0 is the hero's point and
/// child 1 the finish's.
class PlayerSpawner : public Copyable<PlayerSpawner> {
public:
    using WeaponUiData = Wavebreak::WeaponUiData;

    /// The hero template of each skin, indexed by skin.
    std::vector<Template> _playerTemplate;
    Template _finishTemplate;
    Ref<Slider> _playerHealthSlider;
    Ref<Button> _gunButton;
    WeaponUiData _weaponUiData;
    Ref<Button> perkButton1;
    Ref<Button> perkButton2;
    Ref<Button> perkButton3;
    /// The point group in use on the city map, chosen by `Spawn`.
    Ref<Object> spawnPointsParent;

    Button* PerkButton1() const;
    Button* PerkButton2() const;
    Button* PerkButton3() const;
    /// The created hero; null until a spawn has run.
    Wavebreak::Player* Player() const;

    /// Hero and finish on the city map.
    void Spawn();
    /// Hero and finish on a desert map: the hero at child 0 without rotation, the finish at child 1 with its turn.
    void DesertSpawn();
    void DesertTitanSpawn() { DesertSpawn(); }
    /// A desert's look through the hero's camera: its screen effect's contrast and brightness, and how far it sees.
    struct CameraPreset {
        float contrast;
        float brightness;
        float farClip;
    };
    /// The two deserts' looks through the hero's camera; their scenes choose their colours to be seen through them.
    static constexpr CameraPreset kDesertLook{.contrast = 0.83f, .brightness = 1.4f, .farClip = 200};
    static constexpr CameraPreset kDesertTitanLook{.contrast = 0.73f, .brightness = 1.3f, .farClip = 1000};

    /// Camera presets of the two desert maps; they act on the hero's camera rig and so run after a spawn.
    void CameraDesertSettings();
    void CameraDesertTitanSettings();

    /// Creates `source` at the position (not the rotation) of the child of `spawnPointsParent` drawn from
    /// [min, max), or min when they are equal. Null with -1 when the group lacks that child.
    std::pair<Object*, int> SpawnOnRandomPoint(const Template& source, int min, int max);

    /// The ordinary hero's finish corner: its own corner exclusive-or 1 up to level 5, 2 up to level 9, else 3.
    /// -1 for a hero point beyond the four corners, which gets no finish.
    static int FinishCorner(int heroPoint, int gameLevel);

private:
    /// Hands the new hero its HUD and makes it the target of the waves.
    void TakeHero(Object& hero);
    void ApplyCameraPreset(const CameraPreset& preset);
    const Template* HeroTemplate() const;
    Object* Child(int index) const;

    Ref<Wavebreak::Player> player;
};

}  // namespace Wavebreak
