/*
 * Picks the scene for Play, where each call with a pass reads and advances the shared PreviousMap,
 * and builds the case button's message without touching it.
 */
#include "services/profile/LevelChoice.h"

#include "engine/core/Random.h"
#include "services/overlays/Loading.h"
#include "services/profile/Skin.h"

namespace Wavebreak::LevelChoice {
namespace {

constexpr int kCityTurn = 1;
constexpr int kDesertTurn = 2;

int Desert(int selectedSkin) {
    // The range is tested before IsTitan, which casts the number to Skin: -1 or 27 gives the plain
    // desert.
    const bool known = selectedSkin >= 0 && selectedSkin < kSkinCount;
    return known && IsTitan(selectedSkin) ? kDesertTitanScene : kDesertScene;
}

}  // namespace

int SceneForPlay(bool hasPass, int selectedSkin) {
    if (!hasPass) return kCityScene;
    // A 0 yields 1 here, but the draw below replaces it.
    int turn = PreviousMap == kCityTurn ? kDesertTurn : kCityTurn;
    // Random integer ranges leave out their upper bound: this draws 1 or 2.
    if (PreviousMap == 0) turn = Engine::Random::Range(kCityTurn, kDesertTurn + 1);
    PreviousMap = turn;
    return turn == kDesertTurn ? Desert(selectedSkin) : kCityScene;
}

std::string NoCaseMessage(bool hasPass, std::string (*translate)(std::string_view)) {
    std::string text = translate("CasesCanFound");
    if (!hasPass) text += "\n" + translate("YouCanFoundTicket");
    return text;
}

}  // namespace Wavebreak::LevelChoice
