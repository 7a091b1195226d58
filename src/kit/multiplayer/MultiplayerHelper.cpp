/*
 * Decides whether one character may damage another. The overloads pick the rule and teams out of
 * their two parties and pass them to one shared switch, after first settling the cases where a kit
 * enemy is not a multiplayer bot.
 */
#include "kit/multiplayer/MultiplayerHelper.h"

#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts::MultiplayerHelper {

bool RuleAllows(CanKillOthers rule, Teams attackerTeam, Teams victimTeam) {
    switch (rule) {
        case CanKillOthers::Everyone: return true;
        case CanKillOthers::NoOne: return false;
        // An attacker without a team treats everyone as an opponent: Null may hurt Null, while
        // FirstTeam may hurt Null but not FirstTeam.
        case CanKillOthers::OnlyOpponents: return attackerTeam == Teams::Null || attackerTeam != victimTeam;
    }
    return false;
}

bool CanDamageInMultiplayer(const AIController& attacker, const AIController& victim) {
    if (!attacker.multiplayerBot || !victim.multiplayerBot) return false;
    return RuleAllows(attacker.canKillOthers, attacker.multiplayerTeam, victim.multiplayerTeam);
}

bool CanDamageInMultiplayer(const Controller& attacker, const Controller& victim) {
    return RuleAllows(attacker.canKillOthers, attacker.multiplayerTeam, victim.multiplayerTeam);
}

bool CanDamageInMultiplayer(const Controller& attacker, const AIController& victim) {
    if (!victim.multiplayerBot) return true;
    return RuleAllows(attacker.canKillOthers, attacker.multiplayerTeam, victim.multiplayerTeam);
}

}  // namespace Halvorn::Brask::Scripts::MultiplayerHelper
