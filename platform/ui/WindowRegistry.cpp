/*
 * Keeps a shared hold on the key window; the slot is never deleted, so static destruction at exit
 * does not release the window.
 */
#include "platform/ui/WindowRegistry.h"

#include "platform/ui/Window.h"

namespace ui {

namespace {

std::shared_ptr<Window>& Key() {
    static auto* key = new std::shared_ptr<Window>;
    return *key;
}

}  // namespace

std::shared_ptr<Window> KeyWindow() { return Key(); }

void SetKeyWindow(std::shared_ptr<Window> window) { Key() = std::move(window); }

}  // namespace ui
