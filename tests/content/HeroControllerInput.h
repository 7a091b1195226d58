#pragma once

#include <memory>

namespace Engine {
class Input;
}

namespace Wavebreak {

/// The test's keyboard, kept apart from the animator's headers: an input device for the runtime alive at
/// construction, and its keys by name.
class TestKeyboard {
public:
    TestKeyboard();
    ~TestKeyboard();
    void PressForward(bool down);
    void Press(const char* key, bool down);

private:
    std::unique_ptr<Engine::Input> input;
};

}  // namespace Wavebreak
