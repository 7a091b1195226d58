/*
 * Covers the step from script text to typed commands. ParseLine turns one line into a command, an
 * error, or neither for blank lines and comments; ParseScript applies it to a stream and keeps
 * line numbers for later messages. The tables pair a line with its expected command or with a
 * fragment of the error.
 */
#include "driver/ScriptParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Wavebreak::Drive {
namespace {

TEST(ScriptParserTest, ReadsEveryCommandWithItsArguments) {
    // The rows also fix the finer rules. A missing limit for until means 30 seconds. A carriage
    // return and outer spaces are dropped, but the double space inside "hello  world" stays, and
    // quotes protect outer spaces. A bare preference value becomes an integer, a float or a text
    // by its form, so 1, 0.5 and EN differ in type, while "42" in quotes stays text.
    const std::pair<std::string, Command> cases[] = {
        {"wait 1.5", Wait{1.5f}},
        {"  wait 0\r", Wait{0}},
        {"until PlayBtn", Until{"PlayBtn", 30, false}},
        {"until Canvas/Panel 2.5", Until{"Canvas/Panel", 2.5f, false}},
        {"until-gone \"Loading Picture\" 4", Until{"Loading Picture", 4, true}},
        {"click PlayBtn", Click{"PlayBtn"}},
        {"key \"Left Shift\" down", Key{"Left Shift", true}},  // SDL names with spaces are quoted
        {"key MouseLeft up", Key{"MouseLeft", false}},
        {"mouse -12 3.5", Mouse{-12, 3.5f}},
        {"pad leftx -0.75", Pad{"leftx", -0.75f}},
        {"touch 2 move 100 640.5", Touch{2, TouchPhase::Move, 100, 640.5f}},
        {"type hello  world ", Type{"hello  world"}},
        {"type \"  padded \\\"quote\\\" \"", Type{"  padded \"quote\" "}},
        {"texts", Texts{}},
        {"buttons", Buttons{}},
        {"pref SOUNDS", Pref{"SOUNDS", std::nullopt}},
        {"pref SOUNDS 1", Pref{"SOUNDS", PrefValue{1}}},
        {"pref QUALITY 0.5", Pref{"QUALITY", PrefValue{0.5f}}},
        {"pref LANGUAGE EN", Pref{"LANGUAGE", PrefValue{std::string("EN")}}},
        {"pref SESSION_ID \"42\"", Pref{"SESSION_ID", PrefValue{std::string("42")}}},
        {"state", State{}},
        {"autoplay 120", Autoplay{120}},
        {"shot shots/menu.png", Shot{"shots/menu.png"}},
    };
    for (const auto& [line, expected] : cases) {
        const ParsedLine parsed = ParseLine(line);
        // This has to be an assertion that stops the test, because the next line dereferences the
        // command.
        ASSERT_TRUE(parsed.command) << line << ": " << parsed.error;
        EXPECT_EQ(*parsed.command, expected) << line;
    }
}

TEST(ScriptParserTest, BlankLinesAndCommentsAreNoCommands) {
    for (const char* line : {"", "   ", "\r", "# wait 5", "   # click Play"}) {
        const ParsedLine parsed = ParseLine(line);
        EXPECT_FALSE(parsed.command) << line;
        // An empty error together with no command is what tells a line to skip from a malformed
        // one.
        EXPECT_EQ(parsed.error, "") << line;
    }
}

TEST(ScriptParserTest, MalformedLinesSayWhatIsWrong) {
    // Several rows sit on the edge of a rule: nan and inf can be read as floats yet are refused as
    // durations, 1s starts with a number but does not end with it, Wait fails because command
    // names are case-sensitive, and .png has the right ending but no name before it.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"Wait 3", "unknown command"},
        {"wait", "expects: wait SECONDS"},
        {"wait 1 2", "expects: wait SECONDS"},
        {"wait soon", "SECONDS: expected a number of 0 or more, got \"soon\""},
        {"wait -1", "SECONDS"},
        {"wait nan", "SECONDS"},
        {"wait inf", "SECONDS"},
        {"wait 1s", "SECONDS"},
        {"until", "expects: until NAME [SECONDS]"},
        {"until-gone Panel -3", "SECONDS"},
        {"click", "expects: click NAME"},
        {"key Space press", "state: expected down or up, got \"press\""},
        {"mouse 1", "expects: mouse DX DY"},
        {"mouse 1 up", "DY"},
        {"pad leftx 1.5", "VALUE: expected -1 to 1"},
        {"touch -1 down 1 1", "ID"},
        {"touch 1 tap 1 1", "phase: expected down or move or up"},
        {"touch 1 down 1", "expects: touch ID down|move|up X Y"},
        {"type", "expects: type TEXT"},
        {"type \"one\" \"two\"", "one quoted text"},
        {"texts all", "expects: texts"},
        {"pref", "expects: pref KEY [VALUE]"},
        {"pref A 1 2", "expects"},
        {"shot picture.jpg", "FILE: expected a name ending in .png"},
        {"shot .png", "FILE"},
        {"click \"Play", "a quote is not closed"},
        {"click \"Play\"Btn", "closing quote"},
    };
    for (const auto& [line, why] : cases) {
        const ParsedLine parsed = ParseLine(line);
        EXPECT_FALSE(parsed.command) << line;
        // Only a fragment is compared, so a row can name just the argument at fault and leave the
        // rest of the wording free.
        EXPECT_NE(parsed.error.find(why), std::string::npos) << line << " -> " << parsed.error;
    }
}

TEST(ScriptParserTest, AScriptKeepsItsLineNumbersAndStopsAtTheFirstBadLine) {
    // The comment and the blank line yield no commands but still count, so the two commands carry
    // numbers 3 and 4, as an editor would show them.
    std::istringstream good("# menu\n\nuntil PlayBtn\r\n  click PlayBtn  \n");
    const ParsedScript parsed = ParseScript(good);
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.lines.size(), 2u);
    EXPECT_EQ(parsed.lines[0].number, 3);
    EXPECT_EQ(parsed.lines[1].number, 4);
    // The stored text is the trimmed line, which is the form that error messages quote.
    EXPECT_EQ(parsed.lines[1].text, "click PlayBtn");

    std::istringstream bad("wait 1\n\nwait soon\nwait x\n");
    const ParsedScript broken = ParseScript(bad);
    EXPECT_TRUE(broken.lines.empty());
    EXPECT_EQ(broken.error, "line 3: wait soon: SECONDS: expected a number of 0 or more, got \"soon\"");
}

}  // namespace
}  // namespace Wavebreak::Drive
