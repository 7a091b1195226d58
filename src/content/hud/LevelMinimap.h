#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Image;
}

namespace Wavebreak {

class Finish;
class Player;

/// The level's round minimap: a picture of the ground from above, where the walkable ways are light and buildings
/// and rocks dark, turned with the camera and moved so that the hero stays in its middle; the finish's flag, held
/// on the rim while it is farther than the map shows; and dots along the way the navigation mesh finds from the
/// hero to the finish. The picture is painted from the colliders and the navigation mesh once the hero and the
/// finish both stand in the scene, so it reads nothing drawn and looks the same with or without a display.
class LevelMinimap : public Copyable<LevelMinimap> {
public:
    /// The round frame; the picture, the flag, the dots and the hero's arrow lie below it.
    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Image> flag;
    std::vector<Ref<Image>> dots;
    /// Metres from the hero to the frame's rim.
    float viewRadius = 90;
    /// Metres between two dots of the way.
    float dotSpacing = 12;
    /// Pixels along each side of the painted picture, and metres of margin around the hero and the finish.
    int pictureSide = 192;
    float margin = 80;

protected:
    void OnUpdate() override;

private:
    bool Paint(Engine::Vec3 hero, Engine::Vec3 finish);
    void PlaceDots(Engine::Vec3 hero, Engine::Vec3 goal, float screenPerMetre, float turn);
    /// A point of the ground as an offset from the frame's middle on screen.
    Engine::Vec2 OnScreen(Engine::Vec3 offset, float screenPerMetre, float turn) const;

    Ref<Player> heroSeen;
    Ref<Finish> finishSeen;
    bool painted = false;
    Engine::Vec3 pictureCentre{0};
    float pictureMetres = 0;
    std::vector<Engine::Vec3> way;
    int framesToRoute = 0;
};

}  // namespace Wavebreak
