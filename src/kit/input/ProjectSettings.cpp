/*
 * Loads the shared settings and answers which actions are switched on.
 */
#include "kit/input/ProjectSettings.h"

#include "engine/scene/Resources.h"
#include "kit/Helper.h"

namespace Halvorn::Brask::Scripts {

ProjectSettings* ProjectSettings::Load() {
    return Resources::Load<ProjectSettings>(kResourceName);
}

bool ProjectSettings::IsActive(InputActions::Action action) const {
    const int index = InputActions::SwitchOf(action);
    // `kNone` is tested first so that it never serves as an index.
    return index == InputActions::kNone || ButtonsActivityStatuses[index];
}

std::array<bool, InputActions::kSwitchCount> ProjectSettings::AllOn() {
    // Must hold at least `kSwitchCount` entries: the loop copies without a size check.
    const std::vector<bool> status = Helper::ButtonsStatus(InputActions::kSwitchCount);
    std::array<bool, InputActions::kSwitchCount> switches{};
    for (size_t i = 0; i < switches.size(); ++i) switches[i] = status[i];
    return switches;
}

}  // namespace Halvorn::Brask::Scripts
