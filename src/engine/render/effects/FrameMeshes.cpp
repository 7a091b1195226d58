#include "engine/render/effects/FrameMeshes.h"

#include "engine/core/Time.h"

namespace Engine {

Mesh& FrameMeshes::Next() {
    uint64_t now = Time::FrameCount();
    if (now != frame) {
        frame = now;
        used = 0;
    }
    if (used == meshes.size()) meshes.push_back(std::make_unique<Mesh>());
    ++builds;
    return *meshes[used++];
}

}  // namespace Engine
