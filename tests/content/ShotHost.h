#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneManager.h"

namespace Wavebreak {

/// A host of `size` that draws only for shots.
inline Engine::Host::Settings ShotSettings(Engine::IVec2 size) {
    Engine::Host::Settings settings;
    settings.size = size;
    settings.drawEveryFrame = false;
    settings.vsync = false;
    return settings;
}

/// A drawn host of `size` that draws only for shots, with the game's scenes registered and the hero stage loaded
/// and stepped once; null, with the reason in `error`, without a display.
inline std::unique_ptr<Engine::Host> OpenShotHost(Engine::IVec2 size, std::string& error) {
    auto host = Engine::Host::Open(ShotSettings(size), error);
    if (!host) return host;
    RegisterScenes();
    Engine::Scenes::Load("HeroStage");
    host->Step(1.0f / 60);
    return host;
}

/// Where a test's picture goes: the folder named by the variable `folderVariable`, else the test's temporary folder.
inline std::filesystem::path ShotFile(const char* folderVariable, const std::string& name) {
    const char* folder = std::getenv(folderVariable);
    return std::filesystem::path(folder ? folder : testing::TempDir()) / name;
}

}  // namespace Wavebreak

/// The same drawn host without a scene of its own, for tests that build theirs.
namespace Wavebreak::ShotHost {

inline std::unique_ptr<Engine::Host> Open(Engine::IVec2 size) {
    std::string error;
    auto host = Engine::Host::Open(ShotSettings(size), error);
    EXPECT_TRUE(host) << error;
    return host;
}

/// Saves the picture as `file` where `ShotFile` puts it.
inline void Save(const Engine::Pixels& shot, const char* folderVariable, const char* file) {
    const std::filesystem::path path = ShotFile(folderVariable, file);
    EXPECT_TRUE(shot.SavePng(path)) << path;
}

}  // namespace Wavebreak::ShotHost
