#pragma once
// A view controller: its view, loaded on first request, then viewDidLoad; rotation
// questions and notices; memory warnings.

#include <memory>
#include <string>

#include "platform/ui/Object.h"
#include "platform/ui/View.h"

namespace ui {

class ViewController : public Object {
public:
    // With no layout name the view comes from the layout named after the class.
    explicit ViewController(std::string nibName = {});
    ~ViewController() override;

    // Loads the view when it has none yet, then calls viewDidLoad.
    std::shared_ptr<View> view();
    void setView(std::shared_ptr<View> view);
    bool isViewLoaded() const { return view_ != nullptr; }
    const std::string& nibName() const { return nibName_; }

    // Makes the view: from the layout, with this controller as its owner (the layout's
    // outlet "view", else its first top-level view); a plain view when there is none.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewDidUnload() {}
    // By default lets go of a view that is in no window, and calls viewDidUnload.
    virtual void didReceiveMemoryWarning();

    bool wantsFullScreenLayout() const { return wantsFullScreenLayout_; }
    void setWantsFullScreenLayout(bool wants) { wantsFullScreenLayout_ = wants; }

    // By default: portrait only.
    virtual bool shouldAutorotateToInterfaceOrientation(int orientation);
    virtual void willRotateToInterfaceOrientation(int orientation, double duration);

    // Outlet "view".
    bool setOutlet(std::string_view name, Object* value) override;

private:
    std::string nibName_;
    std::shared_ptr<View> view_;
    bool wantsFullScreenLayout_ = false;
};

}  // namespace ui
