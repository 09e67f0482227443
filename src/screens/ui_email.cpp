/*
 * Decides from two remote texts whether to open the reward mail or the update notice, and runs
 * that dialog until it closes. checkFirebaseRemoteConfig() tries the mail first and looks at the
 * update only when no mail is due. Either way the dialog opens only while the controller's pop-up
 * token is free; it then takes the token, fills its half of the panel and shows itself.
 * AfterClose() gives the token back. The rewards are added when the mail opens, so the button
 * press only animates the coin count and closes.
 */
#include "screens/ui_email.h"

#include "cloud/firebase_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_music.h"
#include "foundation/player/game_user.h"
#include "screens/ui_home.h"
#include "screens/ui_top.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/safe_links.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

constexpr std::size_t kShortest = 2; // shorter texts are no mail and no notice
constexpr std::string_view kName = "UIEmail";

// A value the cloud start-up copied from the remote settings; empty while there is no cloud.
std::string remote(std::string FirebaseManager::*value) {
    const FirebaseManager* cloud = FirebaseManager::Instance();
    return cloud ? cloud->*value : std::string{};
}

// Parsing is told not to throw: malformed text comes back as a discarded value, which is logged
// and turned into nothing, as is valid JSON that is no object, such as an array.
std::optional<nlohmann::json> parseObject(const std::string& text, std::string_view what) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        spdlog::error("{} is not a JSON object: {}", what, text);
        return std::nullopt;
    }
    return json;
}

// A missing key takes its default, but a key that is there with the wrong type, such as a coin
// amount written as text, throws. The catch drops this one bundle, so the caller can go on to the
// next.
std::optional<rewardBundle> readBundle(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    try {
        rewardBundle b;
        b.order_id = j.value("order_id", 0);
        b.user_id = j.value("user_id", std::string{});
        b.coin = j.value("coin", 0);
        b.hint = j.value("hint", 0);
        b.hummer = j.value("hummer", 0);
        b.rocket = j.value("rocket", 0);
        b.removeAd = j.value("removeAd", false);
        return b;
    } catch (const nlohmann::json::exception& e) {
        spdlog::error("reward mail bundle skipped: {}", e.what());
        return std::nullopt;
    }
}

// The player's saved list of order ids is what keeps a mail from being paid twice; payMail()
// appends to it.
bool paid(int order) {
    const auto& done = GameUser::Instance().Distribution_of_rewards;
    return std::find(done.begin(), done.end(), order) != done.end();
}

UIControl* control() {
    return UIControl::selfInstance;
}

std::optional<FirebaseUpdate> readUpdate(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    try {
        FirebaseUpdate update;
        update.need = j.value("need", false);
        update.version = j.value("version", std::string{});
        return update;
    } catch (const nlohmann::json::exception& e) {
        spdlog::error("update notice skipped: {}", e.what());
        return std::nullopt;
    }
}

} // namespace

std::optional<rewardBundle> UIEmail::firstDue(const std::string& text, const std::string& device) {
    if (text.size() < kShortest || device.empty()) return std::nullopt;
    const auto json = parseObject(text, "reward mail");
    if (!json) return std::nullopt;
    // Members are looked up by name, from Bundle_1 upwards, so their order in the text does not
    // matter. The lowest-numbered bundle that fits wins, and one call yields at most one bundle.
    for (std::size_t i = 1; i <= json->size(); ++i) {
        const auto member = json->find("Bundle_" + std::to_string(i));
        if (member == json->end()) continue; // a gap in the numbering is skipped
        auto bundle = readBundle(*member);
        if (!bundle || bundle->user_id != device || paid(bundle->order_id)) continue;
        return bundle;
    }
    return std::nullopt;
}

std::optional<int> UIEmail::requiredVersion(const std::string& text) {
    if (text.size() < kShortest) return std::nullopt;
    const auto json = parseObject(text, "update notice");
    if (!json) return std::nullopt;
    const auto member = json->find("Update");
    const auto update = member == json->end() ? std::nullopt : readUpdate(*member);
    if (!update) return std::nullopt;
    const std::string& digits = update->version;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text has to be a number that fits an int: "120" gives 120, while "1.2" stops at
    // the dot and is refused, as are an empty text and an overflowing number.
    if (ec != std::errc{} || end != digits.data() + digits.size()) {
        spdlog::error("update notice version is not a whole number: {}", digits);
        return std::nullopt;
    }
    return value;
}

void UIEmail::checkFirebaseRemoteConfig() {
    type = None;
    if (payMail()) return;
    checkUpdate();
}

// True when the check ends here: a mail opened, or one is due while another pop-up holds the token.
bool UIEmail::payMail() {
    const auto bundle =
        firstDue(remote(&FirebaseManager::Distribution_of_rewards), VelmorGame::TAEvent::DeviceID);
    if (!bundle) return false;
    auto* c = control();
    if (!c || c->showPopUpIndex != UIHome::None) return true;
    c->showPopUpIndex = UIHome::Mail;
    auto& user = GameUser::Instance();
    // The order id is recorded before any amount is added, so a later check already finds this
    // order paid.
    user.Distribution_of_rewards.push_back(bundle->order_id);
    // Ads go with the first save of the reward, so that nothing of it waits for a later save.
    if (bundle->removeAd) user.removeAD = true;
    user.addMoney(bundle->coin, "FixBug");
    user.addTip(bundle->hint);
    user.addHummer(bundle->hummer);
    user.addRockey(bundle->rocket);
    checkShowType(Reward, bundle->coin, bundle->hint, bundle->hummer, bundle->rocket, 0);
    Show(true);
    return true;
}

void UIEmail::checkUpdate() {
    const std::string text = remote(&FirebaseManager::need_Update);
    if (text.size() < kShortest) {
        type = None;
        return;
    }
    const auto version = requiredVersion(text);
    // A build equal to the required version needs no notice: with "120" required, build 120
    // returns here and build 119 goes on.
    if (!version || GameUser::Instance().version >= *version) return;
    auto* c = control();
    if (!c || c->showPopUpIndex != UIHome::None) return;
    c->showPopUpIndex = UIHome::UpdateNotice;
    checkShowType(Update, 0, 0, 0, 0, 0);
    Show(true);
}

// Any other type leaves the dialog as it was. An update needs no amounts, so it returns before the
// texts are filled; the last argument is ignored.
void UIEmail::checkShowType(int _type, int _coin, int _hint, int _hummer, int _rocket, int) {
    if (_type != Reward && _type != Update) return;
    type = _type;
    if (rewardTra) rewardTra->setActive(_type == Reward);
    if (updateTra) updateTra->setActive(_type == Update);
    if (_type != Reward) return;
    const std::pair<engine::Text*, int> amounts[] = {
        {coinText, _coin}, {hintText, _hint}, {hummerText, _hummer}, {rocketText, _rocket}};
    for (auto [text, amount] : amounts) {
        if (text) text->setText("x" + std::to_string(amount));
    }
}

// All five buttons end here, so what a press does depends on the type the dialog was opened with,
// not on the button. The store page opens before the game is asked to quit.
void UIEmail::btnGotClick() {
    VelmorGame::playClick();
    auto* c = control();
    if (type == Reward && c && c->uITop) c->uITop->starGrowCoin(kCountUpSeconds);
    if (type == Update) {
        VelmorSDK::OpenLink(kStorePage + VelmorSDK::AdSdk::packageId);
        if (quitGame) quitGame();
    }
    Close(true);
}

void UIEmail::start() {
    for (engine::Button* b : {btnGot, btnClose, btnMaskCLose, btnUpdateClose, btnUpdateGot}) {
        if (b) b->onClick.connect([this] { btnGotClick(); });
    }
}

void UIEmail::BeforeShow() {
    if (auto* c = control()) c->PushStack(kName);
    UIDialog::BeforeShow();
}

void UIEmail::AfterClose() {
    if (auto* c = control()) {
        c->PopStack(kName);
        // Freeing the token lets a later check on the home screen open its own pop-up.
        c->showPopUpIndex = UIHome::None;
    }
    UIDialog::AfterClose();
}
