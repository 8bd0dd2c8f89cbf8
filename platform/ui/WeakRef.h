#pragma once
// A non-owning reference, through one of its interfaces T, to a ui::Object: it turns null once
// an object held by a shared_ptr is gone. Only ui objects can be referred to, so that nothing
// is left dangling: anything else is refused at compile time.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/ui/Object.h"

namespace ui {

template <class T>
class WeakRef {
public:
    template <class U>
        requires std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>
    void reset(U* object) {
        track(object, object);
    }
    void reset(std::nullptr_t) { track(nullptr, nullptr); }
    // The object's interface T, if it has one.
    void resetToObject(Object* object) { track(dynamic_cast<T*>(object), object); }

    T* get() const { return tracked_ && life_.expired() ? nullptr : raw_; }

private:
    void track(T* pointer, const Object* object) {
        raw_ = object ? pointer : nullptr;
        life_ = raw_ ? object->weak_from_this() : std::weak_ptr<const Object>();
        tracked_ = !life_.expired();
    }

    T* raw_ = nullptr;
    std::weak_ptr<const Object> life_;
    bool tracked_ = false;  // held by a shared_ptr when set
};

}  // namespace ui
