/*
 * Runs the real game as a benchmark load, advanced by hand in frames of 1/60 s. Start opens the
 * storage, writes the profile and starts the game; Load then steps until the level stands, and Arm
 * gives the hero a gun and begins the aim. After that the caller sets the cap, fills or clears the
 * waves and steps. All limits count game time, not wall time, so a slow machine gets the same
 * number of frames.
 */
#include "bench/CityFight.h"

#include "app/Startup.h"
#include "bench/Clocks.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "world/enemies/EnemySpawner.h"
#include "world/flow/StarterSteps.h"
#include "world/guns/Weapon.h"
#include "world/loot/Medkit.h"
#include "world/player/Player.h"

namespace Wavebreak::Bench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kCity = "Game";
/// The first titan skin.
constexpr int kTitanSkin = static_cast<int>(Skin::SpeakerTitan);
/// The hero turns this many pixels of mouse motion a frame while aiming, a full circle in some seconds.
constexpr float kPanPixels = 4;
constexpr float kLoadLimitSeconds = 30;
constexpr float kPickUpLimitSeconds = 2;
constexpr float kClearLimitSeconds = 10;

}  // namespace

std::unique_ptr<CityFight> CityFight::Start(const Settings& settings, std::string& error) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<CityFight> fight(new CityFight());
    fight->options.dataDir = settings.dataDir;
    fight->options.scene = kCity;
    fight->options.seed = settings.seed;
    fight->options.noRender = !settings.drawn;
    // The storage must be open before the preferences below are written.
    if (error = OpenStorage(fight->options); !error.empty()) return nullptr;
    // A titan on a new player's profile, who owns the first gun.
    Engine::Prefs::SetInt(PlayerUpdate::SELECTED_SKIN, kTitanSkin);
    // Written before the game starts, so that the city is loaded with this quality and skin.
    Engine::Prefs::SetInt(PlayerUpdate::SELECTED_QUALITY, settings.quality);
    fight->game = Game::Start(fight->options,
                              {.seed = settings.seed,
                               .drawn = settings.drawn,
                               .drawEveryFrame = false,
                               .size = {fight->options.size.width, fight->options.size.height},
                               .vsync = false},
                              error);
    if (!fight->game) return nullptr;
    PlayerUpdate::UseNewPlayerProfileUnlessLoaded();
    return fight;
}

double CityFight::Load() {
    // CPU time of the whole process, so work on other threads counts and idle waiting does not.
    const double start = ProcessCpuSeconds();
    float waited = 0;
    // The loot comes last, one pause before the level is revealed.
    while (!Engine::Scenes::FindAnyOf<Medkit>() || !Hero()) {
        if (waited > kLoadLimitSeconds) return -1;
        Host().Step(kFrame);
        waited += kFrame;
    }
    Wait(StarterSteps::kStepPause);
    return ProcessCpuSeconds() - start;
}

Player* CityFight::Hero() const {
    return Engine::Scenes::FindAnyOf<Player>();
}

EnemySpawner* CityFight::Spawner() const {
    return Engine::Scenes::FindAnyOf<EnemySpawner>();
}

bool CityFight::TakeGroundGun(Player& hero) {
    for (Weapon* gun : Engine::Scenes::FindAllOf<Weapon>()) {
        // Only the first gun that is not in hand is tried. A hero who already holds one skips the
        // wait below and the answer is true at once.
        if (gun == hero.WeaponInHands.Get()) continue;
        // Put where the hero stands, the gun's pick-up trigger hands it over as a walk onto it would.
        gun->Owner().transform.SetPosition(hero.GetTransform().Position());
        for (float waited = 0; !hero.WeaponInHands && waited < kPickUpLimitSeconds; waited += kFrame)
            Host().Step(kFrame);
        return static_cast<bool>(hero.WeaponInHands);
    }
    return false;
}

bool CityFight::Arm() {
    Player* hero = Hero();
    if (!hero || !TakeGroundGun(*hero)) return false;
    hero->godMod = true;
    Engine::Input::InjectKey("MouseRight", true);
    aiming = true;
    return true;
}

void CityFight::HoldFire() {
    // An injected key stays down until it is released, and the flag makes sure that only a press
    // by Arm is undone. The hero keeps the gun and godMod.
    if (aiming) Engine::Input::InjectKey("MouseRight", false);
    aiming = false;
}

void CityFight::SetCap(int cap) {
    // Without a spawner this does nothing, and Cap and Enemies then answer 0.
    if (EnemySpawner* spawner = Spawner()) spawner->_maxEnemyCount = cap;
}

int CityFight::Cap() const {
    const EnemySpawner* spawner = Spawner();
    return spawner ? spawner->_maxEnemyCount : 0;
}

int CityFight::Enemies() const {
    const EnemySpawner* spawner = Spawner();
    return spawner ? spawner->CurrentEnemyCount() : 0;
}

bool CityFight::ClearEnemies() {
    if (EnemySpawner* spawner = Spawner()) spawner->DestroyAllEnemies();
    // The count is read again after each frame, for about 600 frames at most. If it is already 0,
    // no frame is run.
    for (float waited = 0; Enemies() > 0; waited += kFrame) {
        if (waited > kClearLimitSeconds) return false;
        Step();
    }
    return true;
}

bool CityFight::WaitForEnemies(int count, float limitSeconds) {
    for (float waited = 0; Enemies() < count; waited += kFrame) {
        if (waited > limitSeconds) return false;
        Step();
    }
    return true;
}

void CityFight::Step() {
    // The motion has to be injected before the step that reads it. At 4 pixels a frame the mouse
    // moves 240 pixels per game second.
    if (aiming) Engine::Input::InjectMouseMove(kPanPixels, 0);
    Host().Step(kFrame);
}

void CityFight::Wait(float seconds) {
    // Rounds up to whole frames, and goes through Step so that an aiming hero keeps turning.
    for (float waited = 0; waited < seconds; waited += kFrame) Step();
}

}  // namespace Wavebreak::Bench
