/*
 * Loads a controller's view on first request and keeps the view's pointer back to its controller
 * in step with ownership. The fallback view, the layout's outlet and the memory warning all go
 * through setView, so a view let go of is built again by the next view() call.
 */
#include "platform/ui/ViewController.h"

#include "platform/ui/MemoryWarning.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"

namespace ui {

ViewController::ViewController(std::string nibName) : nibName_(std::move(nibName)) {}

ViewController::~ViewController() {
    if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
}

std::shared_ptr<View> ViewController::view() {
    if (!view_) {
        loadView();
        // When loadView set nothing, this still provides a view, so viewDidLoad finds view_ set
        // and may call view() without loading again.
        if (!view_) setView(View::viewWithFrame(Screen::mainScreen().bounds()));
        viewDidLoad();
    }
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
    // The back pointer is raw. It is cleared only while it still names this controller, so a view
    // taken over by another controller keeps its new one.
    if (view_ && view_->viewController() == this) view_->setViewController(nullptr);
    view_ = std::move(view);
    if (!view_) return;
    view_->setViewController(this);
    AddMemoryWarningObserver(this);
}

void ViewController::loadView() {
    const auto objects = LoadNibNamed(nibName_.empty() ? className() : nibName_, this);
    if (view_) return;  // the layout's outlet "view"
    for (const auto& object : objects) {
        if (auto view = std::dynamic_pointer_cast<View>(object)) {
            setView(std::move(view));
            return;
        }
    }
}

void ViewController::didReceiveMemoryWarning() {
    if (!view_ || view_->window()) return;
    setView(nullptr);
    viewDidUnload();
}

bool ViewController::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation == InterfaceOrientationPortrait;
}

void ViewController::willRotateToInterfaceOrientation(int, double) {}

bool ViewController::setOutlet(std::string_view name, Object* value) {
    if (name != "view") return false;
    setView(ObjectCast<View>(value));
    return true;
}

}  // namespace ui
