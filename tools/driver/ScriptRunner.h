#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "driver/Command.h"
#include "driver/DriveTarget.h"

namespace Wavebreak::Drive {

/// Carries out commands on a target at 60 fixed steps a second, writing each result as one JSON line.
class ScriptRunner {
public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

    ScriptRunner(DriveTarget& target, std::ostream& out) : target(target), out(out) {}

    /// Runs one command. Returns why it failed, or an empty string.
    std::string Run(const Command& command);

    /// Runs a script to its end or to its first failure, which goes to `errors` as "line N: TEXT: why". With
    /// `checkFirst` the script is read whole and every line checked before anything runs; otherwise each line runs
    /// as soon as it has been read, so that another program can hold a conversation over a pipe.
    /// Returns the exit status: 0, or 1 after a failure.
    int RunScript(std::istream& script, bool checkFirst, std::ostream& errors);

    static constexpr int kFailureStatus = 1;

private:
    std::string Steps(float seconds);
    std::string StepUntil(const Until& until);
    std::string Emit(const nlohmann::ordered_json& line);

    std::string Do(const Wait& wait);
    std::string Do(const Until& until);
    std::string Do(const Click& click);
    std::string Do(const Key& key);
    std::string Do(const Mouse& mouse);
    std::string Do(const Pad& pad);
    std::string Do(const Touch& touch);
    std::string Do(const Type& type);
    std::string Do(const Texts&);
    std::string Do(const Buttons&);
    std::string Do(const Pref& pref);
    std::string Do(const State&);
    std::string Do(const Autoplay& autoplay);
    std::string Do(const Shot& shot);

    DriveTarget& target;
    std::ostream& out;
};

}  // namespace Wavebreak::Drive
