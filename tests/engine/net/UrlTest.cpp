/*
 * Checks how Url classifies addresses as web links, loopback and confidential, and how it escapes
 * text for a path.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(UrlTest, SecretsGoOverHttpsOrStayOnThisMachine) {
    struct Case {
        const char* url;
        bool webLink;
        bool loopback;
        bool confidential;
    };
    const Case cases[] = {
        {"https://wavebreak.example/api/", true, false, true},
        {"http://wavebreak.example/api/", true, false, false},
        {"http://127.0.0.1:8780/api/", true, true, true},
        {"http://127.45.3.2/", true, true, true},
        {"http://localhost:8080/", true, true, true},
        {"http://[::1]:8080/", true, true, true},
        {"http://128.0.0.1/", true, false, false},
        {"http://127.0.0.1.wavebreak.example/", true, false, false},
        {"http://localhost@wavebreak.example/", true, false, false},
        {"ftp://127.0.0.1/", false, true, false},
        {"not a link", false, false, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Url::IsWebLink(each.url), each.webLink) << each.url;
        EXPECT_EQ(Url::IsLoopback(each.url), each.loopback) << each.url;
        EXPECT_EQ(Url::IsConfidential(each.url), each.confidential) << each.url;
    }
}

TEST(UrlTest, EscapeKeepsTextInOnePathSegment) {
    EXPECT_EQ(Url::Escape("ab12-_.~"), "ab12-_.~");
    // The percent sign is escaped too, or the text could not be told from an escape.
    EXPECT_EQ(Url::Escape("a/b c?d#e%"), "a%2Fb%20c%3Fd%23e%25");
    EXPECT_EQ(Url::Escape(""), "");
}

}  // namespace
}  // namespace Engine
