// The input settings asset for the controller's tests, registered apart from the animator's headers: W and S move.
#include <memory>

#include "engine/scene/Resources.h"
#include "kit/input/InputActions.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {

void RegisterTestInput() {
    auto settings = std::make_shared<ProjectSettings>();
    auto& keys = settings->keyboardButtonsInProjectSettings;
    keys[size_t(InputActions::KeyboardSlot(InputActions::Action::MoveForward))] = InputHelper::KeyboardCodes::W;
    keys[size_t(InputActions::KeyboardSlot(InputActions::Action::MoveBackward))] = InputHelper::KeyboardCodes::S;
    Resources::Add<ProjectSettings>(ProjectSettings::kResourceName, std::move(settings));
}

}  // namespace Halvorn::Brask::Scripts
