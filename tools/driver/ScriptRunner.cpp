/*
 * Executes parsed commands against a DriveTarget and reports results and failures as text.
 * RunScript feeds lines to Run, which dispatches on the command's type to a Do overload; an empty
 * string means success throughout, and the first non-empty one ends the script. Commands that read
 * something go through Emit, while waiting commands advance the target in fixed steps, so time is
 * counted in steps and not by a clock.
 */
#include "driver/ScriptRunner.h"

#include <fmt/format.h>

#include <cmath>

#include "driver/ScriptParser.h"

namespace Wavebreak::Drive {
namespace {

using Json = nlohmann::ordered_json;

// Rounds to the nearest whole step: 0.5 s gives 30 steps, 0.01 s gives 1 and 0.004 s gives none.
long long StepCount(float seconds) {
    return std::llround(static_cast<double>(seconds) * ScriptRunner::kStepsPerSecond);
}

Json ToJson(const PrefValue& value) {
    // A float handed to the JSON library directly is widened to double, and 0.1 would print with a
    // tail of extra digits.
    if (const float* number = std::get_if<float>(&value)) return ShortestDecimal(*number);
    return std::visit([](const auto& each) { return Json(each); }, value);
}

int Fail(std::ostream& errors, const std::string& line) {
    errors << line << '\n' << std::flush;
    return ScriptRunner::kFailureStatus;
}

}  // namespace

std::string ScriptRunner::Run(const Command& command) {
    try {
        // Exceptions derived from std::exception that a target throws become ordinary failure
        // text, so RunScript can report them with their line.
        return std::visit([this](const auto& each) { return Do(each); }, command);
    } catch (const std::exception& error) {
        return error.what();
    }
}

int ScriptRunner::RunScript(std::istream& script, bool checkFirst, std::ostream& errors) {
    // Parsing everything first means that a typo on the last line stops the script before its
    // first command has any effect.
    if (checkFirst) {
        const ParsedScript parsed = ParseScript(script);
        if (!parsed.error.empty()) return Fail(errors, parsed.error);
        for (const ScriptLine& line : parsed.lines)
            if (const std::string why = Run(line.command); !why.empty())
                return Fail(errors, Describe(line.number, line.text) + ": " + why);
        return 0;
    }
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const ParsedLine line = ParseLine(text);
        // A blank or comment line has neither command nor error, so `why` stays empty and the loop
        // goes on.
        const std::string why = line.command ? Run(*line.command) : line.error;
        if (!why.empty()) return Fail(errors, Describe(number, Trim(text)) + ": " + why);
    }
    return 0;
}

// Each line is flushed at once, so that a program reading over a pipe can answer before it sends
// the next command.
std::string ScriptRunner::Emit(const Json& line) {
    // A label that is not valid UTF-8 must not end the run; its bad bytes show as replacement characters.
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    return {};
}

std::string ScriptRunner::Steps(float seconds) {
    for (long long step = StepCount(seconds); step > 0; --step) target.Step(kStepSeconds);
    return {};
}

std::string ScriptRunner::Do(const Wait& wait) {
    return Steps(wait.seconds);
}

std::string ScriptRunner::Do(const Until& until) {
    const long long limit = StepCount(until.limitSeconds);
    // The state is checked before each step and once more after the last: a limit of 0.05 s allows
    // 3 steps and 4 checks, and a limit of 0 checks once without stepping.
    for (long long step = 0; target.IsActive(until.name) == until.gone; ++step) {
        if (step == limit)
            return fmt::format("{} after {} s", until.gone ? "still active" : "not active", until.limitSeconds);
        target.Step(kStepSeconds);
    }
    return {};
}

std::string ScriptRunner::Do(const Click& click) {
    return target.Click(click.name);
}

std::string ScriptRunner::Do(const Key& key) {
    return target.Key(key.key, key.down);
}

std::string ScriptRunner::Do(const Mouse& mouse) {
    return target.MouseMove(mouse.dx, mouse.dy);
}

std::string ScriptRunner::Do(const Pad& pad) {
    return target.Pad(pad.control, pad.value);
}

std::string ScriptRunner::Do(const Touch& touch) {
    return target.Touch(touch.id, touch.phase, touch.x, touch.y);
}

std::string ScriptRunner::Do(const Type& type) {
    return target.Type(type.text);
}

std::string ScriptRunner::Do(const Texts&) {
    return Emit({{"texts", target.Texts()}});
}

std::string ScriptRunner::Do(const Buttons&) {
    return Emit({{"buttons", target.Buttons()}});
}

std::string ScriptRunner::Do(const Pref& pref) {
    if (pref.value) {
        target.SetPref(pref.key, *pref.value);
        return {};
    }
    const std::optional<PrefValue> value = target.GetPref(pref.key);
    // A key that is not set prints as null and does not count as a failure.
    return Emit({{"value", value ? ToJson(*value) : Json(nullptr)}});
}

std::string ScriptRunner::Do(const State&) {
    return Emit(target.State());
}

std::string ScriptRunner::Do(const Autoplay& autoplay) {
    return target.Autoplay(autoplay.seconds);
}

std::string ScriptRunner::Do(const Shot& shot) {
    return target.Shot(shot.file);
}

}  // namespace Wavebreak::Drive
