/*
 * Describes the summoning boss as a template: a name and a function that dresses the root, then
 * adds and sets up the behaviour.
 */
#include "content/bosses/BossRig.h"
#include "content/bosses/Bosses.h"
#include "world/bosses/Scientist.h"

namespace Wavebreak {

using namespace Engine;

namespace {

/// Three batches or so before the total is reached.
constexpr int kParasites = 7;

}  // namespace

Template ScientistTemplate() {
    return {"Scientist", [](Object& root) {
                BuildBossBody(root, BossKind::Scientist);
                Scientist& boss = root.Add<Scientist>();
                boss._parasiteCount = kParasites;
                // Pairs the wave enemy's own template name with its builder, so summoned parasites
                // are built like those of a wave.
                boss._parasiteTemplate = {EnemyTemplateName(eEnemyType::Parasite),
                                          [](Object& parasite) { BuildEnemy(parasite, eEnemyType::Parasite); }};
            }};
}

}  // namespace Wavebreak
