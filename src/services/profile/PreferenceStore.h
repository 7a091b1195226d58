#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Wavebreak {

/// Where the services keep what belongs to the device. The game's store is the engine's preferences, installed by
/// the services' components when they are created; until then, and in tests, values live in memory. A key read as
/// another type than it holds reads as that type's zero, as the engine's store does.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

/// A store that lasts as long as the process.
class MemoryPreferences final : public PreferenceStore {
public:
    bool HasKey(std::string_view key) const override { return values.contains(std::string(key)); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    int GetInt(std::string_view key) const override { return Read<int>(key); }
    float GetFloat(std::string_view key) const override { return Read<float>(key); }
    std::string GetString(std::string_view key) const override { return Read<std::string>(key); }
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = std::string(value);
    }

private:
    template <class T>
    T Read(std::string_view key) const {
        const auto found = values.find(std::string(key));
        if (found == values.end()) return T{};
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    std::map<std::string, std::variant<int, float, std::string>> values;
};

/// The store in use.
PreferenceStore& Preferences();

/// Makes `store` the one in use; null goes back to memory. The caller keeps it alive while it is installed.
void InstallPreferences(PreferenceStore* store);
bool PreferencesInstalled();

}  // namespace Wavebreak
