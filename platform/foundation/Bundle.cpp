/*
 * Finds resource files in one folder and hands out their paths. The main bundle is created on
 * first use from the executable's folder, unless setMainBundlePath has already put another in its
 * place.
 */
#include "platform/foundation/Bundle.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace foundation {

namespace fs = std::filesystem;

namespace {

std::string defaultRoot() {
    std::string base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    // SDL's base path ends with a separator. Without one, the folder is relative to the working
    // directory.
    return base + "resources";
}

std::unique_ptr<Bundle>& mainInstance() {
    static std::unique_ptr<Bundle> bundle;
    return bundle;
}

bool isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

Bundle& Bundle::mainBundle() {
    auto& bundle = mainInstance();
    if (!bundle) bundle = std::make_unique<Bundle>(defaultRoot());
    return *bundle;
}

// Destroys the previous bundle, so references from earlier mainBundle calls must not be kept.
void Bundle::setMainBundlePath(const std::string& root) { mainInstance() = std::make_unique<Bundle>(root); }

Bundle::Bundle(std::string root) : root_(std::move(root)) {}

std::optional<std::string> Bundle::pathForResource(const std::string& name, const std::string& type) const {
    std::string file = type.empty() ? name : name + "." + type;
    // Checked after joining, so the type is covered as well.
    if (!isPlainName(file)) return std::nullopt;
    fs::path path = fs::path(root_) / file;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    return path.string();
}

std::vector<std::string> Bundle::pathsForResourcesOfType(const std::string& type) const {
    std::vector<std::string> paths;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root_, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (entry.path().extension() == "." + type) paths.push_back(entry.path().string());
    }
    // Directory iteration has no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace foundation
