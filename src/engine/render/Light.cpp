#include "engine/render/Light.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
}  // namespace

Light::~Light() {
    OnDisable();
}

const std::vector<Light*>& Light::All() {
    return Registry();
}

void Light::OnEnable() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Light::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace Engine
