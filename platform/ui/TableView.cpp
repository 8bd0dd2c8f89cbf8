/*
 * Shows a scrolling table whose data is pulled lazily from a data source and a delegate.
 * reloadData only marks the data as stale; the next layout, or a getter that needs it, runs
 * loadDataIfNeeded to rebuild geometry, headers and index titles. Scrolling moves the bounds
 * origin, so the vertical range of the bounds is the part of the content in sight, and layout
 * fills that range with cells and queues those that leave it for reuse. A touch is tracked in one
 * drag record and ends as a scroll, a jump by index title or a row selection.
 */
#include "platform/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/ValueText.h"

namespace ui {

namespace {

constexpr float kTapSlop = 8.0f;  // points a touch may move and still be a tap
constexpr Color kHeaderColor{232, 234, 238, 255};
constexpr Color kHeaderTextColor{60, 60, 60, 255};
constexpr float kHeaderInset = 10.0f;
constexpr int kHeaderFontSize = 14;

float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The label must stay the header's first subview: layoutHeaders sizes it through
// subviews().front().
std::shared_ptr<View> MakeHeader(const std::string& title) {
    auto header = std::make_shared<View>();
    header->setBackgroundColor(kHeaderColor);
    auto label = std::make_shared<Label>();
    label->setText(title);
    label->setFontSize(kHeaderFontSize);
    label->setTextColor(kHeaderTextColor);
    header->addSubview(label);
    return header;
}

}  // namespace

float TableViewDelegate::heightForRowAtIndexPath(TableView* tableView, IndexPath) { return tableView->rowHeight(); }

TableView::TableView() : TableView(RectZero) {}

TableView::TableView(const Rect& frame) : View(frame), index_(std::make_shared<TableIndexView>()) {
    setBackgroundColor(Color::white());
    // Rows at the edges are laid out at full height even when only partly in sight, so the
    // overhang has to be clipped.
    setClipsToBounds(true);
}

void TableView::reloadData() {
    dataLoaded_ = false;
    selected_.reset();
    setNeedsLayout();
}

// The flag is set before any work because the closing setContentOffset calls back in here, as does
// a source or delegate that asks for counts while being queried; the nested call then returns at
// once.
void TableView::loadDataIfNeeded() {
    if (dataLoaded_) return;
    dataLoaded_ = true;
    // Cells on show go to the reuse queues before the map is emptied, so the coming layout can
    // dequeue them again.
    for (auto& [path, cell] : visible_) enqueue(cell);
    visible_.clear();
    for (auto& h : headers_) {
        if (h) h->removeFromSuperview();
    }
    headers_.clear();
    geometry_.clear();
    index_->setTitles({});
    TableViewDataSource* source = dataSource();
    if (!source) return;
    TableViewDelegate* del = delegate();
    const int sections = std::max(0, source->numberOfSectionsInTableView(this));
    for (int s = 0; s < sections; ++s) {
        const int rows = std::max(0, source->numberOfRowsInSection(this, s));
        std::vector<float> heights;
        for (int r = 0; r < rows; ++r) heights.push_back(del ? del->heightForRowAtIndexPath(this, {s, r}) : rowHeight_);
        const auto title = source->titleForHeaderInSection(this, s);
        // A section without a title still gets an entry, nullptr, which keeps headers_ and the
        // geometry's sections under the same index.
        headers_.push_back(title ? MakeHeader(*title) : nullptr);
        geometry_.addSection(title ? sectionHeaderHeight_ : 0.0f, heights);
    }
    if (auto titles = source->sectionIndexTitlesForTableView(this)) index_->setTitles(std::move(*titles));
    setContentOffset(contentOffset());  // the content may have shrunk
}

void TableView::registerNib(std::shared_ptr<Nib> nib, const std::string& identifier) {
    if (nib) nibs_[identifier] = std::move(nib);
    else nibs_.erase(identifier);
}

// A queued cell comes first, the latest one queued; only an empty queue leads to the registered
// layout, whose first object must be a table cell. The result is nullptr when no layout is
// registered or it yields no cell.
std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    auto& queue = queues_[identifier];
    if (!queue.empty()) {
        auto cell = std::move(queue.back());
        queue.pop_back();
        return cell;
    }
    const auto nib = nibs_.find(identifier);
    if (nib == nibs_.end()) return nullptr;
    const auto objects = nib->second->instantiateWithOwner(nullptr);
    auto cell = objects.empty() ? nullptr : std::dynamic_pointer_cast<TableViewCell>(objects.front());
    if (!cell) {
        foundation::Log("ui: layout %@ gives no table cell", nib->second->name());
        return nullptr;
    }
    // Without the identifier, enqueue would drop this cell instead of returning it to the queue it
    // was asked from.
    cell->setReuseIdentifier(identifier);
    return cell;
}

void TableView::enqueue(const std::shared_ptr<TableViewCell>& cell) {
    cell->removeFromSuperview();
    // Selection belongs to the row, not the cell: it is cleared here so that a reused cell does
    // not show it for another row.
    cell->setSelected(false, false);
    if (!cell->reuseIdentifier().empty()) queues_[cell->reuseIdentifier()].push_back(cell);
}

int TableView::numberOfSections() {
    loadDataIfNeeded();
    return geometry_.numberOfSections();
}

int TableView::numberOfRowsInSection(int section) {
    loadDataIfNeeded();
    return geometry_.numberOfRows(section);
}

std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(IndexPath path) const {
    const auto it = visible_.find(path);
    return it == visible_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
    std::vector<std::shared_ptr<TableViewCell>> cells;
    for (const auto& [path, cell] : visible_) cells.push_back(cell);
    return cells;
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
    loadDataIfNeeded();
    return geometry_.rowAt(point.y);
}

// The old selection goes first, so a path outside the table leaves nothing selected. A row out of
// sight is only remembered, and layoutCells marks its cell when it appears.
void TableView::selectRowAtIndexPath(IndexPath path, bool animated) {
    if (selected_) deselectRowAtIndexPath(*selected_, animated);
    if (!geometry_.contains(path)) return;
    selected_ = path;
    if (auto cell = cellForRowAtIndexPath(path)) cell->setSelected(true, animated);
}

void TableView::deselectRowAtIndexPath(IndexPath path, bool animated) {
    if (selected_ == path) selected_.reset();
    if (auto cell = cellForRowAtIndexPath(path)) cell->setSelected(false, animated);
}

float TableView::contentHeight() {
    loadDataIfNeeded();
    return geometry_.contentHeight();
}

void TableView::setContentOffset(Point offset) {
    loadDataIfNeeded();
    // Content 1000 high in a table 400 high scrolls from 0 to 600; content shorter than the table
    // gives 0 and stays at the top.
    const float maxY = std::max(0.0f, geometry_.contentHeight() - bounds().size.height);
    setBoundsOrigin({0.0f, std::clamp(offset.y, 0.0f, maxY)});
}

void TableView::scrollToSection(int section) {
    loadDataIfNeeded();
    if (section < 0 || section >= geometry_.numberOfSections()) return;
    setContentOffset({0.0f, geometry_.section(section).top});
}

const std::vector<std::string>& TableView::sectionIndexTitles() {
    loadDataIfNeeded();
    return index_->titles();
}

Rect TableView::sectionIndexFrame() {
    if (sectionIndexTitles().empty()) return RectZero;
    const Rect b = bounds();
    // The frame starts at the bounds' origin, which moves with scrolling, so the strip stays in
    // place on screen while the content passes.
    return RectMake(b.maxX() - TableIndexView::kWidth, b.minY(), TableIndexView::kWidth, b.size.height);
}

void TableView::layoutSubviews() {
    loadDataIfNeeded();
    layoutCells();
    layoutHeaders();
    layoutIndex();
}

float TableView::rowWidth() const {
    return bounds().size.width - (index_->titles().empty() ? 0.0f : TableIndexView::kWidth);
}

// Cells that left the range are queued before new ones are requested, so a single pass can reuse
// them. The binary search relies on rowsBetween returning the rows in order.
void TableView::layoutCells() {
    const Rect b = bounds();
    const auto rows = geometry_.rowsBetween(b.minY(), b.maxY());
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (std::binary_search(rows.begin(), rows.end(), it->first)) {
            ++it;
            continue;
        }
        enqueue(it->second);
        it = visible_.erase(it);
    }
    const float width = rowWidth();
    TableViewDataSource* source = dataSource();
    for (const IndexPath& path : rows) {
        // The lookup creates an empty entry for a new row; if the source gives no cell it is
        // erased again, since the other methods use the entries in visible_ without a null check.
        auto& cell = visible_[path];
        if (!cell && source) cell = source->cellForRowAtIndexPath(this, path);
        if (!cell) {
            visible_.erase(path);
            continue;
        }
        cell->setFrame(RectMake(0.0f, geometry_.rowTop(path), width, geometry_.rowHeight(path)));
        cell->setSelected(selected_ == path, false);
        // Index 0 puts the cell behind the headers and the index strip.
        if (cell->superview() != this) insertSubviewAtIndex(cell, 0);
    }
}

// For a section from 100 to 300 with a header of 22, the header sits at 100 while the visible top
// is at 50, follows it to 150, and stops at 278 when it reaches 290, so the section's end pushes
// it out of sight.
void TableView::layoutHeaders() {
    const Rect b = bounds();
    const float width = rowWidth();
    for (int s = 0; s < static_cast<int>(headers_.size()); ++s) {
        const auto& header = headers_[static_cast<std::size_t>(s)];
        if (!header) continue;
        const auto& sec = geometry_.section(s);
        // A header floats at the top while its section is in sight.
        const float y = std::max(sec.top, std::min(b.minY(), sec.bottom - sec.headerHeight));
        header->setFrame(RectMake(0.0f, y, width, sec.headerHeight));
        header->subviews().front()->setFrame(RectMake(kHeaderInset, 0.0f, width - 2 * kHeaderInset, sec.headerHeight));
        const bool inSight = sec.bottom > b.minY() && sec.top < b.maxY();
        if (inSight && header->superview() != this) addSubview(header);
        if (!inSight) header->removeFromSuperview();
    }
}

void TableView::layoutIndex() {
    if (index_->titles().empty()) {
        index_->removeFromSuperview();
        return;
    }
    index_->setFrame(sectionIndexFrame());
    addSubview(index_);  // kept in front of the cells and headers
}

View* TableView::hitTest(Point point, const Event* event) {
    // The rows take no touches of their own: the table scrolls and selects.
    if (isHidden() || !userInteractionEnabled() || !pointInside(point, event)) return nullptr;
    return this;
}

void TableView::touchesBegan(const TouchSet& touches, const Event*) {
    const Touch* touch = touches.anyObject();
    if (!touch) return;
    const Point local = touch->locationInView(this);
    // The start is kept in window coordinates because positions in the table shift with the very
    // scrolling the drag causes. Whether the touch began on the index strip is settled here for
    // its whole length.
    drag_ = Drag{touch->locationInView(nullptr), contentOffset().y, false,
                 RectContainsPoint(sectionIndexFrame(), local)};
    if (drag_->onIndex) scrollToIndexAt(local);
}

void TableView::touchesMoved(const TouchSet& touches, const Event*) {
    const Touch* touch = touches.anyObject();
    if (!touch || !drag_) return;
    if (drag_->onIndex) {
        scrollToIndexAt(touch->locationInView(this));
        return;
    }
    const Point at = touch->locationInView(nullptr);
    // Once the slop is passed, moved stays set, so a finger that returns to its start goes on
    // scrolling and does not end as a tap.
    if (!drag_->moved && Distance(at, drag_->start) < kTapSlop) return;
    const float dy = at.y - drag_->start.y;
    drag_->moved = true;
    // The offset is worked out from the drag's start rather than summed up: from offset 100, a
    // finger 30 points higher gives 130.
    setContentOffset({0.0f, drag_->startOffset - dy});
}

void TableView::touchesEnded(const TouchSet& touches, const Event*) {
    const Touch* touch = touches.anyObject();
    const auto drag = drag_;
    // The drag is cleared before tapRowAt, so delegate code run by the tap finds no touch in
    // progress.
    drag_.reset();
    if (!touch || !drag || drag->moved || drag->onIndex) return;
    if (Distance(touch->locationInView(nullptr), drag->start) >= kTapSlop) return;  // a flick, not a tap
    tapRowAt(touch->locationInView(this));
}

void TableView::touchesCancelled(const TouchSet&, const Event*) { drag_.reset(); }

void TableView::scrollWheel(float dy) { setContentOffset({0.0f, contentOffset().y - dy}); }

void TableView::scrollToIndexAt(Point point) {
    TableViewDataSource* source = dataSource();
    const Rect strip = sectionIndexFrame();
    // Touch positions count from the top of the content, so the strip's own top is taken off: at
    // offset 500, a touch at 620 is 120 down the strip.
    const auto i = index_->titleIndexAt(point.y - strip.minY());
    if (!source || !i) return;
    scrollToSection(source->sectionForSectionIndexTitle(this, index_->titles()[static_cast<std::size_t>(*i)], *i));
}

void TableView::tapRowAt(Point point) {
    // A header shown over the rows, floating at the top, takes the tap.
    for (const auto& header : headers_) {
        if (header && header->superview() == this && RectContainsPoint(header->frame(), point)) return;
    }
    const auto row = indexPathForRowAtPoint(point);
    if (!row) return;
    const auto keep = weak_from_this().lock();  // the delegate may take the table down
    TableViewDelegate* del = delegate();
    // The delegate may answer with another row or with none, which cancels the tap; without a
    // delegate the tapped row is taken. The answer is checked against the geometry because it can
    // be any path.
    const auto chosen = del ? del->willSelectRowAtIndexPath(this, *row) : row;
    if (!chosen || !geometry_.contains(*chosen)) return;
    selectRowAtIndexPath(*chosen, false);
    // The delegate is fetched again, since willSelect may have replaced or destroyed the one used
    // above.
    if (TableViewDelegate* d = delegate()) d->didSelectRowAtIndexPath(this, *chosen);
}

bool TableView::setOutlet(std::string_view name, Object* value) {
    if (name == "dataSource") dataSource_.resetToObject(value);
    else if (name == "delegate") delegate_.resetToObject(value);
    else return View::setOutlet(name, value);
    reloadData();
    return true;
}

bool TableView::setProperty(std::string_view name, std::string_view value) {
    if (name != "rowHeight") return View::setProperty(name, value);
    const auto height = FloatFromString(value);
    // Text that is no number, zero and negative heights are refused with false, and the current
    // row height stays.
    if (!height || *height <= 0.0f) return false;
    setRowHeight(*height);
    return true;
}

}  // namespace ui
