#pragma once

#include "engine/ui/scroll_view.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A vertical list that keeps only the rows near the view: rows leaving it go back to a pool by template
// name, and rows coming into it are asked of the row provider. Rows may have any height, and may change
// it (say so with rowSizeChanged while a row animates).
class ListView : public ScrollView {
public:
    // Builds (or refills) the row for an index; returns it, or nothing for no row.
    using RowProvider = std::function<Node*(ListView& list, int index)>;

    float spacing = 0;
    float paddingTop = 0, paddingBottom = 0;
    float estimatedRowHeight = 100; // for rows not measured yet
    float margin = 50;              // rows this near the view are kept ready

    void init(int count, RowProvider provider);
    // With resetPosition the list goes back to its top; otherwise it stays where it is.
    void setItemCount(int count, bool resetPosition = true);
    int itemCount() const { return static_cast<int>(heights_.size()); }

    // Inside the row provider: a pooled row of that template, or a new one.
    Node* newRow(std::string_view templateName);

    // Scrolls so that row `index` is at the top of the view, `offset` below it.
    void moveToIndex(int index, float offset = 0);
    // Asks the provider again for every shown row.
    void refreshShownRows();
    // Re-reads the height of a shown row.
    void rowSizeChanged(int index);

    Node* shownRow(int index) const;
    int firstShownIndex() const;  // topmost row on screen, -1 without one
    int lowestShownIndex() const; // bottommost row on screen, -1 without one
    int liveRowCount() const { return static_cast<int>(shown_.size()); }

    void awake() override;
    void lateUpdate(float dt) override;

    // Lays out and binds rows for the current position now, rather than at the frame's late update.
    void updateRows();

private:
    struct Row {
        NodeHandle node;
        std::string templateName;
    };
    float topOf(int index) const;
    float contentHeight() const;
    void recycle(int index);
    void recycleAll();
    void bind(int index);
    void placeRows();
    float scrollOffset() const;
    void setScrollOffset(float offset);
    std::pair<int, int> visibleRange(float extra) const;

    RowProvider provider_;
    std::vector<float> heights_;
    std::vector<bool> measured_;
    std::map<int, Row> shown_;
    std::map<std::string, std::vector<NodeHandle>, std::less<>> pool_;
    std::map<const Node*, std::string> templateOf_;
};

} // namespace engine
