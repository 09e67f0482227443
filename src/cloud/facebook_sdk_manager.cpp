/*
 * Signs the player in to Facebook and turns the friend list into a monthly and an all-time
 * leaderboard. InitSDK starts the service once and tries a silent restore, while CallFBLogin asks
 * openly; both report success to LoginSuccessedCallback, which updates the screens and the saved
 * user. For the boards, the friends answer is parsed into ids, each friend's data is loaded in
 * turn, and SetFriendLeadboardData sorts the rows. The loading runs in routines, which
 * StopFriendLoadRoutine can end midway.
 */
#include "cloud/facebook_sdk_manager.h"

#include "cloud/firebase_storage_manager.h"
#include "cloud/screen_kit.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_rank_new.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "platform/services/social_login.h"
#include "screens/ui_home.h"
#include "services/analytics/attribution_event.h"
#include "services/analytics/firebase_event.h"
#include "services/analytics/ta_event.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

constexpr const char* kFriendsQuery = "me/friends?fields=id,name";

void loginEvent(const char* name, std::string type) {
    VelmorGame::TAEvent::SendEvent(name, {{"fblogin_type", std::move(type)}});
}

bool stacked(std::string_view name) {
    return UIControl::selfInstance && UIControl::selfInstance->InStack(name);
}

UIRankNew* boards() {
    return UIControl::selfInstance ? UIControl::selfInstance->uIRankNew : nullptr;
}

UIFBLogin* loginDialog() {
    return UIControl::selfInstance ? UIControl::selfInstance->uIFBLogin : nullptr;
}

void showSignIn(std::string_view text) {
    auto* control = UIControl::selfInstance;
    if (!control || !control->uIHome || !control->uIHome->btnShowFBLogin) return;
    control->uIHome->btnShowFBLogin->node().setActive(true);
    if (auto* label = FacebookSDKManager::SignInLabel(*control->uIHome)) label->setText(std::string{text});
}

} // namespace

// Builds the label on the first call; later calls find it again by its child names.
engine::Text* FacebookSDKManager::SignInLabel(UIHome& home) {
    if (!home.btnShowFBLogin) return nullptr;
    engine::Node& button = home.btnShowFBLogin->node();
    if (auto* slot = button.child("signInLabel"))
        if (auto* label = slot->child("label")) return label->get<engine::Text>();
    engine::Node& slot = look::place(button, "signInLabel", {150, 50}, {0.5f, 0}, {0, -36});
    return &look::label(slot, "label", "SIGN IN", look::type::small, look::palette::white);
}

// Without a reachability hook the device counts as online.
bool FacebookSDKManager::online() const {
    return !links.internetReachable || links.internetReachable();
}

// The manager's own lists win over those of UIControl. Null means that there are no lists or too
// few, and SetFriendLeadboardData then gives up.
std::vector<LeadBoardData>* FacebookSDKManager::list(int index) {
    auto* lists = leadBoardDatas;
    if (!lists && UIControl::selfInstance) lists = &UIControl::selfInstance->leadBoardDatas_all;
    if (!lists || index >= static_cast<int>(lists->size())) return nullptr;
    return &(*lists)[static_cast<std::size_t>(index)];
}

void FacebookSDKManager::InitSDK() {
    if (isInitialized) return ActiviteApp();
    FBInit();
}

void FacebookSDKManager::FBInit() {
    // Without the network the SDK is not started; the next resume tries again.
    if (!social || !online()) return;
    // Set after social was found present, which is why later methods use social once this flag
    // holds. It has to precede InitCallback, which tests it.
    isInitialized = true;
    InitCallback();
}

void FacebookSDKManager::InitCallback() {
    if (isInitialized) ActiviteApp();
}

// A resume counts only after a pause, so a lone resume call does nothing. Each real return runs
// InitSDK, which starts the service if that failed before.
void FacebookSDKManager::OnPause(bool paused) {
    if (paused) {
        isTurnInBackground = true;
    } else if (isTurnInBackground) {
        isTurnInBackground = false;
        InitSDK();
    }
}

void FacebookSDKManager::ActiviteApp() {
    // This path sends no login event, so a session that simply goes on is not reported again at
    // each resume.
    if (social->loggedIn()) {
        // Still logged in from earlier in this run.
        social->restore([this](const platform::SocialLogin::Login& login) {
            if (login.result.ok) LoginSuccessedCallback(login.userId, login.userName);
        });
        return;
    }
    isLogin = false;
    // The silent restore: an account remembered on this device; none is no error.
    social->restore([this](const platform::SocialLogin::Login& login) {
        if (!login.result.ok) {
            isLogin = false;
            return;
        }
        LoginSuccessedCallback(login.userId, login.userName);
        loginEvent("fblogin_successed", fmt::format("QuicklyLogin {0}", login.userId));
    });
}

void FacebookSDKManager::CallFBLogin() {
    FBLogin([this](const std::string& id, const std::string& name) { LoginSuccessedCallback(id, name); },
            [this](bool isCancel, const std::string& errInfo) { LoginFailedCallBack(isCancel, errInfo); });
}

// Returns without calling either callback when the service is not started or the player is already
// logged in, so a caller must not wait for one.
void FacebookSDKManager::FBLogin(OnLoginSuccessed onLoginSuccessed, OnLoginFailed onLoginFailed) {
    if (!isInitialized || isLogin || !social) return;
    social->logIn({"public_profile", "email"},
                  [onLoginSuccessed = std::move(onLoginSuccessed),
                   onLoginFailed = std::move(onLoginFailed)](const platform::SocialLogin::Login& login) {
                      // An ok result is not enough; the service itself must also report a login.
                      if (!login.result.ok || !social->loggedIn()) {
                          if (onLoginFailed) onLoginFailed(login.cancelled, login.result.message);
                          loginEvent("fblogin_failed", "NormalLogin");
                          return;
                      }
                      if (onLoginSuccessed) onLoginSuccessed(login.userId, login.userName);
                      loginEvent("fblogin_successed", fmt::format("NormalLogin  {0}", login.userId));
                      AttributionEvent::Send("fb_login_successed");
                      FirebaseEvent::OnEvent("fb_login_successed");
                  });
}

void FacebookSDKManager::LoginSuccessedCallback(const std::string& userId, const std::string& userName) {
    isLogin = true;
    SwitchLoginStateCallBack(true);
    if (auto* rank = boards(); rank && stacked("UIRankNew")) {
        const int board = rank->curLeadBoardIndex;
        if (board == kMonthFriends || board == kAlltimeFriends) rank->DrawFriendData(board);
    }
    auto& user = GameUser::Instance();
    user.facebookUserID = userId;
    // An empty name keeps the one stored earlier. The id is stored after the screens are updated,
    // and a FriendListRoutine started before that waits until it is filled.
    if (!userName.empty()) user.facebookUserName = userName;
    GameUser::Save();
}

void FacebookSDKManager::LoginFailedCallBack(bool, const std::string& errInfo) {
    spdlog::info("social login failed: {}", errInfo);
    isLogin = false;
    SwitchLoginStateCallBack(false);
    cloud_kit::message("Login Failed");
}

void FacebookSDKManager::SwitchLoginStateCallBack(bool login) {
    showSignIn(login ? "SIGN OUT" : "SIGN IN");
    if (!login) return;
    auto& user = GameUser::Instance();
    if (user.firstFBLogin) {
        // Cleared and saved before the coins are added, so that another login does not pay them
        // again.
        user.firstFBLogin = false;
        GameUser::Save();
        GameUser::Instance().addMoney(kFirstLoginCoins, "FaceBook");
        if (auto* dialog = loginDialog(); dialog && stacked("UIFBLogin")) dialog->CoinFly();
    } else if (auto* dialog = loginDialog(); dialog && stacked("UIFBLogin")) {
        dialog->Close(true);
    }
}

void FacebookSDKManager::FBLogOut() {
    if (!isInitialized || !isLogin) return;
    VelmorGame::TAEvent::SendEvent("fblogout", {});
    social->logOut();
    isLogin = false;
    SwitchLoginStateCallBack(false);
}

// Without a login neither callback is called. The routine's id is kept for StopFriendLoadRoutine.
void FacebookSDKManager::GetFBFriendInfoInGame(OnGetFriendInfo onGetFriendInfo,
                                               std::function<void()> onFailed) {
    if (!isInitialized || !isLogin) return;
    friendList_ =
        scene().routines().start(node(), FriendListRoutine(std::move(onGetFriendInfo), std::move(onFailed)));
}

engine::Routine FacebookSDKManager::FriendListRoutine(OnGetFriendInfo onGetFriendInfo,
                                                      std::function<void()> onFailed) {
    while (GameUser::Instance().facebookUserID.empty())
        co_await engine::NextFrame{};
    // Shared with the request's callback, so an answer that comes after the routine was stopped
    // still has somewhere to go. The empty optional means no answer yet, which differs from an
    // answer that failed.
    auto answer = std::make_shared<std::optional<std::pair<bool, std::string>>>();
    social->graph(kFriendsQuery, [answer](const platform::ServiceResult& r, std::string json) {
        *answer = std::pair{r.ok, std::move(json)};
    });
    // A named waiter: g++ 12 destroys a temporary one twice inside co_await.
    const engine::WaitUntil answered{[answer] { return answer->has_value(); }};
    co_await answered;
    if (!(*answer)->first) {
        if (onFailed) onFailed();
        co_return;
    }
    if (onGetFriendInfo) onGetFriendInfo((*answer)->second);
}

// Parsing is told not to throw, so broken text yields a value that is no object and the list comes
// back empty. Entries without an id are skipped and a numeric id becomes text: ids "17" and 42
// give "17" and "42".
std::vector<std::string> FacebookSDKManager::AnalyzeFriendData(const std::string& result) {
    std::vector<std::string> ids;
    const auto parsed = nlohmann::json::parse(result, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_array()) return ids;
    for (const auto& entry : parsed["data"]) {
        if (!entry.is_object() || !entry.contains("id")) continue;
        const auto& id = entry["id"];
        ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
    }
    return ids;
}

void FacebookSDKManager::GetFriendInfoCallBack(const std::string& result) {
    friendIDs = AnalyzeFriendData(result);
    LoadFriendsMetaData([this] { SetFriendLeadboardData(); });
}

void FacebookSDKManager::LoadFriendsMetaData(std::function<void()> then) {
    metaLoop_ = scene().routines().start(node(), MetaDataLoop(std::move(then)));
}

// isLoadingFriendMetaData works as a lock on the shared storage manager: the loop looks once a
// second until it is free, then takes it. holdsMetaFlag_ notes that this loop is the holder, so
// that stopping it never frees a lock taken elsewhere.
engine::Routine FacebookSDKManager::MetaDataLoop(std::function<void()> then) {
    auto* storage = FirebaseStorageManager::Instance();
    if (!storage) co_return; // the game is quitting
    while (storage->isLoadingFriendMetaData)
        co_await engine::Seconds{1.0f};
    co_await engine::NextFrame{};
    storage->isLoadingFriendMetaData = true;
    holdsMetaFlag_ = true;
    friendMetaDataDic.clear();
    // A copy, because a new friends answer may replace friendIDs while the loop is suspended.
    const auto ids = friendIDs;
    for (const auto& id : ids) {
        // Lowered before the request, so that a load finishing within the call is not missed.
        // Friends load one at a time, and a flag raised after 1.2 s is noticed at the check after
        // 2 s.
        isGetFriendMetaDataDone = false;
        storage->LoadUserBaseDataWithId(id, [this](const std::string& friendId, const UserMetaData& meta) {
            friendMetaDataDic[friendId] = meta;
        });
        while (!isGetFriendMetaDataDone)
            co_await engine::Seconds{1.0f};
        co_await engine::NextFrame{};
    }
    storage->isLoadingFriendMetaData = false;
    holdsMetaFlag_ = false;
    if (then) then();
}

void FacebookSDKManager::SetFriendLeadboardData() {
    auto* month = list(kMonthFriends);
    auto* alltime = list(kAlltimeFriends);
    if (!month || !alltime) return;
    const auto& user = GameUser::Instance();
    const std::string& name = user.facebookUserName.empty() ? user.userName : user.facebookUserName;
    // Built afresh: a second answer replaces the rows rather than adding to them.
    month->assign(1, {user.facebookUserID, {name, user.userPicture, user.accumPerMonth}});
    alltime->assign(1, {user.facebookUserID, {name, user.userPicture, user.Brilliance}});
    for (const auto& [id, meta] : friendMetaDataDic) {
        // A friend's monthly score counts only if it belongs to the player's current month; the
        // all-time board takes each loaded friend.
        if (meta.lastloginmonth == user.lastLoginMonth)
            month->push_back({id, {meta.userName, meta.userPicture, meta.accumPerMonth}});
        alltime->push_back({id, {meta.userName, meta.userPicture, meta.brilliance}});
    }
    const auto best = [](const LeadBoardData& a, const LeadBoardData& b) {
        return a.playersInfo.score > b.playersInfo.score;
    };
    const auto placeOf = [&](const std::vector<LeadBoardData>& rows, long long& into) {
        auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const auto& r) { return r.key == user.facebookUserID; });
        if (it != rows.end()) into = (it - rows.begin()) + 1;
    };
    // The player's row goes in first and the sort is stable, so the player stays ahead on a tie. A
    // player with 50 and friends with 80 and 50 give 80, player, 50, and placeOf counts from 1, so
    // the place is 2.
    std::stable_sort(month->begin(), month->end(), best);
    std::stable_sort(alltime->begin(), alltime->end(), best);
    placeOf(*month, myindex_Month_Friend);
    placeOf(*alltime, myindex_Alltime_Friend);
    if (auto* rank = boards()) rank->ShowFriendLeadboard(rank->curLeadBoardIndex);
}

void FacebookSDKManager::StopFriendLoadRoutine() {
    if (metaLoop_) scene().routines().stop(metaLoop_);
    if (friendList_) scene().routines().stop(friendList_);
    // Zero stands for no routine, so a second call has nothing to stop.
    metaLoop_ = friendList_ = 0;
    // A loop stopped midway leaves the flag clear, or later loads would wait for it for ever.
    if (holdsMetaFlag_) {
        if (auto* storage = FirebaseStorageManager::Instance()) storage->isLoadingFriendMetaData = false;
    }
    holdsMetaFlag_ = false;
}
