/*
 * Merges rigid meshes that share a material, layer, shadow settings and ground cell into single
 * meshes, to save draw calls. Merge collects sources below a root, Group sorts their parts into
 * batches, and each batch becomes a new child object with its own renderer. The original renderers
 * stay but are flagged so that they stop drawing.
 */
#include "engine/render/StaticBatcher.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Engine::StaticBatcher {

namespace {

constexpr uint32_t kNoVertex = 0xFFFFFFFFu;

/// The vertices that one index range uses, renumbered from zero.
MeshData Extract(const MeshData& mesh, SubMesh part) {
    MeshData out;
    if (part.firstIndex == 0 && part.indexCount == mesh.indices.size()) {
        out = mesh;
        // The copy is now a single part; a list left here would be carried into the batch by
        // Append.
        out.subMeshes.clear();
        return out;
    }
    std::vector<uint32_t> remap(mesh.positions.size(), kNoVertex);
    // The sum is made in size_t so that it cannot wrap at 32 bits, then cut to the indices that
    // exist.
    const size_t end = std::min<size_t>(mesh.indices.size(), size_t{part.firstIndex} + part.indexCount);
    for (size_t i = part.firstIndex; i < end; ++i) {
        const uint32_t source = mesh.indices[i];
        // Vertices are copied on first use only: source indices 7, 9, 7 become 0, 1, 0 with two
        // vertices stored.
        if (remap[source] == kNoVertex) {
            remap[source] = static_cast<uint32_t>(out.positions.size());
            out.positions.push_back(mesh.positions[source]);
            if (!mesh.normals.empty()) out.normals.push_back(mesh.normals[source]);
            if (!mesh.uvs.empty()) out.uvs.push_back(mesh.uvs[source]);
            if (!mesh.colors.empty()) out.colors.push_back(mesh.colors[source]);
        }
        out.indices.push_back(remap[source]);
    }
    return out;
}

// Uses the bounds of the whole mesh, so all its parts share a cell. Rounding down matters below
// zero: with 50 metre cells, x = -10 gives -1, where a plain cast would give 0 and make that cell
// twice as wide.
IVec2 CellOf(const Source& source, float cellSize) {
    const Vec3 centre = source.mesh->ComputeBounds().Transformed(source.transform).center;
    return {static_cast<int>(std::floor(centre.x / cellSize)), static_cast<int>(std::floor(centre.z / cellSize))};
}

}  // namespace

std::vector<Batch> Group(const std::vector<Source>& sources, float cellSize) {
    cellSize = std::max(cellSize, 1.0f);
    using Key = std::tuple<const Material*, int, bool, bool, int, int>;
    // Stores positions in `batches` rather than pointers, which would dangle when the vector
    // grows.
    std::map<Key, size_t> slots;
    std::vector<Batch> batches;
    for (const Source& source : sources) {
        if (!source.mesh || !source.material || source.part.indexCount == 0) continue;
        const IVec2 cell = CellOf(source, cellSize);
        const Key key{source.material.get(), source.layer, source.castShadows, source.receiveShadows, cell.x, cell.y};
        auto [slot, fresh] = slots.try_emplace(key, batches.size());
        if (fresh)
            batches.push_back({source.material, source.layer, source.castShadows, source.receiveShadows, cell, {}});
        MeshData& merged = batches[slot->second].mesh;
        merged.Append(Extract(*source.mesh, source.part), source.transform);
    }
    return batches;
}

int Merge(Object& root, float cellSize) {
    // Vertices are baked into the root's space because the batch objects hang below the root, so
    // moving the root still moves them.
    const Mat4 toRoot = root.transform.WorldToLocal();
    std::vector<Source> sources;
    std::vector<MeshRenderer*> merged;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        // Skinned meshes are left out, as their bones move the vertices after any merge.
        if (!renderer->IsLive() || renderer->batched || !renderer->mesh || !renderer->bones.empty()) continue;
        if (renderer->materials.empty()) continue;
        const MeshData& data = renderer->mesh->Data();
        const std::vector<SubMesh> parts = data.Parts();
        const Mat4 transform = toRoot * renderer->GetTransform().LocalToWorld();
        // Picks materials as MeshRenderer does when drawing, with the last one serving the extra
        // parts, so merging keeps the look.
        for (size_t i = 0; i < parts.size(); ++i)
            sources.push_back({&data, parts[i], transform,
                               renderer->materials[std::min(i, renderer->materials.size() - 1)],
                               renderer->Owner().layer, renderer->castShadows, renderer->receiveShadows});
        merged.push_back(renderer);
    }
    std::vector<Batch> batches = Group(sources, cellSize);
    for (Batch& batch : batches) {
        Object& holder = root.OwnerScene().CreateObject("Static Batch", &root);
        holder.layer = batch.layer;
        auto& renderer = holder.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(batch.mesh)), batch.material);
        renderer.castShadows = batch.castShadows;
        renderer.receiveShadows = batch.receiveShadows;
    }
    for (MeshRenderer* renderer : merged) renderer->batched = true;
    return static_cast<int>(batches.size());
}

}  // namespace Engine::StaticBatcher
