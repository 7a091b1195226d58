/*
 * Implements an object's activity switch, its walks up and down the tree, and the attaching and
 * messaging of its components. Changes of state are only recorded here; ObjectAccess then works
 * out which components are affected and runs their callbacks.
 */
#include "engine/scene/Object.h"

#include "engine/scene/ObjectAccess.h"

namespace Engine {

namespace {
int lastInstanceId = 0;
}  // namespace

Object::Object(Scene& scene, std::string name) : name(std::move(name)), scene(&scene), instanceId(++lastInstanceId) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    ObjectAccess::Refresh(*this);
}

Object& Object::Root() {
    Object* at = this;
    while (at->parent) at = at->parent;
    return *at;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* at = this; at; at = at->parent)
        if (at == &ancestor) return true;
    return false;
}

// Consumes one name per round: "Hand/Gun" looks for Hand among the children, then Gun among
// Hand's. Only the first child with a matching name is followed, without backtracking to a later
// namesake. An empty path gives null.
Object* Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& child : at->children)
            if (child->name == step) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Object*>(at);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner = this;
    // Owner and list entry come before Sync, which reads the owner and may run callbacks that look
    // the component up.
    components.push_back(std::move(component));
    ObjectAccess::Register(added);
    if (activeInHierarchy && !destroyed) ObjectAccess::Sync(added);
}

bool Object::IsGoing(const Component& component) {
    return component.destroying;
}

bool Object::SendMessage(const Message& message) const {
    bool answered = false;
    // By index: an answer may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.IsLive() && component.OnMessage(message)) answered = true;
    }
    return answered;
}

}  // namespace Engine
