#pragma once
// The melody chooser. For now its list part only: the four lists it keeps and
// the three operations that read the category list and the melody lists (on select/MelodyLists.h).
// Its views and tables join with the chooser.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

class MelodySelectViewController {
public:
    MelodySelectViewController();
    virtual ~MelodySelectViewController();

    // The category entries in key order: position i holds the entry under key i + 1.
    const foundation::Array& classList() const { return classList_; }
    void setClassList(foundation::Array classList);
    // The entries of the melody list read last, in key order: position i holds the entry under key i.
    const foundation::Array& dataList() const { return dataList_; }
    void setDataList(foundation::Array dataList);
    // The melody table's section titles, one one-character string per section.
    const std::vector<std::string>& sectionList() const { return sectionList_; }
    void setSectionList(std::vector<std::string> sectionList);
    // One list of entries per section, in section order; the k-th belongs to the k-th title.
    const std::vector<foundation::Array>& rowsNumInsectionList() const { return rowsNumInsectionList_; }
    void setRowsNumInsectionList(std::vector<foundation::Array> rowsNumInsectionList);

    // The low 8 bits of the string's first UTF-16 code unit, as a signed character.
    std::int8_t getFirstLetter(const std::string& text) const;
    // Reads "class_list.plist" into classList.
    void loadClassData();
    // Reads the melody list NAME.plist into dataList and groups it into sectionList and
    // rowsNumInsectionList; logs the two counts.
    void loadData(const std::string& name);

private:
    foundation::Array dataList_;
    foundation::Array classList_;
    std::vector<std::string> sectionList_;
    std::vector<foundation::Array> rowsNumInsectionList_;
};
