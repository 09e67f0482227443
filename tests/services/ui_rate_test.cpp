/*
 * Builds the rating prompt in a small scene and presses its buttons through the engine's input,
 * then checks the saved rating, the analytics calls and whether the store was opened. Time moves
 * only through step, at a sixtieth of a second a frame, so a test decides whether it looks during
 * the closing motion or after it.
 */
#include "ad_fakes.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "services/ads/ui_rate.h"

namespace {

// The prompt built in a scene and pressed through the engine's input.
class RatePromptTest : public AdSdkTest {
protected:
    static constexpr glm::ivec2 screen{540, 960};
    engine::Scene scene;
    // Takes the scene by reference, so it must be declared after it: members are constructed in
    // declaration order.
    engine::Input input{scene};
    VelmorSDK::UIRate* prompt = nullptr;

    void SetUp() override {
        AdSdkTest::SetUp();
        VelmorSDK::AdSdk::packageId = "test.package";
        scene.addSystem(input);
        input.setScreen(screen);
        auto& canvas = scene.create("adsCanvas");
        canvas.add<engine::Canvas>();
        prompt = &VelmorSDK::UIRate::Build(canvas);
        // Uses the same size as the input, so the centres that press computes match the points the
        // input tests against.
        canvas.get<engine::Canvas>()->resize(screen);
        step(1);
    }
    void step(int n) {
        for (int i = 0; i < n; ++i)
            scene.step(1.0f / 60);
    }
    void press(const std::string& path) {
        engine::Node* node = scene.root().find("adsCanvas/UIRate/panel/" + path);
        // A failed assertion here leaves only press, not the calling test, which runs on with the
        // failure recorded.
        ASSERT_NE(node, nullptr) << path;
        const glm::vec2 at = engine::Canvas::of(*node)->screenCenterOf(*node);
        input.pointerDown(at);
        input.pointerUp(at);
        step(1);
    }
    // Gives -1 when nothing was sent, which keeps a missing report apart from the 0 that the close
    // button sends.
    long long rateStars() const {
        const analytics::Call* call = find("rate_stars");
        return call ? std::get<long long>(param(*call, "value")) : -1;
    }
};

TEST_F(RatePromptTest, EveryAnswerRatesAndOnlyGoodOnesOpenTheStore) {
    struct Case {
        const char* press;
        long long stars;
        bool storeOpened;
    };
    const Case cases[] = {{"stars/Star3", 3, false},
                          {"stars/Star4", 4, true},
                          {"stars/Star5", 5, true},
                          {"btnclose", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // The controller is shared, so without this reset the rating of one case would still count
        // in the next.
        VelmorSDK::RateController::Instance()->saveData = {};
        system.opened.clear();
        sink.calls.clear();
        prompt->Show();
        step(1);
        ASSERT_TRUE(prompt->node().activeSelf());
        EXPECT_EQ(std::count_if(prompt->starImages.begin(), prompt->starImages.end(),
                                [](auto* s) { return s->activeSelf(); }),
                  0);
        press(c.press);
        EXPECT_TRUE(prompt->node().activeSelf()) << "the prompt closes in motion";
        // Thirty frames make half a second, enough for the closing motion to end.
        step(30);
        EXPECT_FALSE(prompt->node().activeSelf());
        EXPECT_TRUE(VelmorSDK::RateController::Instance()->rated());
        EXPECT_EQ(rateStars(), c.stars);
        EXPECT_EQ(!system.opened.empty(), c.storeOpened);
        EXPECT_EQ(count("fa_good_rate") > 0, c.stars > 3);
    }
}

TEST_F(RatePromptTest, ASecondStarWhileClosingChangesNothing) {
    prompt->Show();
    step(1);
    press("stars/Star4");
    // This press lands while the prompt is still closing. The first answer must stand, with 4
    // stars reported and the store opened once.
    press("stars/Star2");
    step(30);
    EXPECT_EQ(rateStars(), 4);
    EXPECT_EQ(system.opened.size(), 1u);
}

TEST_F(RatePromptTest, FirstPromptHandsTheNewcomerPackToTheNextLevel) {
    user().firstShowInterstitialAd = true;
    user().firShowNewGiftHandBool = true;
    user().levelProcress = 7;
    prompt->Show();
    EXPECT_FALSE(user().firstShowInterstitialAd);
    // The pack goes to the level after the current one: 7 gives 8. Showing the prompt also uses up
    // the first-time flag checked above.
    EXPECT_EQ(user().firstShowNewGiftHand, 8);
}

} // namespace
