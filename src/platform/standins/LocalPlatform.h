#pragma once

#include <set>
#include <vector>

#include "engine/scene/Runtime.h"
#include "platform/PlatformServices.h"
#include "platform/standins/PlaceholderAdverts.h"

namespace Wavebreak {

/// Writes analytics events to the log.
class LoggedAnalytics final : public Analytics {
public:
    void LogEvent(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, double value) override;
};

/// Hands http and https links to `launcher`, and refuses every other kind.
class LinkOpener final : public Browser {
public:
    LinkOpener();
    void Open(const std::string& url) override;

    /// The desktop's opener, run without a shell; empty where there is no desktop, and then links are only logged.
    std::function<void(const std::string&)> launcher;
    std::string lastOpened;
};

/// Grants every permission and registers with nobody: its one token is made up, and no message ever comes.
class LocalPush final : public PushMessaging {
public:
    bool HasPermission(const std::string& permission) const override { return granted.contains(permission); }
    void RequestPermission(const std::string& permission) override { granted.insert(permission); }
    void Update();

private:
    std::set<std::string> granted;
    bool tokenDelivered = false;
};

/// Answers a sign-in with `outcome` on the next Update. Its tokens name this device's account and are accepted by the
/// embedded backend only.
class LocalSignIn final : public SignInProvider {
public:
    explicit LocalSignIn(std::string provider) : provider(std::move(provider)) {}

    void Configure(const std::string& /*clientId*/) override {}
    void SignIn(std::function<void(const SignInResult&)> done) override { waiting = std::move(done); }
    void Update();

    SignInResult::Outcome outcome = SignInResult::Outcome::Succeeded;

private:
    std::string provider;
    std::function<void(const SignInResult&)> waiting;
};

/// The platform services of a machine that is no phone. As a frame system in the Input phase it moves itself
/// along in real time, so that adverts and sign-ins also answer while game time stands.
class LocalPlatform final : public PlatformServices, public Engine::FrameSystem {
public:
    /// Delivers what is due after `seconds` of real time.
    void Update(float seconds);
    void RunPhase(Engine::FramePhase phase, float deltaTime) override;

    Adverts& GetAdverts() override { return adverts; }
    Analytics& GetAnalytics() override { return analytics; }
    Browser& GetBrowser() override { return browser; }
    PushMessaging& GetPush() override { return push; }
    SignInProvider& GetGoogleSignIn() override { return google; }
    SignInProvider& GetAppleSignIn() override { return apple; }

    PlaceholderAdverts adverts;
    LoggedAnalytics analytics;
    LinkOpener browser;
    LocalPush push;
    LocalSignIn google{"google"};
    LocalSignIn apple{"apple"};
};

}  // namespace Wavebreak
