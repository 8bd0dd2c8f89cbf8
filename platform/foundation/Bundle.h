#pragma once
// The application's resources: the folder "resources" beside the executable.
// A resource name never leads out of the bundle: a name holding a path separator or ".."
// is not found.

#include <optional>
#include <string>
#include <vector>

namespace foundation {

class Bundle {
public:
    static Bundle& mainBundle();

    explicit Bundle(std::string root);

    const std::string& resourcePath() const { return root_; }

    // Path of a resource by name and type ("36", "caf"); with an empty type the name carries
    // its extension ("song.pm"). Nothing when no such file lies in the bundle.
    std::optional<std::string> pathForResource(const std::string& name, const std::string& type = {}) const;

    // Full paths of every top-level resource of a type, in name order.
    std::vector<std::string> pathsForResourcesOfType(const std::string& type) const;

    // Points the main bundle at another folder (tests and tools).
    static void setMainBundlePath(const std::string& root);

private:
    std::string root_;
};

}  // namespace foundation
