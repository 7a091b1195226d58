/*
 * Creates objects in a scene and searches its trees. Searches take the roots in order and go depth
 * first, a parent before its children, so the first match is the one nearest the front of that
 * order. Building from a template keeps the root inactive until it is complete, then activates it
 * in one step.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/ObjectAccess.h"

namespace Engine {

namespace {
bool Visible(const Object& object, bool includeInactive) {
    return includeInactive || object.ActiveInHierarchy();
}

/// The end of `rest` below an object named `first`, or `object` itself for an empty rest.
const Object* PathEnd(const Object& object, std::string_view first, std::string_view rest, bool includeInactive) {
    if (object.name != first) return nullptr;
    const Object* end = rest.empty() ? &object : object.Find(rest);
    return end && Visible(*end, includeInactive) ? end : nullptr;
}

/// Depth first: the first object named `first` that holds the rest of the path.
const Object* FindPath(const Object& object, std::string_view first, std::string_view rest, bool includeInactive) {
    // Below an inactive object everything is inactive.
    if (!Visible(object, includeInactive)) return nullptr;
    // If this object has the right name but lacks the rest of the path, the search goes on below
    // it, where another object of the same name may have it.
    if (const Object* end = PathEnd(object, first, rest, includeInactive)) return end;
    for (const auto& child : object.Children())
        if (const Object* found = FindPath(*child, first, rest, includeInactive)) return found;
    return nullptr;
}

// An inactive object hides its whole subtree. With `firstOnly`, one find makes the remaining calls
// return at once.
void CollectTagged(const Object& object, std::string_view tag, std::vector<Object*>& found, bool firstOnly) {
    if (!object.ActiveInHierarchy() || (firstOnly && !found.empty())) return;
    if (object.CompareTag(tag)) found.push_back(const_cast<Object*>(&object));
    for (const auto& child : object.Children()) CollectTagged(*child, tag, found, firstOnly);
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string objectName, Object* parent) {
    return ObjectAccess::Make(*this, std::move(objectName), parent);
}

Object& Scene::Instantiate(const Template& source, Vec3 position, Quat rotation, Object* parent) {
    Object& root = CreateObject(source.name, parent);
    // Both flags are cleared before the builder runs, so what it adds is created under an inactive
    // root.
    root.activeSelf = false;
    root.activeInHierarchy = false;
    if (source.build)
        source.build(root);
    else
        Log::Warning("the template {} builds nothing", source.name.empty() ? "without a name" : source.name);
    // Set after the build, so a name the builder gave the root does not survive.
    root.name = source.name + "(Clone)";
    ObjectAccess::Place(root, position, rotation);
    // Activation comes last because it runs the creation callbacks, which can then rely on the
    // final name, pose and children. A template without a builder still yields an active, empty
    // object.
    root.SetActive(true);
    return root;
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> found;
    found.reserve(roots.size());
    for (const auto& root : roots) found.push_back(root.get());
    return found;
}

// "/Canvas/Panel" loses its slash and splits into "Canvas" and "Panel", and only the roots
// themselves are compared with "Canvas". A name without a slash is taken whole, with an empty
// rest; "Canvas/" also has an empty rest and finds Canvas itself.
Object* Scene::Find(std::string_view nameOrPath, bool includeInactive) const {
    // "/A/B" starts at a root; "A/B" at any object named A.
    const bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (const auto& root : roots) {
        const Object* found =
            anchored ? PathEnd(*root, first, rest, includeInactive) : FindPath(*root, first, rest, includeInactive);
        if (found) return const_cast<Object*>(found);
    }
    return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& root : roots) {
        CollectTagged(*root, tag, found, true);
        if (!found.empty()) return found.front();
    }
    return nullptr;
}

// Unlike the path search, this has no way to include inactive objects.
std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& root : roots) CollectTagged(*root, tag, found, false);
    return found;
}

}  // namespace Engine
