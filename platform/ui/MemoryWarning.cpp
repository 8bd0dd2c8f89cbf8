/*
 * Keeps weak references to view controllers and, on a warning, calls the living ones before it
 * purges the text and image caches. In that order, images the controllers release can go in the
 * same pass.
 */
#include "platform/ui/MemoryWarning.h"

#include <memory>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/ViewController.h"

namespace ui {

namespace {

std::vector<std::weak_ptr<Object>>& Observers() {
    static auto* observers = new std::vector<std::weak_ptr<Object>>;
    return *observers;
}

}  // namespace

void AddMemoryWarningObserver(ViewController* controller) {
    auto& list = Observers();
    std::erase_if(list, [](const auto& w) { return w.expired(); });
    const auto self = controller->weak_from_this();
    if (self.expired()) return;  // not held by a shared_ptr
    for (const auto& w : list) {
        if (w.lock() == self.lock()) return;
    }
    list.push_back(self);
}

void SendMemoryWarning() {
    // Strong references keep the controllers alive during the calls, and a callback that adds an
    // observer cannot disturb this loop.
    std::vector<std::shared_ptr<Object>> alive;
    for (const auto& w : Observers()) {
        if (auto c = w.lock()) alive.push_back(std::move(c));
    }
    for (const auto& c : alive) static_cast<ViewController&>(*c).didReceiveMemoryWarning();
    TextCache::shared().purge();
    Image::purgeUnused();
}

}  // namespace ui
