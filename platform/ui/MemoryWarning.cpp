#include "platform/ui/MemoryWarning.h"

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

void CollectControllers(const View& view, std::vector<std::shared_ptr<Object>>& out) {
    if (ViewController* c = view.viewController()) {
        if (auto held = c->weak_from_this().lock()) out.push_back(std::move(held));
    }
    for (const auto& child : view.subviews()) CollectControllers(*child, out);
}

}  // namespace

void SendMemoryWarning(Window* window) {
    std::vector<std::shared_ptr<Object>> controllers;
    if (window) CollectControllers(*window, controllers);
    for (const auto& c : controllers) static_cast<ViewController&>(*c).didReceiveMemoryWarning();
    TextCache::shared().purge();
    Image::purgeUnused();
}

}  // namespace ui
