/*
 * Gathers facts about the machine from system files, environment variables and POSIX calls. Detect
 * asks each helper once and returns the result by value; storing it in Device::current is left to
 * the caller.
 */
#include "platform/Device.h"

#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace Wavebreak {
namespace {

constexpr int kPosedAndroidApiLevel = 34;
constexpr std::size_t kCurrencyCodeLength = 3;

std::string MachineIdentifier() {
    std::string identifier;
    // The host id steps in when the file is missing or empty.
    if (!(std::ifstream("/etc/machine-id") >> identifier)) identifier = std::to_string(gethostid());
    return identifier;
}

std::string SystemLanguage() {
    // Goes from the strongest locale variable to the weakest, and the first non-empty one decides:
    // "de_DE.UTF-8" gives "de".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string locale = value ? value : "";
        if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
    }
    return {};
}

std::string RegionCurrency() {
    const locale_t locale = newlocale(LC_MONETARY_MASK, "", nullptr);
    if (!locale) return {};
    // Copied before freelocale, because the text belongs to the locale. It holds the three-letter
    // code and a separator, so "EUR " is cut to "EUR".
    const std::string symbol = nl_langinfo_l(INT_CURR_SYMBOL, locale);
    freelocale(locale);
    return symbol.substr(0, kCurrencyCodeLength);
}

bool AnyInterfaceIsUp() {
    ifaddrs* first = nullptr;
    // When the interfaces can't be listed, the network is taken to be up.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // A running loopback doesn't count, as it reaches only this machine.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace

Device Device::current;

Device Device::Detect(Platform platform) {
    return {.platform = platform,
            .uniqueIdentifier = MachineIdentifier(),
            .language = SystemLanguage(),
            .currency = RegionCurrency(),
            .androidApiLevel = platform == Platform::Android ? kPosedAndroidApiLevel : 0,
            .networkIsUp = AnyInterfaceIsUp()};
}

}  // namespace Wavebreak
