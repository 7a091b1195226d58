#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"

namespace Wavebreak {
class EnemySpawner;
class Player;
}  // namespace Wavebreak

namespace Wavebreak::Bench {

/// The benchmark's load: the generated city with a titan hero who takes the gun dropped beside them and cannot die,
/// under the waves. While armed, the hero is given the aim key held and a slow pan of the mouse, as a player
/// looking for targets would. Frames are 1/60 s.
class CityFight {
public:
    struct Settings {
        bool drawn = false;
        std::uint64_t seed = 1;
        /// The quality level the city is loaded at.
        int quality = 1;
        /// An empty folder for the preferences and the embedded backend.
        std::filesystem::path dataDir;
    };

    /// The game with the city's load requested, or null with one line in `error`.
    static std::unique_ptr<CityFight> Start(const Settings& settings, std::string& error);

    /// Steps until the level is revealed; the CPU seconds that took, or a negative number when it never was.
    double Load();
    /// Hands the hero the gun beside them, makes them unhurtable and starts the aim. False without hero or gun.
    bool Arm();
    /// Stops aiming, so that no enemy dies while a fixed number of them is measured.
    void HoldFire();
    /// The spawner's cap on live enemies.
    void SetCap(int cap);
    int Cap() const;
    int Enemies() const;
    /// Removes every wave enemy without reward, as the boss fight does; whether they were all gone in time.
    bool ClearEnemies();
    /// Steps until `count` enemies live, for at most `limitSeconds` of game time; whether they did.
    bool WaitForEnemies(int count, float limitSeconds);
    /// One frame, with the hero's slow turn while aiming.
    void Step();
    void Wait(float seconds);

    Engine::Host& Host() { return game->GetHost(); }

private:
    CityFight() = default;
    Player* Hero() const;
    EnemySpawner* Spawner() const;
    bool TakeGroundGun(Player& hero);

    Options options;
    std::unique_ptr<Game> game;
    bool aiming = false;
};

}  // namespace Wavebreak::Bench
