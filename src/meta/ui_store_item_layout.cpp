/*
 * Draws the six kinds of product row in code and registers them as scene templates.
 * RegisterTemplates ties each template path to a builder; buildRow takes the matching RowShape and
 * creates the card, picture, texts and buttons it asks for. The UIStoreItem on the row's root gets
 * pointers to these parts, and those a shape leaves out stay null, which SetData allows for.
 * Amounts and prices are placeholders until SetData fills them.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/shop_art.h"
#include "meta/ui_store_item.h"
#include "screens/layout_kit.h"

#include <array>
#include <functional>

namespace {

using engine::Color;
using engine::Node;
namespace palette = look::palette;
namespace glyph = look::glyph;

// The same width as the shop list's content, so a row spans it.
constexpr float kRowWidth = 1100;
constexpr float kPad = 18;
constexpr glm::vec2 kBuySize{270, 100};
constexpr float kTextLeft = 190; // where titles and amounts begin, right of the picture

// How one template is put together.
struct RowShape {
    const char* name;
    float height;
    Color card;
    bool title, num, contents, time;
    // Draws into `res` while the row is built; must not be null, hence noPicture.
    void (*ownPicture)(Node&);
};

void noPicture(Node&) {}

// A number without a case gets the bundle shape; RegisterTemplates passes just the known six.
const RowShape& shapeOf(int itemIndex) {
    static const RowShape bundle{"ItemShopProduct", 140, palette::white, true, false, true, false, noPicture};
    static const RowShape beeRow{"ItemShopBees", 104, palette::white, true, true, false, false, noPicture};
    static const RowShape coins{"ItemShopCoins", 104, palette::white, false, true, false, false, noPicture};
    // No title here: "Remove Ads" goes in `num`, which then stands alone, centred and larger.
    static const RowShape ads{"ItemShopAds", 104,   palette::white, false,
                              true,          false, false,          shop_art::drawNoAds};
    static const RowShape starter{"ItemShopPremiun_prop",  190, Color::rgb(0xf1edff), true, false, true, true,
                                  shop_art::drawStarterBox};
    static const RowShape pass{"ItemShopLimited_hint", 170, Color::rgb(0xfff6dc), true, true, false, true,
                               shop_art::drawPass};
    switch (itemIndex) {
    case UIStoreItem::Bees:
        return beeRow;
    case UIStoreItem::Coins:
        return coins;
    case UIStoreItem::Ads:
        return ads;
    case UIStoreItem::StarterPack:
        return starter;
    case UIStoreItem::PassPack:
        return pass;
    default:
        return bundle;
    }
}

engine::Text& text(Node& parent, std::string name, glm::vec2 size, glm::vec2 at, std::string value,
                   float type, Color color) {
    Node& box = look::place(parent, std::move(name), size, {0, 0.5f}, at);
    // With the pivot at the left middle, `at` marks the left edge whatever the box's width.
    box.rect.pivot = {0, 0.5f};
    auto& label = look::label(box, "label", std::move(value), type, color, engine::HAlign::Left);
    label.raycastTarget = false;
    return label;
}

// One content icon and its amount: coins, hint, hammer, rocket, bees.
Node& content(Node& parent, int index, float x, float y, engine::Text*& amount) {
    constexpr float kIcon = 46;
    Node& slot = look::place(parent, "ptoduct" + std::to_string(index), {150, 60}, {0, 0.5f}, {x, y});
    slot.rect.pivot = {0, 0.5f};
    Node& icon = look::place(slot, "icon", {kIcon, kIcon}, {0, 0.5f});
    switch (index) {
    case 0:
        look::coin(icon, "coin", kIcon);
        break;
    case 1:
        look::icon(icon, "glyph", glyph::bulb, kIcon, palette::goldLip);
        break;
    case 2:
        look::icon(icon, "glyph", glyph::hammer, kIcon, palette::inkSoft);
        break;
    case 3:
        look::icon(icon, "glyph", glyph::rocket, kIcon, palette::coral);
        break;
    default:
        screens::kit::emoji(icon, "glyph", screens::glyph::bee, kIcon * 0.9f);
        break;
    }
    // Handed back through the reference so the caller can store it for SetData. Coins get a wider
    // box, 130 against 70, for amounts such as "x15440".
    amount = &text(slot, "amount", {index == 0 ? 130.0f : 70.0f, 50}, {kIcon + 4, 0}, "x0",
                   look::type::small * 0.9f, palette::ink);
    return slot;
}

Node& buildRow(Node& parent, int itemIndex) {
    const RowShape& shape = shapeOf(itemIndex);
    Node& root = look::place(parent, shape.name, {kRowWidth, shape.height}, {0.5f, 1});
    // With pivot and anchor at the top centre, a row's y offset places its top edge, whatever its
    // height.
    root.rect.pivot = {0.5f, 1};
    auto& row = root.add<UIStoreItem>();
    auto& card = root.add<engine::Shape>();
    card.color = shape.card;
    card.radii = engine::CornerRadii::all(34);
    card.shadowColor = Color::rgb(0x3a3560, 0.16f);
    card.shadowOffset = {0, -6};
    card.shadowSoftness = 14;
    card.raycastTarget = false;

    // Keeps kPad above and below, up to 130: a bundle gives 140 - 36 = 104, a starter pack's 154
    // is cut to 130.
    const float picture = shape.height - 2 * kPad;
    row.res = &look::place(root, "res", glm::vec2{std::min(picture, 130.0f)}, {0, 0.5f}, {kPad + 80, 0});
    row.res->rect.pivot = {0.5f, 0.5f};
    shape.ownPicture(*row.res);

    // 1100 - 190 - 270 - 54 = 586: one kPad lies right of the button and two between text and
    // button.
    const float textWidth = kRowWidth - kTextLeft - kBuySize.x - 3 * kPad;
    const bool twoLines = shape.title && (shape.num || shape.contents);
    // Offer rows stack title, contents and countdown; the others, title and contents.
    const float upper = !twoLines ? 0 : shape.time ? shape.height * 0.3f : shape.height * 0.22f;
    // Offsets count from the row's middle. A bundle 140 high has its title at 30.8 and contents at
    // -28; a starter pack 190 high has them at 57 and 0, with the countdown at -57.
    const float lower = !twoLines ? 0 : shape.time ? 0 : -shape.height * 0.2f;
    // Stays visible when the product's table entry has an empty title, since SetData skips empty
    // texts.
    const std::string defaultTitle = itemIndex == UIStoreItem::StarterPack ? "STARTER PACK"
                                     : itemIndex == UIStoreItem::PassPack  ? "HINT PASS"
                                                                           : "";
    if (shape.title)
        row.Title = &text(root, "Title", {textWidth, 56}, {kTextLeft, upper}, defaultTitle,
                          look::type::caption, palette::second);
    if (shape.num) {
        const std::string own = itemIndex == UIStoreItem::PassPack ? "4 free hints" : "";
        // A bee pack's amount follows its one content icon, the bee.
        const bool beeIcon = itemIndex == UIStoreItem::Bees;
        // The icon's width of 46 plus a gap of 6.
        const float at = kTextLeft + (beeIcon ? 52.0f : 0.0f);
        row.uiNum = &text(root, "uiNum", {textWidth, 70}, {at, lower}, own,
                          twoLines ? look::type::caption : look::type::headline * 0.7f, palette::ink);
        if (beeIcon) {
            Node& bee = look::place(root, "ptoduct0", {46, 46}, {0, 0.5f}, {kTextLeft, lower});
            screens::kit::emoji(bee, "glyph", screens::glyph::bee, 40).raycastTarget = false;
            row.ptoduct[0] = &bee;
        }
    }
    if (shape.contents) {
        constexpr float kCoinsWidth = 172; // room for "x15440"
        constexpr float kStep = 107;       // room for "x25" beside its icon
        for (int i = 0; i < UIStoreItem::kContents; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // Slot 0 starts at 190, slot 1 at 190 + 172 = 362, slot 4 at 362 + 3 * 107 = 683.
            const float x = kTextLeft + (i == 0 ? 0 : kCoinsWidth + (i - 1) * kStep);
            row.ptoduct[at] = &content(root, i, x, lower, row.ptoductText[at]);
            row.ptoduct[at]->setActive(false);
        }
    }
    if (shape.time) {
        row.timeText = &text(root, "timeText", {textWidth, 50}, {kTextLeft, -shape.height * 0.3f}, "",
                             look::type::small, palette::alert);
    }

    row.btnBuy = &look::pillButton(root, "btnBuy", "$ 0", look::ButtonStyle::Go, kBuySize);
    Node& buy = row.btnBuy->node();
    buy.rect.anchorMin = buy.rect.anchorMax = {1, 0.5f};
    buy.rect.anchoredPosition = {-kBuySize.x / 2 - kPad, 0};
    // The path follows the nodes pillButton creates and the result is used unchecked, so a
    // renaming there has to be made here too.
    row.uiPrice = buy.find("face/text/label")->get<engine::Text>();

    row.closeButton = &look::closeButton(root, "closeButton");
    row.closeButton->node().rect.anchoredPosition = {20, 20};
    row.CloseObj = &row.closeButton->node();
    // Hidden at first; a caller that wants a close button on the row switches it on through
    // CloseObj.
    row.CloseObj->setActive(false);
    return root;
}

} // namespace

void UIStoreItem::RegisterTemplates(engine::Scene& scene) {
    for (int index : {Bundle, Bees, Coins, Ads, StarterPack, PassPack}) {
        const std::string path{TemplatePath(index)};
        // Each Create that finds a template path calls in here too, so paths already known are
        // skipped. `index` is captured by value because the builder outlives the loop.
        if (!scene.hasTemplate(path))
            scene.registerTemplate(path, [index](Node& parent) -> Node& { return buildRow(parent, index); });
    }
}
