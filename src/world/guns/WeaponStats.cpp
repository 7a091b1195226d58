/*
 * Draws a weapon's random figures from one table of ranges and rates them, keeping no state of its
 * own. `Draw` fills a `Stats` from the type's row, `QualityScore` measures those figures against
 * the same limits, and `QualityColor` turns the score into one of three colours. The score expects
 * the raw draw, so `FinalDamage` belongs after it.
 */
#include "world/guns/WeaponStats.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace Wavebreak::WeaponStats {
namespace {

constexpr float kSteps = 10;
constexpr float kFullScore = 100;
constexpr float kLowBand = 33.33f;
constexpr float kHighBand = 66.66f;
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGold{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kMagenta{1, 0, 1, 1};
constexpr float kShotsPer = 10;

struct Ranges {
    float fireMin, fireMax, reloadMin, reloadMax;
    int damageMin, damageMax, magazineMin, magazineMax;
};

// Indexed by the enum's numeric value, so the rows must keep the order of `WeaponType`. The limits
// are repeated as plain numbers in `QualityScore`; a change here needs the same change there.
constexpr std::array<Ranges, kWeaponTypeCount> kRanges{{
    {0.1f, 0.4f, 1, 2, 10, 30, 8, 16},    // Pistol
    {0.1f, 0.5f, 1, 3, 10, 50, 20, 40},   // Uzi
    {0.1f, 0.5f, 1, 3, 10, 50, 20, 40},   // AK74
    {0.5f, 1, 3, 5, 50, 100, 2, 6},       // Shotgun
    {0.1f, 0.5f, 1, 3, 10, 50, 20, 40},   // M4
    {1, 2, 2, 5, 70, 140, 1, 5},          // SniperRifle
    {0.1f, 0.5f, 1, 3, 60, 120, 30, 50},  // MachineGun
}};

bool Known(WeaponType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < kWeaponTypeCount;
}

int InclusiveRange(int min, int max) {
    // The integer `Range` leaves out its upper bound, hence the added 1: 8 to 16 is drawn as 8 up
    // to but not including 17.
    return Random::Range(min, max + 1);
}

/// A whole-number sub-score: 100 only at the top of the range, by truncating division.
float TopScore(int value, int min, int span) {
    // For an Uzi's damage, 49 gives 39 / 40 = 0 and scores 0, while 50 gives 40 / 40 = 1 and
    // scores 100.
    return static_cast<float>((value - min) / span) * kFullScore;  // NOLINT(bugprone-integer-division)
}

}  // namespace

float GetRandomFloat(float min, float max) {
    // A draw of 0.234 becomes 2.34, rounds to 2 and returns 0.2. The two end values catch only
    // half a step each, so they come up about half as often as those between.
    return RoundHalfEven(Random::Range(min, max) * kSteps) / kSteps;
}

bool Draw(WeaponType type, Stats& stats) {
    if (!Known(type)) return false;
    const Ranges& r = kRanges[static_cast<size_t>(type)];
    stats.fireRate = GetRandomFloat(r.fireMin, r.fireMax);
    stats.reloadTime = GetRandomFloat(r.reloadMin, r.reloadMax);
    stats.damage = InclusiveRange(r.damageMin, r.damageMax);
    stats.magazineSize = InclusiveRange(r.magazineMin, r.magazineMax);
    return true;
}

float QualityScore(WeaponType type, const Stats& s) {
    const float f = s.fireRate, r = s.reloadTime;
    const int d = s.damage, m = s.magazineSize;
    float s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    switch (type) {
        case WeaponType::Pistol:
            // Shorter times score higher. A pistol with interval 0.2, reload 1.5, damage 30 and
            // magazine 12 gets about 66.7, 50, 100 and 0, a mean of about 54.2, which is magenta.
            s1 = (0.4f - f) / 0.3f * kFullScore;
            s2 = (2 - r) * kFullScore;
            s3 = TopScore(d, 10, 20);
            s4 = TopScore(m, 8, 8);
            break;
        case WeaponType::Uzi:
        case WeaponType::AK74:
        case WeaponType::M4:
            s1 = (0.5f - f) / 0.4f * kFullScore;
            s2 = (3 - r) * 0.5f * kFullScore;
            s3 = TopScore(d, 10, 40);
            s4 = TopScore(m, 20, 20);
            break;
        case WeaponType::Shotgun:
            // The factor 2 stands for dividing by the interval's span of 0.5, just as 0.5 on the
            // next line divides by the reload span of 2.
            s1 = (1 - f) * 2 * kFullScore;
            s2 = (5 - r) * 0.5f * kFullScore;
            s3 = TopScore(d, 50, 50);
            s4 = TopScore(m, 2, 4);
            break;
        case WeaponType::SniperRifle:
            s1 = (2 - f) * kFullScore;
            s2 = (5 - r) / 3 * kFullScore;
            s3 = TopScore(d, 70, 70);
            s4 = TopScore(m, 1, 4);
            break;
        case WeaponType::MachineGun:
            s1 = (0.5f - f) / 0.4f * kFullScore;
            s2 = (3 - r) * 0.5f * kFullScore;
            s3 = TopScore(d, 60, 60);
            s4 = TopScore(m, 30, 20);
            break;
        default: return 0;
    }
    // The two time scores alone reach a mean of about 50 at best, so gold takes a top damage or a
    // top magazine as well.
    return (s1 + s2 + s3 + s4) / 4;
}

Color QualityColor(float quality) {
    if (quality < kLowBand) return kBlue;
    if (quality > kHighBand) return kGold;
    return kMagenta;
}

int MoveAnimIndex(WeaponType type) {
    return type == WeaponType::Pistol || type == WeaponType::Uzi ? 2 : 1;
}

int FinalDamage(int drawn, float skinMultiplier, float upgradeFactor) {
    const float product = skinMultiplier * static_cast<float>(drawn) * upgradeFactor;
    return RoundToInt(product);
}

int ShotsLabel(float fireRate) {
    // An interval of 0.3 gives 33.3 and shows 33; the table's shortest, 0.1, shows 100.
    return RoundToInt(kShotsPer / fireRate);
}

}  // namespace Wavebreak::WeaponStats
