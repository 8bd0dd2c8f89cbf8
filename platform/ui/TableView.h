#pragma once
// A plain table: sections with header titles, rows of the height its delegate gives, an
// index strip along the right edge when the data source lists index titles, vertical
// scrolling by drag and mouse wheel clamped at the ends, and selection by tap (a touch that
// moves less than a few points) through will-select and did-select.
//
// The data is asked for at the first layout and again after reloadData: the counts, titles,
// heights and index titles at once, cells only for the rows in sight. A cell scrolled out of
// sight goes to the reuse queue of its identifier (one without identifier is dropped);
// dequeueReusableCellWithIdentifier takes one back, or makes a new one from the layout
// registered for the identifier.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Nib.h"
#include "platform/ui/TableGeometry.h"
#include "platform/ui/TableIndexView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakRef.h"

namespace ui {

class TableView : public View {
public:
    TableView();
    explicit TableView(const Rect& frame);

    // Not owned: ui objects (WeakRef.h), let go of safely when they go; nullptr for none.
    TableViewDataSource* dataSource() const { return dataSource_.get(); }
    template <class Source>
    void setDataSource(Source* dataSource) {
        dataSource_.reset(dataSource);
        reloadData();
    }
    TableViewDelegate* delegate() const { return delegate_.get(); }
    template <class Delegate>
    void setDelegate(Delegate* delegate) {
        delegate_.reset(delegate);
        reloadData();
    }

    float rowHeight() const { return rowHeight_; }
    void setRowHeight(float height) { rowHeight_ = height; }
    float sectionHeaderHeight() const { return sectionHeaderHeight_; }

    void reloadData();
    void registerNib(std::shared_ptr<Nib> nib, const std::string& identifier);
    std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);

    int numberOfSections();
    int numberOfRowsInSection(int section);
    // The cell shown for the row, if it is in sight.
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(IndexPath path) const;
    std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    std::optional<IndexPath> indexPathForRowAtPoint(Point point);
    std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
    void selectRowAtIndexPath(IndexPath path, bool animated);
    void deselectRowAtIndexPath(IndexPath path, bool animated);

    Point contentOffset() const { return bounds().origin; }
    // Clamped to the content.
    void setContentOffset(Point offset);
    float contentHeight();
    // Brings the section's top to the top of the table (as far as the content allows).
    void scrollToSection(int section);
    const std::vector<std::string>& sectionIndexTitles();
    // The index strip's frame in the table's bounds; empty without index.
    Rect sectionIndexFrame();

    void layoutSubviews() override;
    View* hitTest(Point point, const Event* event) override;
    void touchesBegan(const TouchSet& touches, const Event* event) override;
    void touchesMoved(const TouchSet& touches, const Event* event) override;
    void touchesEnded(const TouchSet& touches, const Event* event) override;
    void touchesCancelled(const TouchSet& touches, const Event* event) override;
    void scrollWheel(float dy) override;

    // Outlets dataSource and delegate; layout key rowHeight.
    bool setOutlet(std::string_view name, Object* value) override;
    bool setProperty(std::string_view name, std::string_view value) override;

private:
    void loadDataIfNeeded();
    // Cells and headers leave the index strip free.
    float rowWidth() const;
    void enqueue(const std::shared_ptr<TableViewCell>& cell);
    void layoutCells();
    void layoutHeaders();
    void layoutIndex();
    void scrollToIndexAt(Point point);
    void tapRowAt(Point point);

    WeakRef<TableViewDataSource> dataSource_;
    WeakRef<TableViewDelegate> delegate_;
    float rowHeight_ = 44.0f;
    float sectionHeaderHeight_ = 22.0f;
    bool dataLoaded_ = false;
    TableGeometry geometry_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> queues_;
    std::map<std::string, std::shared_ptr<Nib>> nibs_;
    std::vector<std::shared_ptr<View>> headers_;  // nullptr for a section without title
    std::shared_ptr<TableIndexView> index_;
    std::optional<IndexPath> selected_;

    struct Drag {
        Point start;          // in window coordinates
        float startOffset = 0.0f;
        bool moved = false;
        bool onIndex = false;
    };
    std::optional<Drag> drag_;
};

}  // namespace ui
