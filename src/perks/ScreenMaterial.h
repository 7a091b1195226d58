#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"

namespace Engine {
struct Material;
class Texture;
}  // namespace Engine

namespace Wavebreak {

/// The shared screen material of a hero's model and its normal picture. A change outlives the hero, so the perks
/// that light the screen put it back when they end, are disabled or the game quits.
struct ScreenMaterial {
    std::shared_ptr<Engine::Material> material;
    std::shared_ptr<Engine::Texture> texture;

    /// Takes the picture off the screen, tinting it when a colour is given.
    void Light(std::optional<Engine::Color> glow) const;
    /// The picture back, and white unless only the picture is to return.
    void PutBack(bool colourToo = true) const;
};

}  // namespace Wavebreak
