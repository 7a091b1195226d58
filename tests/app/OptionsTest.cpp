/*
 * Runs the command-line parser for the game and the driver without touching the real environment
 * or scene list. Each test sets the fixture's environment map and scene check, then calls Parse,
 * which builds the argument array and a context that reads them. A good command line yields
 * options; a bad one, or a request for help, yields only a message and a status.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Wavebreak {
namespace {

// Has the form the parser asks of a token: 64 lower-case hexadecimal digits.
const std::string kToken(64, 'c');

class OptionsTest : public testing::Test {
protected:
    // The list is taken by value because the program's name goes in front, where argv[0] belongs.
    // The environment lookup gives nullopt for a name not in the map, so unset and empty stay
    // distinct.
    ParseResult Parse(std::vector<const char*> arguments, Program program = Program::Game) {
        arguments.insert(arguments.begin(), program == Program::Driver ? "wavebreak-drive" : "wavebreak");
        ParseContext context{.program = program, .environment = [this](const std::string& name) {
                                 const auto found = environment.find(name);
                                 return found == environment.end() ? std::nullopt
                                                                   : std::optional<std::string>(found->second);
                             }};
        context.sceneExists = sceneExists;
        return ParseOptions(static_cast<int>(arguments.size()), arguments.data(), context);
    }

    std::map<std::string, std::string> environment{{"HOME", "/home/player"}};
    // Empty unless a test sets it, so the context then carries no scene check.
    std::function<bool(std::string_view)> sceneExists;
};

TEST_F(OptionsTest, DefaultsRunTheMenuOnTheEmbeddedBackendInTheXdgDataFolder) {
    const ParseResult parsed = Parse({});
    ASSERT_TRUE(parsed.options) << parsed.message;
    const Options& options = *parsed.options;
    EXPECT_EQ(options.dataDir, "/home/player/.local/share/wavebreak");
    EXPECT_TRUE(options.UsesEmbeddedBackend());
    EXPECT_TRUE(options.apiToken.empty());
    EXPECT_EQ(options.platform, Platform::Desktop);
    EXPECT_EQ(options.size, (ScreenSize{1280, 720}));
    EXPECT_FALSE(options.seed);
    EXPECT_TRUE(options.scene.empty());
    EXPECT_FALSE(options.noRender);
}

TEST_F(OptionsTest, TheDataFolderFollowsXdgDataHomeWhenItIsAbsolute) {
    environment["XDG_DATA_HOME"] = "/data";
    // This lookup, unlike the one in Parse, hands back an empty string for a name that is not set.
    EXPECT_EQ(DefaultDataDir([this](const std::string& name) { return environment[name]; }), "/data/wavebreak");
    environment["XDG_DATA_HOME"] = "relative/data";
    // A relative XDG_DATA_HOME is passed over, and the default falls back to the folder under
    // HOME.
    EXPECT_EQ(Parse({}).options->dataDir, "/home/player/.local/share/wavebreak");
    // With HOME gone too there is no default left, so the message must point to --data-dir; the
    // last line shows that the option alone is enough.
    environment.clear();
    const ParseResult parsed = Parse({});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.status, ParseResult::kUsageStatus);
    EXPECT_NE(parsed.message.find("--data-dir"), std::string::npos) << parsed.message;
    EXPECT_EQ(Parse({"--data-dir", "/elsewhere"}).options->dataDir, "/elsewhere");
}

TEST_F(OptionsTest, TheDriverTakesEveryOptionAScriptAndNoRender) {
    environment["WAVEBREAK_API_TOKEN"] = kToken;
    sceneExists = [](std::string_view name) { return name == "DesertScene"; };
    // The seed is 2^64 - 1, the largest a 64-bit value holds. The lone "-" must be taken as the
    // script, not as an unknown option.
    const ParseResult parsed =
        Parse({"--data-dir", "run", "--backend", "http://127.0.0.1:8780/", "--platform", "iphone", "--size",
               "2340x1080", "--seed", "18446744073709551615", "--scene", "DesertScene", "--no-render", "-"},
              Program::Driver);
    ASSERT_TRUE(parsed.options) << parsed.message;
    const Options& options = *parsed.options;
    EXPECT_EQ(options.dataDir, "run");
    // The slash at the end of the given address is dropped.
    EXPECT_EQ(options.backendOrigin, "http://127.0.0.1:8780");
    EXPECT_EQ(options.apiToken, kToken);
    EXPECT_EQ(options.platform, Platform::IPhone);
    EXPECT_EQ(options.size, (ScreenSize{2340, 1080}));
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.scene, "DesertScene");
    EXPECT_TRUE(options.noRender);
    EXPECT_EQ(options.script, "-");
    // The driver refuses to run without a script, so even this short check names one.
    EXPECT_EQ(Parse({"--platform", "android", "play.txt"}, Program::Driver).options->platform, Platform::Android);
}

TEST_F(OptionsTest, ABadOptionOrSettingGetsOneLineAndStatusTwo) {
    // The program comes last with a default, so only the driver's rows have to name it.
    struct Case {
        std::vector<const char*> arguments;
        std::string token;
        std::string lineHas;
        Program program = Program::Game;
    };
    // The right length, but its last digit is upper case, so only the letter case can be at fault.
    const std::string badToken = std::string(63, 'c') + "C";
    const std::vector<Case> cases = {
        {{"--platform", "windows"}, "", "--platform: expected desktop, android or iphone"},
        {{"--size", "1280"}, "", "--size"},
        {{"--size", "1280x"}, "", "--size"},
        {{"--size", "x720"}, "", "--size"},
        {{"--size", "32x720"}, "", "--size"},
        {{"--size", "1280x720x2"}, "", "--size"},
        {{"--size", "+1280x720"}, "", "--size"},
        {{"--seed", "-1"}, "", "--seed"},
        {{"--seed", "1.5"}, "", "--seed"},
        {{"--seed", "18446744073709551616"}, "", "--seed"},
        {{"--backend", "ftp://127.0.0.1/"}, kToken, "--backend: expected an http or https address"},
        {{"--backend", "http://wavebreak.example"}, kToken, "in the clear"},
        {{"--backend", "https://wavebreak.example"}, "", "WAVEBREAK_API_TOKEN"},
        {{"--backend", "https://wavebreak.example"}, badToken, "64 lower-case hexadecimal"},
        {{"--scene", "Nowhere"}, "", "no scene named \"Nowhere\""},
        {{"--scene", ""}, "", "--scene"},
        {{"--data-dir", ""}, "", "--data-dir"},
        {{"--volume", "3"}, "", "--volume"},
        {{"--seed"}, "", "--seed"},
        {{"--no-render"}, "", "--no-render"},
        {{}, "", "SCRIPT", Program::Driver},
        {{"one.txt", "two.txt"}, "", "two.txt", Program::Driver},
    };
    sceneExists = [](std::string_view name) { return name == "Game"; };
    for (const Case& each : cases) {
        // Removed for every row, or a token set by one row would still be there for the next and
        // hide a missing-token error.
        environment.erase("WAVEBREAK_API_TOKEN");
        if (!each.token.empty()) environment["WAVEBREAK_API_TOKEN"] = each.token;
        const ParseResult parsed = Parse(each.arguments, each.program);
        // front() on an empty vector is undefined, and the row for the driver without a script has
        // no arguments.
        const std::string shown = each.arguments.empty() ? "(none)" : each.arguments.front();
        EXPECT_FALSE(parsed.options) << shown;
        EXPECT_EQ(parsed.status, ParseResult::kUsageStatus) << shown;
        EXPECT_NE(parsed.message.find(each.lineHas), std::string::npos) << shown << " -> " << parsed.message;
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        EXPECT_TRUE(parsed.message.starts_with(each.program == Program::Driver ? "wavebreak-drive: " : "wavebreak: "));
    }
}

// Help yields no options, as an error does, but status 0 tells the two apart. The game's text must
// leave out --no-render, which only the driver takes.
TEST_F(OptionsTest, HelpListsTheOptionsAndEndsWell) {
    const ParseResult game = Parse({"--help"});
    EXPECT_FALSE(game.options);
    EXPECT_EQ(game.status, 0);
    EXPECT_NE(game.message.find("--data-dir"), std::string::npos);
    EXPECT_EQ(game.message.find("--no-render"), std::string::npos);
    const ParseResult driver = Parse({"-h"}, Program::Driver);
    EXPECT_EQ(driver.status, 0);
    EXPECT_NE(driver.message.find("--no-render"), std::string::npos);
}

}  // namespace
}  // namespace Wavebreak
