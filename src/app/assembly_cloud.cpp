#include "app/assembly_parts.h"
#include "app/game.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "cloud/cloud_managers.h"
#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_database_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud/firebase_storage_manager.h"
#include "cloud/rank_pieces.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_delete_confirm_delete_data.h"
#include "cloud/ui_fllow_face_book.h"
#include "cloud/ui_pvp.h"
#include "cloud/ui_rank.h"
#include "cloud/ui_rank_new.h"
#include "cloud/ui_side_bubble_tip.h"
#include "cloud/ui_social_accounts.h"
#include "cloud/vidiz_ovi_robot_manager.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "platform/device.h"
#include "platform/local/local_cloud_database.h"
#include "platform/local/local_cloud_file_store.h"
#include "platform/local/local_social_login.h"
#include "platform/net/http.h"
#include "platform/preferences.h"
#include "platform/services/android_system.h"
#include "platform/services/cloud_platform.h"
#include "platform/settings.h"
#include "platform/storage/files.h"
#include "quote/ui_quote_game.h"
#include "screens/ui_home.h"
#include "services/analytics/ta_event.h"
#include "services/system/android_bridge.h"

#include <cstdint>
#include <fmt/format.h>
#include <random>
#include <spdlog/spdlog.h>

namespace letterwing {
namespace {

using platform::ServiceResult;

// The cloud platform's start on this machine: the dependencies are always there, and the anonymous
// sign-in is the device's own id.
class LocalCloudPlatform final : public platform::CloudPlatform {
public:
    void checkDependencies(std::function<void(Dependencies)> done) override {
        delivery.later([done = std::move(done)] { done(Dependencies::Available); });
    }
    void setLogLevel(LogLevel) override {}
    void signInAnonymously(std::function<void(ServiceResult, std::string)> done) override {
        const ServiceResult result = delivery.result();
        delivery.later([done = std::move(done), result] { done(result, VelmorGame::TAEvent::DeviceID); });
    }
    platform::Delivery delivery;
};

// The rank-rise check follows every newly won level; replays leave both counts as they were. The
// count is first taken once the first screen is up, when the profile has been read.
struct WinWatch {
    int wonLevels = -1;
    static int count() {
        const auto& user = GameUser::Instance();
        return user.levelProcress + user.quoteLevelProcess;
    }
    void seed() {
        const auto* control = UIControl::selfInstance;
        if (wonLevels < 0 && control && !control->UIStack.empty()) wonLevels = count();
    }
    bool newWin() {
        if (wonLevels < 0) return false;
        const int won = count();
        const bool risen = won > wonLevels;
        wonLevels = won;
        return risen;
    }
};

// The local cloud services of this game, shared through the cloud folder with every other game that
// uses it. They fail, as a network would, while the device is offline.
class CloudServices : public engine::Component {
public:
    CloudServices(platform::Device& device)
        : http(device.http()), database(device.cloudFolder()), files(device.cloudFolder()),
          social(device.cloudFolder(), device.dataFolder()) {
        FirebaseManager::cloud = &platform;
        FirebaseDatabaseManager::database = &database;
        FirebaseStorageManager::fileStore = &files;
        FirebaseStorageManager::saveFile = &device.saveFile();
        FacebookSDKManager::social = &social;
        UIDeleteConfirmDeleteData::saveFile = &device.saveFile();
        current = this;
    }
    ~CloudServices() override {
        if (current == this) current = nullptr;
        FirebaseManager::cloud = nullptr;
        FirebaseDatabaseManager::database = nullptr;
        FirebaseStorageManager::fileStore = nullptr;
        FirebaseStorageManager::saveFile = nullptr;
        FacebookSDKManager::social = nullptr;
        UIDeleteConfirmDeleteData::saveFile = nullptr;
        UIDeleteConfirmDeleteData::quitGame = {};
        UIDeleteConfirmDeleteData::EndRun();
        FacebookSDKManager::links = {};
        FirebaseStorageManager::links = {};
        UIFllowFaceBook::links = {};
    }
    bool online() const { return !http.offline(); }

    void update(float) override {
        winWatch.seed();
        if (winWatch.newWin()) FirebaseDatabaseManager::Instance()->RankUpCheckAfterWin();
        const bool offline = http.offline();
        if (offline == wasOffline_) return;
        wasOffline_ = offline;
        for (platform::Delivery* d :
             {&database.delivery(), &files.delivery(), &social.delivery(), &platform.delivery})
            d->setFailing(offline, "offline");
    }

    platform::HttpClient& http;
    platform::local::LocalCloudDatabase database;
    platform::local::LocalCloudFileStore files;
    platform::local::LocalSocialLogin social;
    LocalCloudPlatform platform;
    UISocialAccounts* sheet = nullptr;
    WinWatch winWatch;
    static inline CloudServices* current = nullptr; // the running game's

private:
    bool wasOffline_ = false;
};

// The analytics id doubles as the player's key on the cloud boards. Drawn from the game's seeded
// chance, two installations started with the same seed would share one row; an installation's first
// id comes from the system's entropy instead.
void ensureInstallationId() {
    constexpr std::string_view kDeviceIdKey = "ta_device_id";
    auto& store = foundation::LocalStore::get();
    if (auto id = store.getString(kDeviceIdKey); id && !id->empty()) return;
    std::random_device entropy;
    const auto part = [&entropy] { return (std::uint64_t{entropy()} << 32) | entropy(); };
    store.setString(kDeviceIdKey, fmt::format("{:016x}{:016x}", part(), part()));
}

std::string resource(const platform::Device& device, const char* path) {
    return platform::readFile(device.resourceFolder() / path).value_or("");
}

void bindSocial(UIControl& control, CloudServices& services) {
    // The label is there from the start, before the first login state is known.
    if (control.uIHome) FacebookSDKManager::SignInLabel(*control.uIHome);
    FacebookSDKManager::links.internetReachable = [&services] { return services.online(); };
    services.social.setSheet([](auto accounts, auto chosen) {
        UISocialAccounts* sheet = CloudServices::current ? CloudServices::current->sheet : nullptr;
        if (!sheet) return chosen(std::nullopt);
        sheet->Show(true);
        sheet->Init(std::move(accounts), std::move(chosen));
    });
    if (services.sheet)
        services.sheet->makeAccount = [&services] { return services.social.createAccount(""); };
}

void bindStorage(CloudServices& services, Game& game) {
    FirebaseStorageManager::Links& links = FirebaseStorageManager::links;
    links.internetReachable = [&services] { return services.online(); };
    // The restored save takes effect from a fresh start; without the system's restart the game ends here.
    links.restartGame = [&game] {
        if (AndroidBridge::Instance && AndroidBridge::callHander) {
            AndroidBridge::Instance->RrestartGame();
        } else {
            spdlog::info("the restored progress is read at the next start");
            game.quit();
        }
    };
    UIDeleteConfirmDeleteData::quitGame = [&game] { game.quit(); };
}

void bindFollow(const platform::Settings& settings) {
    UIFllowFaceBook::links.defaultPage = settings.text("social_page");
    UIFllowFaceBook::links.openUrl = [](const std::string& url) {
        if (AndroidBridge::callHander) AndroidBridge::callHander->openUrl(url);
    };
}

// The contest's entries on the board and on the quote screen; each screen shows its own while the
// player takes part.
void placeContestEntries(UIControl& control) {
    if (control.uIGame && !control.uIGame->pvpObj) {
        engine::Node& board = control.uIGame->node();
        engine::Node& entry = PVPRankEnter::build(board).node();
        // In the right-hand column, between the hint and the rocket.
        const engine::Node* tip = board.child("btnTip");
        const engine::Node* rocket = board.child("btnRock");
        if (tip && rocket) {
            entry.rect.anchorMin = entry.rect.anchorMax = tip->rect.anchorMin;
            entry.rect.pivot = tip->rect.pivot;
            entry.rect.anchoredPosition = (tip->rect.anchoredPosition + rocket->rect.anchoredPosition) * 0.5f;
        }
        control.uIGame->pvpObj = &entry;
    }
    UIQuoteGame* quote = control.uiQuoteGame;
    if (quote && quote->pvpBtn && !quote->pvpBtn->node().get<PVPRankEnter>()) {
        PVPRankEnter::attach(*quote->pvpBtn);
        // Beside the wheel's lower half, under the hint, where the quote's panel leaves it uncovered.
        constexpr float kBelowHint = 540;
        if (quote->hintBtn) {
            engine::RectTransform& rect = quote->pvpBtn->node().rect;
            rect = quote->hintBtn->node().rect;
            rect.anchoredPosition.y -= kBelowHint;
        }
    }
}

} // namespace

void placeCloudScreens(Game& game, engine::Node& main, UIControl& control) {
    engine::Scene& scene = game.scene();
    ensureInstallationId();
    auto& services = scene.create("CloudServices").add<CloudServices>(game.device());
    UIRank::shippedList = resource(game.device(), "Rank/rankNew.json");
    UIRank::avatarCount = rank_pieces::kAvatarCount;
    VidizOviRobotManager::namePool = resource(game.device(), "Rank/user_name_pool.json");
    VidizOviRobotManager::avatarCount = rank_pieces::kAvatarCount;

    PlaceCloudManagers();
    control.uISideBubbleTip = &UISideBubbleTip::build(main);
    control.uIRank = &UIRank::build(main);
    control.uIRankNew = &UIRankNew::build(main);
    control.uIPVP_Poster = &UIPVP_Poster::build(main);
    control.uIPVP_Rank = &UIPVP_Rank::build(main);
    control.uIPVP_PostEnd = &UIPVP_PostEnd::build(main);
    control.uIPVP_Reawards = &UIPVP_Reawards::build(main);
    control.uIPrompt_Facebook = &UIPrompt_Facebook::build(main);
    control.uIFBLogin = &UIFBLogin::build(main);
    control.uIFllowFaceBook = &UIFllowFaceBook::build(main);
    control.uIDeleteConfirm = &UIDeleteConfirm::build(main);
    control.uIDeleteConfirmYes = &UIDeleteConfirmYES::build(main);
    control.uIDeleteConfirmDeleteData = &UIDeleteConfirmDeleteData::build(main);
    services.sheet = &UISocialAccounts::build(main);
    if (control.uIHome) {
        // The contest's entry on home, in place of the plain badge.
        UIHome& home = *control.uIHome;
        if (home.pvpObj) home.pvpObj->setActive(false);
        home.pvpObj = &PVPRankEnter::build(home.node()).node();
    }
}

void bindCloudLinks(Game& game, UIControl& control) {
    auto* services = CloudServices::current;
    if (!services) return;
    bindSocial(control, *services);
    bindStorage(*services, game);
    placeContestEntries(control);
    bindFollow(game.device().settings());
    FirebaseStorageManager::Instance()->bucketUrl = game.device().settings().text("cloud_bucket");
}

} // namespace letterwing
