#include "engine/render/Light.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}

/// Takes the light off the list, when it is switched off or destroyed.
void Forget(const Light* light) {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), light), all.end());
}
}  // namespace

Light::~Light() {
    Forget(this);
}

const std::vector<Light*>& Light::All() {
    return Registry();
}

void Light::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Light::OnDisable() {
    Forget(this);
}

}  // namespace Engine
