/*
 * Pins how two dotted versions are ordered and how that order, together with the platform, decides
 * between offering a download link, setting vewcasc and reporting an unreadable version. On
 * Android and iPhone, Decide works from the manifest entries of that platform's own store.
 */
#include "services/client/UpdateCheck.h"

#include <gtest/gtest.h>

namespace Wavebreak::UpdateCheck {
namespace {

TEST(UpdateCheckTest, VersionsCompareNumberByNumber) {
    struct Case {
        const char *a, *b;
        int order;
    };
    // Numbers are compared by value and missing ones count as zero: 1.10 beats 1.9 because 10 > 9,
    // and 1.0 equals 1. The last pair starts with a number too large for 64 bits, and the second
    // number still has to decide.
    const Case cases[] = {
        {"1.10", "2.0", -1},
        {"1.10", "1.9", 1},
        {"1.0", "1", 0},
        {"1.0.0", "1.0.1", -1},
        {"01.2", "1.2", 0},
        {"2", "10", -1},
        {"99999999999999999999.1", "99999999999999999999.2", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " " << c.b;
        EXPECT_EQ(CompareVersions(c.b, c.a), -c.order) << c.b << " " << c.a;
    }
}

TEST(UpdateCheckTest, MalformedVersionsDoNotRead) {
    for (const char* bad : {"", "1.", ".1", "1..2", "1,2", "v1", "1.2-beta", " 1"}) {
        EXPECT_EQ(CompareVersions(bad, "1"), std::nullopt) << bad;
    }
}

TEST(UpdateCheckTest, TheStoreOfThePlatformDecides) {
    AutoUpdateResponse manifest;
    manifest.googleplay_version = "1.2.0";
    manifest.googleplay_download_url = "https://play/wavebreak";
    manifest.appstore_version = "1.3";
    manifest.appstore_download_url = "https://apps/wavebreak";

    EXPECT_EQ(Decide(Platform::Android, "1.1.9", manifest).updateLink, "https://play/wavebreak");
    EXPECT_EQ(Decide(Platform::Android, "1.1.9", manifest).vewcasc, std::nullopt);
    // 1.2 equals the manifest's 1.2.0, so vewcasc becomes 1; the outdated 1.1.9 above leaves it
    // unset.
    EXPECT_EQ(Decide(Platform::Android, "1.2", manifest).vewcasc, 1);
    EXPECT_EQ(Decide(Platform::Desktop, "1.10", manifest).vewcasc, 0);
    EXPECT_EQ(Decide(Platform::Desktop, "1.10", manifest).updateLink, "");

    EXPECT_EQ(Decide(Platform::IPhone, "1.2", manifest).updateLink, "https://apps/wavebreak");
    const Decision current = Decide(Platform::IPhone, "1.3", manifest);
    EXPECT_EQ(current.updateLink, "");
    EXPECT_EQ(current.vewcasc, std::nullopt);

    manifest.googleplay_version = "latest";
    EXPECT_TRUE(Decide(Platform::Android, "1.0", manifest).unreadableVersion);
}

}  // namespace
}  // namespace Wavebreak::UpdateCheck
