#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "platform/standins/LocalPlatform.h"

namespace Wavebreak {
namespace {

/// Hands the link to the desktop's opener as one argument, never through a shell.
void OpenOnDesktop(const std::string& url) {
    const char* program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {const_cast<char*>(program), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        Engine::Log::Warning("Browser: no desktop opener for links");
        return;
    }
    // The opener hands the link on and ends at once; waiting for it leaves no zombie behind.
    int status = 0;
    waitpid(child, &status, 0);
}

bool HasDesktop() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

void LoggedAnalytics::LogEvent(const std::string& name, const std::string& value) {
    Engine::Log::Info("Analytics: {} = {}", name, value);
}

void LoggedAnalytics::LogEvent(const std::string& name, double value) {
    Engine::Log::Info("Analytics: {} = {}", name, value);
}

LinkOpener::LinkOpener() {
    if (HasDesktop()) launcher = OpenOnDesktop;
}

void LinkOpener::Open(const std::string& url) {
    if (!Engine::Url::IsWebLink(url)) {
        Engine::Log::Warning("Browser: only http and https links are opened");
        return;
    }
    lastOpened = url;
    if (launcher) {
        launcher(url);
    } else {
        Engine::Log::Info("Browser: would open {}", url);
    }
}

}  // namespace Wavebreak
