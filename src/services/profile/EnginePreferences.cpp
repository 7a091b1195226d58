/*
 * Passes each call of the PreferenceStore interface straight on to the engine's preferences,
 * keeping no state of its own. InstallUnlessSet makes this the services' store.
 */
#include "services/profile/EnginePreferences.h"

#include "engine/core/Prefs.h"

namespace Wavebreak {
bool EnginePreferences::HasKey(std::string_view key) const {
    return Engine::Prefs::HasKey(key);
}
void EnginePreferences::DeleteKey(std::string_view key) {
    Engine::Prefs::DeleteKey(key);
}
int EnginePreferences::GetInt(std::string_view key) const {
    return Engine::Prefs::GetInt(key);
}
float EnginePreferences::GetFloat(std::string_view key) const {
    return Engine::Prefs::GetFloat(key);
}
std::string EnginePreferences::GetString(std::string_view key) const {
    return Engine::Prefs::GetString(key);
}
void EnginePreferences::SetInt(std::string_view key, int value) {
    Engine::Prefs::SetInt(key, value);
}
void EnginePreferences::SetFloat(std::string_view key, float value) {
    Engine::Prefs::SetFloat(key, value);
}
void EnginePreferences::SetString(std::string_view key, std::string_view value) {
    Engine::Prefs::SetString(key, value);
}

void EnginePreferences::InstallUnlessSet() {
    // Created on the first call and kept until the process exits, so the installed pointer stays
    // valid.
    static EnginePreferences store;
    // A store that is already installed stays, so one meant to replace this must be installed
    // before this call.
    if (!PreferencesInstalled()) InstallPreferences(&store);
}

}  // namespace Wavebreak
