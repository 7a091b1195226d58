/*
 * Keeps one list of existing renderables, which constructors join and the destructor leaves.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Renderable*>& Registry() {
    static std::vector<Renderable*> all;
    return all;
}
}  // namespace

Renderable::Renderable() {
    Registry().push_back(this);
}

// A copy is a separate object, so it must register itself to be found.
Renderable::Renderable(const Renderable& other) : Component(other) {
    Registry().push_back(this);
}

Renderable::~Renderable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Renderable*>& Renderable::All() {
    return Registry();
}

}  // namespace Engine
