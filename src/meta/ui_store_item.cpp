/*
 * Turns a catalogue product into a visible shop row. Create picks a template by number,
 * instantiates it and calls SetData, which looks the product up in a fixed table and fills in the
 * labels and icons the template has. A click on the buy button broadcasts the product's id on the
 * message bus; the purchase itself is not made here.
 */
#include "meta/ui_store_item.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/message_bus.h"
#include "foundation/utils.h"
#include "meta/shop_art.h"

#include <array>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

using Contents = std::array<std::string_view, UIStoreItem::kContents>;
// Leaves the picture the template drew in `res`, and the row's `picture` field, untouched.
constexpr int kOwnPicture = -1;

// What a row shows of each product; an empty text leaves the template's own.
struct RowLook {
    std::string_view storeId;
    int picture;
    std::string_view num;
    std::string_view title;
    Contents contents;
    unsigned icons; // bit i shows content icon i
};

constexpr unsigned kAllIcons = 0b11111;
// Used by bee packs, whose template has just slot 0, the bee beside the amount.
constexpr unsigned kFirstIcon = 0b00001;

constexpr std::array<RowLook, 17> kRows{{
    {"word_zorv_0001", 7, "x240", "", {}, 0},
    {"word_zorv_0002", 8, "x720", "", {}, 0},
    {"word_zorv_0003", 8, "x1340", "", {}, 0},
    {"word_zorv_0004", 8, "x2940", "", {}, 0},
    {"word_zorv_0005", 8, "x6240", "", {}, 0},
    {"word_zorv_0006", 8, "x13340", "", {}, 0},
    {"word_zorv_remove_ads", kOwnPicture, "Remove Ads", "", {}, 0},
    {"word_zorv_bundle_0001", 0, "", "BIG BUNDLE", {"x1340", "x2", "x2", "x2", "x10"}, kAllIcons},
    {"word_zorv_bundle_0002", 1, "", "SUPER BUNDLE", {"x2940", "x5", "x5", "x5", "x25"}, kAllIcons},
    {"word_zorv_bundle_0003", 2, "", "WINNER BUNDLE", {"x6840", "x11", "x11", "x11", "x60"}, kAllIcons},
    {"word_zorv_bundle_0004", 3, "", "HUGE BUNDLE", {"x15440", "x25", "x25", "x25", "x150"}, kAllIcons},
    {"word_zorv_bundle_0006", kOwnPicture, "", "", {"x480", "x1", "x1", "x1", "x5"}, kAllIcons},
    {"word_zorv_bundle_0008", kOwnPicture, "", "", {"x480", "x1", "x1", "x1", "x5"}, kAllIcons},
    {"word_zorv_bundle_0007", kOwnPicture, "", "", {}, 0},
    {"word_zorv_bees_0001", 4, "x32", "SMALL PACK OF BEES", {}, kFirstIcon},
    {"word_zorv_bees_0002", 5, "x200", "LARGE PACK OF BEES", {}, kFirstIcon},
    {"word_zorv_bees_0003", 6, "x960", "HUGE PACK OF BEES", {}, kFirstIcon},
}};

// The pointer leads into a constant table and stays valid; an id not listed gives null.
const RowLook* rowLook(std::string_view id) {
    for (const auto& row : kRows)
        if (row.storeId == id) return &row;
    return nullptr;
}

void setText(engine::Text* text, std::string_view value) {
    if (text && !value.empty()) text->setText(std::string{value});
}

struct TemplateName {
    int itemIndex;
    std::string_view path;
};
constexpr std::array<TemplateName, 6> kTemplates{{
    {UIStoreItem::Bundle, "Prefabs/ItemShopProduct"},
    {UIStoreItem::Bees, "Prefabs/ItemShopBees"},
    {UIStoreItem::Coins, "Prefabs/ItemShopCoins"},
    {UIStoreItem::Ads, "Prefabs/ItemShopAds"},
    {UIStoreItem::StarterPack, "Prefabs/ItemShopPremiun_prop"},
    {UIStoreItem::PassPack, "Prefabs/ItemShopLimited_hint"},
}};

} // namespace

// The template numbers have a gap: 5 has no template and gives an empty path.
std::string_view UIStoreItem::TemplatePath(int itemIndex) {
    for (const auto& t : kTemplates)
        if (t.itemIndex == itemIndex) return t.path;
    return {};
}

UIStoreItem* UIStoreItem::Create(engine::Node& parent, const Sulvaro::StoreItem& obj, int iconIndex,
                                 int onSale, int discount, int itemIndex) {
    const std::string_view path = TemplatePath(itemIndex);
    if (path.empty()) {
        spdlog::error("no shop row template {}", itemIndex);
        return nullptr;
    }
    engine::Scene& scene = parent.scene();
    // Has to come before instantiate, which finds the template by its path; repeated calls add
    // nothing.
    RegisterTemplates(scene);
    engine::Node* made = scene.instantiate(path, parent);
    if (!made) return nullptr;
    made->localPosition = {0, 0, 0};
    made->localScale = {1, 1, 1};
    made->setName(obj.storeId); // each row answers to its product
    made->setActive(true);
    // buildRow puts a UIStoreItem on the template's root, so the pointer is used unchecked.
    auto* row = made->get<UIStoreItem>();
    row->SetData(obj, iconIndex, onSale, discount);
    // Connected after SetData, so `data` is set before a click can arrive.
    if (row->btnBuy) row->btnBuy->onClick.connect([row] { row->OnBuyClick(); });
    return row;
}

// The null checks cover parts a template lacks, such as `uiNum` on bundles. The three unnamed
// numbers have no effect.
void UIStoreItem::SetData(const Sulvaro::StoreItem& item, int, int, int) {
    data = item;
    if (uiPrice) uiPrice->setText(fmt::format("$ {}", item.price));
    // Hidden before the lookup, so a product missing from the table shows its price and no content
    // icons.
    for (auto* icon : ptoduct)
        if (icon) icon->setActive(false);
    const RowLook* look = rowLook(item.storeId);
    if (!look) return;
    if (look->picture != kOwnPicture && res) {
        picture = look->picture;
        shop_art::drawPicture(*res, picture);
    }
    setText(uiNum, look->num);
    setText(Title, look->title);
    for (int i = 0; i < kContents; ++i) {
        const auto at = static_cast<std::size_t>(i);
        setText(ptoductText[at], look->contents[at]);
        // For kFirstIcon, 00001, slot 0 gives 1 and is shown, while slots 1 to 4 give 0 and stay
        // hidden.
        if (ptoduct[at]) ptoduct[at]->setActive((look->icons >> i) & 1u);
    }
}

void UIStoreItem::OnBuyClick() {
    // Empty until SetData has run.
    if (!data) return;
    spdlog::info("PURCHASE_REQUEST {}", data->storeId);
    VelmorGame::PubSub::bus().Broadcast(VelmorGame::EventDefine::PURCHASE_REQUEST,
                                        std::string{data->storeId});
}

void UIStoreItem::SetTime(std::string ss) {
    if (timeText) timeText->setText(std::move(ss));
}
