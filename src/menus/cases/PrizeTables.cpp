/*
 * Holds the prize rows of the three case types and turns them into the items the roulette draws
 * from. Build runs Fill once per table, adding the picture and postfix by prize type and scaling
 * chips and experience. Of then hands out a finished table by reference. Several steps compute an
 * index from the numeric value of PrizeType, so the order of that enum must match the sprite
 * arrays and the names here.
 */
#include "menus/cases/PrizeTables.h"

#include <initializer_list>

namespace Wavebreak {
namespace {

using enum PrizeType;

/// A row before its picture and postfix are known. For chips and experience `amount` is scaled by the level.
struct Row {
    PrizeType type;
    int amount;
    // A relative weight, not a percentage: the draw ranges over the sum of the candidates'
    // weights.
    float chanse;
    // Glowing rows stand at the end of each table, because RouletteDraw::Fill counts them and
    // takes its replacement for cell 96 from the end of the list. A new plain row belongs before
    // them.
    bool glow;
};

// clang-format off
const std::initializer_list<Row> kStandart{
    {HealthUp, 1, 15, false}, {DamageUp, 1, 15, false}, {Chips, 200, 15, false}, {Experience, 100, 15, false},
    {HealthUp, 2, 7.5f, false}, {DamageUp, 2, 7.5f, false}, {Chips, 300, 7.5f, false}, {Experience, 250, 7.5f, false},
    {HealthUp, 3, 2.5f, true}, {DamageUp, 3, 2.5f, true}, {Chips, 500, 2.5f, true}, {Experience, 500, 2.5f, true},
};
// The weights add up to 100, of which the six guns have 4. A Uzi with weight 1 therefore comes up
// in 1% of draws, or 0.4% when the ticket's 150 raises the sum to 250.
const std::initializer_list<Row> kWeapon{
    {HealthUp, 2, 15, false}, {DamageUp, 2, 15, false}, {Chips, 250, 15, false}, {Experience, 200, 15, false},
    {HealthUp, 3, 7, false}, {DamageUp, 3, 7, false}, {Chips, 500, 7, false}, {Experience, 300, 7, false},
    {HealthUp, 5, 2, false}, {DamageUp, 5, 2, false}, {Chips, 700, 2, false}, {Experience, 600, 2, false},
    {Uzi, 0, 1, true}, {AK74, 0, 1, true}, {Shotgun, 0, 0.8f, true}, {M4, 0, 0.6f, true},
    {SniperRifle, 0, 0.4f, true}, {MachineGun, 0, 0.2f, true},
};
// Skins have an amount of 0 since there is nothing to count. Their order here is free, because the
// picture is found by type and not by row.
const std::initializer_list<Row> kPremium{
    {HealthUp, 2, 15, false}, {DamageUp, 2, 15, false}, {Chips, 500, 15, false}, {Experience, 300, 15, false},
    {HealthUp, 5, 7.25f, false}, {DamageUp, 5, 7.25f, false}, {Chips, 750, 7.25f, false},
    {Experience, 600, 7.25f, false},
    {HealthUp, 7, 2, false}, {DamageUp, 7, 2, false}, {Chips, 1000, 2, false}, {Experience, 900, 2, false},
    {Speakerman, 0, 0.6f, true}, {TVMan, 0, 0.6f, true}, {Plungerman, 0, 0.6f, true},
    {LargeCameraman, 0, 0.25f, true}, {LargeSpeakerman, 0, 0.25f, true}, {LargeTVMan, 0, 0.25f, true},
    {Camerawoman, 0, 0.1f, true}, {Speakerwoman, 0, 0.1f, true}, {TVWoman, 0, 0.1f, true},
    {SpeakerTitan, 0, 0.05f, true}, {TVTitan, 0, 0.05f, true}, {CameraTitan, 0, 0.05f, true},
    {Vormak, 0, 0.05f, true},
};
// clang-format on

constexpr const char* kExperiencePostfix = " XP";

std::vector<RouletteItem> Fill(std::initializer_list<Row> rows, float multiply, const std::string& levelPostfix,
                               const PrizeSprites& sprites) {
    std::vector<RouletteItem> table;
    for (const Row& row : rows) {
        RouletteItem item{.PrizeType = row.type, .Count = row.amount, .Chanse = row.chanse, .IsWithGlow = row.glow};
        switch (row.type) {
            case HealthUp:
            case DamageUp:
                // These indices follow PrizeSprites, which has chips before experience, while
                // PrizeName lists experience first; they cannot be computed from the type.
                item.Sprite = sprites.items[row.type == HealthUp ? 0 : 1];
                // Upgrade amounts are not scaled, so a row of 3 stays 3 at each game level.
                item.Postfix = levelPostfix;
                break;
            case Chips:
                item.Sprite = sprites.items[2];
                // With a multiplier of 1.25, 250 chips become 312.5 and are cut to 312.
                item.Count = static_cast<int>(multiply * static_cast<float>(row.amount));
                break;
            case Experience:
                item.Sprite = sprites.items[3];
                item.Count = static_cast<int>(multiply * static_cast<float>(row.amount));
                item.Postfix = kExperiencePostfix;
                break;
            default:
                // The distance from the first gun or skin is the index: by the order in PrizeName,
                // M4 is 20 and Uzi 17, giving weapon picture 3, and Vormak is 16 and Speakerman 4,
                // giving skin picture 12. A type beyond the guns, such as Ticket, would make at()
                // throw, so it must not be a row here.
                item.Sprite = row.type >= Uzi
                                  ? sprites.weapons.at(static_cast<int>(row.type) - static_cast<int>(Uzi))
                                  : sprites.skins.at(static_cast<int>(row.type) - static_cast<int>(Speakerman));
        }
        table.push_back(std::move(item));
    }
    return table;
}

}  // namespace

PrizeTables PrizeTables::Build(float multiply, const std::string& levelPostfix, const PrizeSprites& sprites) {
    // The values are matched to the members by position, so this order must follow the declaration
    // of standart, weapon and premium.
    return {Fill(kStandart, multiply, levelPostfix, sprites), Fill(kWeapon, multiply, levelPostfix, sprites),
            Fill(kPremium, multiply, levelPostfix, sprites)};
}

const std::vector<RouletteItem>& PrizeTables::Of(CaseType type) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<RouletteItem> none;
    switch (type) {
        case CaseType::Standart: return standart;
        case CaseType::Weapon: return weapon;
        case CaseType::Premium: return premium;
    }
    return none;
}

const char* PrizeName(PrizeType type) {
    // Indexed directly by the enum value, so a type added to PrizeType needs its name at the same
    // position.
    static constexpr const char* kNames[] = {
        "HealthUp",       "DamageUp",        "Experience", "Chips",       "Speakerman",   "TVMan",   "Plungerman",
        "LargeCameraman", "LargeSpeakerman", "LargeTVMan", "Camerawoman", "Speakerwoman", "TVWoman", "SpeakerTitan",
        "TVTitan",        "CameraTitan",     "Vormak",     "Uzi",         "AK74",         "Shotgun", "M4",
        "SniperRifle",    "MachineGun",      "Ticket",
    };
    return kNames[static_cast<int>(type)];
}

}  // namespace Wavebreak
