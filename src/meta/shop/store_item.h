#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VelmorGame::Define {
enum class StoreItemType { COINS = 0, NO_ADS = 1, PACK = 2 };
}

namespace Sulvaro {

// One product of the catalogue.
class StoreItem {
public:
    StoreItem(std::string id, VelmorGame::Define::StoreItemType type, int value, float price, bool removeAds,
              std::vector<int> items);

    std::string storeId;
    VelmorGame::Define::StoreItemType itemType;
    int coinValue;
    float price;
    bool removeAds;
    // Bundles and starter packs: hints, hammers, rockets, bees; bee packs: bees; the pass pack: hints.
    std::vector<int> items;
};

// How the purchase result shows and pays a product.
enum class ResultPanel { Coins, Bees, Bundle, Ads, Pass };
enum class CoinFlight { None, FromPack, FromBundle };

struct ProductLook {
    std::string_view storeId;
    std::string_view title; // the result's title
    ResultPanel panel;
    CoinFlight flight;
};

namespace Products {
inline constexpr std::string_view Piggy = "word_zorv_piggy";
inline constexpr std::string_view RemoveAds = "word_zorv_remove_ads";
inline constexpr std::string_view PassPack = "word_zorv_bundle_0007";
} // namespace Products

// The 18 products in shop order.
const std::vector<StoreItem>& Catalogue();
const StoreItem* FindStoreItem(std::string_view storeId);
const ProductLook* FindProductLook(std::string_view storeId);
// The four packs that unlock the ink (bundles 1 to 4).
bool IsInkBundle(std::string_view storeId);
// The fixed price an order adds to the lifetime spend; 0 for products left out of it.
double SpendOf(std::string_view storeId);

} // namespace Sulvaro
