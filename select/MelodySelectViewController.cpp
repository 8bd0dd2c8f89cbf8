#include "select/MelodySelectViewController.h"

MelodySelectViewController::MelodySelectViewController() = default;
MelodySelectViewController::~MelodySelectViewController() = default;

void MelodySelectViewController::setClassList(foundation::Array classList) { classList_ = std::move(classList); }

void MelodySelectViewController::setDataList(foundation::Array dataList) { dataList_ = std::move(dataList); }

void MelodySelectViewController::setSectionList(std::vector<std::string> sectionList) {
    sectionList_ = std::move(sectionList);
}

void MelodySelectViewController::setRowsNumInsectionList(std::vector<foundation::Array> rowsNumInsectionList) {
    rowsNumInsectionList_ = std::move(rowsNumInsectionList);
}
