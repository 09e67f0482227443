/*
 * Backs up the player's save file to a cloud file store, one object per account, and restores it
 * from there. An upload first passes DataCheck, which compares the live progress with the last
 * saved profile or, without one, with the cloud object's metadata; UploadUserData then writes the
 * save file and sends it. A restore goes from ResumeUserData into a separate backup file, and
 * restoreDownload checks that copy before it replaces local data. Two shared states link the
 * paths: upLoadState decides which messages are shown and how events are labelled, and `resuming`
 * keeps uploads and a second download out while a restore runs.
 */
#include "cloud/firebase_storage_manager.h"

#include "cloud/facebook_sdk_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud/screen_kit.h"
#include "engine/core/scene.h"
#include "foundation/app/ui_control.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "platform/clock.h"
#include "platform/local/cloud_names.h"
#include "platform/preferences.h"
#include "platform/services/cloud_file_store.h"
#include "platform/storage/save_file.h"
#include "screens/ui_options.h"
#include "services/analytics/ta_event.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace {

using platform::CloudFileStore;

// The options screen shows the transfers' progress; skipped while it is absent.
template <class Step> void withOptions(Step step) {
    if (auto* control = UIControl::selfInstance; control && control->uIOptions) step(*control->uIOptions);
}
using platform::ServiceResult;
using Self = FirebaseStorageManager;
using Metadata = CloudFileStore::Metadata;

using IntField = int UserMetaData::*;
using TextField = std::string UserMetaData::*;

// Writer and reader share this table, so a key added here is both sent by BuildMetadata and
// demanded by ReadMetadata. The member's type decides whether the text is converted to a number.
struct MetaKey {
    std::string_view key;
    std::variant<IntField, TextField> field;
};

// The thirteen keys in the order they are written.
constexpr std::array<MetaKey, 13> kMetaKeys{{
    {Self::CLASSIC_LEVEL, &UserMetaData::classicLevel},
    {Self::QUOTE_LEVEL, &UserMetaData::quoteLevel},
    {Self::BRILLIANCE, &UserMetaData::brilliance},
    {Self::USER_PICTURE, &UserMetaData::userPicture},
    {Self::USER_NAME, &UserMetaData::userName},
    {Self::ACCUMPERMONTH, &UserMetaData::accumPerMonth},
    {Self::CLASSIC_LEVEL_PER_MONTH, &UserMetaData::classiclevelpermonth},
    {Self::QUOTE_LEVEL_PER_MONTH, &UserMetaData::quotelevelpermonth},
    {Self::BOUND_WORD, &UserMetaData::boundword},
    {Self::BOUND_WORD_PER_MONTH, &UserMetaData::boundwordpermonth},
    {Self::ANSWER_WORD, &UserMetaData::answerword},
    {Self::ANSWER_WORD_PER_MONTH, &UserMetaData::answerwordpermonth},
    {Self::LAST_LOGIN_MONTH, &UserMetaData::lastloginmonth},
}};

// A plain decimal integer: an optional minus sign and digits, nothing else.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // Reading "12a" stops at the letter, so `at` is not the end and the text is refused; a number
    // too large for int is refused through `ec`. The empty test comes before front(), which needs
    // at least one character.
    if (ec != std::errc{} || at != end || text.empty() || text.front() == '+') return std::nullopt;
    return value;
}

// The first match wins if a key occurs twice. The pointer leads into `meta` and is valid only as
// long as that list is.
const std::string* find(const Metadata& meta, std::string_view key) {
    for (const auto& [k, v] : meta)
        if (k == key) return &v;
    return nullptr;
}

// The progress the upload check compares: main level, quote level, points.
struct Progress {
    int level, quote, points;
    // One lower value is enough, so this is not an ordering: {10, 5, 100} and {12, 3, 90} are each
    // below the other. An upload therefore needs all three values to be equal or higher.
    bool below(const Progress& other) const {
        return level < other.level || quote < other.quote || points < other.points;
    }
};

// Reads the profile at the moment of the call, so a check made in a callback uses the progress at
// the time of the reply, not of the request.
Progress live() {
    const auto& user = GameUser::Instance();
    return {user.levelProcress, user.quoteLevelProcess, user.Brilliance};
}

void send(std::string_view event, analytics::Properties properties = {}) {
    VelmorGame::TAEvent::SendEvent(event, std::move(properties));
}

// An empty record counts as missing and gives the default one, so there is a text for the second
// save entry in either case; restoreDownload refuses a backup without that entry.
std::string rateRecord() {
    auto text = foundation::LocalStore::get().getString(Self::sdkDataPlayerprefsKey);
    return text && !text->empty() ? *text : std::string{Self::kDefaultRateRecord};
}

} // namespace

void FirebaseStorageManager::Init() {
    if (saveFile) backUpPath = fmt::format("{0}://{1}", "file", saveFile->backupPath().string());
}

// An id becomes part of a storage path, so one that could lead out of the folder gives nothing. An
// accepted id 42 gives user_game_data/fb_42.bin. Callers test for an empty id themselves.
std::optional<std::string> FirebaseStorageManager::ObjectPath(std::string_view id) {
    if (id.find("..") != std::string_view::npos || !platform::local::safeName(id)) return std::nullopt;
    return fmt::format("user_game_data/fb_{0}.bin", id);
}

std::vector<std::pair<std::string, std::string>> FirebaseStorageManager::BuildMetadata() {
    const auto& user = GameUser::Instance();
    // The arguments go by position and not in the table's order: accumPerMonth stands before
    // userPicture here but after userName in kMetaKeys. Many neighbours are plain numbers, so two
    // swapped ones could compile and be sent under each other's keys.
    const UserMetaData values(
        user.levelProcress, user.quoteLevelProcess, user.Brilliance, user.accumPerMonth, user.userPicture,
        user.facebookUserName.empty() ? user.userName : user.facebookUserName, user.levelProcessPerMonth,
        user.quoteLevelPerMonth, user.boundWord, user.boundWordPerMonth, user.answerWord,
        user.answerWordPerMonth, user.lastLoginMonth);
    Metadata meta;
    for (const auto& k : kMetaKeys) {
        std::visit(
            [&](auto field) {
                // The choice has to be made at compile time, since std::to_string does not accept
                // the text members.
                if constexpr (std::is_same_v<decltype(field), IntField>) {
                    meta.emplace_back(k.key, std::to_string(values.*field));
                } else {
                    meta.emplace_back(k.key, values.*field);
                }
            },
            k.field);
    }
    return meta;
}

// All or nothing: a missing key or a number that does not read discards the whole result. After a
// new row in kMetaKeys, objects uploaded without that key stop reading until their metadata is
// written again.
std::optional<UserMetaData> FirebaseStorageManager::ReadMetadata(const Metadata& meta) {
    UserMetaData out;
    for (const auto& k : kMetaKeys) {
        const std::string* text = find(meta, k.key);
        if (!text) return std::nullopt;
        if (const auto* field = std::get_if<IntField>(&k.field)) {
            auto number = wholeNumber(*text);
            if (!number) return std::nullopt;
            // The first star belongs to the member access; the second follows the pointer that
            // get_if returns.
            out.** field = *number;
        } else {
            out.*std::get<TextField>(k.field) = *text;
        }
    }
    return out;
}

std::string FirebaseStorageManager::DayKey() {
    const auto now = platform::Clock::current().now();
    return fmt::format("{0}:{1}:{2}", now.year(), now.month(), now.day());
}

bool FirebaseStorageManager::online() const {
    // With no reachability callback set, the device counts as online.
    return !links.internetReachable || links.internetReachable();
}

void FirebaseStorageManager::applyFileStoreLimits() {
    if (fileStore) fileStore->setRetryLimits({});
}

// Daily uploads run unasked, so their messages are dropped. This depends on upLoadState still
// holding its value, which is why the callers report first and go back to Idle afterwards.
void FirebaseStorageManager::OUtputError(std::string_view msg) {
    if (upLoadState == DailyUpload) return;
    cloud_kit::message(msg);
}

void FirebaseStorageManager::endUpload(std::string_view msg) {
    if (!msg.empty()) OUtputError(msg);
    upLoadState = Idle;
}

void FirebaseStorageManager::CheckUploadDay() {
    if (GameUser::Instance().facebookUserID.empty()) return;
    scene().routines().start(node(), DailyUploadRoutine());
}

engine::Routine FirebaseStorageManager::DailyUploadRoutine() {
    // The storage switch starts as false, so reading it before the remote values are in would end
    // the routine as if the feature were off. The wait has no time limit.
    while (!FirebaseManager::Instance()->load_config_done)
        co_await engine::Seconds{1.0f};
    co_await engine::NextFrame{};
    if (!FirebaseManager::Instance()->open_firebase_storage) {
        spdlog::debug("FirebaseStorageTest  云存档功能关闭，每日上传失败");
        co_return;
    }
    const std::string today = DayKey();
    auto& user = GameUser::Instance();
    // Days are compared for equality only, so a clock set back to another day also counts as a new
    // one.
    if (today == user.lastUploadDay) co_return;
    // Stored first, so that a failed daily upload is not retried that day.
    user.lastUploadDay = today;
    GameUser::Save();
    spdlog::debug("FirebaseStorageTest  新的一天，自动上传存档");
    // Must be set before the check starts, since a refusal there would otherwise show its message
    // to the player.
    upLoadState = DailyUpload;
    ForceStoreUserData();
}

// Works under whatever upLoadState the caller has set and does not set one itself. A caller that
// leaves it Idle gets events of type "user" and no message when the transfer fails.
void FirebaseStorageManager::ForceStoreUserData() {
    DataCheck([this] { UploadUserData(); }, [this](std::string_view msg) { OUtputError(msg); });
}

// Exactly one of the two callbacks follows, perhaps later, when the cloud has to be asked. The
// local comparison needs no network; account and connection are then tested in UploadUserData.
void FirebaseStorageManager::DataCheck(OnDataCheckQualified onDataCheckQualified, OnDealError onDealError) {
    const auto stored = saveFile ? saveFile->load(saveTag) : std::nullopt;
    const auto last = stored ? GameUser::FromJson(*stored) : nullptr;
    if (!last) {
        CheckUserBaseData(std::move(onDataCheckQualified), std::move(onDealError));
        return;
    }
    // With 12, 3, 500 live and 12, 4, 500 saved, the quote level 3 is below 4 and the upload is
    // refused, so lost progress does not overwrite a better backup.
    if (live().below({last->levelProcress, last->quoteLevelProcess, last->Brilliance})) {
        spdlog::debug("FirebaseStorageTest  数据损坏无法上传");
        onDealError(INFO_CHECK_ERROR);
        upLoadState = Idle;
        return;
    }
    spdlog::debug("FirebaseStorageTest  数据正常，可以上传");
    onDataCheckQualified();
}

// The cloud side of the check, for a device without a readable saved profile and for uploads of
// metadata alone. It fetches the object's metadata and not the file.
void FirebaseStorageManager::CheckUserBaseData(OnDataCheckQualified onDataCheckQualified,
                                               OnDealError onDealError) {
    const auto object = ObjectPath(GameUser::Instance().facebookUserID);
    const bool account = object && !GameUser::Instance().facebookUserID.empty();
    if (!account || !online() || !fileStore) {
        onDealError(!account ? ACCOUNT_LOGIN_ERROR : INTERNET_ERROR);
        upLoadState = Idle;
        return;
    }
    applyFileStoreLimits();
    fileStore->metadata(*object, [this, ok = std::move(onDataCheckQualified), err = std::move(onDealError)](
                                     const ServiceResult& result, const Metadata& meta) {
        // No object yet means there is nothing to overwrite, so a first upload passes. Any other
        // error leaves the three pointers below null and ends as a refusal.
        if (!result.ok && result.code == CloudFileStore::kObjectNotFound) {
            spdlog::debug("FirebaseStorageTest 引用无数据，可以上传");
            ok();
            return;
        }
        const auto level = result.ok ? find(meta, CLASSIC_LEVEL) : nullptr;
        const auto quote = result.ok ? find(meta, QUOTE_LEVEL) : nullptr;
        const auto points = result.ok ? find(meta, BRILLIANCE) : nullptr;
        std::optional<int> l, q, p;
        if (level && quote && points) {
            l = wholeNumber(*level);
            q = wholeNumber(*quote);
            p = wholeNumber(*points);
        }
        // The empty tests come first because the comparison dereferences all three numbers. An
        // object whose progress cannot be read is treated like one that is ahead of the player.
        if (!l || !q || !p || live().below({*l, *q, *p})) {
            err(INFO_CHECK_ERROR);
            upLoadState = Idle;
            return;
        }
        spdlog::debug("FirebaseStorageTest  元数据正常，可以上传");
        ok();
    });
}

// Account and connection are tested again here, because DataCheck can qualify from the local save
// without looking at them, and a reply from the cloud may come after they have changed.
void FirebaseStorageManager::UploadUserData() {
    const auto& user = GameUser::Instance();
    const auto object = ObjectPath(user.facebookUserID);
    if (user.facebookUserID.empty() || !object) return endUpload(ACCOUNT_LOGIN_ERROR);
    // A restore is about to replace the save file, so an upload ends here without a message
    // instead of writing to that file.
    if (resuming) return endUpload({});
    if (!online() || !fileStore || !saveFile) return endUpload(INTERNET_ERROR);
    // Switched on after the guards; from here each way out has to switch it off again.
    withOptions([](UIOptions& o) { o.SwitchUploadingAnim(true); });
    // Both entries always go in, so that the file sent matches the metadata sent with it.
    if (!saveFile->save(saveTag, GameUser::GetMyDataWithJson()) ||
        !saveFile->save(saveTag_Sdk, rateRecord())) {
        withOptions([](UIOptions& o) { o.SwitchUploadingAnim(false); });
        send("upload_storage_failed",
             {{"upload_type", std::string{upLoadState == DailyUpload ? "daily" : "user"}}});
        return endUpload(upLoadState == PlayersUpload ? UPLAOD_FAIL_ERROR : std::string_view{});
    }
    applyFileStoreLimits();
    // The metadata is built in the same call that sends the file, with no wait since the profile
    // was saved, so both describe the same progress.
    fileStore->upload(*object, saveFile->path(), BuildMetadata(), [this](ServiceResult result) {
        withOptions([](UIOptions& o) { o.SwitchUploadingAnim(false); });
        // Taken before the state returns to Idle at the end of the callback; after that a daily
        // upload would be labelled "user".
        const std::string type = upLoadState == DailyUpload ? "daily" : "user";
        if (result.ok) {
            spdlog::debug("FirebaseStorageTest  上传成功");
            withOptions([](UIOptions& o) { o.CloseUploadBtn(); });
            send("upload_storage_successed", {{"upload_type", type}});
        } else {
            spdlog::debug("FirebaseStorageTest  上传失败 {}", result.code);
            if (upLoadState == PlayersUpload) OUtputError(UPLAOD_FAIL_ERROR);
            send("upload_storage_failed", {{"upload_type", type}});
        }
        upLoadState = Idle;
    });
}

void FirebaseStorageManager::ForceStoreUserMetaData() {
    if (!FirebaseManager::Instance()->open_firebase_storage) return;
    // Refusals are dropped without a message, since the player did not ask for this upload.
    CheckUserBaseData([this] { UploadUserMetaData(); }, [](std::string_view) {});
}

// Refreshes the summary that friends and the upload check read, without sending the save file.
// Each unmet condition ends it silently.
void FirebaseStorageManager::UploadUserMetaData() {
    const auto object = ObjectPath(GameUser::Instance().facebookUserID);
    if (GameUser::Instance().facebookUserID.empty() || !object || resuming || !online() || !fileStore) return;
    applyFileStoreLimits();
    fileStore->updateMetadata(*object, BuildMetadata(), [](const ServiceResult& result) {
        send(result.ok ? "upload_metadata_successed" : "upload_metadata_failed");
    });
}

void FirebaseStorageManager::ResumeUserData() {
    const auto& user = GameUser::Instance();
    const auto object = ObjectPath(user.facebookUserID);
    if (user.facebookUserID.empty() || !object) return OUtputError(ACCOUNT_LOGIN_ERROR);
    if (!online() || !fileStore || !saveFile) return OUtputError(INTERNET_ERROR);
    if (resuming) return; // one download at a time: both would land in the same backup file
    // Stays set until the download fails or restoreDownload ends. An exit that left it set would
    // turn later uploads and downloads away without a message.
    resuming = true;
    withOptions([](UIOptions& o) { o.SwitchDownloadingAnim(true); });
    // Removes any leftover of an earlier download, so that what restoreDownload finds at this path
    // comes from this one.
    saveFile->deleteBackup();
    applyFileStoreLimits();
    fileStore->download(*object, saveFile->backupPath(), [this](ServiceResult result) {
        withOptions([](UIOptions& o) { o.SwitchDownloadingAnim(false); });
        if (!result.ok) {
            spdlog::debug("FirebaseStorageTest  下载出错:{0},{1} ", result.code, result.message);
            send("download_storage_failed");
            OUtputError(result.code == CloudFileStore::kObjectNotFound ? DOWNLOAD_NODATA_ERROR
                                                                       : DOWNLOAD_FAIL_ERROR);
            resuming = false;
            return;
        }
        restoreDownload();
    });
}

namespace {

using nlohmann::json;

bool sameValue(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        // Allows for rounding when a number passes through text or single precision. The limit
        // grows with the value: at 500 it is 0.0005, so 500 against a default of 0 still differs,
        // and below 1 it stays at 0.000001.
        return std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(x));
    }
    return a == b;
}

// A profile as this game writes it: it holds the progress the uploads compare, and every field it
// holds reads back as what it says. The profile's own read keeps a default for a field it cannot
// use, which would turn a damaged backup into a fresh player.
bool soundProfile(std::string_view text) {
    const auto restored = GameUser::FromJson(text);
    if (!restored) return false;
    // With exceptions turned off, a text that does not parse gives a discarded value; contains()
    // is false on it, so the progress test below refuses it.
    const json backup = json::parse(text, nullptr, false);
    const json readBack = json::parse(GameUser::ToJson(*restored), nullptr, false);
    // Needed as a test of its own, because the comparison that follows lets missing fields pass.
    for (const char* progress : {"levelProcress", "quoteLevelProcess", "Brilliance"})
        if (!backup.contains(progress)) return false;
    // Goes through the fields the game writes today. One that the backup lacks is accepted, which
    // lets a backup from before that field restore, and one that only the backup has is not looked
    // at. A points value damaged into a text reads back as a number, differs and refuses the
    // backup.
    for (const auto& [key, value] : readBack.items())
        if (const auto it = backup.find(key); it != backup.end() && !sameValue(*it, value)) return false;
    return true;
}

bool soundRateRecord(std::string_view text) {
    // A text that does not parse is not an object either, so it fails here without an exception.
    return json::parse(text, nullptr, false).is_object();
}

} // namespace

void FirebaseStorageManager::restoreDownload() {
    // The copy is read and checked where it landed; only a whole, sound backup replaces anything.
    const platform::SaveFile downloaded(saveFile->backupPath());
    // Both entries are read before restoreBackup and deleteBackup touch the file they come from.
    const auto profile = downloaded.load(saveTag);
    const auto rate = downloaded.load(saveTag_Sdk);
    const bool readable = profile && rate && soundProfile(*profile) && soundRateRecord(*rate);
    // The order matters, as each step runs only if the one before it succeeded: first the checks,
    // then the save file is replaced, and last the live profile.
    if (!readable || !saveFile->restoreBackup() || !GameUser::Instance().SetMyInstance(*profile)) {
        saveFile->deleteBackup();
        send("download_storage_failed");
        OUtputError(DOWNLOAD_FAIL_ERROR);
        resuming = false;
        return;
    }
    auto& prefs = foundation::LocalStore::get();
    // rateRecord reads this record from the local store and not from the save file, so restoring
    // the file alone would leave the old one in use and send it with the next upload.
    prefs.setString(sdkDataPlayerprefsKey, *rate);
    prefs.flush();
    saveFile->deleteBackup();
    send("download_storage_successed");
    withOptions([](UIOptions& o) { o.CloseDownloadBtn(); });
    scene().routines().start(node(), Restart());
    resuming = false;
}

engine::Routine FirebaseStorageManager::Restart() {
    co_await engine::SecondsRealtime{0.5f};
    // Without a restart callback the game simply runs on with the profile that SetMyInstance has
    // already put in place.
    if (links.restartGame) links.restartGame();
}

// Each path ends in `done`, failures included, because code waiting for isGetFriendMetaDataDone
// would otherwise wait on. A missing id or connection ends without an event, whereas a refused id
// is reported as a failed download.
void FirebaseStorageManager::LoadUserBaseDataWithId(const std::string& id,
                                                    OnLoadMetaDataWithId onLoadMetaDataWithId) {
    const auto done = [] {
        if (auto* social = FacebookSDKManager::Instance()) social->isGetFriendMetaDataDone = true;
    };
    const auto object = ObjectPath(id);
    if (id.empty() || !online() || !fileStore) return done();
    if (!object) {
        // An id from another installation that would leave the folder: read as a failed friend.
        send("download_friend_metadata_failed");
        return done();
    }
    applyFileStoreLimits();
    // The id is copied into the callback, since the caller's string may be gone by the time the
    // reply comes.
    fileStore->metadata(*object, [id, cb = std::move(onLoadMetaDataWithId), done](const ServiceResult& result,
                                                                                  const Metadata& meta) {
        const auto read = result.ok ? ReadMetadata(meta) : std::nullopt;
        if (read) {
            // Handed over before `done` sets the flag, so that whoever sees the flag finds this
            // friend's data already delivered.
            if (cb) cb(id, *read);
            send("download_friend_metadata_successed");
        } else {
            spdlog::debug("FirebaseStorageTest  加载元数据失败");
            send("download_friend_metadata_failed");
        }
        done();
    });
}
