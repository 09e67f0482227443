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
    screens::registerThemeParticles(game.scene());
    // Three screens below the guide, so that the bar moved to the guide's place (3) lies under the
    // guide's overlays: the board's background, the board and its praise banners.
    control.uITheme = &UITheme::build(main);
    placeBoard(game, main, control);
    placePraise(main, control);
    placeGuide(main, control);
    // Seven screens below the bar's own place (7): those it sits over.
    control.uIHome = &UIHome::build(main);
    control.homeBgRect = control.uIHome->node().child("homeBg")->handle();
    if (engine::Node* background = control.bgCanvas.get())
        control.uIHome->background = &UIHome::buildBackground(*background);
    control.uILevel = &UILevel::build(main);
    control.uITipsBanner = &UITipsBanner::build(main);
    control.uITop = &UITop::build(main);
    // Above the bar: pop-ups, then loading over everything.
    control.uIProtect = &UIProtect::build(main);
    control.uICrossTip_Poster = &UICrossTip_Poster::build(main);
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
