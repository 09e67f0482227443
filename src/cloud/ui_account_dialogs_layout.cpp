/*
 * Builds the node trees of the account dialogs and the follow dialog in code. Each build makes a
 * titled panel, adds texts, a reward or icon and buttons, and stores the pointers that the
 * dialog's methods work with. No clicks are connected here: that happens later through the stored
 * pointers, and a button whose pointer is left null gets no action. Texts and rewards are offset
 * from the panel's centre, buttons from its bottom edge.
 */
#include "cloud/cloud_layout.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_fllow_face_book.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "screens/layout_kit.h"

namespace {

using cloud_layout::place;
using engine::Node;
namespace palette = look::palette;

// Offsets from the centre reach 520 up and down in this panel, which all the dialogs here share.
constexpr glm::vec2 kSmallPanel{960, 1040};
constexpr glm::vec2 kButton{560, 160};

// Returns the label so that a caller can still change its settings, as the smaller captions below
// do.
engine::Text& words(Node& panel, std::string text, float y, float height = 260) {
    return look::label(place(panel, "info", {800, height}, {0.5f, 0.5f}, {0, y}), "infoText", std::move(text),
                       look::type::body, palette::ink);
}

// With the default height of 160, buttons at 110 and 300 leave a gap of 30 between them.
engine::Button& button(Node& panel, std::string name, std::string text, look::ButtonStyle style, float y,
                       float x = 0, glm::vec2 size = kButton) {
    // The slot's name is built from a copy first, because the next line moves the name away.
    Node& slot = place(panel, name + "Slot", size, {0.5f, 0}, {x, y});
    return look::pillButton(slot, std::move(name), std::move(text), style, size);
}

// The reward on offer: a coin and its amount.
Node& reward(Node& panel, int coins, float y) {
    // In the 420 wide row the coin covers 25 to 155 and the amount 180 to 420. The coin is
    // returned, not the row, so that the flight can start from the coin itself.
    Node& row = place(panel, "reward", {420, 150}, {0.5f, 0.5f}, {0, y});
    Node& coin = look::coin(row, "coinIcon", 130);
    coin.rect.anchorMin = coin.rect.anchorMax = {0, 0.5f};
    coin.rect.anchoredPosition = {90, 0};
    look::label(place(row, "amount", {240, 130}, {1, 0.5f}, {0, 0}), "label", std::to_string(coins),
                look::type::headline, palette::ink);
    return coin;
}

} // namespace

UIPrompt_Facebook& UIPrompt_Facebook::build(Node& canvas) {
    auto& d = cloud_layout::dialog<UIPrompt_Facebook>(canvas, "UIPrompt_Facebook", "PLAY WITH FRIENDS",
                                                      kSmallPanel);
    Node& panel = cloud_layout::panelOf(d);
    d.rectTransform = &panel;
    look::icon(place(panel, "icon", {220, 220}, {0.5f, 0.5f}, {0, 230}), "glyph", screens::glyph::account,
               200, palette::second);
    // This text spans 120 down to -140 and so begins exactly where the icon ends; moving or
    // enlarging either makes them overlap.
    words(panel, "Sign in to keep your progress safe and see how your friends are doing.", -10);
    d.btnGetit = &button(panel, "btnGetit", "GET IT", look::ButtonStyle::Go, 110);
    return d;
}

UIFBLogin& UIFBLogin::build(Node& canvas) {
    auto& d = cloud_layout::dialog<UIFBLogin>(canvas, "UIFBLogin", "SIGN IN", kSmallPanel);
    Node& panel = cloud_layout::panelOf(d);
    // The sentence is completed by the reward row beneath it, so the two must stay together.
    words(panel, "Your first sign-in brings", 250, 120);
    // 300 is only the amount shown; nothing here pays it out, so it has to match what the first
    // sign-in gives.
    d.coinIcon = &reward(panel, 300, 90);
    words(panel, "Your progress is backed up and your friends join your boards.", -110, 180).settings.size =
        look::type::caption;
    d.btnLogin = &button(panel, "btnLogin", "SIGN IN", look::ButtonStyle::Go, 110);
    d.btnExit = &look::closeButton(panel, "btnExit");
    return d;
}

UIDeleteConfirm& UIDeleteConfirm::build(Node& canvas) {
    auto& d = cloud_layout::dialog<UIDeleteConfirm>(canvas, "UIDeleteConfirm", "DELETE DATA", kSmallPanel);
    Node& panel = cloud_layout::panelOf(d);
    words(panel, "Delete all your progress, coins and settings on this device?", 150, 300);
    d.btnYes = &button(panel, "btnYes", "DELETE", look::ButtonStyle::Gold, 300);
    d.BtnBack = &button(panel, "BtnBack", "KEEP PLAYING", look::ButtonStyle::Go, 110);
    d.btnClose = &look::closeButton(panel, "btnClose");
    return d;
}

UIDeleteConfirmYES& UIDeleteConfirmYES::build(Node& canvas) {
    auto& d =
        cloud_layout::dialog<UIDeleteConfirmYES>(canvas, "UIDeleteConfirmYES", "ARE YOU SURE?", kSmallPanel);
    Node& panel = cloud_layout::panelOf(d);
    words(panel, "Everything of yours on this device will be deleted, and the game will close.", 120, 320);
    d.btnOK = &button(panel, "btnOK", "OK", look::ButtonStyle::Gold, 110);
    return d;
}

UIFllowFaceBook& UIFllowFaceBook::build(Node& canvas) {
    auto& d = cloud_layout::dialog<UIFllowFaceBook>(canvas, "UIFllowFaceBook", "FOLLOW US", kSmallPanel);
    Node& panel = cloud_layout::panelOf(d);
    words(panel, "Follow our page for news and puzzles, and collect", 250, 160);
    // The amount comes from the class's own constant, and the row ends the sentence above it.
    d.CoinPar = &reward(panel, kReward, 90);
    words(panel, "New levels and events are announced there first.", -110, 180).settings.size =
        look::type::caption;
    d.btnFLow = &button(panel, "btnFLow", "FOLLOW", look::ButtonStyle::Go, 110);
    d.btnClose = &look::closeButton(panel, "btnClose");
    return d;
}
