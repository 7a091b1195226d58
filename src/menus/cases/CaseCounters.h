#pragma once

#include "menus/cases/RouletteItem.h"

/// The device's unopened cases of each type, kept in the preferences.
namespace Wavebreak::CaseCounters {

int Unopened(CaseType type);
void SetUnopened(CaseType type, int value);

}  // namespace Wavebreak::CaseCounters
