/*
 * Feeds presses, releases and keys into the input system and counts the clicks that reach buttons
 * on a canvas. Injected events wait until frame() handles them, while tap() covers a whole press
 * and release by itself. The probe() and pressableNodes() queries answer at once, without a touch.
 * Most tests change what lies over or above one shared button and check whether the same tap still
 * gets through.
 */
#include "engine/ui/button.h"
#include "engine/ui/ui_fixture.h"

#include <SDL.h>

using namespace engine;

namespace {

// Puts one button on the fixture's canvas and counts its clicks. Offset {0, 0} places it in the
// middle of the canvas, so a point such as {5, 5} is well clear of it.
class InputTest : public UiFixture {
protected:
    InputTest() {
        button = &box(canvas->node(), "btnPlay", {0, 0}, {400, 160});
        button->add<Button>().onClick.connect([this] { ++clicks; });
    }
    // A dialog over the button: a full-screen blocker under a canvas group.
    CanvasGroup& dialog() {
        Node& d = box(canvas->node(), "UIDialog", {0, 0}, {0, 0});
        // Stretching replaces the zero size given to box(), so the dialog covers the whole canvas.
        d.rect.stretch();
        return d.add<CanvasGroup>();
    }
    Node* button = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(InputTest, PressAndReleaseInOneFrameClickOnce) {
    Button& b = *button->get<Button>();
    bool sawPress = false;
    input.pointerDown(centre(*button));
    input.pointerUp(centre(*button));
    // Connected after both events were injected, yet it still hears the click, because the events
    // are handled inside frame(). The scale is read within the handler to show that the button had
    // already shrunk by then.
    b.onClick.connect([&] { sawPress = button->localScale.x < 1.0f; });
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sawPress); // the press answered before the click
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_FLOAT_EQ(button->localScale.x, 1.0f); // and the button springs back
}

// A click needs the press and the release on the same button. The first half releases elsewhere,
// and the second does both off the button.
TEST_F(InputTest, ReleaseOutsideOrAfterADragAwayDoesNotClick) {
    input.pointerDown(centre(*button));
    input.pointerUp({5, 5});
    frame();
    EXPECT_EQ(clicks, 0);
    tap({5, 5});
    EXPECT_EQ(clicks, 0);
}

// The dialog is added after the button and so lies on top of it. It takes the touch although it
// has no button of its own: probe() reports the graphic that was hit, and target the node that
// would be pressed.
TEST_F(InputTest, ADialogOverTheButtonTakesTheTouch) {
    CanvasGroup& group = dialog();
    tap(centre(*button));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input.probe(centre(*button)).hit->name(), "UIDialog");

    // A group that does not block lets touches through its graphics.
    group.blocksRaycasts = false;
    tap(centre(*button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(input.probe(centre(*button)).target, button);
}

// The second box is placed clear of the first, so neither hides the other. A button drops out of
// the list when it is not interactable or when something covers its centre.
TEST_F(InputTest, PressableNodesAreThoseAPressAtTheirCentreWouldReach) {
    Node& other = box(canvas->node(), "btnOther", {0, 600}, {200, 100});
    auto& second = other.add<Button>();
    EXPECT_EQ(input.pressableNodes(), (std::vector<Node*>{button, &other}));
    second.interactable = false;
    EXPECT_EQ(input.pressableNodes(), std::vector<Node*>{button});
    // The returned group is not needed; building the blocker is enough.
    dialog();
    EXPECT_TRUE(input.pressableNodes().empty());
}

TEST_F(InputTest, AGroupThatIsNotInteractableSwitchesOffTheWidgetsBelow) {
    Node& holder = scene.create("holder", &canvas->node());
    holder.rect.stretch();
    auto& group = holder.add<CanvasGroup>();
    // The holder fills the canvas, so the button stays in the middle after the move and the same
    // point still hits it.
    button->setParent(&holder);
    group.interactable = false;
    tap(centre(*button));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(input.probe(centre(*button)).interactable);
    group.interactable = true;
    tap(centre(*button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AHigherCanvasIsAskedFirstAndInactiveOrHiddenNodesAreSkipped) {
    Canvas& top = addCanvas("Overlay", CanvasOrder::Butterfly);
    // At 600 by 300 the cover hides the whole 400 by 160 button, and its image alone is enough to
    // swallow the tap.
    Node& cover = box(top.node(), "cover", {0, 0}, {600, 300});
    tap(centre(*button));
    EXPECT_EQ(clicks, 0);
    cover.setActive(false);
    tap(centre(*button));
    EXPECT_EQ(clicks, 1);
    cover.setActive(true);
    // The cover is active again here, so this flag alone lets the tap through.
    cover.get<Image>()->raycastTarget = false;
    tap(centre(*button));
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, AButtonDestroyedDuringItsPressIsLeftAlone) {
    input.pointerDown(centre(*button));
    // This frame takes in the press, so the input system already holds the button as pressed when
    // it is destroyed. The release must then notice that the node is gone.
    frame();
    button->destroy();
    input.pointerUp(centre(*button));
    frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, BackKeyIsSeenForOneFrame) {
    std::vector<InputKey> heard;
    input.onKey.connect([&](InputKey k) { heard.push_back(k); });
    input.key(InputKey::Back);
    frame();
    EXPECT_TRUE(input.backPressed());
    frame();
    EXPECT_FALSE(input.backPressed());
    EXPECT_EQ(heard, std::vector<InputKey>{InputKey::Back});
}

TEST_F(InputTest, ResizedWindowStillHitsTheSameButton) {
    // Input and canvas are told the new size separately; they have to agree, or touches would miss
    // what is laid out.
    input.setScreen({1080, 1920});
    canvas->resize({1080, 1920});
    tap(centre(*button));
    EXPECT_EQ(clicks, 1);
    // In a wide window the reference height fills the window and the centre stays the centre.
    input.setScreen({1600, 900});
    canvas->resize({1600, 900});
    EXPECT_NEAR(centre(*button).x, 800, 0.01);
    tap({800, 450});
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, WindowEventsTakeTheInjectedPathWithHighDensityPoints) {
    // The window reports points; drawing happens at twice as many pixels.
    input.setScreen({1080, 1920}, {2, 2});
    canvas->resize({1080, 1920});
    // Layout is in pixels and window events are in points, hence the halving: a centre at pixel
    // 540, 960 is sent as 270, 480. The cast to int below loses less than a point, far too little
    // to leave the button.
    glm::vec2 at = centre(*button) / 2.0f;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    input.onEvent(e);
    // The same event is sent again with its type changed, so the release lands on the same point
    // as the press.
    e.type = SDL_MOUSEBUTTONUP;
    input.onEvent(e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    input.onEvent(key);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(input.backPressed());
    // The position comes back in pixels, that is, the event's points times two.
    EXPECT_EQ(input.position(), glm::vec2(e.button.x, e.button.y) * 2.0f);
}
