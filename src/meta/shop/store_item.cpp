/*
 * Holds the shop's product data in constant tables and looks products up by store id. The
 * catalogue says what a product costs and contains, the looks say how it is titled and presented,
 * and two smaller tables serve the spend total and the ink unlock. The tables are joined by
 * nothing but the id text, so a new or renamed product must be spelt the same in each table that
 * needs it.
 */
#include "meta/shop/store_item.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Sulvaro {

// The id and the item list are taken by value and moved into the members. Where a parameter shares
// a member's name, the name in the brackets is the parameter.
StoreItem::StoreItem(std::string id, VelmorGame::Define::StoreItemType type, int value, float price,
                     bool removeAds, std::vector<int> items)
    : storeId(std::move(id)), itemType(type), coinValue(value), price(price), removeAds(removeAds),
      items(std::move(items)) {}

namespace {

using Type = VelmorGame::Define::StoreItemType;

// Each row gives id, type, coins, price, ad removal and item counts. The last list has four
// entries, one or none, so its length must be checked before reading by position. Unlike the
// constexpr tables below, this vector is filled during static initialisation, so other files'
// static initialisers must not rely on it.
const std::vector<StoreItem> kCatalogue{
    {"word_zorv_bundle_0001", Type::COINS, 1340, 5.99f, true, {2, 2, 2, 10}},
    {"word_zorv_bundle_0002", Type::COINS, 2940, 12.99f, true, {5, 5, 5, 25}},
    {"word_zorv_bundle_0003", Type::COINS, 6840, 24.99f, false, {11, 11, 11, 60}},
    {"word_zorv_bundle_0004", Type::COINS, 15440, 49.99f, true, {25, 25, 25, 150}},
    {"word_zorv_remove_ads", Type::NO_ADS, 0, 2.99f, true, {}},
    {"word_zorv_bees_0001", Type::COINS, 0, 1.99f, true, {32}},
    {"word_zorv_bees_0002", Type::COINS, 0, 9.99f, true, {200}},
    {"word_zorv_bees_0003", Type::COINS, 0, 39.99f, true, {960}},
    {"word_zorv_0001", Type::COINS, 240, 0.99f, true, {}},
    {"word_zorv_0002", Type::COINS, 720, 2.99f, true, {}},
    {"word_zorv_0003", Type::COINS, 1340, 4.99f, true, {}},
    {"word_zorv_0004", Type::COINS, 2940, 9.99f, true, {}},
    {"word_zorv_0005", Type::COINS, 6240, 19.99f, true, {}},
    {"word_zorv_0006", Type::COINS, 13340, 39.99f, true, {}},
    {"word_zorv_piggy", Type::COINS, 1340, 2.99f, true, {}},
    {"word_zorv_bundle_0006", Type::COINS, 480, 1.99f, true, {1, 1, 1, 5}},
    {"word_zorv_bundle_0007", Type::COINS, 0, 0.99f, true, {4}},
    {"word_zorv_bundle_0008", Type::COINS, 480, 0.99f, true, {1, 1, 1, 5}},
};

using P = ResultPanel;
using F = CoinFlight;
// The array's size is deduced, so a row can be added without changing a count. Titles are not
// unique: bundles 0006 and 0008 are both "Starter Pack", so the id is what identifies a product.
constexpr std::array kLooks{
    ProductLook{"word_zorv_0001", "XS Coin Pack", P::Coins, F::FromPack},
    ProductLook{"word_zorv_0002", "Small Coin Pack", P::Coins, F::FromPack},
    ProductLook{"word_zorv_0003", "M Coin Pack", P::Coins, F::FromPack},
    ProductLook{"word_zorv_0004", "Large Coin Pack", P::Coins, F::FromPack},
    ProductLook{"word_zorv_0005", "Premium Coin Pack", P::Coins, F::FromPack},
    ProductLook{"word_zorv_0006", "Platinum Coin Pack ", P::Coins, F::FromPack},
    ProductLook{"word_zorv_piggy", "Piggy Bank", P::Coins, F::FromPack},
    ProductLook{"word_zorv_remove_ads", "Remove Ads", P::Ads, F::None},
    ProductLook{"word_zorv_bundle_0001", "Big Bundle", P::Bundle, F::FromBundle},
    ProductLook{"word_zorv_bundle_0002", "Super Bundle", P::Bundle, F::FromBundle},
    ProductLook{"word_zorv_bundle_0003", "Winner Bundle", P::Bundle, F::FromBundle},
    ProductLook{"word_zorv_bundle_0004", "Huge Bundle", P::Bundle, F::FromBundle},
    ProductLook{"word_zorv_bundle_0006", "Starter Pack", P::Bundle, F::FromBundle},
    ProductLook{"word_zorv_bundle_0008", "Starter Pack", P::Bundle, F::FromBundle},
    ProductLook{"word_zorv_bundle_0007", "Pass Pack", P::Pass, F::None},
    ProductLook{"word_zorv_bees_0001", "Small Pack of Bees", P::Bees, F::None},
    ProductLook{"word_zorv_bees_0002", "Large Pack of Bees", P::Bees, F::None},
    ProductLook{"word_zorv_bees_0003", "Huge Pack of Bees", P::Bees, F::None},
};

// The spend table leaves several priced products out; it is kept as it is.
constexpr std::array<std::pair<std::string_view, double>, 11> kSpend{{
    {"word_zorv_bundle_0001", 5.99},
    {"word_zorv_bundle_0002", 12.99},
    {"word_zorv_bundle_0003", 24.99},
    {"word_zorv_bundle_0004", 49.99},
    {"word_zorv_bees_0001", 1.99},
    {"word_zorv_bees_0002", 9.99},
    {"word_zorv_bees_0003", 39.99},
    {"word_zorv_remove_ads", 2.99},
    {"word_zorv_0001", 0.99},
    {"word_zorv_0003", 4.99},
    {"word_zorv_piggy", 2.99},
}};

// DataOrder::CheckOrders unlocks the ink when the book holds one of these; bundles 0006 to 0008 do
// not count.
constexpr std::array<std::string_view, 4> kInkBundles{"word_zorv_bundle_0001", "word_zorv_bundle_0002",
                                                      "word_zorv_bundle_0003", "word_zorv_bundle_0004"};

} // namespace

// Returns the table itself, not a copy, in the order of its rows.
const std::vector<StoreItem>& Catalogue() {
    return kCatalogue;
}

// Matches the whole id, case included, and gives null for an unknown one. The pointer leads into
// the constant catalogue, which is never changed, so it may be kept while the program runs.
const StoreItem* FindStoreItem(std::string_view storeId) {
    auto it = std::ranges::find(kCatalogue, storeId, &StoreItem::storeId);
    return it == kCatalogue.end() ? nullptr : &*it;
}

// Gives null for an id without a look, separately from FindStoreItem, so a caller that needs both
// must test both.
const ProductLook* FindProductLook(std::string_view storeId) {
    auto it = std::ranges::find(kLooks, storeId, &ProductLook::storeId);
    return it == kLooks.end() ? nullptr : &*it;
}

bool IsInkBundle(std::string_view storeId) {
    return std::ranges::find(kInkBundles, storeId) != kInkBundles.end();
}

double SpendOf(std::string_view storeId) {
    auto it = std::ranges::find(kSpend, storeId, &std::pair<std::string_view, double>::first);
    return it == kSpend.end() ? 0.0 : it->second;
}

} // namespace Sulvaro
