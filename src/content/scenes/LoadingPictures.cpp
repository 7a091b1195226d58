/*
 * Paints three 640 by 360 pictures in code and hands them out as sprites. The city, the desert and
 * the coast start from the same sky, sun and hills in colours of their own, then lay further
 * shapes on top, so what is painted later covers what came before. The painting happens on the
 * first call and its result is kept for later calls.
 */
#include <array>

#include "content/city/Places.h"
#include "content/scenes/SceneServices.h"
#include "content/theme/Figures.h"
#include "engine/ui/paint/Drawing.h"

namespace Wavebreak::SceneBuild {
namespace {

using Engine::Drawing;

constexpr Vec2 kSheet{640, 360};

/// A sky over a horizon with hills in front, in the colours of one place.
Drawing Landscape(Color skyTop, Color skyLow, Color far, Color near, Color sun) {
    Drawing picture(kSheet);
    // Positions count from the middle of the sheet with y upwards. The hills are the tops of big
    // circles whose centres lie below the sheet: the one at y -300 with radius 420 peaks at 120.
    picture.Fill(Shape::Box({0, 0}, kSheet), skyTop, skyLow)
        .Blur(Shape::Circle({150, 40}, 40), sun.WithAlpha(0.6f), 60)
        .Fill(Shape::Circle({150, 40}, 40), sun)
        .Fill(Shape::Circle({-260, -300}, 420) + Shape::Circle({240, -330}, 400), far)
        .Fill(Shape::Circle({-120, -520}, 520) + Shape::Circle({380, -480}, 420), near);
    return picture;
}

Drawing City() {
    Drawing picture = Landscape(Color::Hex(0x3A5BD9), Color::Hex(0xFF9E6B), Color::Hex(0x5B4A8C), Color::Hex(0x2B2450),
                                Color::Hex(0xFFE08A));
    Shape skyline = Shape::Box({0, -160}, {640, 60});
    constexpr std::array<Vec2, 9> kTowers{
        {{-290, 90}, {-230, 150}, {-160, 110}, {-90, 200}, {-20, 130}, {60, 170}, {130, 100}, {200, 220}, {270, 120}}};
    // A box is given by its middle, so half the height is added to -180 to stand the tower on the
    // bottom edge: height 200 gives a middle of -80 and a roof at 20.
    for (const Vec2 tower : kTowers) skyline = skyline + Shape::Box({tower.x, -180 + tower.y / 2}, {56, tower.y});
    picture.Fill(skyline, Color::Hex(0x1C1838));
    for (const Vec2 tower : kTowers)
        for (const float y : Places(-160, -190 + tower.y, 30))
            picture.Fill(Shape::Box({tower.x - 12, y}, {10, 12}) + Shape::Box({tower.x + 12, y}, {10, 12}),
                         Color::Hex(0xFFD645).WithAlpha(0.8f));
    return picture;
}

Drawing Desert() {
    Drawing picture = Landscape(Color::Hex(0x4FA3F0), Color::Hex(0xFFE0A8), Color::Hex(0xF0B25E), Color::Hex(0xD98A3D),
                                Color::Hex(0xFFF6D8));
    picture.Fill(Shape::Polygon({{-60, -40}, {40, 60}, {140, -40}}), Color::Hex(0xE8A050), Color::Hex(0xB86E2E))
        .Fill(Shape::Polygon({{40, 60}, {140, -40}, {80, -40}}), Color::Hex(0xA8602A));
    return picture;
}

Drawing Coast() {
    Drawing picture = Landscape(Color::Hex(0x2F7BE0), Color::Hex(0xBFE3F5), Color::Hex(0x1E8FB8), Color::Hex(0xF3D79C),
                                Color::Hex(0xFFFFFF));
    picture.Fill(Figures::Star().Scaled(0.6f).Moved({-200, 110}), kWhite.WithAlpha(0.5f))
        .Fill(Shape::Box({-150, -70}, {16, 140}, 6).Turned(-8), Color::Hex(0x9A6B3F))
        .Fill(Shape::Circle({-140, 0}, 40) + Shape::Circle({-100, -10}, 30) + Shape::Circle({-180, -10}, 30),
              Color::Hex(0x3FB85A));
    return picture;
}

}  // namespace

std::vector<Sprite> LoadingPictures() {
    // The vector is returned by value, so a caller can change its copy without touching the kept
    // one.
    static const std::vector<Sprite> pictures{Sprite(City()), Sprite(Desert()), Sprite(Coast())};
    return pictures;
}

}  // namespace Wavebreak::SceneBuild
