/*
 * Paints the white icons, each from one shape expression in a table near the end. A macro turns
 * every table row into a function that paints its sprite on the first call, keeps it in a local
 * static and returns it from then on. Shapes come from the primitives, from two small helpers here
 * or from the shared figures, and all are painted by the same function, which may also be called
 * directly for a shape outside the table.
 */
#include "content/theme/Icons.h"

#include "content/theme/Figures.h"
#include "engine/ui/paint/Drawing.h"

namespace Wavebreak::Icons {
namespace {

// Side of the square drawing in grid units. Coordinates are centred, so a shape has 50 units each
// way, and outlines and grown edges count towards that: the gear's teeth reach 36 + 10 = 46.
constexpr float kGrid = 100;
constexpr float kPen = 13;

// Takes the points by value so that a table row can pass a plain brace list, which is then moved
// on into the shape.
Shape Line(std::vector<Vec2> points, float width = kPen) {
    return Shape::Line(std::move(points), width);
}

/// An arrow pointing up.
Shape UpArrow() {
    // The head is 68 wide and the shaft 24, meeting at y = 6. The points run round the outline in
    // order; swapping two would make its edges cross.
    return Shape::Polygon({{0, 42}, {34, 6}, {12, 6}, {12, -40}, {-12, -40}, {-12, 6}, {-34, 6}});
}

}  // namespace

// Paints a new sprite on every call. Keeping the result is the caller's job, which the macro below
// does for the table; code that calls this often with the same shape should hold on to the sprite.
Sprite FromShape(const Shape& shape) {
    return Sprite(Engine::Drawing({kGrid, kGrid}).Fill(shape, kWhite));
}

// The shape expression is evaluated only when the static is first initialised, so an icon that is
// never asked for is never painted. The preprocessor splits arguments at commas unless parentheses
// enclose them, and braces do not count: a row works because its brace lists sit inside the
// parentheses of a call such as Line or Shape::Box. A bare brace list as the second argument would
// be read as several arguments. The macro is undefined after the table to keep it out of other
// code.
#define WAVEBREAK_ICON(name, shape)                    \
    Sprite name() {                                    \
        static const Sprite sprite = FromShape(shape); \
        return sprite;                                 \
    }

// In the rows below, + joins, - cuts and & keeps the overlap. The first two have equal rank and
// run left to right, so a cut removes from everything before it and nothing after. The camera
// relies on this: a disc of radius 18 is cut from the body, then one of radius 10 is added,
// leaving a gap of 8 around the lens. Since & binds more loosely than +, it needs parentheses, as
// in the globe and the eye. Shared figures keep their Figures:: prefix, because a plain Heart or
// Star here names the sprite function.
WAVEBREAK_ICON(Back, Line({{14, 34}, {-18, 0}, {14, -34}}, 16))
WAVEBREAK_ICON(Next, Line({{-14, 34}, {18, 0}, {-14, -34}}, 16))
WAVEBREAK_ICON(Close, Figures::Cross(84, 17).Turned(45))
WAVEBREAK_ICON(Check, Line({{-32, 2}, {-10, -22}, {34, 26}}, 16))
WAVEBREAK_ICON(Plus, Figures::Cross(76, 18))
WAVEBREAK_ICON(Minus, Shape::Box({0, 0}, {76, 18}, 9))
WAVEBREAK_ICON(Play, Shape::Polygon({{-24, 38}, {36, 0}, {-24, -38}}).Grown(5))
WAVEBREAK_ICON(Pause, Shape::Box({-17, 0}, {20, 76}, 6) + Shape::Box({17, 0}, {20, 76}, 6))
WAVEBREAK_ICON(Home, Shape::Polygon({{0, 42}, {42, 4}, {-42, 4}}).Grown(3) +
                         (Shape::Box({0, -18}, {56, 48}, 4) - Shape::Box({0, -28}, {18, 30}, 3)))
WAVEBREAK_ICON(Gear, (Shape::Circle({0, 0}, 30) + Shape::Box({0, 36}, {18, 20}, 3).RepeatedAround(8)) -
                         Shape::Circle({0, 0}, 13))
WAVEBREAK_ICON(Lock, Shape::Box({0, -14}, {64, 50}, 8) + Shape::Arc({0, 12}, 20, 0, 180, 11) +
                         Shape::Box({-20, 8}, {11, 10}) + Shape::Box({20, 8}, {11, 10}))
WAVEBREAK_ICON(Video, Shape::Box({-10, 0}, {60, 48}, 9) + Shape::Polygon({{22, 0}, {42, 18}, {42, -18}}).Grown(2))
WAVEBREAK_ICON(Star, Figures::Star())
WAVEBREAK_ICON(Person, Shape::Circle({0, 20}, 20) + Shape::Box({0, -24}, {66, 40}, 18))
WAVEBREAK_ICON(Calendar, (Shape::Box({0, -6}, {76, 66}, 9) - Shape::Box({0, -14}, {60, 38}, 4)) +
                             Shape::Box({-18, 32}, {10, 18}, 4) + Shape::Box({18, 32}, {10, 18}, 4) +
                             Shape::Box({-12, -8}, {14, 12}, 2) + Shape::Box({12, -20}, {14, 12}, 2))
WAVEBREAK_ICON(Gift, Shape::Box({0, -16}, {66, 46}, 6) + Shape::Box({0, 14}, {78, 16}, 4) +
                         Shape::Arc({-12, 30}, 10, 0, 300, 7) + Shape::Arc({12, 30}, 10, -120, 180, 7))
WAVEBREAK_ICON(Cart, Line({{-42, 30}, {-28, 30}, {-16, -12}, {32, -12}, {40, 18}, {-22, 18}}, 10) +
                         Shape::Circle({-12, -30}, 8) + Shape::Circle({26, -30}, 8))
WAVEBREAK_ICON(Music, Shape::Circle({-20, -26}, 13) + Shape::Circle({20, -20}, 13) + Shape::Box({-9, 4}, {8, 58}) +
                          Shape::Box({31, 10}, {8, 58}) + Shape::Polygon({{-13, 36}, {35, 42}, {35, 28}, {-13, 22}}))
WAVEBREAK_ICON(Speaker, Shape::Polygon({{-40, 14}, {-18, 14}, {8, 36}, {8, -36}, {-18, -14}, {-40, -14}}).Grown(2) +
                            Shape::Arc({6, 0}, 22, -50, 50, 8) + Shape::Arc({6, 0}, 38, -50, 50, 8))
WAVEBREAK_ICON(Globe, Shape::Circle({0, 0}, 40).Outline(8) + Shape::Box({0, 0}, {80, 7}) +
                          (Shape::Circle({0, 0}, 40) &
                           (Shape::Circle({-34, 0}, 46).Outline(6) + Shape::Circle({34, 0}, 46).Outline(6))))
WAVEBREAK_ICON(Display,
               (Shape::Box({0, 10}, {84, 56}, 6) - Shape::Box({0, 10}, {68, 40}, 2)) + Shape::Box({0, -30}, {40, 8}, 3))
WAVEBREAK_ICON(Chat, Shape::Box({0, 8}, {80, 56}, 16) + Shape::Polygon({{-20, -16}, {-26, -40}, {2, -16}}))
WAVEBREAK_ICON(Info, Shape::Circle({0, 0}, 42) - Shape::Circle({0, 24}, 7) - Shape::Box({0, -10}, {13, 40}, 4))
WAVEBREAK_ICON(Trophy, Shape::Box({0, 18}, {52, 46}, 18) + Shape::Arc({-28, 22}, 12, 90, 270, 7) +
                           Shape::Arc({28, 22}, 12, -90, 90, 7) + Shape::Box({0, -12}, {12, 24}) +
                           Shape::Box({0, -34}, {48, 14}, 4))
WAVEBREAK_ICON(Clock, Shape::Circle({0, 0}, 40).Outline(9) + Line({{0, 24}, {0, 0}, {18, -10}}, 9))
WAVEBREAK_ICON(LevelUp, Figures::Chevron().Moved({0, 14}) + Figures::Chevron().Moved({0, -16}))
WAVEBREAK_ICON(Spinner, Shape::Arc({0, 0}, 36, 20, 300, 12))
WAVEBREAK_ICON(Heart, Figures::Heart())
WAVEBREAK_ICON(Medkit, Shape::Box({0, -4}, {80, 60}, 10) - Figures::Cross(38, 12).Moved({0, -4}) +
                           (Shape::Box({0, 28}, {34, 20}, 6) - Shape::Box({0, 26}, {20, 12})))
WAVEBREAK_ICON(Skull, Shape::Circle({0, 10}, 34) + Shape::Box({0, -24}, {40, 24}, 6) - Shape::Circle({-13, 8}, 10) -
                          Shape::Circle({13, 8}, 10) - Shape::Polygon({{0, -2}, {-5, -12}, {5, -12}}))
WAVEBREAK_ICON(Crosshair, Shape::Circle({0, 0}, 30).Outline(8) + Shape::Box({0, 34}, {8, 26}) +
                              Shape::Box({0, -34}, {8, 26}) + Shape::Box({34, 0}, {26, 8}) +
                              Shape::Box({-34, 0}, {26, 8}) + Shape::Circle({0, 0}, 6))
WAVEBREAK_ICON(Bullet, Shape::Box({0, -12}, {26, 56}, 3) + Shape::Circle({0, 16}, 13) +
                           Shape::Polygon({{-13, 16}, {0, 42}, {13, 16}}))
WAVEBREAK_ICON(Ammo, Shape::Box({-22, -10}, {18, 50}, 3) + Shape::Circle({-22, 15}, 9) +
                         Shape::Box({0, -10}, {18, 50}, 3) + Shape::Circle({0, 15}, 9) +
                         Shape::Box({22, -10}, {18, 50}, 3) + Shape::Circle({22, 15}, 9) +
                         Shape::Box({0, -40}, {70, 10}, 3))
WAVEBREAK_ICON(Grenade,
               Shape::Circle({0, -8}, 32) + Shape::Box({0, 28}, {22, 16}, 3) + Shape::Arc({18, 30}, 12, 0, 180, 6))
WAVEBREAK_ICON(Knife, Shape::Polygon({{-40, -4}, {30, 20}, {44, 26}, {28, 2}}).Grown(2) +
                          Shape::Box({-34, -16}, {30, 14}, 5).Turned(20))
WAVEBREAK_ICON(Swap, Line({{-34, 16}, {30, 16}}, 11) + Shape::Polygon({{22, 32}, {44, 16}, {22, 0}}) +
                         Line({{34, -16}, {-30, -16}}, 11) + Shape::Polygon({{-22, 0}, {-44, -16}, {-22, -32}}))
WAVEBREAK_ICON(Jump, Figures::Chevron().Moved({0, 20}) + Shape::Box({0, -36}, {64, 10}, 5))
WAVEBREAK_ICON(Crouch, Figures::Chevron().Turned(180).Moved({0, -4}) + Shape::Box({0, -36}, {64, 10}, 5))
WAVEBREAK_ICON(Run, Shape::Circle({12, 34}, 11) + Line({{4, 18}, {-6, -8}, {14, -24}, {8, -42}}, 11) +
                        Line({{-6, -8}, {-26, -20}}, 10) + Line({{-22, 8}, {2, 14}, {22, 0}}, 9))
WAVEBREAK_ICON(Hand, Shape::Box({0, -14}, {52, 50}, 16) + Shape::Box({-18, 18}, {12, 36}, 6) +
                         Shape::Box({-4, 24}, {12, 44}, 6) + Shape::Box({10, 22}, {12, 40}, 6) +
                         Shape::Box({24, 12}, {11, 30}, 5) + Shape::Box({-30, -6}, {12, 30}, 6).Turned(30))
WAVEBREAK_ICON(Camera, (Shape::Box({0, -6}, {84, 56}, 10) + Shape::Box({-10, 26}, {30, 14}, 4)) -
                           Shape::Circle({0, -6}, 18) + Shape::Circle({0, -6}, 10))
WAVEBREAK_ICON(Gun, Figures::Gun())
WAVEBREAK_ICON(Bolt, Figures::Bolt())
WAVEBREAK_ICON(Shield, Shape::Polygon({{0, 44}, {38, 30}, {34, -8}, {0, -44}, {-34, -8}, {-38, 30}}).Grown(2))
WAVEBREAK_ICON(Flag, Shape::Box({-30, 0}, {9, 88}, 3) + Shape::Polygon({{-26, 40}, {36, 26}, {-26, 6}}))
WAVEBREAK_ICON(Arrow, UpArrow())
// Turned to point along +x, the axis a hit marker turns toward the screen's centre.
WAVEBREAK_ICON(HitArrow, UpArrow().Turned(-90))
WAVEBREAK_ICON(Reload, Shape::Arc({0, 0}, 32, 60, 340, 11) + Shape::Polygon({{12, 40}, {34, 20}, {8, 14}}).Grown(2))
WAVEBREAK_ICON(Eye, (Shape::Circle({0, -30}, 52) & Shape::Circle({0, 30}, 52)) - Shape::Circle({0, 0}, 16) +
                        Shape::Circle({0, 0}, 9))
WAVEBREAK_ICON(Burst, Shape::Star({0, 0}, 8, 46, 24))

#undef WAVEBREAK_ICON

}  // namespace Wavebreak::Icons
