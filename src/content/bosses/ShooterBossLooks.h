#pragma once

#include "content/enemies/EnemyLooks.h"

namespace Wavebreak {

/// The three bosses that shoot, each a body of its own built from the enemies' shape parts: far taller than any
/// wave enemy, in colours no wave enemy wears.
enum class ShooterBoss { Skull, GiantGMan, CamouflageLeet };

/// A towering bone-white skeleton in a violet robe, its oversized skull horned in gold with green-burning sockets.
EnemyLook SkullLook();
/// A colossus in a slate trench coat and a wide-brimmed hat, red lenses for eyes and a brass gun pod on each shoulder.
EnemyLook GiantGManLook();
/// A broad soldier in olive and brown camouflage under a helmet and orange goggles, two turrets on its back.
EnemyLook CamouflageLeetLook();

const EnemyLook& ShooterBossLookOf(ShooterBoss boss);

}  // namespace Wavebreak
