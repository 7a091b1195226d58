// Pictures drawn for the HUD: the blood at the screen's edges and the scope's view.
#include "content/hud/HudParts.h"
#include "content/theme/Figures.h"
#include "content/theme/Palette.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/paint/Shape.h"

namespace Wavebreak::HudParts {
namespace {

using Engine::Drawing;

constexpr Color kBlood = Color::Hex(0xB0141B);
constexpr float kScopeSheet = 256;
constexpr float kScopeLens = 118;
constexpr float kReticle = 2;

constexpr float kPerkSheet = 100;
constexpr float kPerkRadius = 48;
constexpr float kPerkFigureShare = 0.55f;

/// A perk's stand-in picture until the perk claims its button: a coloured disc with a white figure.
Sprite PerkPicture(Color color, const Shape& figure) {
    Drawing figureDrawing({kPerkSheet, kPerkSheet});
    figureDrawing.Fill(figure, kWhite);
    return Sprite(Drawing({kPerkSheet, kPerkSheet})
                      .Fill(Shape::Circle({0, 0}, kPerkRadius), color, color.Shaded(0.7f))
                      .Add(figureDrawing, {0, 0}, kPerkFigureShare));
}

}  // namespace

Sprite DefaultPerkPicture(int index) {
    static const Sprite pictures[] = {PerkPicture(Palette::kPurple, Figures::Star()),
                                      PerkPicture(Palette::kTeal, Figures::Bolt()),
                                      PerkPicture(Palette::kRed, Figures::Heart())};
    return pictures[index];
}

Sprite BloodEdges() {
    static const Sprite sprite{
        Drawing({128, 128}).Blur(Shape::Box({0, 0}, {168, 168}) - Shape::Circle({0, 0}, 46), kBlood, 40)};
    return sprite;
}

Sprite ScopeView() {
    // Black round the lens, with thin cross hairs through it.
    const float half = kScopeSheet / 2;
    static const Sprite sprite{
        Drawing({kScopeSheet, kScopeSheet})
            .Fill(Shape::Box({0, 0}, {kScopeSheet, kScopeSheet}) - Shape::Circle({0, 0}, kScopeLens), Palette::kInk)
            .Fill(Shape::Box({0, 0}, {kReticle, half * 1.6f}), Palette::kInk)
            .Fill(Shape::Box({0, 0}, {half * 1.6f, kReticle}), Palette::kInk)};
    return sprite;
}

}  // namespace Wavebreak::HudParts
