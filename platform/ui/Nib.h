#pragma once
// Layouts: our XML files in the bundle, "<name>.xml", each instantiated as often as asked
// (a table makes a cell from its registered layout each time its queue is empty).
//
//   <layout>
//     <object class="View" id="root" frame="0 0 480 320" backgroundColor="255 255 255">
//       <object class="TableView" id="table" frame="0 44 240 276">
//         <outlet property="dataSource" destination="owner"/>
//         <outlet property="delegate" destination="owner"/>
//       </object>
//     </object>
//     <object class="MelodyCell" id="cell" reuseIdentifier="MelodyCellIdentifier">
//       <object class="Label" id="name" frame="10 0 200 30" fontSize="17"/>
//       <outlet property="nameLabel" destination="name"/>
//     </object>
//     <outlet property="classTab" destination="table"/>
//   </layout>
//
// The <object> children of <layout> are the top-level objects, in order. An object is made
// from its class by name (ClassRegistry.h); every attribute but class and id is a property
// (Object::setProperty); a nested object is handed to its parent (Object::addChild: a view's
// subview, a navigation bar's item). An <outlet> in an object connects that object's named
// outlet; one directly in <layout> connects the owner's. The destination is an id, or
// "owner". Outlets are connected once every object exists. Each fault (a missing layout, an
// unknown class, outlet or property, a second object with an id already used, a child its
// parent refuses) gives one log line, and the rest of the layout loads; an object refused goes
// with its nested objects and their outlets.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Object.h"

namespace pugi {
class xml_document;
}

namespace ui {

class Nib : public Object {
public:
    // The bundle's layout "<name>.xml"; nullptr, with a log line, when missing or malformed.
    static std::shared_ptr<Nib> nibWithName(const std::string& name);
    // A layout from its text (tests, tools).
    static std::shared_ptr<Nib> nibWithContents(const std::string& name, const std::string& xml);

    Nib(std::string name, std::shared_ptr<pugi::xml_document> document);

    const std::string& name() const { return name_; }
    // New top-level objects, with the owner's outlets connected; owner may be nullptr.
    std::vector<std::shared_ptr<Object>> instantiateWithOwner(Object* owner) const;

private:
    std::string name_;
    std::shared_ptr<pugi::xml_document> document_;
};

// Loads and instantiates a bundle layout in one step; empty when it is missing.
std::vector<std::shared_ptr<Object>> LoadNibNamed(const std::string& name, Object* owner);

}  // namespace ui
