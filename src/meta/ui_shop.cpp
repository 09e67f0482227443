/*
 * Fills the shop's scrolling list and runs its visits. The start method builds the regular rows
 * once and then adds the live limited offer; later openings check the offer again, and update
 * counts it down and asks for a new check at its end. Every change of rows ends in restack, which
 * positions the visible rows and sizes the list. Closing resets the scroll, may queue the
 * free-coins dialog and then runs the callback given to Open, once.
 */
#include "meta/ui_shop.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "meta/reward_flight.h"
#include "meta/shop/store_item.h"
#include "meta/ui_free_coins.h"
#include "meta/ui_store_item.h"
#include "services/ads/ad_sdk.h"

#include <array>

namespace {

constexpr float kRowSpacing = 8;

// The regular rows: catalogue positions 0 to 13 and their templates; the piggy bank and the offers follow.
constexpr int kRegularRows = 14;
// An id that matches none of the tests gets the coin template.
int regularTemplate(std::string_view id) {
    if (id == Sulvaro::Products::RemoveAds) return UIStoreItem::Ads;
    if (id.starts_with("word_zorv_bundle_")) return UIStoreItem::Bundle;
    if (id.starts_with("word_zorv_bees_")) return UIStoreItem::Bees;
    return UIStoreItem::Coins;
}

// Each entry holds the store id, the position in the catalogue, the row template and the GameUser
// member with the end time. The position is used as a direct index, so it must follow any
// reordering of the catalogue. The first and third share a template but read different end times.
constexpr std::array<UIShop::Offer, 3> kOffers{{
    {"word_zorv_bundle_0006", 15, UIStoreItem::StarterPack, &GameUser::EndStartPackTime},
    {"word_zorv_bundle_0007", 16, UIStoreItem::PassPack, &GameUser::EndPassPackTime},
    {"word_zorv_bundle_0008", 17, UIStoreItem::StarterPack, &GameUser::EndStartPackTime_2},
}};

std::string timeLeft(const platform::DateTime& end) {
    const double left = (end - platform::Clock::current().now()).totalSeconds();
    return UIControl::returnTimeFormat(0, left);
}

} // namespace

const UIShop::Offer* UIShop::OfferFor(std::string_view storeId) {
    for (const auto& offer : kOffers)
        if (offer.storeId == storeId) return &offer;
    return nullptr;
}

void UIShop::start() {
    if (btnClose) btnClose->onClick.connect([this] { btnCloseShow(); });
    BuildRegularRows();
    // Set only after the regular rows exist, so a BeforeShow that runs earlier does not put an
    // offer into an unfilled list.
    InitActivity = true;
    CheckActivityPurchaser();
}

void UIShop::BuildRegularRows() {
    // A non-empty uiItems means the rows are already built; building again would double them.
    if (!uiScrollContent || !uiItems.empty()) return;
    const auto& catalogue = Sulvaro::Catalogue();
    for (int i = 0; i < kRegularRows && i < static_cast<int>(catalogue.size()); ++i) {
        const auto& product = catalogue[static_cast<std::size_t>(i)];
        if (auto* row =
                UIStoreItem::Create(*uiScrollContent, product, i, 1, 0, regularTemplate(product.storeId)))
            uiItems.push_back(row);
    }
    restack();
}

void UIShop::Open(std::string_view why, std::string_view mode, std::function<void()> closed) {
    ShowUIReason(std::string{why});
    ShowReasonMode(std::string{mode});
    whenClosed_ = std::move(closed);
    Show(true);
}

void UIShop::BeforeShow() {
    if (InitActivity) CheckActivityPurchaser();
    // Scrolling stays off while the dialog opens and again while it closes; AfterShow turns it on
    // in between.
    setScrolling(false);
    needShowADS = true;
    if (auto* c = UIControl::selfInstance) c->PushStack(kStackName);
    GameUser::Instance().SendAppsflyerStore();
}

void UIShop::AfterShow() {
    setScrolling(true);
}

void UIShop::BeforeClose() {
    setScrolling(false);
}

void UIShop::AfterClose() {
    if (auto* c = UIControl::selfInstance) c->PopStack(kStackName);
    if (uiScrollContent) uiScrollContent->rect.anchoredPosition = {0, 0};
    reward_flight::refreshTopBar();
    offerFreeCoins();
    // Moved out and cleared before the call, so a callback that opens the shop again can leave a
    // new one without having it wiped.
    auto closed = std::move(whenClosed_);
    whenClosed_ = nullptr;
    if (closed) closed();
}

// Free coins for a video, once the shop has gone, unless a purchase was collected during the visit.
void UIShop::offerFreeCoins() {
    auto* c = UIControl::selfInstance;
    if (!c || !c->uIFreeCoins || !needShowADS || !GameUser::Instance().canWatchVideo()) return;
    if (!VelmorSDK::AdSdk::Instance()->IsVideoReady()) return;
    afterCloseCallback = [this, c] {
        afterCloseCallback = nullptr;
        c->uIFreeCoins->Show(true);
    };
}

void UIShop::btnCloseShow() {
    VelmorGame::playClick();
    if (stopListScrolling) stopListScrolling();
    setScrolling(false);
    Close(true);
}

void UIShop::setScrolling(bool on) {
    if (scrollRect) scrollRect->setEnabled(on);
}

void UIShop::CheckActivityPurchaser() {
    // The schedule may have moved on an offer or started the next; either must outlast a restart.
    const Offer* offer = OfferFor(GameUser::Instance().checkPurchaseActivity());
    GameUser::Save();
    if (!offer) {
        removeOfferRows();
        return;
    }
    // A row already showing this offer is kept with its countdown, not rebuilt on each opening.
    if (!ActivityItem.empty() && ActivityItem.front()->data &&
        ActivityItem.front()->data->storeId == offer->storeId)
        return;
    removeOfferRows();
    const auto& product = Sulvaro::Catalogue()[static_cast<std::size_t>(offer->cataloguePosition)];
    if (!uiScrollContent) return;
    auto* row = UIStoreItem::Create(*uiScrollContent, product, 0, 1, kOfferDiscount, offer->itemIndex);
    if (!row) return;
    // restack goes by child order, so this index decides where in the list the offer appears.
    row->node().setSiblingIndex(kOfferChildIndex);
    ActivityItem.push_back(row);
    EndTime = GameUser::Instance().*(offer->end);
    CountTime = 0;
    row->SetTime(timeLeft(EndTime));
    restack();
}

void UIShop::removeOfferRows() {
    if (ActivityItem.empty()) return;
    for (auto* row : ActivityItem) {
        // Hidden as well as destroyed, so that the restack below passes over the row and closes
        // its gap.
        row->node().setActive(false);
        row->node().destroy();
    }
    ActivityItem.clear();
    restack();
}

void UIShop::update(float dt) {
    if (ActivityItem.empty()) return;
    CountTime += dt;
    if (CountTime <= kCountdownStep) return;
    const std::string left = timeLeft(EndTime);
    // At the end the check repeats every frame until the row has gone.
    if (left == "0") {
        CheckActivityPurchaser();
        return;
    }
    for (auto* row : ActivityItem)
        row->SetTime(left);
    CountTime = 0;
}

void UIShop::restack() {
    if (!uiScrollContent) return;
    float y = 0;
    // y is the distance from the top: rows 200 and 100 high go to 0 and -208, and y ends at 316.
    for (const auto& child : uiScrollContent->children()) {
        if (!child->activeSelf() || child->destroyed()) continue;
        child->rect.anchoredPosition = {0, -y};
        y += child->rect.sizeDelta.y + kRowSpacing;
    }
    // Takes off the spacing after the last row, so 316 becomes 308; the lower bound keeps an empty
    // list at 0 instead of -8.
    uiScrollContent->rect.sizeDelta.y = std::max(0.0f, y - kRowSpacing);
}
