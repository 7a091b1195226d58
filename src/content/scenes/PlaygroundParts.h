#pragma once

namespace Engine {
class Scene;
}

namespace Wavebreak::Playground {

inline constexpr int kFirstDrop = 9;

/// A new falling shape above the ground; the index picks its kind and colour.
void DropShape(Engine::Scene& scene, int index);
/// The page with the rich texts and the widgets.
void AddPage(Engine::Scene& scene);

}  // namespace Wavebreak::Playground
