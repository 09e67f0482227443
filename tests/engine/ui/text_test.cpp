#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

class TextTest : public UiFixture {};

TEST_F(TextTest, CharacterQuadsFollowTheAdvancesAndMapToWorldPoints) {
    Node& n = scene.create("quote", &canvas->node());
    n.rect.anchoredPosition = {200, 300};
    n.rect.sizeDelta = {1000, 200};
    auto& text = n.add<Text>();
    text.settings.family = FontFamily::Quote;
    text.settings.size = 60;
    text.setText("Be bold");
    ASSERT_EQ(text.layout().chars.size(), 7u);
    Rect b = *text.characterQuad(0), e = *text.characterQuad(1);
    EXPECT_NEAR(e.min.x - b.min.x, text.measure("B"), 1.5); // kerning may move a pair by a pixel
    EXPECT_NEAR(text.characterQuad(6)->max.x - b.min.x, text.measure("Be bold"), 3);
    EXPECT_FALSE(text.characterQuad(7));
    EXPECT_EQ(text.measure(""), 0);

    // Through the node's world matrix the centre lands in the interface camera's world units.
    glm::vec3 world = n.localToWorld(glm::vec3(b.center(), 0));
    float unit = Canvas::worldHeight / canvas->size().y;
    EXPECT_NEAR(world.x, (200 + b.center().x) * unit, 1e-3);
    EXPECT_GT(world.y, 0);

    // Changing the text lays it out again.
    text.setText("Be");
    EXPECT_EQ(text.layout().chars.size(), 2u);
}
