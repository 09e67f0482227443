/*
 * Draws the piggy bank dialog from shapes and wires it up. Build makes the frame, one pig, three
 * text panels in one place, two number lines and the Buy and Got it buttons, and stores pointers
 * to them in the dialog. The pig's coloured parts start with a default colour; showPicture finds
 * them by name and paints them, so the names used in pig and in showPicture must match. Choosing a
 * state is left to the dialog's Init and refreshObj.
 */
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "look/dialog_timelines.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "meta/dialog_frame.h"
#include "meta/ui_piggy_bank.h"

#include <array>

namespace {

using engine::Color;
using engine::Node;

constexpr glm::vec2 kPanelSize{1080, 1500};
constexpr float kPig = 420; // the body's width

// Both sets leave the full flag false; Build makes the full variants from the same colours.
constexpr UIPiggyBank::Picture kSetA{Color::rgb(0xff9fb8), Color::rgb(0xe9728f)};
constexpr UIPiggyBank::Picture kSetB{Color::rgb(0xffd166), Color::rgb(0xe0a52e)};

Node& area(Node& parent, std::string name, glm::vec2 size, glm::vec2 at) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.sizeDelta = size;
    node.rect.anchoredPosition = at;
    return node;
}

engine::Shape& blob(Node& parent, std::string name, glm::vec2 size, glm::vec2 at, Color color,
                    bool round = true) {
    auto& shape = area(parent, std::move(name), size, at).add<engine::Shape>();
    shape.color = color;
    // A true circle needs both the round flag and equal sides. Other parts get corners of half
    // their shorter side, so the 60 by 40 cheek has a radius of 20 and rounded ends.
    shape.circle = round && size.x == size.y;
    shape.radii = engine::CornerRadii::all(std::min(size.x, size.y) / 2);
    shape.raycastTarget = false;
    return shape;
}

// A pig drawn from shapes; its colour set and the coins over its slot follow the picture shown.
Node& pig(Node& parent, std::string name, glm::vec2 at, float scale) {
    Node& root = area(parent, std::move(name), glm::vec2{kPig, kPig} * scale, at);
    const auto s = [scale](glm::vec2 v) { return v * scale; };
    Node& coins = area(root, "coins", s({200, 200}), s({0, 210}));
    // For i of 0, 1 and 2 the x offsets are -70, 0 and 70, and the middle coin is raised by 40 to
    // form a heap.
    for (int i = 0; i < 3; ++i)
        look::coin(coins, "coin" + std::to_string(i), 110 * scale).rect.anchoredPosition =
            s({(i - 1) * 70.0f, i == 1 ? 40.0f : 0.0f});
    // The radius of 50 replaces the 55 that blob derives from the ear's width of 110.
    for (auto x : {-120.0f, 120.0f})
        blob(root, x < 0 ? "earL" : "earR", s({110, 130}), s({x, 150}), {}).radii =
            engine::CornerRadii::all(50 * scale);
    for (auto x : {-110.0f, 90.0f})
        blob(root, x < 0 ? "legL" : "legR", s({80, 120}), s({x, -160}), {});
    blob(root, "body", s({kPig, kPig * 0.86f}), {0, 0}, {}, false).shadowColor = look::palette::shadow;
    blob(root, "slot", s({120, 22}), s({0, 150}), Color::rgb(0x3a3560, 0.55f), false);
    blob(root, "snout", s({150, 110}), s({130, -20}), {}, false);
    for (auto x : {105.0f, 155.0f})
        blob(root, "nostril", s({22, 30}), s({x, -20}), look::palette::ink, false);
    for (auto x : {-40.0f, 50.0f})
        blob(root, "eye", s({34, 34}), s({x, 70}), look::palette::ink);
    blob(root, "cheek", s({60, 40}), s({-70, -10}), Color::rgb(0xffffff, 0.35f), false);
    return root;
}

engine::Text& words(Node& parent, std::string name, std::string text, float size, glm::vec2 at, glm::vec2 box,
                    Color color = look::palette::ink) {
    return look::label(area(parent, std::move(name), box, at), "label", std::move(text), size, color,
                       engine::HAlign::Center);
}

// A number read from its left edge with a coin after it. The dialog moves the coin by the number's
// length, about 20 units a character at this type size, so the line is scaled rather than its type.
engine::Text& countLine(Node& parent, std::string name, glm::vec2 at, float scale, Node*& icon) {
    constexpr float kType = 40;
    // The 20 and 70 repeat kIconStep and kIconMargin of ui_piggy_bank.cpp, and the 30 leaves room
    // for the coin; change them together.
    constexpr float kDefaultWidth = 9 * 20 + 70 + 30; // "1450/1450" and its coin
    // The line starts half its default width to the left of the given point. With 280 units and a
    // scale of 2 that is 280, so "1450/1450" and its coin come out centred; a shorter number
    // leaves the right side empty.
    Node& line = area(parent, std::move(name), {0, 0}, at + glm::vec2{-kDefaultWidth / 2 * scale, 0});
    line.localScale = {scale, scale, 1};
    Node& text = area(line, "text", {400, kType * 1.4f}, {0, 0});
    // The pivot at the left middle keeps the number's start at the line's origin, from which the
    // coin's distance is measured.
    text.rect.pivot = {0, 0.5f};
    auto& label = look::label(text, "label", "0", kType, look::palette::ink, engine::HAlign::Left);
    icon = &look::coin(line, "coin", kType * 0.9f);
    // 280 - 30 = 250, the same place Init computes for nine characters.
    icon->rect.anchoredPosition = {kDefaultWidth - 30, 0};
    return label;
}

} // namespace

void UIPiggyBank::showPicture(engine::Node& drawing, const Picture& picture) {
    // A part that is absent is skipped, but one that is found must carry a Shape.
    for (const char* part : {"earL", "earR", "legL", "legR", "snout"})
        if (auto* n = drawing.find(part)) n->get<engine::Shape>()->color = picture.shade;
    if (auto* body = drawing.find("body")) body->get<engine::Shape>()->color = picture.body;
    if (auto* coins = drawing.find("coins")) coins->setActive(picture.full);
}

UIPiggyBank& UIPiggyBank::Build(engine::Node& parent) {
    Node& root = meta_layout::dialogFrame(parent, "UIPiggyBank", kPanelSize);
    auto& d = root.add<UIPiggyBank>();
    d.piggyBankTest_A = kSetA;
    d.piggyBankTest_B = kSetB;
    // The colours are those of the plain sets; only the flag that shows the coins differs.
    d.piggyBankTest_A_Full = {kSetA.body, kSetA.shade, true};
    d.piggyBankTest_B_Full = {kSetB.body, kSetB.shade, true};
    d.canBuyColor = look::palette::go;
    d.cantBuyColor = Color::rgb(0xb9b4cf);
    Node& panel = *root.find("Panel");
    look::titlePill(panel, "PIGGY BANK");
    d.btnClose = &look::closeButton(panel);
    d.btnClose->onClick.connect([&d] { d.btnCloseShow(); });

    d.PiggyImage.push_back(&pig(panel, "pig", {0, 330}, 1.0f));
    // Empty nodes at the pig's place, which Init and BeforeClose switch on and off.
    d.firstParticale = &area(panel, "firstParticale", {10, 10}, {0, 330});
    d.normalPaticale = &area(panel, "normalPaticale", {10, 10}, {0, 330});

    // The index is the State value, in the order Introduction, NotFull, Full; refreshObj switches
    // the panels by it.
    constexpr std::array<const char*, 3> kStateNames{"intro", "notFull", "full"};
    constexpr std::array<const char*, 3> kStateTexts{
        "Win levels to fill your piggy bank with coins!", "Keep winning levels to fill it up!",
        "Your piggy bank is full! Break it open before the time runs out."};
    for (int i = 0; i < 3; ++i) {
        Node& state = area(panel, kStateNames[i], {960, 420}, {0, -190});
        words(state, "text", kStateTexts[i], 60, {0, 0}, {900, 200});
        d.pigObjState[i] = &state;
    }
    d.infromationPiggyImg = d.PiggyImage.front();

    d.moneyText1 = &countLine(panel, "amount", {0, 20}, 2.0f, d.textMoneyIcon2);
    d.moneyText2 = &countLine(panel, "capacity", {0, -350}, 1.3f, d.textMoneyIcon);
    d.uiTime = &words(panel, "uiTime", "00:00:00", 72, {0, -450}, {500, 100}, look::palette::second);

    d.btnBuy = &look::pillButton(panel, "btnBuy", "$2.99", look::ButtonStyle::Go, {560, 180});
    d.btnBuy->node().rect.anchoredPosition = {0, -600};
    d.btnbtnBuyObj = &d.btnBuy->node();
    // paintBuy colours this child as the plate and treats the Shape on the button's own node as
    // the rim.
    d.btnColor = d.btnBuy->node().find("face")->get<engine::Shape>();
    d.btnBuy->onClick.connect([&d] { d.btnBuyShow(); });
    d.btnGotIt = &look::pillButton(panel, "btnGotIt", "Got it", look::ButtonStyle::Second, {560, 180});
    // Got it takes exactly the place of Buy; refreshObj shows one and hides the other.
    d.btnGotIt->node().rect.anchoredPosition = {0, -600};
    d.btnGotItObj = &d.btnGotIt->node();
    d.btnGotIt->onClick.connect([&d] { d.btnCloseShow(); });

    d.anim = &look::addDialogTimelines(root, "Panel");
    return d;
}
