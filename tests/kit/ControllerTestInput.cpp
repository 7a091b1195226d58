// The input settings asset for the controller's tests, registered apart from the animator's headers.
#include <memory>

#include "engine/scene/Resources.h"
#include "kit/input/ProjectSettings.h"

namespace Halvorn::Brask::Scripts {

void RegisterTestInput() {
    Resources::Add<ProjectSettings>(ProjectSettings::kResourceName, std::make_shared<ProjectSettings>());
}

}  // namespace Halvorn::Brask::Scripts
