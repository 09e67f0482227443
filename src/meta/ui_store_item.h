#pragma once

#include "engine/core/node.h"
#include "meta/shop/store_item.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine

// One product row of the shop or of the offer pop-up, built from a row template and filled from a
// catalogue product; its buy button asks the store for the product.
class UIStoreItem : public engine::Component {
public:
    // The row templates, by the number callers pass.
    enum Template : int {
        Bundle = 1,
        Bees = 2,
        Coins = 3,
        Ads = 4,
        StarterPack = 6,
        PassPack = 7,
    };
    static constexpr int kContents = 5; // coins, three boosters, bees

    std::optional<Sulvaro::StoreItem> data;
    engine::Button* btnBuy = nullptr;
    engine::Node* res = nullptr; // holds the product picture
    engine::Text* uiPrice = nullptr;
    engine::Text* uiNum = nullptr;
    engine::Text* Title = nullptr;
    std::array<engine::Node*, kContents> ptoduct{};
    std::array<engine::Text*, kContents> ptoductText{};
    engine::Text* timeText = nullptr;
    engine::Node* CloseObj = nullptr;
    engine::Button* closeButton = nullptr;
    int picture = -1; // the shop picture shown in `res`, -1 for the template's own

    // The template's resource path; empty for a number no row uses.
    static std::string_view TemplatePath(int itemIndex);
    // Registers every row template on the scene once.
    static void RegisterTemplates(engine::Scene& scene);
    // A row of template `itemIndex` under `parent`, filled from `obj`, its buy button connected. Only
    // `obj` and `itemIndex` change the row. Nothing for an unknown template.
    static UIStoreItem* Create(engine::Node& parent, const Sulvaro::StoreItem& obj, int iconIndex, int onSale,
                               int discount, int itemIndex);
    void SetData(const Sulvaro::StoreItem& item, int iconIndex, int onSale, int discount);
    void OnBuyClick();
    void SetTime(std::string ss);
};
