/*
 * Gives a test a folder of its own on disk and ties the folder's life to the object's scope.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

/// A new empty folder under the system's temporary folder, removed with everything in it at destruction.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // The counter separates folders within one process, and the process id separates test
        // programs running side by side.
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("wavebreak-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by a killed run may already have this name.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TemporaryFolder() {
        // A destructor that throws ends the program, so a failed removal is ignored.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // Two copies would share one path, and the first to go would remove the folder under the
    // other.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

private:
    std::filesystem::path path;
};
