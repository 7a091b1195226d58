#pragma once

#include "app/Options.h"
#include "driver/DriveTarget.h"
#include "engine/host/Host.h"

namespace Wavebreak::Drive {

/// The driver's target over the running game: frames, the interface, injected input, preferences, the state and
/// screenshots. Clicks press with a finger of their own, so a locked desktop mouse does not stop them.
class RuntimeTarget : public DriveTarget {
public:
    RuntimeTarget(Engine::Host& host, const Options& options) : host(host), options(options) {}

    void Step(float seconds) override;
    bool IsActive(const std::string& name) override;
    std::string Click(const std::string& name) override;
    std::string Key(const std::string& key, bool down) override;
    std::string MouseMove(float dx, float dy) override;
    std::string Pad(const std::string& control, float value) override;
    std::string Touch(int id, TouchPhase phase, float x, float y) override;
    std::string Type(const std::string& text) override;
    std::vector<std::string> Texts() override;
    std::vector<std::string> Buttons() override;
    std::optional<PrefValue> GetPref(const std::string& key) override;
    void SetPref(const std::string& key, const PrefValue& value) override;
    nlohmann::ordered_json State() override;
    std::string Shot(const std::filesystem::path& file) override;
    std::string Autoplay(float seconds) override;

private:
    Engine::Host& host;
    const Options& options;
};

}  // namespace Wavebreak::Drive
