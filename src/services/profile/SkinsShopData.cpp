/*
 * Holds the price, opening level and multipliers of the skins as constant data, looked up by a
 * skin's number.
 */
#include "services/profile/SkinsShopData.h"

namespace Wavebreak {

// The getters go by position and never compare the skin field, so a new row must stand where its
// enumerator does: index 10 has to find SpeakerTitan, with multipliers of 3. A row too few would
// still compile and leave zeros at the end, multipliers included. An index outside the table makes
// at() throw.
const std::array<SkinsShopData::SkinsData, kSkinCount> SkinsShopData::skinsData{{
    {Skin::Cameraman, 0, 1, 1.0f, 1.0f},
    {Skin::Speakerman, 1000, 2, 1.1f, 1.0f},
    {Skin::TVman, 5000, 5, 1.3f, 1.2f},
    {Skin::Plungerman, 29000, 10, 1.4f, 1.35f},
    {Skin::LargeCameraman, 76000, 20, 1.4f, 1.35f},
    {Skin::LargeSpeakerman, 400000, 35, 1.7f, 1.6f},
    {Skin::LargeTVman, 1000000, 50, 1.8f, 1.65f},
    {Skin::CameraWoman, 3000000, 60, 2.0f, 1.8f},
    {Skin::Speakerwoman, 7500000, 65, 2.1f, 2.0f},
    {Skin::TVwoman, 10000000, 80, 2.4f, 2.2f},
    {Skin::SpeakerTitan, 12000000, 100, 3.0f, 3.0f},
    {Skin::TVTitan, 15000000, 125, 4.0f, 4.0f},
    {Skin::CameraTitan, 20000000, 150, 5.0f, 5.0f},
    {Skin::Cameraman2, 500, 2, 1.05f, 1.0f},
    {Skin::Speakerman2, 1500, 3, 1.2f, 1.1f},
    {Skin::TVman2, 7500, 7, 1.35f, 1.28f},
    {Skin::Plungerman2, 43500, 15, 1.4f, 1.38f},
    {Skin::LargeCameraman2, 114000, 28, 1.55f, 1.5f},
    {Skin::LargeSpeakerman2, 600000, 43, 1.75f, 1.63f},
    {Skin::LargeTVman2, 1500000, 55, 1.9f, 1.73f},
    {Skin::CameraWoman2, 4500000, 63, 2.05f, 1.9f},
    {Skin::Speakerwoman2, 11250000, 73, 2.25f, 2.1f},
    {Skin::TVwoman2, 15000000, 90, 2.7f, 2.6f},
    {Skin::SpeakerTitan2, 18000000, 113, 3.5f, 3.5f},
    {Skin::TVTitan2, 22500000, 138, 4.5f, 4.5f},
    {Skin::CameraTitan2, 30000000, 175, 5.5f, 5.5f},
    {Skin::Vormak, 50000000, 200, 10.0f, 10.0f},
}};

}  // namespace Wavebreak
