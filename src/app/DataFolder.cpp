/*
 * Makes the data folder with its missing parents and tests it by opening a file for writing.
 * MakeFolders works from the outermost missing folder inwards, and PrepareDataFolder then checks
 * what it left behind.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace Wavebreak {
namespace {

constexpr mode_t kOwnerOnly = 0700;
constexpr mode_t kOwnerFile = 0600;
constexpr const char* kProbeName = ".write-test";

/// `std::filesystem::create_directories` would give new folders the umask's permissions.
bool MakeFolders(const std::filesystem::path& folder, std::string& error) {
    std::error_code status;
    if (std::filesystem::is_directory(folder, status)) return true;
    const std::filesystem::path parent = folder.parent_path();
    // For /home/me/a/b with only /home/me present, the calls go up to /home/me, then make a and b
    // on the way back. The root is its own parent, so comparing the two ends the recursion there.
    if (!parent.empty() && parent != folder && !MakeFolders(parent, error)) return false;
    // EEXIST covers a folder that another process made in the meantime. It also covers a plain
    // file of that name, which the caller's second is_directory check turns into an error.
    if (::mkdir(folder.c_str(), kOwnerOnly) == 0 || errno == EEXIST) return true;
    error = fmt::format("cannot make the data folder {}: {}", folder.string(), std::strerror(errno));
    return false;
}

}  // namespace

std::string PrepareDataFolder(const std::filesystem::path& folder) {
    std::string error;
    if (!MakeFolders(folder, error)) return error;
    std::error_code status;
    if (!std::filesystem::is_directory(folder, status))
        return fmt::format("the data folder {} is not a folder", folder.string());
    const std::filesystem::path probe = folder / kProbeName;
    // Truncating instead of insisting on a new file lets a probe left by an interrupted run be
    // reused.
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerFile);
    if (file < 0) return fmt::format("cannot write in the data folder {}: {}", folder.string(), std::strerror(errno));
    ::close(file);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace Wavebreak
