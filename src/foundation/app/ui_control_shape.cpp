#include "board/ui_extra_words.h"
#include "board/ui_game.h"
#include "board/ui_game_guide.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_pvp.h"
#include "cloud/ui_rank.h"
#include "cloud/ui_rank_new.h"
#include "foundation/app/ui_control.h"
#include "look/notch.h"
#include "meta/ui_activity_entry.h"
#include "meta/ui_burtterfly_map.h"
#include "meta/ui_butterfly.h"
#include "meta/ui_daily_rewards.h"
#include "meta/ui_free_coins.h"
#include "meta/ui_shop.h"
#include "quote/ui_levels_challenge.h"
#include "quote/ui_quote_game.h"
#include "screens/ui_email.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_loading.h"
#include "screens/ui_net.h"
#include "screens/ui_options.h"
#include "screens/ui_tips.h"
#include "screens/ui_top.h"

#include <algorithm>
#include <unordered_set>

namespace {

// How far a tall phone's screens start below the window's top edge, in canvas units.
constexpr float kNotch = 100;
constexpr float kTabletWidth = 1700;

} // namespace

std::vector<engine::Node*> UIControl::TallScreenRoots() const {
    std::vector<engine::Node*> roots;
    // A screen that is not in this game is skipped; one root held by two fields is lowered once.
    std::unordered_set<const engine::Node*> seen;
    const engine::Component* const screens[] = {uIloading,
                                                uIHome,
                                                uIDailyRewards,
                                                uITop,
                                                uIGame,
                                                uILevel,
                                                uIShop,
                                                uIFreeCoins,
                                                uIOptions,
                                                uITips,
                                                uIExtraWords,
                                                uIGameGuide,
                                                uIButterfly,
                                                uIBurtterflyMap,
                                                uIActivityEntry,
                                                uiQuoteGame,
                                                uILevels_Challenge,
                                                uIQuoteTutorial,
                                                uIRank,
                                                uIRankNew,
                                                uIPrompt_Facebook,
                                                uIPVP_Poster,
                                                uIPVP_Rank,
                                                uIPVP_PostEnd,
                                                uIPVP_Reawards,
                                                uIEmail,
                                                uICrossTip_Poster};
    for (const engine::Component* screen : screens)
        if (screen && seen.insert(&screen->node()).second) roots.push_back(&screen->node());
    return roots;
}

void UIControl::LayoutForScreen() {
    const auto [width, height] = screenSize;
    if (IsIphoneX(width, height)) {
        for (engine::Node* root : TallScreenRoots())
            look::lowerTopEdge(*root, kNotch);
    }
    if (IsPad(width, height)) {
        cameraLengthWidth = kTabletWidth;
        cameraLength = links.tabletLayout ? links.tabletLayout() : kTabletWidth * height / std::max(width, 1);
    } else {
        cameraLengthWidth = canvasSize.x;
        cameraLength = canvasSize.y;
    }
}
