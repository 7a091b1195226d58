#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak {

/// A small proving ground for the engine: lit shapes that fall and collide, a spark fountain, a page of English and
/// Russian rich text with working widgets, and a sound on each click. It stands in for the menu until the menu
/// exists.
void BuildPlayground(Engine::Scene& scene);

}  // namespace Wavebreak
