#pragma once

#include "foundation/singleton.h"
#include "platform/record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VelmorSDK {

// Fetches a promoted file into the download cache (1 retry): gives the cached file at once when it is
// already there, else empty and `arrived` with the file once downloaded.
std::string FetchToCache(const std::string& url, std::function<void(const std::string& path)> arrived);

// Fetches the asset-th picture of a unit; once it is there, every picture of that address is loaded.
template <class Unit, class Asset>
void FetchUnitAsset(std::vector<Unit>& units, std::vector<Asset> Unit::*assets, std::size_t unit,
                    std::size_t asset) {
    Asset& a = (units[unit].*assets)[asset];
    const std::string remote = a.assetUrl;
    const std::string cached = FetchToCache(remote, [&units, assets, remote](const std::string& path) {
        for (auto& u : units) {
            for (auto& p : u.*assets) {
                if (p.assetUrl == remote && !p.isLoaded) {
                    p.assetUrl = path;
                    p.isLoaded = true;
                }
            }
        }
    });
    if (cached.empty()) return;
    a.assetUrl = cached;
    a.isLoaded = true;
}

// An icon of a promoted app.
struct SelfAdIconData {
    static constexpr const char* AD_ICON_DOWNLOAD_COMPLETED = "AD_ICON_DOWNLOAD_COMPLETED";
    std::string icon;
    std::string iconUrl; // remote, then the local file once downloaded
    int priority = 1;
    std::string id;
    bool isLoaded = false;
    std::string ToString() const;
};

// One picture of a promoted app.
struct SelfAdUnitAsset {
    std::string assetName;
    std::string assetUrl; // remote, then the local file once downloaded
    int priority = 1;
    bool isLoaded = false;
};

// What a dialog shows: a drawn picture and its click-through link.
struct SelfAdUnit {
    std::string assetName;
    std::string url;
    std::string texture;
    std::string title; // the app's own words, shown beside the picture
};

// One promoted app.
struct SelfAdUnitData {
    std::string url;
    int priority = 0;
    std::string id, title, desc;
    int reward = 0;
    std::vector<SelfAdUnitAsset> assetsPortrait;
    bool IsLoaded() const;
    std::optional<SelfAdUnit> GetAdAsset(const std::string& fromAd) const;
};

// One promoted app as the configuration lists it.
struct JsonSelfAdJsonApp {
    std::vector<std::string> portrait_pic; // "name" or "name,weight"
    std::vector<std::string> lanscape_pic;
    std::string url;
    int priority = 0;
    std::string id, title, desc;
    int reward = 0;
    static constexpr auto fields() {
        using platform::field;
        using T = JsonSelfAdJsonApp;
        return std::tuple{field("portrait_pic", &T::portrait_pic),
                          field("lanscape_pic", &T::lanscape_pic),
                          field("url", &T::url),
                          field("priority", &T::priority),
                          field("id", &T::id),
                          field("title", &T::title),
                          field("desc", &T::desc),
                          field("reward", &T::reward)};
    }
};

// The self-promotion configuration as downloaded.
struct JsonSelfAd {
    std::string show;              // on only when exactly "true"
    std::vector<std::string> icon; // "name[,weight[,app id]]"
    std::vector<JsonSelfAdJsonApp> app;
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("show", &JsonSelfAd::show), field("icon", &JsonSelfAd::icon),
                          field("app", &JsonSelfAd::app)};
    }
};

// Promotes the maker's other apps from a downloaded configuration, drawing apps, pictures and icons by
// weight.
class SelfAd : public Singleton<SelfAd> {
public:
    static constexpr const char* SELFAD_ICON_SHOW = "selfAdIconShow";
    static constexpr const char* conf_path = "/remote_config/conf/normal.conf";
    static constexpr const char* icon_path = "/remote_config/icon/";
    static constexpr const char* pic_path = "/remote_config/pic/";
    // The maker's configuration host for the defaults, as "http://<host>"; empty: no default request.
    static inline std::string configUrl;
    // The default addresses on that host; empty without one.
    static std::string conf_url() { return OnHost(conf_path); }
    static std::string icon_url() { return OnHost(icon_path); }
    static std::string pic_url() { return OnHost(pic_path); }
    static std::string OnHost(const char* path) {
        return configUrl.empty() ? std::string{} : configUrl + path;
    }

    bool inited = false;
    std::string mConfUrl, mIconUrl, mPicUrl;
    std::vector<SelfAdIconData> selfAdIconList;
    std::vector<SelfAdUnitData> selfAdUnitList;

    void Init(const std::string& confUrl, const std::string& iconUrl, const std::string& picUrl);
    // Reads a configuration's text; a malformed one is logged and changes nothing.
    void DownloadContent(const std::string& content);
    bool IsShowAd() const;
    std::optional<SelfAdUnit> GetAvaiableAd(const std::string& adType, bool portrait) const;
    std::optional<SelfAdUnit> GetAvaiableAd(const SelfAdIconData& iconData, bool portrait) const;
    const SelfAdUnitData* GetRandomAdUnit(const std::vector<SelfAdUnitData>& list) const;
    const SelfAdUnitData* GetAdUnitByBundleId(const std::string& bundleId,
                                              const std::vector<SelfAdUnitData>& list) const;
    const SelfAdIconData* GetRandomIcon(const std::string& appId, bool needAdUnit) const;
    std::vector<SelfAdUnitData> GetAvailableInstallAds() const { return selfAdUnitList; }

    // The referrer-carrying link of a picture: RFC 3986 escaping of everything but unreserved marks.
    static std::string EscapeDataString(const std::string& text);
    // A remote file name may only name a file in its folder.
    static bool IsPlainFileName(const std::string& name);
    // Bound by the app: the game's own package identifier.
    static inline std::string ownPackageId;

private:
    // Each gives false at an entry whose weight does not read, which ends the reading there.
    bool ReadIcon(const std::string& entry);
    bool ReadApp(const JsonSelfAdJsonApp& app);
    void FetchIcon(std::size_t index);
    void FetchPicture(std::size_t unit, std::size_t asset);
};

} // namespace VelmorSDK
