#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Probe.h"
#include "engine/scene/Scene.h"

// Counts every ordinary heap allocation of the test program. The replacements pair malloc with free, which the
// compiler cannot see once it inlines them into each other. Under the address sanitizer the allocator is its own.
namespace {
std::atomic<long> allocations{0};
}  // namespace

#ifndef __SANITIZE_ADDRESS__
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Engine::Testing {
namespace {

class Busy : public Component {
public:
    Routine Loop() {
        for (;;) {
            co_await NextFrame{};
            co_await WaitForSeconds{0.05f};
            co_await WaitForEndOfFrame{};
        }
    }
    float sum = 0;

protected:
    void OnStart() override {
        StartRoutine(Loop());
        InvokeRepeating("tick", 0.1f, 0.1f, [this] { sum += 1; });
    }
    void OnUpdate() override { GetTransform().SetLocalPosition({sum, 0, 0}); }
    void OnFixedUpdate() override { sum += 0.5f; }
};

using StepAllocations = SceneTest;

TEST_F(StepAllocations, ASteadyFrameAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are counted without the sanitizer";
#endif
    constexpr int kObjects = 1000;
    for (int i = 0; i < kObjects; ++i) {
        Object& object = Active().CreateObject("Busy");
        object.Add<Busy>();
        for (int j = 0; j < 4; ++j) object.Add<Probe>("", journal);
        Active().CreateObject("Child", &object);
    }
    for (int frame = 0; frame < 30; ++frame) Step();  // warm: lists have grown to their size
    journal.clear();
    journal.reserve(kObjects * 4 * 3 * 40);
    const long before = allocations.load();
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace Engine::Testing
