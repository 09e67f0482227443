#include "engine/core/scene.h"
#include "engine/ui/shape.h"
#include "foundation/app/ui_control.h"
#include "foundation/ui_action.h"
#include "live_game.h"
#include "screens/ui_home.h"
#include "screens/ui_options.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A control of the action kit on a pressable square in the middle of a screen of the running game, as
// a screen author would place one; pressed through the game's own input by the driver's tap.
template <class Control> Control& placeOn(VelmorGame::UIDialog& screen, const std::string& name) {
    engine::Node& node = screen.node().scene().create(name, &screen.node());
    node.rect.sizeDelta = {300, 300};
    node.add<engine::Shape>();
    return node.add<Control>();
}

class UIActions : public ::testing::Test {
protected:
    LiveGame game{"ui-actions"};
    UIHome* home = nullptr;
    UIOptions* options = nullptr;

    void SetUp() override {
        ASSERT_EQ(game.play("profile {\"needGuide\": false}\nstart\nwait 1\n"), 0) << game.errors();
        ASSERT_NE(UIControl::selfInstance, nullptr);
        home = UIControl::selfInstance->uIHome;
        options = UIControl::selfInstance->uIOptions;
        ASSERT_TRUE(home && options);
    }
    // The dialogs open now, by class name.
    std::vector<std::string> open() {
        const std::size_t before = game.output().size();
        EXPECT_EQ(game.play("dump\n"), 0) << game.errors();
        const auto line = nlohmann::json::parse(game.output().substr(before), nullptr, false);
        return line.is_discarded() ? std::vector<std::string>{}
                                   : line["open"].get<std::vector<std::string>>();
    }
    bool isOpen(const std::string& name) {
        const auto names = open();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

} // namespace

TEST_F(UIActions, AButtonClosesItsScreenThenOpensTheNextOnlyWhileInteractable) {
    auto& button = placeOn<UIActiveButton>(*home, "btnToOptions");
    button.from = {home};
    button.to = {options};
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });

    button.interactable = false;
    ASSERT_EQ(game.play("tap UIHome/btnToOptions\nwait 1\n"), 0) << game.errors();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(isOpen("UIHome"));
    EXPECT_FALSE(isOpen("UIOptions"));

    button.interactable = true;
    ASSERT_EQ(game.play("tap UIHome/btnToOptions\n"), 0) << game.errors();
    EXPECT_EQ(clicks, 1);
    // Home plays its closing first; options waits for it to end.
    ASSERT_EQ(game.play("wait 0.05\n"), 0);
    EXPECT_FALSE(isOpen("UIOptions"));
    ASSERT_EQ(game.play("wait 2\n"), 0);
    EXPECT_FALSE(isOpen("UIHome"));
    EXPECT_TRUE(isOpen("UIOptions"));
    EXPECT_FALSE(UIActionManager::Instance()->IsQueueRunning());
}

TEST_F(UIActions, AStatusControlFollowsTheConfigOfItsStatus) {
    ASSERT_EQ(game.play("tap UIHome/btnSetting\nwait 2\n"), 0) << game.errors();
    ASSERT_TRUE(isOpen("UIOptions"));
    auto& control = placeOn<UIStatusController>(*options, "statusBack");
    control.statusConfigs.resize(2);
    control.statusConfigs[1].from = options;
    control.statusConfigs[1].to = home;

    // Status 0 has nothing to move; a control that is not interactable takes no click.
    ASSERT_EQ(game.play("tap UIOptions/statusBack\nwait 1\n"), 0) << game.errors();
    EXPECT_TRUE(isOpen("UIOptions"));
    control.SetStatus(1);
    control.interactable = false;
    ASSERT_EQ(game.play("tap UIOptions/statusBack\nwait 1\n"), 0) << game.errors();
    EXPECT_TRUE(isOpen("UIOptions"));

    control.interactable = true;
    ASSERT_EQ(game.play("tap UIOptions/statusBack\nwait 2\n"), 0) << game.errors();
    EXPECT_FALSE(isOpen("UIOptions"));
    EXPECT_TRUE(isOpen("UIHome"));
}
