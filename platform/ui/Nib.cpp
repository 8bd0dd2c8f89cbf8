/*
 * Parses a layout once into a Nib and builds a fresh set of objects from it at each instantiation.
 * A Builder walks the <object> elements depth first, setting an object's properties, then building
 * its children, then handing it to its parent. Outlets are gathered on the way and connected in a
 * last pass, so one may name an object that comes later in the layout. Faults are logged and
 * passed over, and a refused object takes its descendants' ids and outlets with it.
 */
#include "platform/ui/Nib.h"

#include <map>
#include <set>
#include <string_view>

#include <pugixml.hpp>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ClassRegistry.h"

namespace ui {

namespace {

constexpr std::string_view kOwner = "owner";

// One instantiation: the objects by id and the outlets to connect once all exist.
class Builder {
public:
    Builder(const std::string& layout, Object* owner) : layout_(layout), owner_(owner) {}

    std::shared_ptr<Object> build(const pugi::xml_node& node, Object* parent);
    void connectOutlets();
    void addOutlet(Object* source, const pugi::xml_node& node) { outlets_.push_back({source, node}); }

private:
    // How many outlets and ids there were before an object was built.
    struct Mark {
        // Both lists grow at the end during building, so two counts are enough to tell what an
        // object and its descendants added.
        std::size_t outlets;
        std::size_t ids;
    };
    // Forgets the objects built and the outlets met since the mark: an object refused with its
    // descendants.
    void dropSince(const Mark& mark);
    void setProperties(Object& object, const pugi::xml_node& node);
    void buildChildren(const std::shared_ptr<Object>& object, const pugi::xml_node& node);
    Object* destination(std::string_view id);

    struct Outlet {
        // Not an owning pointer; it is null for the owner's outlets when there is no owner.
        Object* source;
        pugi::xml_node node;
    };
    // A reference, so the name must outlive the builder; instantiateWithOwner passes the nib's own
    // name.
    const std::string& layout_;
    Object* owner_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> objects_;
    std::vector<std::string> ids_;  // in the order built
    std::set<std::string, std::less<>> skipped_;  // ids of objects refused, reported already
    std::vector<Outlet> outlets_;
};

std::shared_ptr<Object> Builder::build(const pugi::xml_node& node, Object* parent) {
    const std::string className = node.attribute("class").value();
    const std::string id = node.attribute("id").value();
    // The second object is skipped with everything nested in it, and the id keeps naming the
    // first.
    if (!id.empty() && objects_.count(id)) {
        foundation::Log("ui: layout %@: a second object \"%@\"", layout_, id);
        return nullptr;
    }
    auto object = ClassRegistry::create(className);
    if (!object) {
        foundation::Log("ui: layout %@: unknown class \"%@\"", layout_, className);
        if (!id.empty()) skipped_.insert(id);
        return nullptr;
    }
    // Taken before the object's own id is added, so dropSince removes that as well. With 3 ids
    // before, an object with an id and one nested id make 5, and a refusal goes back to 3.
    const Mark mark{outlets_.size(), ids_.size()};
    if (!id.empty()) {
        objects_[id] = object;
        ids_.push_back(id);
    }
    // The object is set up and filled before its parent receives it, so addChild sees it complete.
    setProperties(*object, node);
    buildChildren(object, node);
    // A top-level object has no parent here; the caller keeps it instead.
    if (parent && !parent->addChild(object)) {
        foundation::Log("ui: layout %@: %@ cannot hold %@", layout_, parent->className(), className);
        dropSince(mark);
        return nullptr;
    }
    return object;
}

void Builder::dropSince(const Mark& mark) {
    // These outlets must go, as their source pointers would dangle once the refused objects are
    // destroyed.
    outlets_.resize(mark.outlets);
    for (std::size_t i = mark.ids; i < ids_.size(); ++i) {
        objects_.erase(ids_[i]);
        // Remembered so that outlets aimed at these ids are passed over without a second log line.
        skipped_.insert(ids_[i]);
    }
    ids_.resize(mark.ids);
}

void Builder::setProperties(Object& object, const pugi::xml_node& node) {
    for (const pugi::xml_attribute& a : node.attributes()) {
        const std::string_view name = a.name();
        if (name == "class" || name == "id") continue;
        if (!object.setProperty(name, a.value())) {
            foundation::Log("ui: layout %@: cannot set %@ of %@ to \"%@\"", layout_, name, object.className(), a.value());
        }
    }
}

void Builder::buildChildren(const std::shared_ptr<Object>& object, const pugi::xml_node& node) {
    for (const pugi::xml_node& child : node.children()) {
        const std::string_view tag = child.name();
        // The result can be ignored: the parent already holds the child, or build has logged the
        // refusal. Other tags are ignored.
        if (tag == "object") build(child, object.get());
        else if (tag == "outlet") addOutlet(object.get(), child);
    }
}

Object* Builder::destination(std::string_view id) {
    // Checked before the ids, so an object with the id "owner" cannot be reached by an outlet.
    if (id == kOwner) return owner_;
    const auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

void Builder::connectOutlets() {
    for (const Outlet& o : outlets_) {
        const std::string_view property = o.node.attribute("property").value();
        const std::string_view id = o.node.attribute("destination").value();
        // Must come before the lookup, which would find nothing and log the same fault again.
        if (skipped_.count(id)) continue;  // its class was reported already
        Object* target = destination(id);
        if (!target) {
            foundation::Log("ui: layout %@: no object \"%@\" for outlet %@", layout_, id, property);
        } else if (!o.source) {
            foundation::Log("ui: layout %@: no owner for outlet %@", layout_, property);
        } else if (!o.source->setOutlet(property, target)) {
            foundation::Log("ui: layout %@: %@ has no outlet %@", layout_, o.source->className(), property);
        }
    }
}

std::shared_ptr<Nib> Parsed(const std::string& name, std::shared_ptr<pugi::xml_document> doc,
                            const pugi::xml_parse_result& result) {
    // Text that parses but has no <layout> child of the document is refused too, with its own
    // reason.
    if (!result || !doc->child("layout")) {
        foundation::Log("ui: layout %@ is malformed: %s", name, result ? "no <layout>" : result.description());
        return nullptr;
    }
    return std::make_shared<Nib>(name, std::move(doc));
}

}  // namespace

std::shared_ptr<Nib> Nib::nibWithName(const std::string& name) {
    const auto path = foundation::Bundle::mainBundle().pathForResource(name, "xml");
    if (!path) {
        foundation::Log("ui: no layout %@", name);
        return nullptr;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = doc->load_file(path->c_str());
    return Parsed(name, std::move(doc), result);
}

std::shared_ptr<Nib> Nib::nibWithContents(const std::string& name, const std::string& xml) {
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = doc->load_string(xml.c_str());
    return Parsed(name, std::move(doc), result);
}

Nib::Nib(std::string name, std::shared_ptr<pugi::xml_document> document)
    : name_(std::move(name)), document_(std::move(document)) {}

std::vector<std::shared_ptr<Object>> Nib::instantiateWithOwner(Object* owner) const {
    // The builder lives for one call, so ids and outlets of one instantiation never mix with
    // another's.
    Builder builder(name_, owner);
    std::vector<std::shared_ptr<Object>> top;
    for (const pugi::xml_node& node : document_->child("layout").children()) {
        const std::string_view tag = node.name();
        if (tag == "object") {
            if (auto object = builder.build(node, nullptr)) top.push_back(std::move(object));
        } else if (tag == "outlet") {
            // The outlet is kept even when owner is nullptr; connectOutlets then logs it.
            builder.addOutlet(owner, node);
        }
    }
    // Runs while the builder and the list still hold the objects, so a setter can get a shared
    // pointer from the plain one it is given.
    builder.connectOutlets();
    return top;
}

std::vector<std::shared_ptr<Object>> LoadNibNamed(const std::string& name, Object* owner) {
    const auto nib = Nib::nibWithName(name);
    return nib ? nib->instantiateWithOwner(owner) : std::vector<std::shared_ptr<Object>>{};
}

}  // namespace ui
