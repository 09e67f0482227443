#include "foundation/sdk/velmor_config.h"

#include "foundation/sdk/velmor_utils.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace VelmorSDK {

namespace {
int intMember(const nlohmann::json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) return 0;
    if (!it->is_number()) throw std::runtime_error(fmt::format("config: {} is not a number", key));
    return it->get<int>();
}
} // namespace

void Config::Init(const std::string& resourceRoot) {
    VelmorUtils::Log("VelmorSDK Version:" + VERSION);
    const std::string path = resourceRoot + "/" + RESOURCE + ".json";
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing resource " + RESOURCE);
    std::ostringstream text;
    text << in.rdbuf();
    InitFromText(text.str());
}

void Config::InitFromText(std::string_view json) {
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw std::runtime_error("resource " + RESOURCE + " is not JSON");
    ConfigObject obj{intMember(doc, "BannerPosition"), intMember(doc, "AdOrientation"),
                     intMember(doc, "BiddingTimeout")};
    VelmorUtils::Log(fmt::format("VelmorSDK configObject:{}...{}", obj.BannerPosition, obj.AdOrientation));
    UpdateConfig(obj);
}

void Config::UpdateConfig(const ConfigObject& obj) {
    BANNER_POSITION = obj.BannerPosition;
    AD_ORIENTATION = obj.AdOrientation;
    BIDDING_TIMEOUT = obj.BiddingTimeout;
}

} // namespace VelmorSDK
