/*
 * Checks that an Event stays sound when a listener adds and removes listeners during Invoke, and
 * that a copy keeps a list of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace Engine {
namespace {

TEST(Event, ListenersMayChangeTheListWhileItFires) {
    Event<int> event;
    std::vector<std::string> calls;
    Event<int>::Id second = 0;
    // Declared before the listener exists, because the lambda reads it by reference once
    // AddListener has filled it in.
    Event<int>::Id self = 0;
    self = event.AddListener([&](int value) {
        calls.push_back("first " + std::to_string(value));
        event.RemoveListener(self);  // removes itself mid-call
        event.RemoveListener(second);
        // Many additions force the list to grow while this listener runs.
        for (int i = 0; i < 64; ++i) event.AddListener([&](int) { calls.push_back("late"); });
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    // A listener removed during a call is not reached, and those added wait for the next Invoke.
    EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls.size(), 64u);
    Event<int> copy = event;
    calls.clear();
    copy.Invoke(3);
    EXPECT_EQ(calls.size(), 64u) << "a copy calls the same listeners";
    event.RemoveAllListeners();
    EXPECT_TRUE(event.Empty());
    EXPECT_FALSE(copy.Empty());
}

}  // namespace
}  // namespace Engine
