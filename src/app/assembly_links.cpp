/*
 * Gives the board its ways out to the other screens as callbacks, so that it needs no knowledge of
 * them. The callbacks hold the controller by reference and look the screens up when they run, so
 * the controller must outlive the board's links, and the screens must exist by the first call.
 */
#include "app/assembly_parts.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "screens/ui_home.h"
#include "screens/ui_theme.h"
#include "screens/ui_top.h"

#include <string>

namespace letterwing {
namespace {

void bindBoard(UIControl& control) {
    UIGame::Links& links = control.uIGame->links;
    // One closure serves both links: a missing level ends like a normal return, with board and
    // theme closed before home shows.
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
        // Each label is optional, and a missing one does not hold back the others.
        if (theme.bigTitle) theme.bigTitle->setText(big);
        if (theme.secTitle) theme.secTitle->setText(section);
        if (theme.information) theme.information->setText(info);
    };
}

} // namespace

void bindScreenLinks(UIControl& control) {
    if (control.uIGame) bindBoard(control);
}

} // namespace letterwing
