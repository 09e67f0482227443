#pragma once

#include "cloud/lead_board_data.h"
#include "cloud/user_meta_data.h"
#include "engine/routine/routine.h"
#include "foundation/singleton.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}
namespace platform {
class SocialLogin;
}
class UIHome;

// The social login: silent restore at start and on resume, the interactive login and logout, the
// first-login reward, and the friends' month and all-time boards built from their cloud-save metadata.
class FacebookSDKManager : public Singleton<FacebookSDKManager> {
public:
    static constexpr int kFirstLoginCoins = 300;
    static constexpr int kMonthFriends = 2;
    static constexpr int kAlltimeFriends = 5;

    // The seam to the device, kept because the network's reach lies outside the game; the app binds
    // it, unbound the network is reachable.
    struct Links {
        std::function<bool()> internetReachable;
    };
    static inline Links links;
    static inline platform::SocialLogin* social = nullptr;
    // The label under home's sign-in button, placed on first use: SIGN IN or SIGN OUT.
    static engine::Text* SignInLabel(UIHome& home);

    using OnGetFriendInfo = std::function<void(const std::string& result)>;
    using OnLoginSuccessed = std::function<void(const std::string& userId, const std::string& userName)>;
    using OnLoginFailed = std::function<void(bool isCancel, const std::string& errInfo)>;

    bool isLogin = false;
    bool isTurnInBackground = false;
    bool isShouldShowOption = false;
    bool isInitialized = false;
    std::vector<std::string> friendIDs;
    std::map<std::string, UserMetaData> friendMetaDataDic;
    bool isGetFriendMetaDataDone = false;
    // The friends' boards: month (list 2) and all-time (list 5); the controller's lists unless set.
    std::vector<std::vector<LeadBoardData>>* leadBoardDatas = nullptr;
    // The player's rank on each friends' board, 0 until built.
    long long myindex_Month_Friend = 0;
    long long myindex_Alltime_Friend = 0;

    void awake() override { InitSDK(); }
    // Every return from the background tries the start again and restores a remembered login.
    void onPause(bool paused) override { OnPause(paused); }
    void InitSDK();
    void OnPause(bool paused);
    void CallFBLogin();
    // The interactive login with read permissions; nothing while one is active or the SDK is not up.
    void FBLogin(OnLoginSuccessed onLoginSuccessed, OnLoginFailed onLoginFailed);
    void FBLogOut();
    void SwitchLoginStateCallBack(bool login);
    // A failed or cancelled query ends quietly; `onFailed`, when given, lets the asker say so.
    void GetFBFriendInfoInGame(OnGetFriendInfo onGetFriendInfo, std::function<void()> onFailed = {});
    void GetFriendInfoCallBack(const std::string& result);
    static std::vector<std::string> AnalyzeFriendData(const std::string& result);
    void StopFriendLoadRoutine();
    void SetFriendLeadboardData();
    // Reads the metadata of every id in `friendIDs` into `friendMetaDataDic`, one at a time and never
    // beside another such loop, then runs `then`.
    void LoadFriendsMetaData(std::function<void()> then);

private:
    void FBInit();
    void InitCallback();
    void ActiviteApp();
    void LoginSuccessedCallback(const std::string& userId, const std::string& userName);
    void LoginFailedCallBack(bool isCancel, const std::string& errInfo);
    bool online() const;
    std::vector<LeadBoardData>* list(int index);
    engine::Routine FriendListRoutine(OnGetFriendInfo onGetFriendInfo, std::function<void()> onFailed);
    engine::Routine MetaDataLoop(std::function<void()> then);
    engine::RoutineId friendList_ = 0;
    engine::RoutineId metaLoop_ = 0;
    bool holdsMetaFlag_ = false; // this loop set the cloud save's loading flag
};
