#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// The roulette's motion, on the strip of cells: while enabled it slides the strip along, fast at first, and brings
/// it to rest with the prize cell under the pointer in the middle of the strip's parent. Cells sit `pitch` apart,
/// cell i centred at i * pitch + pitch / 2 from the strip's left edge. Counts game time.
class RouletteSpin : public Copyable<RouletteSpin> {
public:
    float pitch = 200;
    /// Game seconds from the start to rest; the page waits a little longer before it moves on.
    float spinSeconds = 9;
    /// The cell under the pointer at rest before a spin, and the one it stops at.
    int startCell = 3;
    int prizeCell = 95;

    /// Back to the starting position, ready for the next spin.
    void Rewind();
    /// Where the strip's left edge lies at a share 0 to 1 of the spin, with `restOffset` the landing's distance from
    /// the prize cell's middle.
    float PositionAt(float progress, float restOffset) const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    float CellPosition(int cell) const;

    float elapsed = 0;
    float restOffset = 0;
};

/// Plays the roulette's tick each time a cell of the strip enters the pointer's area. On the pointer.
class RouletteSound : public Copyable<RouletteSound> {
public:
    /// The strip whose children are the cells.
    Ref<Object> strip;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    /// The cell overlapping the pointer, or -1.
    int CellUnderPointer() const;

    int lastCell = -1;
};

}  // namespace Wavebreak
