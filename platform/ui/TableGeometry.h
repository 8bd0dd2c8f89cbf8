#pragma once
// The vertical arrangement of a table's content: each section's header, then its rows.

#include <optional>
#include <vector>

#include "platform/ui/IndexPath.h"

namespace ui {

class TableGeometry {
public:
    struct Section {
        float top = 0.0f;
        float headerHeight = 0.0f;
        std::vector<float> rowTops;
        std::vector<float> rowHeights;
        float bottom = 0.0f;
    };

    void clear() { sections_.clear(); }
    // Appends a section below the others (headerHeight 0: no header); negative heights count as 0.
    void addSection(float headerHeight, const std::vector<float>& rowHeights);

    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    int numberOfRows(int section) const;
    bool contains(IndexPath path) const;
    const Section& section(int index) const { return sections_.at(static_cast<std::size_t>(index)); }
    float contentHeight() const { return sections_.empty() ? 0.0f : sections_.back().bottom; }

    // Top and height of a row that exists.
    float rowTop(IndexPath path) const;
    float rowHeight(IndexPath path) const;
    // The row at a content height; nothing over a header or past the end.
    std::optional<IndexPath> rowAt(float y) const;
    // The rows that reach into [top, bottom), in order.
    std::vector<IndexPath> rowsBetween(float top, float bottom) const;

private:
    std::vector<Section> sections_;
};

}  // namespace ui
