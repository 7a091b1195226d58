#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/Command.h"

namespace Wavebreak::Drive {

/// The game as a script drives it. Input takes effect in the frames that follow it. A method that returns a string
/// returns an empty one on success, else a few words saying why not ("hidden", "covered by Panel"); one that cannot
/// answer at all may throw std::exception, which fails the command with its text.
class DriveTarget {
public:
    virtual ~DriveTarget() = default;

    /// One frame that advances unscaled time by `seconds`, after every web reply that is due has arrived.
    virtual void Step(float seconds) = 0;

    /// Whether the object of that name, or at that path ("Canvas/Panel"), is active.
    virtual bool IsActive(const std::string& name) = 0;

    /// Presses and releases at the element's place on screen; may step frames to do it.
    virtual std::string Click(const std::string& name) = 0;

    /// Raw input: SDL's key names plus "MouseLeft" and "MouseRight"; mouse motion in pixels; a gamepad control by
    /// SDL's name; a finger in pixels from the bottom left; typed text.
    virtual std::string Key(const std::string& key, bool down) = 0;
    virtual std::string MouseMove(float dx, float dy) = 0;
    virtual std::string Pad(const std::string& control, float value) = 0;
    virtual std::string Touch(int id, TouchPhase phase, float x, float y) = 0;
    virtual std::string Type(const std::string& text) = 0;

    /// The labels on screen, markup kept, and the names of the elements that a click would reach.
    virtual std::vector<std::string> Texts() = 0;
    virtual std::vector<std::string> Buttons() = 0;

    /// Nothing when the key is not set.
    virtual std::optional<PrefValue> GetPref(const std::string& key) = 0;
    virtual void SetPref(const std::string& key, const PrefValue& value) = 0;

    /// {"scene","timeScale","profile","hero","enemies","run"} with null for what the scene lacks.
    virtual nlohmann::ordered_json State() = 0;

    /// Draws a frame and writes it as a PNG file.
    virtual std::string Shot(const std::filesystem::path& file) = 0;

    /// Plays through input alone for up to `seconds`, stopping early at a win or a loss.
    virtual std::string Autoplay(float seconds) = 0;
};

/// A float as JSON shows it: the shortest decimal that reads back as the same float (0.1, not 0.100000001).
double ShortestDecimal(float value);

}  // namespace Wavebreak::Drive
