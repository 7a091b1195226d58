// The perks' button pictures, drawn as the HUD's other pictures are.
#include "content/perks/PerkParts.h"
#include "content/theme/Figures.h"
#include "content/theme/Palette.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/paint/Shape.h"

namespace Wavebreak::PerkParts {

namespace {

using Engine::Drawing;
using Engine::Shape;

constexpr float kSheet = 100;
constexpr float kRadius = 48;
// A figure may fill its whole sheet: a corner 50 out each way shrinks to 30, about 42 from the
// middle, and still lies within the disc's radius of 48.
constexpr float kFigureShare = 0.6f;

// The figure gets a sheet of its own first, so that every shape below can be laid out in full
// sheet units and is shrunk in one place.
Engine::Sprite Disc(Color color, const Shape& figure) {
    Drawing figureDrawing({kSheet, kSheet});
    figureDrawing.Fill(figure, kWhite);
    return Engine::Sprite(Drawing({kSheet, kSheet})
                              .Fill(Shape::Circle({0, 0}, kRadius), color, color.Shaded(0.7f))
                              .Add(figureDrawing, {0, 0}, kFigureShare));
}

Shape Screen() {
    return Shape::Box({0, 0}, {80, 58}, 10).Outline(9) + Shape::Box({-14, 4}, {10, 16}) + Shape::Box({14, 4}, {10, 16});
}

// The three arcs share the dot's centre, 20 apart. Their angles narrow as they grow, which holds
// the widest to about 39 above and below the middle, and its front reaches -26 + 68 = 42, inside
// the sheet's 50.
Shape Waves() {
    return Shape::Circle({-26, 0}, 10) + Shape::Arc({-26, 0}, 28, -45, 45, 8) + Shape::Arc({-26, 0}, 48, -40, 40, 8) +
           Shape::Arc({-26, 0}, 68, -35, 35, 8);
}

Shape Lens() {
    return Shape::Circle({0, 0}, 36).Outline(9) + Shape::Circle({0, 0}, 14) + Shape::Box({0, 38}, {34, 14}, 4);
}

// The handle starts at 26 - 28 = -2, below the cup's top at -16 + 32 = 16, so the two overlap and
// read as one piece.
Shape Plunger() {
    return Shape::Arc({0, -16}, 32, 0, 180, 14) + Shape::Box({0, -16}, {72, 8}, 4) + Shape::Box({0, 26}, {10, 56}, 4);
}

// Each chevron is turned before it is moved, so the shifts of 18 stay sideways.
Shape Runner() {
    return Figures::Chevron().Turned(-90).Moved({-18, 0}) + Figures::Chevron().Turned(-90).Moved({18, 0});
}

Shape Wings() {
    return Figures::Chevron().Moved({0, 14}) + Figures::Chevron().Moved({0, -18}).Scaled(0.8f);
}

Shape Eye() {
    return Shape::Circle({0, 0}, 34).Outline(8) + Shape::Circle({0, 0}, 12) + Shape::Line({{-40, -40}, {40, 40}}, 10);
}

// Both arcs cover 300 degrees. The inner one's end of 420 means 60 after a full turn, so its gap
// lies from 60 to 120 and the outer one's from 300 to 360, and the openings do not line up.
Shape Portal() {
    return Shape::Arc({0, 0}, 36, 0, 300, 9) + Shape::Arc({0, 0}, 18, 120, 420, 8) + Shape::Circle({0, 0}, 6);
}

// The palm's top edge is at 2 and each finger begins at -2 or lower, so no slit shows between
// them.
Shape Hand() {
    return Shape::Box({0, -16}, {44, 36}, 10) + Shape::Box({-16, 14}, {9, 34}, 4) + Shape::Box({-5, 18}, {9, 40}, 4) +
           Shape::Box({6, 16}, {9, 36}, 4) + Shape::Box({17, 10}, {9, 28}, 4) + Shape::Star({0, 40}, 4, 12, 4);
}

}  // namespace

// Perks that share a figure are told apart by the disc's colour or by an added mark, so a new kind
// should not repeat an existing pair.
Engine::Sprite Icon(PerkKind kind) {
    switch (kind) {
        case PerkKind::CameraTitan: return Disc(Palette::kGold, Lens() + Shape::Star({30, -30}, 4, 18, 5));
        case PerkKind::SpeakerTitan: return Disc(Palette::kPurple, Waves().Scaled(1.1f));
        case PerkKind::TVtitan: return Disc(Palette::kRed, Screen().Scaled(1.1f));
        case PerkKind::Telekinesis: return Disc(Palette::kPurple, Hand());
        case PerkKind::TVman: return Disc(Palette::kBlue, Screen());
        case PerkKind::LargeTVman: return Disc(Palette::kSlate, Screen() + Shape::Line({{-40, -30}, {40, 30}}, 8));
        case PerkKind::TVwoman: return Disc(Palette::kOrange, Screen());
        case PerkKind::SpeakerMan: return Disc(Palette::kTeal, Waves());
        case PerkKind::SpeakerWoman:
            // The small heart is moved to -26, onto the dot the waves spread from.
            return Disc(Palette::kRed, Waves() + Figures::Heart().Scaled(0.3f).Moved({-26, 0}));
        case PerkKind::PlungerMan: return Disc(Palette::kGreen, Plunger());
        case PerkKind::CameraWoman: return Disc(Palette::kGold, Figures::Gun());
        case PerkKind::FastRunning: return Disc(Palette::kTeal, Runner());
        case PerkKind::Flight: return Disc(Palette::kBlue, Wings());
        case PerkKind::Invisible: return Disc(Palette::kSlate, Eye());
        case PerkKind::Teleport: return Disc(Palette::kPurple, Portal());
        case PerkKind::DeathRun: return Disc(Palette::kRed, Figures::Bolt() + Runner().Scaled(0.5f).Moved({0, -34}));
    }
    // Reached only by a value with no case above, which gets an empty sprite.
    return {};
}

}  // namespace Wavebreak::PerkParts
