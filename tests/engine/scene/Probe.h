#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine::Testing {

/// Every callback a probe receives, as "name:Callback", in order.
using Journal = std::vector<std::string>;

/// A component that writes its callbacks into a journal and runs an optional action in each.
class Probe : public Copyable<Probe> {
public:
    using Action = std::function<void(Probe&)>;

    Probe(std::string label, Journal& journal) : label(std::move(label)), journal(&journal) {}

    std::string label;
    Journal* journal;
    Action onCreate, onEnable, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDisable, onDestroy;
    int updates = 0;

protected:
    void OnCreate() override { Note("Create", onCreate); }
    void OnEnable() override { Note("Enable", onEnable); }
    void OnStart() override { Note("Start", onStart); }
    void OnUpdate() override {
        ++updates;
        Note("Update", onUpdate);
    }
    void OnLateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnFixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void OnDisable() override { Note("Disable", onDisable); }
    void OnDestroy() override { Note("Destroy", onDestroy); }

private:
    void Note(const char* callback, const Action& action) {
        journal->push_back(label + ":" + callback);
        if (action) action(*this);
    }
};

/// Lines of the journal that end with `callback`, in order.
inline Journal Only(const Journal& journal, const std::string& callback) {
    Journal found;
    for (const auto& line : journal)
        if (line.size() > callback.size() && line.ends_with(":" + callback)) found.push_back(line);
    return found;
}

class SceneTest : public ::testing::Test {
protected:
    Scene& Active() { return Scenes::Active(); }
    Probe& AddProbe(Object& object, std::string label) { return object.Add<Probe>(std::move(label), journal); }
    void Step(float seconds = 1.0f / 60) { runtime.Step(seconds); }

    Journal journal;  // before the runtime: its end still writes here
    Runtime runtime;
};

}  // namespace Engine::Testing
