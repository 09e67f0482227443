/*
 * Builds a gift dialog out of rounded shapes and labels, clicks its button, paints it and checks
 * pixels of the saved PNG. shape() and label() create the nodes; build() joins them into one tree
 * and keeps pointers to those the test samples later. The order matters: build() sets the
 * pointers, the tap's frame steps the scene, and only then is it painted, saved and read back.
 */
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

constexpr Color cream = Color::rgb(0xfffaf0), violet = Color::rgb(0x7d6bf0), ink = Color::rgb(0x3a3560),
                green = Color::rgb(0x2fbf8f), gold = Color::rgb(0xffc933);

class DialogDemo : public UiFixture {
protected:
    // A radius of half the height gives fully round ends, as with the title's 150 and 75. Callers
    // add gradient, shadow or outline through the returned node.
    Node& shape(Node& parent, std::string name, glm::vec2 at, glm::vec2 size, Color color, float radius) {
        Node& node = scene.create(std::move(name), &parent);
        node.rect.anchoredPosition = at;
        node.rect.sizeDelta = size;
        auto& s = node.add<Shape>();
        s.color = color;
        s.radii = CornerRadii::all(radius);
        return node;
    }
    Text& label(Node& parent, std::string text, float size, Color color, FontStyle style = FontStyle::Bold) {
        Node& node = scene.create("label", &parent);
        node.rect.stretch();
        auto& t = node.add<Text>();
        t.setText(std::move(text));
        t.settings.size = size;
        t.settings.style = style;
        t.settings.hAlign = HAlign::Center;
        t.settings.vAlign = VAlign::Middle;
        t.color = color;
        // Bold text is spaced in proportion to its size, 74 * 0.06 = 4.44 for the title; other
        // styles keep the default.
        if (style == FontStyle::Bold) t.settings.characterSpacing = size * 0.06f;
        return t;
    }

    void build() {
        // Made before the panel because it fills the canvas and later siblings are drawn over it.
        Node& backdrop = shape(canvas->node(), "backdrop", {0, 0}, {0, 0}, Color::rgb(0x2b4a6b), 0);
        backdrop.rect.stretch();
        auto& sky = *backdrop.get<Shape>();
        sky.gradient = Gradient::Vertical;
        sky.color2 = Color::rgb(0x13243a);

        panel = &shape(canvas->node(), "UIDailyGift", {0, 0}, {1000, 1100}, cream, 64);
        auto& p = *panel->get<Shape>();
        p.shadowColor = Color::rgb(0x0b1424, 0.45f);
        p.shadowOffset = {0, -18};
        p.shadowSoftness = 60;

        // Half the panel's height of 1100 is 550, so the pill is centred on the panel's top edge.
        pill = &shape(*panel, "title", {0, 550}, {680, 150}, violet, 75);
        auto& ps = *pill->get<Shape>();
        ps.shadowColor = Color::rgb(0x2a1f7a, 0.35f);
        ps.shadowOffset = {0, -10};
        ps.shadowSoftness = 24;
        label(*pill, "DAILY GIFT", 74, Color::white());

        Node& body = scene.create("body", panel);
        body.rect.anchoredPosition = {0, 170};
        body.rect.sizeDelta = {820, 300};
        bodyText = &label(body, "Come back every day for a <color=#ffc933>bigger</color> gift.", 64, ink,
                          FontStyle::Normal);
        bodyText->settings.wrap = true;

        coin = &shape(*panel, "coin", {-90, -110}, {130, 130}, gold, 0);
        coin->get<Shape>()->circle = true;
        coin->get<Shape>()->outlineWidth = 8;
        coin->get<Shape>()->outlineColor = Color::rgb(0xf0a81e);
        Node& amount = scene.create("amount", panel);
        amount.rect.anchoredPosition = {60, -110};
        amount.rect.sizeDelta = {200, 130};
        label(amount, "60", 96, ink);

        button = &shape(*panel, "btnCollect", {0, -380}, {620, 170}, Color::rgb(0x23a578), 85);
        auto& base = *button->get<Shape>();
        base.shadowColor = Color::rgb(0x0b1424, 0.35f);
        base.shadowOffset = {0, -14};
        base.shadowSoftness = 30;
        // The face is 16 units shorter than the base and raised by 8: their tops meet at 85, while
        // the bottoms lie at -69 and -85 and leave a darker strip showing.
        Node& face = shape(*button, "face", {0, 8}, {620, 154}, green, 77);
        face.get<Shape>()->gradient = Gradient::Vertical;
        face.get<Shape>()->color2 = Color::rgb(0x29b485);
        // Face and shine take no pointer hits, which leaves the press to the base shape, whose
        // node holds the Button.
        face.get<Shape>()->raycastTarget = false;
        Node& shine = shape(face, "shine", {0, 44}, {540, 40}, Color::white().withAlpha(0.18f), 20);
        shine.get<Shape>()->raycastTarget = false;
        label(face, "COLLECT", 70, Color::white());
        button->add<Button>().onClick.connect([this] { ++collected; });
    }

    Node* panel = nullptr;
    Node* pill = nullptr;
    Node* coin = nullptr;
    Node* button = nullptr;
    Text* bodyText = nullptr;
    int collected = 0;
};

} // namespace

TEST_F(DialogDemo, PanelDrawsCleanlyOffscreenAndItsButtonAnswers) {
    Window window({"demo", screenSize, true, false});
    Painter painter(scene, window.renderer());
    build();
    tap(centre(*button));
    EXPECT_EQ(collected, 1);

    painter.paint();
    std::string file = ::testing::TempDir() + "dialog_demo.png";
    ASSERT_TRUE(window.renderer().savePng(file));
    std::printf("demo picture: %s\n", file.c_str());

    Picture shot(file);
    // Picture::at() reads the surface directly, so a failed load has to end the test here.
    ASSERT_TRUE(shot.loaded());
    EXPECT_TRUE(shot.at(centre(*panel) + glm::vec2(-180, -10)).near(cream));
    EXPECT_TRUE(shot.at(centre(*pill) + glm::vec2(-130, 22)).near(violet));
    // The face fades from 2fbf8f to 29b485, at most 11 apart in a channel, so a tolerance of 12
    // accepts both ends.
    EXPECT_TRUE(shot.at(centre(*button) + glm::vec2(-110, 20)).near(green, 12));
    EXPECT_TRUE(shot.at(centre(*coin)).near(gold));

    // The body text wrapped into lines within its box and put ink on the panel.
    EXPECT_GE(bodyText->layout().lineCount, 2);
    int inked = 0;
    glm::vec2 mid = canvas->screenCenterOf(bodyText->node());
    // Samples 301 columns by 51 rows around the text's centre; cream and the gold word are both
    // too far from ink to count.
    for (int dx = -150; dx <= 150; ++dx) {
        for (int dy = -50; dy <= 50; dy += 2)
            inked += shot.at(mid + glm::vec2(dx, dy)).near(ink, 30);
    }
    EXPECT_GT(inked, 40);

    // From the panel's top-right corner towards its centre the picture runs from backdrop to cream, and
    // the rounded edge in between is blended: anti-aliased, not stepped.
    glm::vec2 corner = canvas->toScreen(*panel, panel->localRect().max);
    glm::vec2 inward = glm::normalize(centre(*panel) - corner);
    // Red separates the two: cream has 255, the backdrop's gradient runs from 43 to 19. The start
    // value is read from the picture because it depends on the height in that gradient.
    int backdrop = shot.at(corner).r, blended = 0;
    for (int i = 0; i < 40; ++i) {
        int r = shot.at(corner + inward * static_cast<float>(i)).r;
        blended += r > backdrop + 20 && r < 235;
    }
    EXPECT_GE(blended, 1);
    EXPECT_LE(blended, 3); // a pixel or two wide, not blurred
}
