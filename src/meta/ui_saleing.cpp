/*
 * Shows the live limited offer as a single shop row with a countdown. CheckShowItem asks the
 * profile which offer is live, OnCreate rebuilds the row and reads its end time, and update
 * rewrites the time left until showTimeLeft gets "0" and closes the dialog.
 */
#include "meta/ui_saleing.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "meta/shop/store_item.h"
#include "meta/ui_shop.h"
#include "meta/ui_store_item.h"

void UISaleing::CheckShowItem() {
    auto& user = GameUser::Instance();
    const UIShop::Offer* offer = UIShop::OfferFor(user.checkPurchaseActivity());
    if (offer) {
        OnCreate(Sulvaro::Catalogue()[static_cast<std::size_t>(offer->cataloguePosition)]);
        Show(true);
        user.isShowActivityBundle = false;
    }
    // The schedule's changes and the shown offer must outlast a restart.
    GameUser::Save();
}

void UISaleing::OnCreate(const Sulvaro::StoreItem& data) {
    if (go) {
        go->setActive(false);
        go->destroy();
        go = nullptr;
    }
    // A product without an offer entry, or a dialog without salePar, ends here with no row.
    const UIShop::Offer* offer = UIShop::OfferFor(data.storeId);
    if (!offer || !salePar) return;
    auto* row = UIStoreItem::Create(*salePar, data, 0, 1, 1, offer->itemIndex);
    if (!row) return;
    go = &row->node();
    go->rect.anchorMin = go->rect.anchorMax = go->rect.pivot = {0.5f, 0.5f};
    go->rect.anchoredPosition = {0, 0};
    // The offer holds a pointer to a GameUser member, so each offer reads its own end time from
    // the profile.
    endDateTime = GameUser::Instance().*(offer->end);
    TimeText = row->timeText;
    if (row->CloseObj) row->CloseObj->setActive(true);
    if (row->closeButton) row->closeButton->onClick.connect([this] { Close(true); });
    showTimeLeft();
}

void UISaleing::BeforeShow() {
    CountTime = 0;
}

void UISaleing::update(float dt) {
    CountTime += dt;
    // Keeps the text from being rebuilt every frame; the excess over kCountdownStep is dropped,
    // not carried over.
    if (CountTime <= kCountdownStep) return;
    CountTime = 0;
    showTimeLeft();
}

// A pop-up whose offer has ended closes at once.
void UISaleing::showTimeLeft() {
    const double left = (endDateTime - platform::Clock::current().now()).totalSeconds();
    const std::string text = UIControl::returnTimeFormat(0, left);
    if (text == "0") {
        Close(true);
        return;
    }
    if (TimeText) TimeText->setText(text);
}
