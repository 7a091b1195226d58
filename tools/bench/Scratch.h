#pragma once

#include <filesystem>
#include <string>

namespace Wavebreak::Bench {

/// A fresh folder under the system's temporary one, removed with everything in it when this goes.
class Scratch {
public:
    explicit Scratch(const std::string& label);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Wavebreak::Bench
