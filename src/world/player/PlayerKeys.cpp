// The hero's one keyboard shortcut, apart from the animator's headers.
#include "engine/input/Input.h"
#include "world/player/Player.h"

namespace Wavebreak {

bool Player::DeletePressed() const {
    return Input::GetKeyDown(Key::Delete);
}

}  // namespace Wavebreak
