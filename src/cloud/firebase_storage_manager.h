#pragma once

#include "cloud/user_meta_data.h"
#include "engine/routine/routine.h"
#include "foundation/singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class CloudFileStore;
class SaveFile;
} // namespace platform

// The cloud save: the local save file goes up to the file store under the social account, with a few
// progress values beside it as metadata, and comes back on request. A device with less progress never
// overwrites a better copy; a download is checked before it replaces anything.
class FirebaseStorageManager : public Singleton<FirebaseStorageManager> {
public:
    static constexpr std::string_view CLASSIC_LEVEL = "classicLevel";
    static constexpr std::string_view QUOTE_LEVEL = "quoteLevel";
    static constexpr std::string_view BRILLIANCE = "brilliance";
    static constexpr std::string_view USER_PICTURE = "userPicture";
    static constexpr std::string_view USER_NAME = "userName";
    static constexpr std::string_view ACCUMPERMONTH = "accumPerMonth";
    static constexpr std::string_view CLASSIC_LEVEL_PER_MONTH = "classiclevelpermonth";
    static constexpr std::string_view QUOTE_LEVEL_PER_MONTH = "quotelevelpermonth";
    static constexpr std::string_view BOUND_WORD = "boundword";
    static constexpr std::string_view BOUND_WORD_PER_MONTH = "boundwordpermonth";
    static constexpr std::string_view ANSWER_WORD = "answerword";
    static constexpr std::string_view ANSWER_WORD_PER_MONTH = "answerwordpermonth";
    static constexpr std::string_view LAST_LOGIN_MONTH = "lastloginmonth";

    static constexpr std::string_view saveTag = "UserInfo";
    static constexpr std::string_view saveTag_Sdk = "SdkUserInfo";
    static constexpr std::string_view sdkDataPlayerprefsKey = "RateCtrlSaveDate";
    // The rating prompt's record before it has ever been saved.
    static constexpr std::string_view kDefaultRateRecord = R"({"askedRateTime":0,"isRated":false})";

    static constexpr std::string_view INFO_CHECK_ERROR = "Local Save Error";
    static constexpr std::string_view INTERNET_ERROR = "Internet Error";
    static constexpr std::string_view UPLAOD_FAIL_ERROR = "Upload Failed";
    static constexpr std::string_view DOWNLOAD_FAIL_ERROR = "Download Failed";
    static constexpr std::string_view DOWNLOAD_NODATA_ERROR = "No Progress";
    static constexpr std::string_view ACCOUNT_LOGIN_ERROR = "Account Status Error";
    static constexpr std::string_view NOT_READY = "Not Ready Yet";

    enum UploadState { Idle = -1, DailyUpload = 0, PlayersUpload = 1 };

    // The seams to the device and the running game, kept because they lie outside the game's
    // classes: the restart after a restore and the network's reach. An unbound one is skipped.
    struct Links {
        std::function<void()> restartGame;       // the system's restart, else the game ends
        std::function<bool()> internetReachable; // unbound: reachable
    };
    static inline Links links;
    static inline platform::CloudFileStore* fileStore = nullptr;
    static inline platform::SaveFile* saveFile = nullptr;

    using OnDataCheckQualified = std::function<void()>;
    using OnDealError = std::function<void(std::string_view msg)>;
    using OnLoadMetaDataWithId = std::function<void(const std::string& id, const UserMetaData& metaData)>;

    std::string bucketUrl;
    std::string backUpPath;
    int upLoadState = Idle;
    bool resuming = false;
    bool isLoadingFriendMetaData = false;

    void awake() override { Init(); }
    void Init();
    void CheckUploadDay();
    void ForceStoreUserData();
    void UploadUserData();
    void OUtputError(std::string_view msg);
    void ResumeUserData();
    void DataCheck(OnDataCheckQualified onDataCheckQualified, OnDealError onDealError);
    void CheckUserBaseData(OnDataCheckQualified onDataCheckQualified, OnDealError onDealError);
    void ForceStoreUserMetaData();
    void UploadUserMetaData();
    void LoadUserBaseDataWithId(const std::string& id, OnLoadMetaDataWithId onLoadMetaDataWithId);

    // "user_game_data/fb_{id}.bin", or nothing for an id that could leave the folder.
    static std::optional<std::string> ObjectPath(std::string_view id);
    // The thirteen values of the live profile, in their order.
    static std::vector<std::pair<std::string, std::string>> BuildMetadata();
    // All thirteen values read, or nothing when one is missing or not a whole number.
    static std::optional<UserMetaData>
    ReadMetadata(const std::vector<std::pair<std::string, std::string>>& meta);
    // "2025:3:7" for the 7th of March 2025.
    static std::string DayKey();

private:
    bool online() const;
    void applyFileStoreLimits();
    void endUpload(std::string_view msg);
    void restoreDownload();
    engine::Routine DailyUploadRoutine();
    engine::Routine Restart();
};
