#pragma once

namespace Wavebreak {

/// The heroes. The numbers are the ids of the profile's owned list and of the stored selection.
enum class Skin {
    Cameraman,
    Speakerman,
    TVman,
    Plungerman,
    LargeCameraman,
    LargeSpeakerman,
    LargeTVman,
    CameraWoman,
    Speakerwoman,
    TVwoman,
    SpeakerTitan,
    TVTitan,
    CameraTitan,
    Cameraman2,
    Speakerman2,
    TVman2,
    Plungerman2,
    LargeCameraman2,
    LargeSpeakerman2,
    LargeTVman2,
    CameraWoman2,
    Speakerwoman2,
    TVwoman2,
    SpeakerTitan2,
    TVTitan2,
    CameraTitan2,
    Vormak,
};

inline constexpr int kSkinCount = static_cast<int>(Skin::Vormak) + 1;

constexpr bool IsTitan(Skin skin) {
    return (skin >= Skin::SpeakerTitan && skin <= Skin::CameraTitan) ||
           (skin >= Skin::SpeakerTitan2 && skin <= Skin::CameraTitan2);
}

constexpr bool IsTitan(int skin) {
    return IsTitan(static_cast<Skin>(skin));
}

}  // namespace Wavebreak
