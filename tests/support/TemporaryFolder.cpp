/*
 * Makes a uniquely named folder under the system's temporary path and removes it with the object.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quelbor-XXXXXX").string();
    // mkdtemp writes the unique ending over the X's in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) Engine::Log::Fatal("Cannot make a temporary folder");
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failed removal without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace Testing
