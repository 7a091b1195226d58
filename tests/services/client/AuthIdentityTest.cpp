/*
 * Checks how Auth fills the device hash and the session id in the preferences: a value already
 * stored wins over the present device, and a missing one is made anew.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "services/client/Auth.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {
namespace {

class AuthIdentityTest : public testing::Test {
protected:
    void SetUp() override { InstallPreferences(&store); }
    void TearDown() override {
        InstallPreferences(nullptr);
        Device::current = {};
    }

    MemoryPreferences store;
};

TEST_F(AuthIdentityTest, TheDeviceHashIsTheMd5OfTheIdentifierAndIsKeptOnceStored) {
    Device::current.uniqueIdentifier = "abc";
    Auth::FillIdentity();
    EXPECT_EQ(Auth::DeviceHash(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Auth::SessionId(), "");
    // The session id reads as empty but its key exists, so an empty value was really stored.
    EXPECT_TRUE(store.HasKey("SESSION_ID"));

    Auth::SetSessionId("kept");
    Device::current.uniqueIdentifier = "another machine";
    Auth::FillIdentity();
    EXPECT_EQ(Auth::DeviceHash(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Auth::SessionId(), "kept");

    // With the key gone the hash is made again, now from the second identifier.
    store.DeleteKey("DEVICE_HASH");
    Auth::FillIdentity();
    EXPECT_EQ(Auth::DeviceHash(), Auth::GetDeviceHash());
    EXPECT_NE(Auth::DeviceHash(), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace Wavebreak
