#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "platform/Namespace.h"

namespace Engine {
class Image;
class Label;
class Object;
}  // namespace Engine

namespace Wavebreak {

/// The HUD's weapon panel as the hero fills it: the panel, the picture of the gun in hand, its translated name,
/// the bullets in magazine and reserve and its figures. `gunSprites` holds one picture per weapon type, in type
/// order. A plain value record; the player spawner hands a copy to the hero.
struct WeaponUiData {
    Ref<Object> gunInfoObject;
    Ref<Image> gunImage;
    Ref<Label> gunName;
    Ref<Label> bullets;
    Ref<Label> fireRate;
    Ref<Label> reloadTime;
    Ref<Label> damage;
    std::vector<Sprite> gunSprites;
};

}  // namespace Wavebreak
