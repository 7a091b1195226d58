/*
 * Runs the built driver program as a separate process through the shell and judges it by exit
 * status, standard output and standard error. The script, the captured output and the data folder
 * sit in one temporary folder per test, so several runs in a test share stored preferences. Status
 * 1 stands for a script that failed and status 2 for a run that could not begin.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/TemporaryFolder.h"

namespace {

/// One run of the driver program, with what it wrote.
struct Outcome {
    // Stays -1 when the program did not exit by itself, for example when a signal ended it.
    int status = -1;
    std::string out;
    std::string errors;
};

std::string Read(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class DriveProgramTest : public testing::Test {
protected:
    /// Runs the driver with those arguments and `script` on standard input.
    Outcome Drive(const std::string& arguments, const std::string& script = "") {
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before the shell opens it.
        std::ofstream(folder / "script.txt") << script;
        // The arguments go in unquoted so that they can hold several options; callers put quotes
        // around their own paths.
        const std::string command =
            fmt::format("'{}' {} < '{}' > '{}' 2> '{}'", WAVEBREAK_DRIVE, arguments, (folder / "script.txt").string(),
                        (folder / "out.txt").string(), (folder / "errors.txt").string());
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so it has to be unpacked first.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(folder / "out.txt"), Read(folder / "errors.txt")};
    }

    std::string DataDir() const { return "--data-dir '" + (folder / "data").string() + "'"; }

    TemporaryFolder folder;
};

TEST_F(DriveProgramTest, RunsAScriptFromStandardInputAndKeepsPreferences) {
    const Outcome first = Drive(DataDir() + " --no-render -", "pref SOUNDS 0\nwait 0.5\nstate\nbogus 1\nstate\n");
    EXPECT_EQ(first.status, 1);
    EXPECT_EQ(first.out,
              "{\"scene\":\"Menu\",\"timeScale\":1.0,\"profile\":null,\"hero\":null,\"enemies\":null,\"twinStick\":"
              "null,\"ai\":null,\"run\":null}"
              "\n");
    EXPECT_NE(first.errors.find("line 4: bogus 1: unknown command \"bogus\"\n"), std::string::npos) << first.errors;

    // A new process reads the value back, so the first run saved it even though its script failed.
    const Outcome second = Drive(DataDir() + " -", "pref SOUNDS\n");
    EXPECT_EQ(second.status, 0) << second.errors;
    EXPECT_EQ(second.out, "{\"value\":0}\n");
}

TEST_F(DriveProgramTest, AScriptFileIsCheckedBeforeItRuns) {
    // The first line is valid and the second is not; checking the whole file first means that
    // neither runs, which the null read back below confirms.
    std::ofstream(folder / "play.txt") << "pref MUSIC 1\nwait later\n";
    const Outcome run = Drive(DataDir() + " '" + (folder / "play.txt").string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("line 2: wait later: SECONDS: expected a number of 0 or more, got \"later\"\n"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(Drive(DataDir() + " -", "pref MUSIC\n").out, "{\"value\":null}\n");
}

TEST_F(DriveProgramTest, BadOptionsScriptsAndDataFoldersEndWithOneLine) {
    // A plain file stands where a folder is needed, so the data folder beneath it cannot be
    // created.
    std::ofstream(folder / "file") << "x";
    const std::string missing = (folder / "missing.txt").string();
    const std::string underFile = "--data-dir '" + (folder / "file/data").string() + "'";
    const std::pair<std::string, std::string> cases[] = {
        {DataDir() + " --size 5 -", "--size"},
        {DataDir() + " --platform pc -", "--platform"},
        {DataDir(), "SCRIPT"},
        {DataDir() + " '" + missing + "'", missing},
        {underFile + " -", (folder / "file").string()},
    };
    for (const auto& [arguments, lineHas] : cases) {
        const Outcome run = Drive(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(run.errors.starts_with("wavebreak-drive: ")) << run.errors;
        EXPECT_NE(run.errors.find(lineHas), std::string::npos) << run.errors;
        // The first line break must be the last character, so the message is one line. Empty
        // output would slip through, since both sides wrap to the same value, but the prefix check
        // above catches it.
        EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
