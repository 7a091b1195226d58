/*
 * Builds the pages' reward lines from translated words and numbers. Won takes the money first but
 * prints the experience first: Won(50, 120) shows 120, then 50.
 */
#include "world/pages/RunTexts.h"

#include <fmt/format.h>

#include "services/text/Translation.h"

namespace Wavebreak::RunTexts {

std::string Won(int money, int experience) {
    return fmt::format("{}<color=red> {} </color>{}<color=red> {}<sprite index=0></color>", Translate("Received"),
                       experience, Translate("ExpAnd"), money);
}

std::string Gathered(int money) {
    return fmt::format("<color=white>{}</color> {}<sprite index=0>", Translate("Received"), money);
}

}  // namespace Wavebreak::RunTexts
