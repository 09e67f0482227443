#pragma once

#include "foundation/singleton.h"
#include "services/ads/self_ad.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VelmorSDK {

// One picture of a placement, of one size.
struct SelfAdPlacementUnitAsset {
    std::string assetName;
    std::string assetUrl; // remote, then the local file once downloaded
    std::string size;
    int priority = 100;
    bool isLoaded = false;
};

// One promoted app of the placements.
struct SelfAdPlacementUnitData {
    std::string url;
    int priority = 0;
    std::string id, title, desc;
    std::map<std::string, std::vector<std::string>> pics;
    std::vector<SelfAdPlacementUnitAsset> assets;
    bool IsLoaded() const;
};

// Pictures of fixed sizes promoting the maker's other apps inside the game's own screens, from a
// configuration of their own.
class SelfAdPlacement : public Singleton<SelfAdPlacement> {
public:
    static constexpr const char* AD_PLACEMENT_READY = "AD_PLACEMENT_READY";
    static constexpr const char* AD_PLACEMENT_FILE_NOT_FOUND = "AD_PLACEMENT_FILE_NOT_FOUND";
    static constexpr const char* conf_path = "/velmor/conf/placement.conf";
    static constexpr const char* base_path = "/velmor";

    // One promoted app as this configuration lists it.
    struct JsonSelfAdJsonApp {
        std::map<std::string, std::vector<std::string>> pics; // size key to picture names
        std::string url;
        int priority = 0;
        std::string id, title, desc;
    };
    // This component's configuration as downloaded.
    struct JsonSelfAd {
        std::string show; // on only when exactly "true"
        std::vector<JsonSelfAdJsonApp> adunits;
        // Nothing when the text is not a configuration object; members of another type read as absent.
        static std::optional<JsonSelfAd> Parse(const std::string& text);
    };

    int cardIndex = -1;
    int itemStep = -1;
    bool isEnabled = false;
    bool inited = false;
    std::string mConfUrl;
    std::vector<SelfAdPlacementUnitData> selfAdPlacementUnitList;

    // Reads "own_n_opts" of the facade's configuration and, when enabled, downloads the configuration.
    void Init();
    // Reads a configuration's text; a malformed one is logged and changes nothing.
    void DownloadContent(const std::string& content);
    static std::string GetKeyBySize(int size);
    std::optional<SelfAdUnit> GetAvaiableAd(const std::string& adType, int size) const;

    // The default configuration and where pictures live, on the configuration host; empty without one.
    static std::string conf_url() { return SelfAd::OnHost(conf_path); }
    static std::string base_url() { return SelfAd::OnHost(base_path); }

private:
    void ReadUnit(const JsonSelfAdJsonApp& entry);
    void FetchPicture(std::size_t unit, std::size_t asset);
};

} // namespace VelmorSDK
