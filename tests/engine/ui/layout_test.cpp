/*
 * Checks where layout groups and fitters put and size their nodes. Each test builds a parent of
 * known size, adds the component and children, and calls layoutNow(), which has to come before any
 * rectangle or scale is read. placed() then turns a child's rectangle into top-left coordinates,
 * so the expected numbers read like a page.
 */
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class LayoutTest : public UiFixture {
protected:
    // Rectangle of a child in its parent's space, relative to the parent's top-left, y down.
    glm::vec4 placed(const Node& child) {
        // The space is y up, so the child's top is at.y + size.y and its distance from the
        // parent's top is p.max.y minus that. The size ignores localScale, so this suits unscaled
        // children.
        Rect p = child.parent()->localRect();
        glm::vec3 at = glm::vec3(child.localMatrix() * glm::vec4(child.localRect().min, 0, 1));
        glm::vec2 size = child.localRect().size();
        return {at.x - p.min.x, p.max.y - (at.y + size.y), size.x, size.y};
    }
    Node& parentWith(glm::vec2 size) { return box(canvas->node(), "group", {0, 0}, size); }
};

} // namespace

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
    Node& list = parentWith({600, 1000});
    auto& group = list.add<VerticalLayoutGroup>();
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    group.childAlignment = Alignment::UpperCenter;
    Node& a = box(list, "a", {0, 0}, {200, 100});
    Node& hidden = box(list, "hidden", {0, 0}, {200, 100});
    Node& b = box(list, "b", {0, 0}, {300, 50});
    hidden.setActive(false);
    canvas->layoutNow();
    // The padding reads left, right, top, bottom: 600 - 10 - 20 leaves 570 to centre in, which
    // puts a at x 195.
    EXPECT_EQ(placed(a), glm::vec4(10 + (570 - 200) / 2.0f, 30, 200, 100));
    // The hidden child takes neither height nor spacing: 30 + 100 + 5 = 135, where counting it
    // would give 240.
    EXPECT_EQ(placed(b), glm::vec4(10 + (570 - 300) / 2.0f, 135, 300, 50));
    EXPECT_EQ(group.preferredSize(600), glm::vec2(330, 30 + 100 + 5 + 50 + 40));
}

TEST_F(LayoutTest, HorizontalGroupSizesAndExpandsChildrenItControls) {
    Node& row = parentWith({1000, 200});
    auto& group = row.add<HorizontalLayoutGroup>();
    group.spacing = 20;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = true;
    Node& a = box(row, "a", {0, 0}, {100, 50});
    Node& b = box(row, "b", {0, 0}, {300, 50});
    // The preferred width replaces the box's own 300 in the sum, so b ends at 200 + 340 = 540.
    b.add<LayoutElement>().preferredWidth = 200;
    canvas->layoutNow();
    // 1000 - 20 - (100 + 200) = 680 left over, shared evenly.
    EXPECT_EQ(placed(a), glm::vec4(0, 0, 440, 200));
    EXPECT_EQ(placed(b), glm::vec4(460, 0, 540, 200));
}

TEST_F(LayoutTest, GridFillsRowsAndAFitterSizesTheContentToIt) {
    Node& grid = parentWith({700, 100});
    auto& g = grid.add<GridLayoutGroup>();
    g.cellSize = {200, 100};
    g.cellSpacing = {30, 10};
    auto& fitter = grid.add<ContentSizeFitter>();
    fitter.fitHeight = true;
    std::vector<Node*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(&box(grid, "cell", {0, 0}, {10, 10}));
    canvas->layoutNow();
    // Three cells need 3 * 200 + 2 * 30 = 660; a fourth would need 890.
    EXPECT_EQ(g.columnsFor(700), 3);
    EXPECT_EQ(placed(*cells[4]), glm::vec4(230, 110, 200, 100));
    EXPECT_EQ(placed(*cells[6]), glm::vec4(0, 220, 200, 100));
    // Seven cells make three rows, 3 * 100 + 2 * 10, and the fitter replaces the initial height of
    // 100.
    EXPECT_FLOAT_EQ(grid.localRect().size().y, 320);
}

TEST_F(LayoutTest, ACoverFitterScalesItsNodeUntilItCoversTheParentKeepingItsShape) {
    struct Case {
        glm::vec2 parent;
        float scale;
    };
    // A 100x200 picture: a tall parent scales by height, a wide one by width.
    for (const Case& c : {Case{{100, 300}, 1.5f}, Case{{300, 200}, 3.0f}, Case{{50, 100}, 0.5f}}) {
        Node& parent = parentWith(c.parent);
        Node& picture = box(parent, "picture", {0, 0}, {100, 200});
        picture.add<CoverFitter>();
        canvas->layoutNow();
        // The larger of the two ratios wins: 300x200 gives 3 and 1, so 3. The last case shows that
        // it also scales down.
        EXPECT_EQ(picture.localScale, glm::vec3(c.scale, c.scale, 1)) << c.parent.x << "x" << c.parent.y;
    }
}

TEST_F(LayoutTest, TextInAVerticalGroupTakesTheHeightItsWrappedLinesNeed) {
    Node& column = parentWith({400, 2000});
    auto& group = column.add<VerticalLayoutGroup>();
    group.controlChildHeight = true;
    Node& label = scene.create("label", &column);
    // The group controls only the height, so 400 stays as the wrapping width while the 10 is
    // replaced.
    label.rect.sizeDelta = {400, 10};
    auto& text = label.add<Text>();
    text.settings.size = 40;
    text.setText("one two three four five six seven eight nine ten");
    canvas->layoutNow();
    float height = label.localRect().size().y;
    EXPECT_GT(height, 80); // more than one line
    EXPECT_FLOAT_EQ(height, text.preferredSize(400).y);
    EXPECT_GE(text.layout().lineCount, 2);
    EXPECT_TRUE(text.layout().fits);
}
