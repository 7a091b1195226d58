/*
 * Checks PrepareDataFolder on a real temporary folder: an empty string means success, any other
 * text is the error to show.
 */
#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TemporaryFolder.h"

namespace Wavebreak {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, MakesMissingFoldersForTheOwnerOnlyAndLeavesNothingBehind) {
    const TemporaryFolder temporary;
    // Two levels are missing, so the permissions of the parent made on the way are checked as
    // well.
    const fs::path folder = temporary / "share/wavebreak";
    EXPECT_EQ(PrepareDataFolder(folder), "");
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(temporary / "share").permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(PrepareDataFolder(folder), "") << "an existing folder is fine";
}

TEST(DataFolderTest, AFolderThatCannotBeWrittenGetsOneLine) {
    const TemporaryFolder temporary;
    std::ofstream(temporary / "file") << "x";
    // A plain file stands where the folder should be, then where its parent should be; neither can
    // become a folder, whatever rights the user running the test has.
    for (const fs::path& folder : {temporary / "file", temporary / "file/wavebreak"}) {
        const std::string error = PrepareDataFolder(folder);
        EXPECT_NE(error.find(folder.string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Wavebreak
