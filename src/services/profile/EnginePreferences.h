#pragma once

#include "services/profile/PreferenceStore.h"

namespace Wavebreak {

/// The engine's persistent preferences as the services' store.
class EnginePreferences final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    int GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    /// Installs the process's one engine-backed store, unless another store is installed already.
    static void InstallUnlessSet();
};

}  // namespace Wavebreak
