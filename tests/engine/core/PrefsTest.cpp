/*
 * Checks that Prefs keeps typed values across runs and gets through damaged files, odd values and
 * a disk that refuses writes. Prefs is used through static functions, so the fixture opens it on a
 * temporary folder, catches its log lines in a string and closes it after each test. Most tests
 * then write or damage prefs.json directly and look at what the next Open makes of it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/Mutator.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    }
    void TearDown() override {
        // Closing comes before the sink is restored, so anything logged by Close is still caught.
        // The sink has to go back here because it captures this fixture, which is about to be
        // destroyed.
        Prefs::Close();
        Log::SetSink(previousSink);
    }
    void Open() {
        std::string error;
        // A failed ASSERT leaves only this helper; the calling test carries on, already marked as
        // failed.
        ASSERT_TRUE(Prefs::Open(folder.Path(), error)) << error;
    }
    void Reopen() {
        Prefs::Close();
        Open();
    }
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before Prefs can open it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to be comparable with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TemporaryFolder folder;
    std::string logged;
    Log::Sink previousSink;
};

TEST_F(PrefsTest, ValuesSurviveReopeningWithTheirTypes) {
    Open();
    Prefs::SetInt("coins", 1250);
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetString("name", "Ада");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 1250);
    // Compared exactly: the text form of a float must keep enough digits to give back the same
    // 0.1f.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "Ада");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    // A key of another type reads as the default.
    EXPECT_EQ(Prefs::GetFloat("coins", -1), -1);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetString("coins", "none"), "none");
    // Setting a key with another type replaces its type as well. The int read then falls back to
    // its default instead of converting 2.
    Prefs::SetFloat("coins", 2);
    EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("coins"), 2);

    struct stat info {};
    ASSERT_EQ(::stat((folder / "prefs.json").c_str(), &info), 0);
    // Only the owner may read and write the file; the mask drops the bits that hold the file type.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    Prefs::DeleteAll();
    // There is no Save before this, so the clearing has to reach the disk through DeleteAll or
    // Close.
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("coins"));
}

TEST_F(PrefsTest, SavingKeepsTheLastGoodFileAsACopy) {
    Open();
    Prefs::SetInt("level", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("level", 2);
    ASSERT_TRUE(Prefs::Save());
    // The exact list also shows that no temporary file is left behind after a save.
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json", "prefs.json.bak"}));
    EXPECT_TRUE(Prefs::Save()) << "nothing changed, nothing to write";
}

TEST_F(PrefsTest, ADamagedFileIsSetAsideAndTheCopyUsed) {
    // Besides plain garbage, this covers an object cut off midway, valid JSON that is not an
    // object, and an empty file.
    const std::string damage[] = {"\x01\xff garbage", R"({"level": 2, "coi)", "[1, 2]", ""};
    for (const std::string& text : damage) {
        Open();
        Prefs::SetInt("level", 1);
        ASSERT_TRUE(Prefs::Save());
        Prefs::SetInt("level", 2);
        ASSERT_TRUE(Prefs::Save());  // the copy now holds level 1
        Prefs::Close();
        Write("prefs.json", text);
        logged.clear();
        Open();
        EXPECT_EQ(Prefs::GetInt("level"), 1) << text;
        EXPECT_NE(logged.find("damaged"), std::string::npos) << logged;
        EXPECT_NE(logged.find("last good copy"), std::string::npos) << logged;
        const auto files = Files();
        EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                [](const std::string& name) { return name.starts_with("prefs.json.damaged-"); }));
        Prefs::Close();
        // The folder is emptied so that a set-aside file from one round cannot satisfy the check
        // in the next.
        for (const auto& name : files) std::filesystem::remove(folder / name);
    }
}

TEST_F(PrefsTest, BothFilesDamagedStartsEmptyAndSaysSo) {
    Write("prefs.json", "{");
    Write("prefs.json.bak", "nope");
    Open();
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_NE(logged.find("starting empty"), std::string::npos) << logged;
}

TEST_F(PrefsTest, OddValuesInAGoodFileAreDropped) {
    // Entries are judged one by one: 99999999999 is beyond an int, and lists and booleans have no
    // matching type, yet "ok" and "f" beside them are kept.
    Write("prefs.json", R"({"ok": 3, "big": 99999999999, "list": [1], "flag": true, "f": 1.5})");
    Open();
    EXPECT_EQ(Prefs::GetInt("ok"), 3);
    EXPECT_FALSE(Prefs::HasKey("big"));
    EXPECT_FALSE(Prefs::HasKey("list"));
    EXPECT_FALSE(Prefs::HasKey("flag"));
    EXPECT_EQ(Prefs::GetFloat("f"), 1.5f);
}

TEST_F(PrefsTest, MangledFilesAlwaysOpenAndTheNextSaveHolds) {
    const std::string good = R"({"LANGUAGE": "RU", "MONEY": 120, "MUSIC": 0.5, "HAVE_SKIN": "0,3,11"})";
    Mutator mutator(11);
    for (int round = 0; round < 300; ++round) {
        Write("prefs.json", mutator.Mutate(good));
        // Every third round mangles the copy too. In the others there is no copy at all, since
        // each round ends by emptying the folder.
        if (round % 3 == 0) Write("prefs.json.bak", mutator.Mutate(good));
        Open();
        // Whatever survived reads as some value of the asked type.
        Prefs::GetInt("MONEY");
        Prefs::GetFloat("MUSIC");
        Prefs::GetString("LANGUAGE");
        Prefs::SetInt("round", round);
        ASSERT_TRUE(Prefs::Save());
        Reopen();
        // The default of -1 matters: with 0 as the default, a lost value in round 0 would look
        // like a good one.
        ASSERT_EQ(Prefs::GetInt("round", -1), round) << "a confirmed save is never lost";
        Prefs::Close();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
    }
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenGivesAMessage) {
    // A plain file where the folder should be: refused even with every permission.
    Write("blocker", "x");
    std::string error;
    // One part of this path is a plain file, so the folder cannot be created below it.
    EXPECT_FALSE(Prefs::Open(folder / "blocker" / "prefs", error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
}

TEST_F(PrefsTest, ADiskThatRefusesKeepsTheOldFileAndTellsOnce) {
    Open();
    Prefs::SetInt("level", 1);
    ASSERT_TRUE(Prefs::Save());
    // A folder where the temporary file must go makes every write fail.
    std::filesystem::create_directory(folder / "prefs.json.tmp");
    Prefs::SetInt("level", 2);
    logged.clear();
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Prefs::Save());
    // The sink ends each line with a newline, so one newline means that two failed saves gave one
    // message.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    std::filesystem::remove(folder / "prefs.json.tmp");
    EXPECT_TRUE(Prefs::Save()) << "still pending, written once the disk allows";
    Reopen();
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

}  // namespace
}  // namespace Engine
