#include "app/assembly_parts.h"
#include "app/game.h"
#include "foundation/app/ui_control.h"
#include "meta/ui_pay_result.h"
#include "meta/ui_piggy_bank.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "screens/theme_particles.h"
#include "screens/ui_email.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_loading.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"
#include "screens/ui_tips_banner.h"
#include "screens/ui_top.h"

namespace letterwing {

void placeMainScreens(Game& game, engine::Node& main, UIControl& control) {
    // Below the guide's place for the top bar (3): the board's background and the board.
    screens::registerThemeParticles(game.scene());
    control.uITheme = &UITheme::build(main);
    placeBoard(game, main, control);
    placeGuide(main, control);
    placePraise(main, control);
    // Below the bar's own place (7): the screens it sits over.
    control.uIHome = &UIHome::build(main);
    control.homeBgRect = control.uIHome->node().child("homeBg")->handle();
    if (engine::Node* background = control.bgCanvas.get())
        control.uIHome->background = &UIHome::buildBackground(*background);
    control.uILevel = &UILevel::build(main);
    control.uITipsBanner = &UITipsBanner::build(main);
    control.uIProtect = &UIProtect::build(main);
    control.uICrossTip_Poster = &UICrossTip_Poster::build(main);
    control.uITop = &UITop::build(main);
    // Above the bar: pop-ups, then loading over everything.
    control.uIOptions = &UIOptions::build(main);
    const platform::Settings& settings = game.device().settings();
    control.uIOptions->privacyPolicyUrl = settings.text("privacy_policy");
    control.uIOptions->developerDevice = settings.text("developer_test_device");
    control.uITips = &UITips::build(main);
    placeCloudScreens(game, main, control);
    control.uINet = &UINet::build(main);
    control.uIEmail = &UIEmail::build(main);
    control.uIPiggyBank = &UIPiggyBank::Build(main);
    placeGifts(game, main, control);
    placeBoardDialogs(game, main, control);
    // "purchase_success" reaches the result through the controller, for a deliverable order only.
    control.uIPayResult = &uIPayResult::Build(main);
    control.uIloading = &UIloading::build(main);
}

} // namespace letterwing
