/*
 * Shows a test purchase as a sheet over the game and reports the outcome through a callback.
 * purchase() either refuses with a reason or keeps the product id and callback and builds the
 * sheet; its buttons call buy() or cancel(), and both end in finish(), which takes the sheet down.
 * Refusals and answers alike go out through delivery_.later. The handle sheet_ doubles as the mark
 * of a purchase in progress, so productId_ and done_ matter only while it is set.
 */
#include "platform/local/store.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"

#include <fmt/format.h>

namespace platform {

namespace {

using engine::Color;
using engine::Node;

// The sheet keeps to the game's colours without knowing the game.
constexpr Color kDim = Color::rgb(0x1d1a33, 0.55f);
constexpr Color kCream = Color::rgb(0xfffaf0);
constexpr Color kInk = Color::rgb(0x3a3560);
constexpr Color kGo = Color::rgb(0x2fbf8f);
constexpr Color kSecond = Color::rgb(0x7d6bf0);
constexpr glm::vec2 kSheetSize{1000, 900};
constexpr glm::vec2 kButtonSize{380, 150};

Node& box(Node& parent, std::string name, glm::vec2 size, glm::vec2 at) {
    Node& node = parent.scene().create(std::move(name), &parent);
    node.rect.sizeDelta = size;
    node.rect.anchoredPosition = at;
    return node;
}

// The default width is 1000 - 120 = 880, which leaves 60 free on each side of a centred line.
void text(Node& parent, std::string name, std::string words, float size, Color color, glm::vec2 at,
          float width = kSheetSize.x - 120) {
    Node& node = box(parent, std::move(name), {width, size * 1.6f}, at);
    auto& label = node.add<engine::Text>();
    label.setText(std::move(words));
    label.color = color;
    label.settings.size = size;
    label.settings.style = engine::FontStyle::Bold;
    label.settings.hAlign = engine::HAlign::Center;
    label.settings.vAlign = engine::VAlign::Middle;
}

engine::Button& button(Node& parent, std::string name, std::string words, Color face, glm::vec2 at) {
    Node& node = box(parent, std::move(name), kButtonSize, at);
    auto& shape = node.add<engine::Shape>();
    shape.color = face;
    // Half the height, 150 / 2 = 75, turns both ends into half circles.
    shape.radii = engine::CornerRadii::all(kButtonSize.y / 2);
    text(node, "label", std::move(words), 60, Color::white(), {0, 0}, kButtonSize.x);
    auto& pressable = node.add<engine::Button>();
    pressable.targetGraphic = &shape;
    return pressable;
}

} // namespace

LocalStore::LocalStore(Preferences& preferences, engine::Node& overlay, Describe describe)
    : preferences_(preferences), overlay_(overlay.handle()), describe_(std::move(describe)) {}

LocalStore::~LocalStore() {
    // The button handlers hold `this`, so a sheet still open must go before the store does.
    if (auto* sheet = sheet_.get()) sheet->destroy();
}

bool LocalStore::sheetOpen() const {
    return static_cast<bool>(sheet_);
}

void LocalStore::purchase(const std::string& productId, std::function<void(const Purchase&)> done) {
    auto product = describe_ ? describe_(productId) : std::nullopt;
    // An empty message stands for "not refused": the test after the chain looks at the text, so a
    // branch that refuses has to supply one. The first reason that applies wins.
    Purchase refused{ServiceResult::failure(""), false, productId, {}};
    if (sheetOpen())
        refused.result = ServiceResult::failure("a purchase is already open");
    else if (!product)
        refused.result = ServiceResult::failure("unknown product " + productId);
    else if (delivery_.failing())
        refused.result = delivery_.result();
    else if (!overlay_)
        refused.result = ServiceResult::failure("nowhere to show the store");
    if (!refused.result.message.empty()) {
        delivery_.later([done, refused] { done(refused); });
        return;
    }
    productId_ = productId;
    done_ = std::move(done);
    openSheet(*product);
}

void LocalStore::openSheet(const Product& product) {
    Node& overlay = *overlay_.get();
    Node& root = overlay.scene().create(kSheetName, &overlay);
    root.rect.stretch();
    root.add<engine::Shape>().color = kDim; // takes every press meant for the game below

    Node& sheet = box(root, "sheet", kSheetSize, {0, 0});
    auto& face = sheet.add<engine::Shape>();
    face.color = kCream;
    face.radii = engine::CornerRadii::all(64);
    face.shadowColor = Color::rgb(0x000000, 0.3f);
    face.shadowOffset = {0, -20};
    face.shadowSoftness = 60;

    text(sheet, "heading", "Store", 72, kSecond, {0, 330});
    text(sheet, "product", product.title, 80, kInk, {0, 180});
    text(sheet, "price", fmt::format("${:.2f}", product.price), 96, kGo, {0, 40});
    text(sheet, "note", "Test purchase: no money is charged.", 48, kInk, {0, -110});
    // Centres 420 apart with buttons 380 wide leave a gap of 40.
    button(root, "cancel", "Cancel", kSecond, {-210, -300}).onClick.connect([this] { cancel(); });
    button(root, "buy", "Buy", kGo, {210, -300}).onClick.connect([this] { buy(); });
    // The handle is to the dimmed root, not the inner sheet, so destroying it removes the dimming
    // and the buttons too.
    sheet_ = root.handle();
}

void LocalStore::buy() {
    // A second press, or a call with no sheet, does nothing; finish() relies on this because it
    // uses the handle unchecked.
    if (!sheetOpen()) return;
    finish({ServiceResult::success(), false, productId_, nextOrderId()});
}

void LocalStore::cancel() {
    if (!sheetOpen()) return;
    finish({ServiceResult::failure("cancelled"), true, productId_, {}});
}

void LocalStore::finish(const Purchase& purchase) {
    sheet_.get()->destroy();
    // Cleared here so that sheetOpen() is false from now on, whatever destroy() does to the
    // handle.
    sheet_ = {};
    auto done = std::move(done_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    done_ = nullptr;
    delivery_.later([done, purchase] {
        if (done) done(purchase);
    });
}

// Without a stored counter the first id is LOCAL.000001. Six digits are a minimum width: 1000000
// is written in full.
std::string LocalStore::nextOrderId() {
    const long long next = preferences_.getInt(kOrderCounterKey, 0) + 1;
    preferences_.setInt(kOrderCounterKey, next);
    return fmt::format("LOCAL.{:06d}", next);
}

} // namespace platform
