#pragma once

#include <memory>

#include "content/guns/GunModels.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Drawing;
class Texture;
}  // namespace Engine

namespace Wavebreak {

/// The gun seen from its right side, outlined, on a clear 2:1 sheet: the picture of the HUD, the wheel and the
/// shop. Drawn from the same parts as the model, so the two always agree. Made once per gun.
Engine::Sprite GunPicture(GunKind kind);

struct GunLayout;
/// The same picture of any laid-out weapon, made anew at each call.
Engine::Sprite LayoutPicture(const GunLayout& layout);
/// The same picture painted into a texture, for the kit's HUD and wheel, which show textures.
std::shared_ptr<Engine::Texture> LayoutTexture(const GunLayout& layout);
/// Any drawing painted into a texture of its sheet's size, one sample per pixel.
std::shared_ptr<Engine::Texture> DrawingTexture(const Engine::Drawing& picture);

}  // namespace Wavebreak
