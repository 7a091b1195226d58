#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/Host.h"

namespace Wavebreak::ShotHost {

/// A host that draws offscreen at `size`, only when asked for a picture.
inline std::unique_ptr<Engine::Host> Open(Engine::IVec2 size) {
    std::string error;
    Engine::Host::Settings settings;
    settings.size = size;
    settings.drawEveryFrame = false;
    settings.vsync = false;
    auto host = Engine::Host::Open(settings, error);
    EXPECT_TRUE(host) << error;
    return host;
}

/// Saves the picture as `file` in the folder named by the environment variable `folderVariable`, else in the
/// test's temporary folder.
inline void Save(const Engine::Pixels& shot, const char* folderVariable, const char* file) {
    const char* folder = std::getenv(folderVariable);
    const std::filesystem::path path = std::filesystem::path(folder ? folder : testing::TempDir()) / file;
    EXPECT_TRUE(shot.SavePng(path)) << path;
}

}  // namespace Wavebreak::ShotHost
