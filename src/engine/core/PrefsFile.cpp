/*
 * Does the disk work for the preferences with POSIX calls, so that a reader finds a complete file
 * at any moment. A write goes to a temporary file, is synced, the current file is kept as the
 * backup, and a rename then puts the new one in place. Each step that fails removes the temporary
 * file and reports why, leaving the current file under its name.
 */
#include "engine/core/PrefsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

namespace Engine::PrefsFile {

namespace {
constexpr mode_t kOwnerOnly = 0600;

// Takes the cause from errno, so it has to be called before any clean-up that could change it.
std::string Reason(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        // A signal interrupted the call before anything was written, so the same part is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A write may take only part of the text; the next turn goes on from there.
        written += static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A rename is an entry in the folder, so the folder is synced too for it to outlast a power
    // cut. Where it cannot be opened the write still counts.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

/// Makes `backup` a second name of the current file, so that the file itself never goes missing; a copy where the
/// disk has no second names. True when there was nothing to keep.
bool KeepCopy(const std::filesystem::path& file, const std::filesystem::path& backup) {
    std::error_code code;
    if (!std::filesystem::exists(file, code)) return true;
    // A link cannot be made over an existing name, so it is made under a fresh one and renamed
    // over the backup. The old backup stays until the new one is ready.
    const std::filesystem::path fresh = backup.string() + ".new";
    ::unlink(fresh.c_str());
    if (::link(file.c_str(), fresh.c_str()) != 0 &&
        !std::filesystem::copy_file(file, fresh, std::filesystem::copy_options::overwrite_existing, code))
        return false;
    return ::rename(fresh.c_str(), backup.c_str()) == 0;
}

std::filesystem::path TemporaryName(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}
}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string WriteAtomically(const std::filesystem::path& file, const std::filesystem::path& backup,
                            const std::string& text) {
    // Beside the target, since a rename replaces a file in one step only within the same file
    // system.
    const std::filesystem::path temporary = TemporaryName(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return Reason("cannot create", temporary);
    // The mode given to open is reduced by the umask; the owner-only rule is not.
    bool ok = ::fchmod(fd, kOwnerOnly) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Built before the file is closed, because closing may change errno.
    std::string error = ok ? "" : Reason("cannot write", temporary);
    // Some file systems report a failed write only on closing. An earlier error is kept, being the
    // first cause.
    if (::close(fd) != 0 && ok) error = Reason("cannot close", temporary), ok = false;
    if (!ok) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Must come before the rename: the backup then names the old file, and the rename moves only
    // the main name to the new one.
    if (!KeepCopy(file, backup)) {
        error = Reason("cannot keep a copy of", file);
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = Reason("cannot replace", file);
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}

std::string CheckWritable(const std::filesystem::path& folder) {
    std::error_code code;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, code);
    if (code) return "cannot create the folder " + folder.string() + ": " + code.message();
    // Creating a real file tests what permission bits alone cannot show, such as a read-only disk.
    const std::filesystem::path probe = folder / ".write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return Reason("cannot write in", folder);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    std::filesystem::path aside = file.string() + ".damaged-" + stamp;
    // Two files set aside in the same second get different names: the first has the plain stamp,
    // the next ends in "-2".
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = file.string() + ".damaged-" + stamp + "-" + std::to_string(n);
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    return aside;
}

}  // namespace Engine::PrefsFile
