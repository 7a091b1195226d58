/*
 * Slides the strip of cells to the prize and ticks as cells pass the pointer. Enabling the spin
 * resets its clock and draws one random landing offset; each update then turns elapsed game time
 * into a position by an ease-out curve. The sound works from screen rectangles alone, in the late
 * update, so it compares cells after that frame's slide.
 */
#include "menus/cases/RouletteSpin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "services/sound/UiSoundManager.h"

namespace Wavebreak {
namespace {

/// How far from the middle of the prize cell the strip may land, as a share of a cell: never on its edge.
constexpr float kLandingSpread = 0.35f;
/// The power of the ease-out: higher slows down sooner and creeps longer at the end.
constexpr float kEasePower = 4;

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

float RouletteSpin::CellPosition(int cell) const {
    // At a pitch of 200, cell 3 is centred 700 along the strip, so the strip sits at -700.
    return -(static_cast<float>(cell) * pitch + pitch / 2);
}

float RouletteSpin::PositionAt(float progress, float offset) const {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // Halfway through the time, 1 - 0.5^4 = 0.9375 of the distance is already covered.
    const float eased = 1 - std::pow(1 - t, kEasePower);
    const float from = CellPosition(startCell);
    const float to = CellPosition(prizeCell) + offset;
    return from + (to - from) * eased;
}

void RouletteSpin::Rewind() {
    elapsed = 0;
    Require<UiRect>().position.x = CellPosition(startCell);
}

void RouletteSpin::OnEnable() {
    elapsed = 0;
    restOffset = Random::Range(-kLandingSpread, kLandingSpread) * pitch;
}

void RouletteSpin::OnUpdate() {
    elapsed += Time::DeltaTime();
    // A spin time of zero or less counts as finished, which also avoids dividing by zero.
    Require<UiRect>().position.x = PositionAt(spinSeconds > 0 ? elapsed / spinSeconds : 1, restOffset);
}

void RouletteSound::OnEnable() {
    // Starting from the cell already under the pointer keeps it from ticking on the first frame.
    lastCell = CellUnderPointer();
}

void RouletteSound::OnLateUpdate() {
    const int cell = CellUnderPointer();
    if (cell >= 0 && cell != lastCell && UiSoundManager::Instance) UiSoundManager::Instance->PlayRouletteSound();
    // A gap between cells stores -1 here, so the next cell ticks even if it is the one just left.
    lastCell = cell;
}

int RouletteSound::CellUnderPointer() const {
    const Object* cells = strip.Get();
    if (!cells) return -1;
    const Rect pointer = Require<UiRect>().ScreenRect();
    for (size_t i = 0; i < cells->ChildCount(); ++i) {
        const Object& cell = cells->Child(i);
        if (!cell.ActiveInHierarchy()) continue;
        if (const UiRect* area = cell.Get<UiRect>(); area && Overlap(area->ScreenRect(), pointer))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Wavebreak
