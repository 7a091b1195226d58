/*
 * Hands out the installed store or, with none, one in memory that is built on first use and keeps
 * its values while another is installed.
 */
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {
namespace {

PreferenceStore* installed = nullptr;

PreferenceStore& InMemory() {
    static MemoryPreferences store;
    return store;
}

}  // namespace

PreferenceStore& Preferences() {
    return installed ? *installed : InMemory();
}

void InstallPreferences(PreferenceStore* store) {
    installed = store;
}

bool PreferencesInstalled() {
    return installed != nullptr;
}

}  // namespace Wavebreak
