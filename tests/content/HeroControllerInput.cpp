/*
 * Turns a test's key presses into injected engine input.
 */
#include "HeroControllerInput.h"

#include "engine/input/Input.h"

namespace Wavebreak {

TestKeyboard::TestKeyboard() : input(std::make_unique<Engine::Input>()) {}
// Defined here because deleting the input needs the complete `Engine::Input`, which the header
// only declares.
TestKeyboard::~TestKeyboard() = default;

void TestKeyboard::PressForward(bool down) {
    Press("W", down);
}

void TestKeyboard::Press(const char* key, bool down) {
    Engine::Input::InjectKey(key, down);
}

}  // namespace Wavebreak
