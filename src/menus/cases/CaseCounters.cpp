/*
 * Maps a case type to its counter in PlayerUpdate, for reading and for writing.
 */
#include "menus/cases/CaseCounters.h"

#include "services/profile/PlayerUpdate.h"

namespace Wavebreak::CaseCounters {

int Unopened(CaseType type) {
    switch (type) {
        case CaseType::Standart: return PlayerUpdate::StandartCase();
        case CaseType::Weapon: return PlayerUpdate::WeaponCase();
        case CaseType::Premium: return PlayerUpdate::PremiumCase();
    }
    // A value outside the three types reads as 0, which callers treat as no case; SetUnopened
    // ignores such a value.
    return 0;
}

void SetUnopened(CaseType type, int value) {
    switch (type) {
        case CaseType::Standart: PlayerUpdate::SetStandartCase(value); break;
        case CaseType::Weapon: PlayerUpdate::SetWeaponCase(value); break;
        case CaseType::Premium: PlayerUpdate::SetPremiumCase(value); break;
    }
}

}  // namespace Wavebreak::CaseCounters
