#pragma once

#include <string>

namespace Wavebreak {

/// `Desktop` has keyboard, mouse and gamepad, and counts as Android for store and sign-in matters.
enum class Platform { Desktop, Android, IPhone };

/// Facts about the device and the installed application.
struct Device {
    Platform platform = Platform::Desktop;
    std::string applicationVersion = "1.0.0";
    std::string uniqueIdentifier = "unknown";
    std::string language = "en";   ///< ISO 639 code of the system language.
    std::string currency = "EUR";  ///< ISO 4217 code of the region's currency.
    int androidApiLevel = 0;       ///< 0 on other systems.
    bool networkIsUp = true;       ///< Whether hosts beyond this machine can be reached.

    /// The device the game runs on. Set once at start-up.
    static Device current;

    /// The facts of this machine, posing as `platform`.
    static Device Detect(Platform platform);

    static bool IsPhone() { return current.platform != Platform::Desktop; }
    static bool IsIPhone() { return current.platform == Platform::IPhone; }
};

}  // namespace Wavebreak
