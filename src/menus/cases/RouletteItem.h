#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// The three kinds of case a level drops.
enum class CaseType { Standart, Weapon, Premium };
inline constexpr int kCaseTypeCount = 3;

/// What a roulette cell can hold. The member names also build the prize page's translation keys.
enum class PrizeType {
    HealthUp,
    DamageUp,
    Experience,
    Chips,
    Speakerman,
    TVMan,
    Plungerman,
    LargeCameraman,
    LargeSpeakerman,
    LargeTVMan,
    Camerawoman,
    Speakerwoman,
    TVWoman,
    SpeakerTitan,
    TVTitan,
    CameraTitan,
    Vormak,
    Uzi,
    AK74,
    Shotgun,
    M4,
    SniperRifle,
    MachineGun,
    Ticket,
};

/// The enumerator's own name, as the translation keys spell it.
const char* PrizeName(PrizeType type);

/// One row of a prize table and one cell of the strip.
struct RouletteItem {
    Wavebreak::PrizeType PrizeType = Wavebreak::PrizeType::HealthUp;
    Engine::Sprite Sprite{};
    int Count = 0;            ///< Amount granted and shown; 0 for skins, guns and the ticket.
    float Chanse = 0;         ///< Weight in the draw.
    std::string Postfix{};    ///< Shown after the amount.
    bool IsWithGlow = false;  ///< A rare item.
};

}  // namespace Wavebreak
