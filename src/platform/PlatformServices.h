#pragma once

#include <functional>
#include <string>

#include "platform/Adverts.h"

namespace Wavebreak {

/// Named events with one parameter, which carries the event's name. Never throws.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, double value) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http or https link outside the game. Any other link is logged and ignored.
    virtual void Open(const std::string& url) = 0;
};

/// Push messages and the permission to show them.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;

    std::function<void(const std::string& token)> onTokenReceived;
    std::function<void(const std::string& sender)> onMessageReceived;
};

struct SignInResult {
    enum class Outcome { Succeeded, Failed, Cancelled };

    Outcome outcome = Outcome::Cancelled;
    std::string token{};  ///< The identity token for the backend; only on success.
};

/// Sign-in with a platform account.
class SignInProvider {
public:
    virtual ~SignInProvider() = default;

    /// Names the client for which identity tokens are issued.
    virtual void Configure(const std::string& clientId) = 0;

    /// `done` runs once, on the main thread, on a later frame.
    virtual void SignIn(std::function<void(const SignInResult&)> done) = 0;
};

/// What a phone supplies to the game. The application installs one set before the first scene loads.
class PlatformServices {
public:
    PlatformServices(const PlatformServices&) = delete;
    virtual ~PlatformServices() { installed = nullptr; }

    /// The living set.
    static PlatformServices& Get() { return *installed; }
    static bool IsInstalled() { return installed != nullptr; }

    virtual Adverts& GetAdverts() = 0;
    virtual Analytics& GetAnalytics() = 0;
    virtual Browser& GetBrowser() = 0;
    virtual PushMessaging& GetPush() = 0;
    virtual SignInProvider& GetGoogleSignIn() = 0;
    virtual SignInProvider& GetAppleSignIn() = 0;

protected:
    PlatformServices() { installed = this; }

private:
    static inline PlatformServices* installed = nullptr;
};

}  // namespace Wavebreak
