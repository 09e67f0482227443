#include "board/ui_extra_words.h"
#include "board/ui_game.h"
#include "board/ui_game_guide.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_pvp.h"
#include "cloud/ui_rank.h"
#include "cloud/ui_rank_new.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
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
#include "screens/ui_theme.h"
#include "screens/ui_tips.h"
#include "screens/ui_top.h"

#include <optional>
#include <spdlog/spdlog.h>
#include <unordered_set>

namespace {

// How far a tall phone's screens start below the window's top edge, in canvas units.
constexpr float kNotch = 100;
// A tablet lays its canvases out for this size, and the home picture and the board's backdrop this wide.
constexpr glm::vec2 kTabletReference{1700, 2600};
constexpr float kTabletWidth = kTabletReference.x;
constexpr glm::vec2 kHomeBgOnTablet{0, 340};
// The main canvas's rectangle before any window shapes it.
constexpr glm::vec2 kPhoneCanvas{1280, 2276};

void setReference(engine::Node* canvasNode, std::optional<engine::CanvasScale> scale) {
    auto* canvas = canvasNode ? canvasNode->get<engine::Canvas>() : nullptr;
    if (!canvas) return;
    canvas->referenceSize = kTabletReference;
    if (scale) canvas->scaleMode = *scale;
    if (canvas->screenSize().x > 0) canvas->resize(canvas->screenSize());
}

// Centres a rectangle on its parent, at a fixed size.
void centre(engine::RectTransform& rect, glm::vec2 at, glm::vec2 size) {
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
}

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
        LayoutForTablet();
        return;
    }
    // The main canvas's rectangle, as the window shapes it.
    const engine::Canvas* main = uiCanvas ? uiCanvas->node().get<engine::Canvas>() : nullptr;
    const glm::vec2 size = main ? main->size() : kPhoneCanvas;
    cameraLengthWidth = size.x;
    cameraLength = size.y;
}

void UIControl::LayoutForTablet() {
    for (engine::CanvasGroup* group : {uiCanvas, quoteCanvas, activityCanvas})
        setReference(group ? &group->node() : nullptr, engine::CanvasScale::MatchBoth);
    setReference(bgCanvas.get(), std::nullopt);

    // The home picture keeps its shape at the tablet's width; the board's backdrop takes the same size.
    float height = kTabletReference.y;
    if (engine::Node* home = homeBgRect.get()) {
        const auto* picture = home->get<engine::Image>();
        const glm::ivec2 native = picture ? picture->pictureSize() : glm::ivec2{0, 0};
        spdlog::info("home picture {}x{}", native.x, native.y);
        if (native.x > 0) height = static_cast<float>(native.y) * kTabletWidth / static_cast<float>(native.x);
        centre(home->rect, kHomeBgOnTablet, {kTabletWidth, height});
    }
    if (uITheme) {
        engine::Node& theme = uITheme->node();
        centre(theme.rect, {0, 0}, {kTabletWidth, height});
        // The next section's picture waits beside the current one, inside the window's side margin.
        if (!theme.get<engine::RectMask>()) theme.add<engine::RectMask>();
    }
    cameraLength = height;
    cameraLengthWidth = kTabletWidth;
}
