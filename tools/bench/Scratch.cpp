/*
 * Makes the folder with mkdtemp and leaves path empty on failure.
 */
#include "bench/Scratch.h"

#include <stdlib.h>

#include <system_error>

namespace Wavebreak::Bench {

Scratch::Scratch(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("wavebreak-bench-" + label + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside pattern itself.
    if (mkdtemp(pattern.data())) path = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    // With an error_code, a failed removal doesn't throw from the destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

}  // namespace Wavebreak::Bench
