/*
 * Stacks sections from top to bottom in content coordinates and answers which row lies at a height
 * or which rows cross a range. addSection turns heights into absolute tops once, so the later
 * queries just compare numbers. A section starts at the bottom of the one before it, so the order
 * of the calls is the order on screen.
 */
#include "platform/ui/TableGeometry.h"

#include <algorithm>

namespace ui {

void TableGeometry::addSection(float headerHeight, const std::vector<float>& rowHeights) {
    Section s;
    // Read before the push, while the last section is still the previous one. A 22-point header
    // and two rows of 44 in an empty table give row tops 22 and 66 and bottom 110, where the next
    // section starts.
    s.top = contentHeight();
    s.headerHeight = std::max(headerHeight, 0.0f);
    float y = s.top + s.headerHeight;
    for (float h : rowHeights) {
        s.rowTops.push_back(y);
        s.rowHeights.push_back(std::max(h, 0.0f));
        y += s.rowHeights.back();
    }
    s.bottom = y;
    sections_.push_back(std::move(s));
}

int TableGeometry::numberOfRows(int section) const {
    if (section < 0 || section >= numberOfSections()) return 0;
    return static_cast<int>(sections_[static_cast<std::size_t>(section)].rowTops.size());
}

bool TableGeometry::contains(IndexPath path) const { return path.row >= 0 && path.row < numberOfRows(path.section); }

float TableGeometry::rowTop(IndexPath path) const {
    return section(path.section).rowTops.at(static_cast<std::size_t>(path.row));
}

float TableGeometry::rowHeight(IndexPath path) const {
    return section(path.section).rowHeights.at(static_cast<std::size_t>(path.row));
}

std::optional<IndexPath> TableGeometry::rowAt(float y) const {
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& sec = sections_[static_cast<std::size_t>(s)];
        if (y < sec.top || y >= sec.bottom) continue;
        // Finds the first row top beyond y; the row before it is the candidate. With tops 22 and
        // 66, y = 66 gives row 1 and y = 10 gives the header.
        const auto it = std::upper_bound(sec.rowTops.begin(), sec.rowTops.end(), y);
        if (it == sec.rowTops.begin()) return std::nullopt;  // the header
        const int row = static_cast<int>(it - sec.rowTops.begin()) - 1;
        if (y < sec.rowTops[static_cast<std::size_t>(row)] + sec.rowHeights[static_cast<std::size_t>(row)]) {
            return IndexPath{s, row};
        }
    }
    return std::nullopt;
}

std::vector<IndexPath> TableGeometry::rowsBetween(float top, float bottom) const {
    std::vector<IndexPath> rows;
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& sec = sections_[static_cast<std::size_t>(s)];
        if (sec.bottom <= top || sec.top >= bottom) continue;
        for (std::size_t r = 0; r < sec.rowTops.size(); ++r) {
            const float y = sec.rowTops[r];
            // Both tests are strict, so a row that just touches an edge of the range stays out.
            if (y < bottom && y + sec.rowHeights[r] > top) rows.push_back({s, static_cast<int>(r)});
        }
    }
    return rows;
}

}  // namespace ui
