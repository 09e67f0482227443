#include "board/ui_game.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"
#include "foundation/app/init_script.h"
#include "foundation/app/ui_control.h"
#include "foundation/message_bus.h"
#include "foundation/player/game_user.h"
#include "foundation/storage.h"
#include "foundation/utils.h"
#include "meta/butterfly/tree_base.h"
#include "platform/clock.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"
#include "screens/ui_loading.h"
#include "services/ads/ads_assembly.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/ta_event.h"

#include <array>
#include <spdlog/spdlog.h>

namespace {

using VelmorGame::TAEvent;
using VelmorGame::TAEventType;

constexpr int kGroupDraws = 100;

void sendStartProps(GameUser& user) {
    const std::string now = platform::Clock::current().now().format();
    TAEvent::SendUserProps(TAEventType::SET, "last_game_start_time", now);
    if (!user.TAFirstStarTime) {
        TAEvent::SendUserProps(TAEventType::ONCE, "first_game_start_time", now);
        user.TAFirstStarTime = true;
        TAEvent::SendUserProps(TAEventType::ADD, "purchase_count",
                               UIControl::lifetimeSpend ? UIControl::lifetimeSpend() : 0.0);
    }
}

// A profile with no level group yet belongs to a new player, who gets the test flags.
void settleTestFlags(GameUser& user) {
    if (user.ABTEXT.empty()) {
        user.testPiggyBank = true;
        TAEvent::SendUserProps(TAEventType::SET, "game_piggy_img", 4LL);
        user.testPiggyTime = true;
        user.textPiggyTimeMoney();
        user.comboTestMode = true;
        TAEvent::SendUserProps(TAEventType::SET, "game_combo_player", true);
        user.newerThan146 = true;
        user.testStartPack = true;
    } else {
        TAEvent::SendUserProps(TAEventType::SET, "game_piggy_img", user.testPiggyBank ? 4LL : 3LL);
        TAEvent::SendUserProps(TAEventType::SET, "game_video_img", user.isVideoPlanA ? 6LL : 5LL);
        TAEvent::SendUserProps(TAEventType::SET, "quote_player", user.quoteTestMode);
    }
}

// The attribution service reports under the event analytics' ids, so that the two can be joined.
void startAttribution(platform::Attribution* attribution) {
    if (attribution) {
        attribution->start({UIControl::attributionKey,
                            "",
                            TAEvent::DeviceID,
                            {{"ta_distinct_id", TAEvent::DistinctId}, {"ta_account_id", TAEvent::DeviceID}}});
    }
    AttributionEvent::Send("af_star_game", {{"af_star_game", std::string{"click"}}});
}

// Ad events name the level of the screen in play: the board's while it is open, else the quote mode's.
TAEvent::Place screenInPlay() {
    const UIControl* c = UIControl::selfInstance;
    if (!c) return {};
    return {c->uIGame && c->uIGame->node().activeInHierarchy(), c->uiQuoteGame != nullptr};
}

} // namespace

void UIControl::awake() {
    if (!selfInstance) selfInstance = this;
    Init();
}

void UIControl::Init() {
    ABTEXt = platform::Random::current().rangeInclusive(0, kGroupDraws - 1);
    inDownloadComplete = false;
    // The profile is read before event analytics logs in, so that "IsNewUser" follows the stored profile.
    InitScript::InitAll();
    TAEvent::place = screenInPlay;
    TAEvent::Init();
    returnUserTitleName(GameUser::Instance().Brilliance);
    auto& bus = VelmorGame::PubSub::bus();
    purchaseSuccess_ =
        bus.AddListener<std::string>(VelmorGame::EventDefine::PURCHASE_SUCCESS,
                                     [this](const std::string& orderId) { ShowPayResult(orderId); });
    purchaseFail_ = bus.AddListener<>(VelmorGame::EventDefine::PURCHASE_FAIL, [this] { showConnect(); });
    startAttribution(attribution);
    Sprites = GetAllGameBgSprite();
    auto& user = GameUser::Instance();
    sendStartProps(user);
    settleTestFlags(user);
    GameUser::Save();
    TAEvent::SendUserProps(TAEventType::SET, "is_new_leadboard", true);
    scene().routines().start(node(), Loading(node().handle()));
}

namespace {

struct LoadingStep {
    void (*work)(UIControl&);
    float progressAfter; // negative: left as the work set it
};

void callLink(const std::function<void()>& link) {
    if (link) link();
}

// Butterfly place `scene` as the profile left it: its tree's stage and its butterflies.
void buildScene(UIControl& c, int scene) {
    TreeBase* tree = c.butterflyActivityBase ? c.butterflyActivityBase->GetSceneById(scene) : nullptr;
    if (!tree) return;
    auto saved = GameUser::Instance().placeButterflies(scene);
    tree->InitTree(saved.treeLevel, static_cast<int>(saved.ids.size()), saved.ids, saved.kinds, saved.levels,
                   saved.names);
}

// One step a frame; the progress the loading screen follows is set after each.
const std::array<LoadingStep, 10> kLoadingSteps{{
    {[](UIControl& c) { c.LayoutForScreen(); }, 0},
    {[](UIControl& c) {
         if (c.uIloading) c.uIloading->Loading();
     },
     10},
    {[](UIControl& c) { c.GetConfigReady(); }, 20},
    {[](UIControl& c) { callLink(c.links.loadStep1); }, 30},
    {[](UIControl& c) { c.InitPool(50, 10, 21, 20); }, 40},
    {[](UIControl& c) {
         GameUser::Instance().checkTreeLevel();
         buildScene(c, 0);
     },
     43},
    {[](UIControl& c) { buildScene(c, 1); }, 47},
    {[](UIControl& c) { buildScene(c, 2); }, -1},
    {[](UIControl& c) {
         c.mLoadingProgress = 49;
         buildScene(c, 3);
     },
     -1},
    {[](UIControl& c) {
         c.mLoadingProgress = 50;
         callLink(c.links.loadStep2); // the level loader's first step runs inside and carries it on
     },
     -1},
}};

} // namespace

engine::Routine UIControl::Loading(engine::NodeHandle self) {
    co_await engine::NextFrame{};
    for (const auto& step : kLoadingSteps) {
        if (!self) co_return;
        auto* control = self->get<UIControl>();
        if (!control) co_return;
        step.work(*control);
        if (step.progressAfter >= 0) control->mLoadingProgress = step.progressAfter;
        co_await engine::NextFrame{};
    }
}

void UIControl::onDestroy() {
    auto& bus = VelmorGame::PubSub::bus();
    if (purchaseSuccess_)
        bus.RemoveListener<std::string>(VelmorGame::EventDefine::PURCHASE_SUCCESS, purchaseSuccess_);
    if (purchaseFail_) bus.RemoveListener<>(VelmorGame::EventDefine::PURCHASE_FAIL, purchaseFail_);
    purchaseSuccess_ = purchaseFail_ = 0;
    if (selfInstance == this) selfInstance = nullptr;
}

void UIControl::GetConfigReady() {
    // This game takes nothing from the options; they are read when the configuration is announced.
    AdsAssembly::WhenConfigReady([this](const GameOpts& opts) { OnAdConfigReady(opts); });
}

void UIControl::OnAdConfigReady(const GameOpts& gameOpts) {
    spdlog::debug("ad config ready");
    for (const auto& [key, value] : gameOpts)
        spdlog::debug("ad config name{}", key);
    GameUser::Save();
}

void UIControl::ApplySettings(const platform::Settings& settings) {
    Storage::UseSalt(settings.text("storage_salt"));
    TAEvent::defaultDomain = settings.text("config_host");
    attributionKey = settings.text("attribution_dev_key");
    testProductId = settings.text("store_test_product");
}
