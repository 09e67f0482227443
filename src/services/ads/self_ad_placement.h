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

    // Where pictures live: the configuration host followed by the base path; empty without a host.
    static std::string BaseUrl();

private:
    void FetchPicture(std::size_t unit, std::size_t asset);
};

} // namespace VelmorSDK
