/*
 * Redirects the process-wide main bundle to a folder of its own and puts the old path back on
 * destruction, so nested bundles must end in reverse order.
 */
#include "tests/support/TemporaryBundle.h"

#include <unistd.h>

#include <fstream>

#include "platform/foundation/Bundle.h"

namespace fs = std::filesystem;

namespace testing_support {

namespace {

// The process id keeps parallel test programs apart, the serial number the bundles within one.
fs::path freshFolder(std::string_view prefix) {
    static int serial = 0;
    return fs::temp_directory_path() /
           (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
}

}  // namespace

TemporaryBundle::TemporaryBundle(std::string_view prefix)
    : original_(foundation::Bundle::mainBundle().resourcePath()), root_(freshFolder(prefix)) {
    fs::create_directories(root_);
    foundation::Bundle::setMainBundlePath(root_.string());
}

TemporaryBundle::~TemporaryBundle() {
    // Restored before the folder goes, so the main bundle never names a removed one.
    foundation::Bundle::setMainBundlePath(original_.string());
    std::error_code ec;
    // With an error code, a failed removal doesn't throw from the destructor.
    fs::remove_all(root_, ec);
}

void TemporaryBundle::write(const std::string& name, std::string_view text) const {
    // The temporary stream closes with this statement, so the file is complete on return.
    std::ofstream(root_ / name, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TemporaryBundle::write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TemporaryBundle::copyFromOriginal(const std::string& name, const std::string& as) const {
    fs::copy_file(original_ / name, root_ / (as.empty() ? name : as), fs::copy_options::overwrite_existing);
}

}  // namespace testing_support
