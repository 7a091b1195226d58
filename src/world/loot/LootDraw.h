#pragma once

#include <string_view>
#include <vector>

#include "platform/Namespace.h"

namespace Wavebreak::LootDraw {

/// Index of the medkit in the loot templates; the weapons come before it and the cases after.
inline constexpr int kMedkitId = 7;
inline constexpr int kFirstCaseId = 8;

/// The owned weapon ids of a comma-separated list, in order; pieces that are no number, or no weapon type (the list
/// comes from the backend), are left out.
std::vector<int> OwnedWeapons(std::string_view haveGun);
/// Five cases on the city map, one or two elsewhere.
int CaseCount(std::string_view sceneName);
/// `caseCount` distinct indices below `pointCount`, drawn with equal chance. A map with fewer points than cases
/// gets a case on every point, and the log says so, rather than drawing for ever.
std::vector<int> CasePoints(int pointCount, int caseCount);
/// An id from the draw list with equal chance, where a medkit must also win a coin toss to stay.
int DrawItem(const std::vector<int>& drawList);
/// A case template id from 8 up to `templateCount`; -1, logged, when the list holds no case.
int DrawCase(int templateCount);

}  // namespace Wavebreak::LootDraw
