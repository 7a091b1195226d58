#pragma once

#include <memory>

namespace Engine {
class Input;
}

namespace Wavebreak {

/// The test's keyboard, kept apart from the animator's headers: an input device for the runtime alive at
/// construction, the forward key and any other.
class TestKeyboard {
public:
    TestKeyboard();
    ~TestKeyboard();
    void PressForward(bool down);
    /// Any key by its input name, such as "Delete".
    void Press(const char* key, bool down);

private:
    std::unique_ptr<Engine::Input> input;
};

}  // namespace Wavebreak
