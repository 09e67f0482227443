#pragma once

#include "foundation/singleton.h"
#include "platform/record.h"

#include <optional>
#include <string>
#include <vector>

namespace VelmorSDK {

struct SelfAdIconData;
struct SelfAdUnitData;

// One of the maker's other apps on the reward board, with what the player has done about it.
struct AdRewardSave {
    std::string appId;
    int state = 1;
    std::string version = "1.0";
    std::string title, desc, url, icon;
    int reward = 0;
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("appId", &AdRewardSave::appId),     field("state", &AdRewardSave::state),
                          field("version", &AdRewardSave::version), field("title", &AdRewardSave::title),
                          field("desc", &AdRewardSave::desc),       field("url", &AdRewardSave::url),
                          field("icon", &AdRewardSave::icon),       field("reward", &AdRewardSave::reward)};
    }
};

// The installable apps of the self-promotion configuration, each not installed, installed or rewarded,
// kept on the device.
class AdRewardBoard : public Singleton<AdRewardBoard> {
public:
    static constexpr int APP_STATE_NOT_INTALL = 1;
    static constexpr int APP_STATE_INSTALLED = 2;
    static constexpr int APP_STATE_REWARED = 3;
    static constexpr const char* kSaveName = "AdRewardSave";

    std::optional<std::vector<AdRewardSave>> adRewardSave;
    bool inited = false;

    ~AdRewardBoard() override;
    void awake() override;
    // Builds the list once self-promotion has loaded a configuration that is on.
    void InitAds();
    void OnAdIconDownload(const SelfAdIconData& adIcon);
    std::vector<AdRewardSave> GetAdRewardList() const;
    void SetRewardGot(const std::string& appId);
    void OpenMarket(const std::string& appId, const std::string& url);
    void RefreshAllState();
    void Save();

    // The installed apps as last gathered from the system.
    static std::vector<std::string> GatherInstalled();
    static bool IsInstalled(const std::string& appId);

private:
    void Load();
    void UpdateStates();
    AdRewardSave* Find(const std::string& appId);
    static AdRewardSave MakeRecord(const SelfAdUnitData& app, const std::string& icon);
    static inline std::vector<std::string> installed_;
    unsigned long long iconId_ = 0;
};

} // namespace VelmorSDK
