#include "app/assembly_parts.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "meta/ui_piggy_bank.h"
#include "screens/level_index.h"
#include "screens/ui_email.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_loading.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"
#include "screens/ui_top.h"

#include <optional>
#include <spdlog/spdlog.h>
#include <utility>

namespace letterwing {
namespace {

void bindController(UIControl& control) {
    control.links.showLoading = [&control] { control.uIloading->Loading(); };
}

void bindBoard(UIControl& control) {
    UIGame::Links& links = control.uIGame->links;
    auto toHome = [&control] {
        control.uIGame->Close(true);
        control.uITheme->Close(true);
        control.uIHome->Show(true);
    };
    links.levelMissing = toHome;
    links.backToHome = toHome;
    links.updateTop = [&control] { control.uITop->UpdateMoney(); };
    links.showTheme = [&control] {
        UITheme& theme = *control.uITheme;
        theme.Init(control.useImagePath, control.useImageNextPath, control.useParticcaleName);
        if (theme.animator) theme.animator->setTrigger("Open");
    };
    links.levelPass = [&control] { control.uITheme->levelPassAni(control.useParticcaleName); };
    links.chapterEnded = [&control](const std::string& big, const std::string& section,
                                    const std::string& info) {
        UITheme& theme = *control.uITheme;
        if (theme.bigTitle) theme.bigTitle->setText(big);
        if (theme.secTitle) theme.secTitle->setText(section);
        if (theme.information) theme.information->setText(info);
    };
}

} // namespace

void bindScreenLinks(UIControl& control) {
    bindController(control);
    if (control.uIGame) bindBoard(control);
}

} // namespace letterwing
