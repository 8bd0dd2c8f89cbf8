#pragma once
// A main bundle of its own in a fresh temporary folder, for the life of the object: files can
// come and go without touching the build's bundle, which is put back at the end.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace testing_support {

class TemporaryBundle {
public:
    explicit TemporaryBundle(std::string_view prefix);
    ~TemporaryBundle();
    TemporaryBundle(const TemporaryBundle&) = delete;
    TemporaryBundle& operator=(const TemporaryBundle&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& original() const { return original_; }  // the bundle it replaced

    void write(const std::string& name, std::string_view text) const;
    void write(const std::string& name, std::span<const std::uint8_t> bytes) const;
    // Copies a file of the replaced bundle in, under its own name or another.
    void copyFromOriginal(const std::string& name, const std::string& as = {}) const;

private:
    std::filesystem::path original_;
    std::filesystem::path root_;
};

}  // namespace testing_support
