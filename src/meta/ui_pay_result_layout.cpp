/*
 * Builds the purchase result's node tree and gives the dialog its pointers into it. Five pages of
 * equal size (coins, bees, bundle, ads removed, hints) lie on the same spot, each inactive when
 * built, with one shared COLLECT button beneath them. Build fills them through the small helpers
 * above it and adds the timelines last, once the panel has its children.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/dialog_frame.h"
#include "meta/ui_pay_result.h"

namespace {

using engine::Node;

constexpr glm::vec2 kPanelSize{1080, 1160};
constexpr glm::vec2 kContentSize{900, 560};
constexpr float kAmountSize = 84;
constexpr char32_t kGavel = 0xF29B; // the icon font has no hammer
constexpr char32_t kNoAds = 0xF0AD; // a barred circle
// Values 0 and 1 are markers that amountRow tests before it draws a glyph, so neither can serve as
// the code point of a row's icon.
constexpr char32_t kCoin = 0;       // amountRow: a coin in place of a glyph
constexpr char32_t kBeeMark = 1;    // amountRow: the bee
constexpr char32_t kBee = 0x1F41D;  // the icon font has no bee; the emoji face draws it

// The label comes from look::icon and only its font family is switched afterwards, so the code
// point must be one the emoji face has.
engine::Text& emoji(Node& parent, char32_t codepoint, float size) {
    auto& text = look::icon(parent, "glyph", codepoint, size, look::palette::white);
    text.settings.family = engine::FontFamily::Emoji;
    return text;
}

Node& area(Node& parent, std::string name, glm::vec2 size, glm::vec2 at) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.sizeDelta = size;
    node.rect.anchoredPosition = at;
    return node;
}

// A line of the panel: an icon, a coin or the bee, and its amount.
engine::Text& amountRow(Node& parent, const std::string& name, char32_t glyph, engine::Color tint,
                        glm::vec2 at, float width) {
    Node& row = area(parent, name + "Row", {width, 130}, at);
    // With a width of 400 the badge is centred at -135 and covers -200 to -70, flush with the
    // row's left edge. The words get 250 units centred at 75, from -50 to 200, which leaves a gap
    // of 20.
    Node& badge = area(row, "icon", {130, 130}, {-width / 2 + 65, 0});
    if (glyph == kCoin)
        look::coin(badge, "coin", 100);
    else if (glyph == kBeeMark)
        emoji(badge, kBee, 90);
    else
        look::icon(badge, "glyph", glyph, 100, tint);
    Node& words = area(row, name, {width - 150, 130}, {75, 0});
    return look::label(words, "label", "x0", kAmountSize, look::palette::ink, engine::HAlign::Left);
}

// The pages share one size and place, so two active at once would overlap; that is why each starts
// inactive.
Node& content(Node& panel, std::string name) {
    Node& node = area(panel, std::move(name), kContentSize, {0, 60});
    node.setActive(false);
    return node;
}

Node& bigCoin(Node& parent) {
    Node& holder = area(parent, "coinPicture", {260, 260}, {0, 110});
    look::coin(holder, "coin", 240);
    return holder;
}

} // namespace

uIPayResult& uIPayResult::Build(engine::Node& parent) {
    Node& root = meta_layout::dialogFrame(parent, "uIPayResult", kPanelSize);
    auto& d = root.add<uIPayResult>();
    // This lookup and the one for the title's label go by node name: a rename in the frame or in
    // the title pill has to be repeated here.
    Node& panel = *root.find("Panel");
    Node& title = look::titlePill(panel, "Thank you!");
    d.Title = title.find("text/label")->get<engine::Text>();

    Node& coins = content(panel, "CoinObj");
    d.CoinObj = &coins;
    bigCoin(coins);
    Node& coinWords = area(coins, "coninCoinText", {600, 140}, {0, -120});
    d.coninCoinText = &look::label(coinWords, "label", "x0", 110, look::palette::ink, engine::HAlign::Center);
    // An empty marker at the centre of the coin picture; it repeats bigCoin's {0, 110} and has to
    // move with it.
    d.PackCoinPos = &area(coins, "PackCoinPos", {10, 10}, {0, 110});

    Node& bees = content(panel, "BeeObj");
    d.BeeObj = &bees;
    Node& beePicture = area(bees, "beePicture", {260, 260}, {0, 110});
    emoji(beePicture, kBee, 200);
    Node& beeWords = area(bees, "BeeText", {600, 140}, {0, -120});
    d.BeeText = &look::label(beeWords, "label", "x0", 110, look::palette::ink, engine::HAlign::Center);

    Node& bundle = content(panel, "ProductObj");
    d.ProductObj = &bundle;
    constexpr float column = 400;
    // Two columns of 400 centred at -220 and 220 leave 40 between them and span -420 to 420,
    // inside the content's 900. Rows of 130 stand 180 apart, and the bee has the third row to
    // itself.
    d.PromoteCoin = &amountRow(bundle, "PromoteCoin", kCoin, look::palette::gold, {-220, 180}, column);
    d.PromoteTip =
        &amountRow(bundle, "PromoteTip", look::glyph::bulb, look::palette::gold, {220, 180}, column);
    d.PromoteHummerCoin =
        &amountRow(bundle, "PromoteHummerCoin", kGavel, look::palette::second, {-220, 0}, column);
    d.PromoteRocket =
        &amountRow(bundle, "PromoteRocket", look::glyph::rocket, look::palette::second, {220, 0}, column);
    d.PromoteBee = &amountRow(bundle, "PromoteBee", kBeeMark, look::palette::gold, {0, -180}, column);
    // The same position as the PromoteCoin row, so the two change together.
    d.BundleCoinPos = &area(bundle, "BundleCoinPos", {10, 10}, {-220, 180});

    Node& ads = content(panel, "AdsObj");
    d.AdsObj = &ads;
    Node& adsPicture = area(ads, "adsPicture", {260, 260}, {0, 150});
    look::icon(adsPicture, "glyph", kNoAds, 220, look::palette::second);
    Node& adsWords = area(ads, "words", {860, 200}, {0, -120});
    look::label(adsWords, "label", "Ads are gone for good. Enjoy the puzzles!", 72, look::palette::ink,
                engine::HAlign::Center);

    Node& ink = content(panel, "InkObj");
    d.InkObj = &ink;
    Node& inkWords = area(ink, "words", {860, 300}, {0, 0});
    look::label(inkWords, "label", "Four hints are yours.", 80, look::palette::ink, engine::HAlign::Center);

    auto& collect = look::pillButton(panel, "btnCalm", "COLLECT", look::ButtonStyle::Go, {560, 180});
    // Pinned to the middle of the panel's bottom edge, so the button keeps its height of 170 above
    // that edge if kPanelSize changes.
    collect.node().rect.anchorMin = collect.node().rect.anchorMax = {0.5f, 0};
    collect.node().rect.anchoredPosition = {0, 170};
    d.btnCalm = &collect;
    // The button hides itself at the first press, so the goods are taken once.
    collect.onClick.connect([&d, &collect] {
        collect.node().setActive(false);
        d.btnCloseShow();
    });
    d.anim = &look::addDialogTimelines(root, "Panel");
    return d;
}
