/*
 * Turns an enemy kind into a ready model and offers each kind as a spawnable template. The rig and
 * mesh of a kind are built on first request and kept in static maps, so later enemies of that kind
 * share them and get only their own bones, renderer and animator. DressEnemyModel fetches both and
 * hands them to DressModel, which does the assembly.
 */
#include "content/enemies/EnemyRig.h"

#include <map>

#include "content/enemies/EnemyGraph.h"
#include "content/enemies/EnemyLooks.h"
#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kModelSmoothness = 0.3f;

}  // namespace

// The order of the build matters: the clips are made from the skeleton and the graph from the
// clips. The returned reference stays valid when other kinds are added, because std::map does not
// move its elements.
const EnemyRig& EnemyRigOf(eEnemyType type) {
    static std::map<eEnemyType, EnemyRig> rigs;
    auto found = rigs.find(type);
    if (found != rigs.end()) return found->second;
    EnemyRig rig;
    rig.skeleton = HumanoidSkeleton(EnemyLookOf(type).body);
    rig.clips = BuildEnemyClips(*rig.skeleton);
    rig.graph = EnemyAnimatorGraph(rig.clips);
    return rigs.emplace(type, std::move(rig)).first->second;
}

Animator& DressEnemyModel(Object& root, eEnemyType type) {
    const EnemyRig& rig = EnemyRigOf(type);
    static std::map<eEnemyType, std::shared_ptr<Mesh>> meshes;
    // A kind's first lookup inserts an empty pointer; holding the slot by reference lets the next
    // line fill the map itself.
    std::shared_ptr<Mesh>& mesh = meshes[type];
    if (!mesh) mesh = std::make_shared<Mesh>(BuildEnemyMesh(EnemyLookOf(type), *rig.skeleton));
    return DressModel(root, rig, mesh);
}

Animator& DressModel(Object& root, const EnemyRig& rig, const std::shared_ptr<Mesh>& mesh) {
    rig.skeleton->BuildObjects(root);
    // One material serves every model dressed here, whatever its kind, so changing it at run time
    // would alter them all.
    static const std::shared_ptr<Material> material = [] {
        auto shared = std::make_shared<Material>();
        shared->smoothness = kModelSmoothness;
        return shared;
    }();
    MeshRenderer& renderer = root.Add<MeshRenderer>(mesh, material);
    Animator& animator = root.Add<Animator>(rig.graph, rig.skeleton);
    // The body walks by its own steering; the clips' travel only paces the feet.
    animator.applyRootMotion = false;
    animator.AddSkin<&MeshRenderer::bones>(renderer);
    return animator;
}

Object& SpawnEnemyModel(Scene& scene, eEnemyType type, Vec3 position) {
    Object& model = scene.CreateObject(std::string(EnemyLookOf(type).name));
    model.transform.SetPosition(position);
    DressEnemyModel(model, type);
    return model;
}

std::string EnemyTemplateName(eEnemyType type) {
    return "Enemy " + std::string(EnemyLookOf(type).name);
}

std::vector<Template> RegisterEnemyTemplates() {
    std::vector<Template> templates;
    for (const EnemyLook& look : EnemyLooks()) {
        const eEnemyType type = look.type;
        // The lambda captures type by value because it can run long after this loop has ended.
        Template made{EnemyTemplateName(type), [type](Object& root) { BuildEnemy(root, type); }};
        // Registration has to come before the move below, which empties made.
        Resources::AddTemplate(made);
        templates.push_back(std::move(made));
    }
    return templates;
}

}  // namespace Wavebreak
