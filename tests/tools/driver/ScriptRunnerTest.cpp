/*
 * Tests the runner that carries parsed commands out on a target, using a fake game that counts
 * frames and records calls. A target method answers with an empty string for success or with a
 * reason for refusal, and the runner turns a reason into an error naming the script line. Answers
 * to queries go to one stream and errors to another, so the two can be checked apart. Time is
 * counted in frames of a sixtieth of a second, which lets the tests state exact step counts.
 */
#include "driver/ScriptRunner.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>

namespace Wavebreak::Drive {
namespace {

/// A game of named objects that are active over a range of frames, which records what it is asked to do.
class FakeTarget : public DriveTarget {
public:
    // The object is active from frame `from` up to but not including `until`.
    struct Span {
        int from = 0;
        // Far more frames than a test steps, so a default span is active throughout.
        int until = 1 << 30;
    };

    void Step(float seconds) override {
        // The check sits in the fake, so a frame of another length fails whichever test caused it.
        EXPECT_FLOAT_EQ(seconds, 1.0f / 60);
        ++steps;
    }
    bool IsActive(const std::string& name) override {
        const auto found = objects.find(name);
        // A name that was never registered counts as inactive, not as an error.
        return found != objects.end() && steps >= found->second.from && steps < found->second.until;
    }
    std::string Click(const std::string& name) override { return Record("click " + name); }
    std::string Key(const std::string& key, bool down) override {
        return Record("key " + key + (down ? " down" : " up"));
    }
    std::string MouseMove(float dx, float dy) override { return Record(fmt::format("mouse {} {}", dx, dy)); }
    std::string Pad(const std::string& control, float value) override {
        return Record(fmt::format("pad {} {}", control, value));
    }
    std::string Touch(int id, TouchPhase phase, float x, float y) override {
        // The phase is recorded as its number, so an up shows as 2 in the calls.
        return Record(fmt::format("touch {} {} {} {}", id, static_cast<int>(phase), x, y));
    }
    std::string Type(const std::string& text) override { return Record("type " + text); }
    std::vector<std::string> Texts() override {
        // An empty list stands for a target that cannot answer, which lets a test reach the
        // runner's handling of exceptions.
        if (texts.empty()) throw std::runtime_error("no interface");
        return texts;
    }
    std::vector<std::string> Buttons() override { return {"PlayBtn", "SettingsBtn"}; }
    std::optional<PrefValue> GetPref(const std::string& key) override {
        const auto found = prefs.find(key);
        return found == prefs.end() ? std::nullopt : std::optional(found->second);
    }
    void SetPref(const std::string& key, const PrefValue& value) override { prefs[key] = value; }
    nlohmann::ordered_json State() override {
        // A plain 0.1f would widen to a double and print as 0.10000000149011612; the helper keeps
        // it at 0.1. The ordered JSON type prints the keys in the order given here.
        return {{"scene", "Menu"}, {"timeScale", ShortestDecimal(0.1f)}, {"hero", nullptr}};
    }
    std::string Shot(const std::filesystem::path& file) override { return Record("shot " + file.string()); }
    std::string Autoplay(float seconds) override { return Record(fmt::format("autoplay {}", seconds)); }

    int steps = 0;
    std::map<std::string, Span> objects;
    std::vector<std::string> calls;
    std::vector<std::string> texts{"<b>Play</b>", "Settings"};
    std::map<std::string, PrefValue> prefs;
    std::map<std::string, std::string> refusals;  ///< Commands the target refuses, with its reason.

private:
    // The call is stored before the refusal is looked up, so a refused command still appears in
    // `calls`.
    std::string Record(const std::string& call) {
        calls.push_back(call);
        const auto refused = refusals.find(call);
        return refused == refusals.end() ? "" : refused->second;
    }
};

class ScriptRunnerTest : public testing::Test {
protected:
    // With checkFirst the whole script is parsed before anything runs; without it, lines run as
    // they are read.
    int Run(const std::string& script, bool checkFirst = true) {
        std::istringstream in(script);
        return runner.RunScript(in, checkFirst, errors);
    }

    FakeTarget target;
    std::ostringstream out;
    std::ostringstream errors;
    // Built from `target` and `out`, so it is declared after them and destroyed before them.
    ScriptRunner runner{target, out};
};

TEST_F(ScriptRunnerTest, WaitStepsSixtyFramesASecond) {
    // 0.01 seconds is 0.6 of a frame and still takes one whole step, while 100 seconds must give
    // exactly 6000, with no frame lost to rounding.
    const std::pair<float, int> cases[] = {{0, 0}, {0.01f, 1}, {0.5f, 30}, {1, 60}, {2.5f, 150}, {100, 6000}};
    for (const auto& [seconds, steps] : cases) {
        target.steps = 0;
        EXPECT_EQ(runner.Run(Wait{seconds}), "");
        EXPECT_EQ(target.steps, steps) << seconds;
    }
}

TEST_F(ScriptRunnerTest, UntilStepsUntilTheObjectShowsOrGoes) {
    // The panel shows at step 45 and is gone at step 100; the counter runs on through the test, so
    // the expected values are totals.
    target.objects["Panel"] = {.from = 45, .until = 100};
    EXPECT_EQ(runner.Run(Until{"Panel", 30, false}), "");
    EXPECT_EQ(target.steps, 45);
    EXPECT_EQ(runner.Run(Until{"Panel", 30, false}), "") << "already there";
    EXPECT_EQ(target.steps, 45);
    EXPECT_EQ(runner.Run(Until{"Panel", 30, true}), "");
    EXPECT_EQ(target.steps, 100);
    // The state is checked before the limit, so a condition that already holds succeeds even with
    // 0 seconds.
    EXPECT_EQ(runner.Run(Until{"Panel", 0, true}), "") << "already gone";
    EXPECT_EQ(target.steps, 100);
}

TEST_F(ScriptRunnerTest, UntilFailsAtItsLimit) {
    target.objects["Always"] = {};
    // One second allows 60 steps. The next command adds 30 for its half second, which makes 90,
    // and a limit of 0 adds none.
    EXPECT_EQ(runner.Run(Until{"Never", 1, false}), "not active after 1 s");
    EXPECT_EQ(target.steps, 60);
    EXPECT_EQ(runner.Run(Until{"Always", 0.5f, true}), "still active after 0.5 s");
    EXPECT_EQ(target.steps, 90);
    EXPECT_EQ(runner.Run(Until{"Never", 0, false}), "not active after 0 s");
    EXPECT_EQ(target.steps, 90);
}

TEST_F(ScriptRunnerTest, QueriesPrintOneJsonLineAndTheRestNothing) {
    target.prefs = {{"SOUNDS", 1}, {"QUALITY", 0.1f}, {"LANGUAGE", std::string("RU")}};
    // Setting a preference, waiting, clicking and pressing a key print nothing, so the eleven
    // commands leave seven lines. A missing preference prints null and is no failure.
    const int status =
        Run("click PlayBtn\nwait 0.1\ntexts\nbuttons\npref SOUNDS\npref QUALITY\npref LANGUAGE\npref MISSING\n"
            "pref MUSIC 0\nstate\nkey Escape down\n");
    EXPECT_EQ(status, 0) << errors.str();
    EXPECT_EQ(out.str(),
              "{\"texts\":[\"<b>Play</b>\",\"Settings\"]}\n"
              "{\"buttons\":[\"PlayBtn\",\"SettingsBtn\"]}\n"
              "{\"value\":1}\n"
              "{\"value\":0.1}\n"
              "{\"value\":\"RU\"}\n"
              "{\"value\":null}\n"
              "{\"scene\":\"Menu\",\"timeScale\":0.1,\"hero\":null}\n");
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(target.prefs.at("MUSIC"), PrefValue{0});
}

TEST_F(ScriptRunnerTest, InputReachesTheTargetAsWritten) {
    EXPECT_EQ(Run("key \"Left Shift\" down\nmouse -4 2.5\npad rightx -1\ntouch 3 up 10 20\ntype a b\n"
                  "shot out/a.png\nautoplay 90\n"),
              0);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"key Left Shift down", "mouse -4 2.5", "pad rightx -1",
                                                      "touch 3 2 10 20", "type a b", "shot out/a.png", "autoplay 90"}));
}

TEST_F(ScriptRunnerTest, AFailedCommandNamesItsLineAndEndsTheScript) {
    // The key is the text that Record builds, so it must match the recorded call exactly.
    target.refusals["click PlayBtn"] = "hidden";
    EXPECT_EQ(Run("# start\nwait 1\n  click PlayBtn \nclick Other\n"), ScriptRunner::kFailureStatus);
    EXPECT_EQ(errors.str(), "line 3: click PlayBtn: hidden\n");
    EXPECT_EQ(target.calls, (std::vector<std::string>{"click PlayBtn"}));
    EXPECT_EQ(out.str(), "");

    // The stream gathers text across runs, so it is emptied before the next message is compared.
    errors.str("");
    target.texts.clear();
    EXPECT_EQ(Run("texts\n"), ScriptRunner::kFailureStatus) << "a target that cannot answer fails the command";
    // The exception's message takes the place of a returned reason and is reported in the same
    // form.
    EXPECT_EQ(errors.str(), "line 1: texts: no interface\n");
}

TEST_F(ScriptRunnerTest, AFileIsCheckedWholeButStandardInputRunsAsItComes) {
    EXPECT_EQ(Run("wait 1\nwait later\n", true), ScriptRunner::kFailureStatus);
    EXPECT_EQ(target.steps, 0);
    EXPECT_EQ(errors.str(), "line 2: wait later: SECONDS: expected a number of 0 or more, got \"later\"\n");

    errors.str("");
    EXPECT_EQ(Run("wait 1\nwait later\nwait 1\n", false), ScriptRunner::kFailureStatus);
    EXPECT_EQ(target.steps, 60);
    EXPECT_EQ(errors.str(), "line 2: wait later: SECONDS: expected a number of 0 or more, got \"later\"\n");
}

TEST_F(ScriptRunnerTest, ALabelThatIsNotUtf8StillPrints) {
    // The byte FF cannot occur in UTF-8, and a strict JSON writer would throw on it. The output
    // carries the replacement character instead, the bytes EF BF BD, so one bad label does not
    // fail the command.
    target.texts = {"ok", "bad\xff"};
    EXPECT_EQ(Run("texts\n"), 0) << errors.str();
    EXPECT_EQ(out.str(), "{\"texts\":[\"ok\",\"bad\xEF\xBF\xBD\"]}\n");
}

}  // namespace
}  // namespace Wavebreak::Drive
