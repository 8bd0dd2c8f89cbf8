#pragma once
// A non-owning reference to a delegate-like object that turns null once the object is gone,
// when the object is a ui::Object held by a shared_ptr; otherwise a plain pointer.

#include <memory>

#include "platform/ui/Object.h"

namespace ui {

template <class T>
class WeakRef {
public:
    void reset(T* pointer) {
        raw_ = pointer;
        const auto* object = dynamic_cast<const Object*>(pointer);
        life_ = object ? object->weak_from_this() : std::weak_ptr<const Object>();
        tracked_ = !life_.expired();
    }
    T* get() const { return tracked_ && life_.expired() ? nullptr : raw_; }

private:
    T* raw_ = nullptr;
    std::weak_ptr<const Object> life_;
    bool tracked_ = false;
};

}  // namespace ui
