/*
 * Sends user properties and events to the analytics service, filtered by an allow-list that is
 * stored locally and refreshed from a configuration host. Init logs the device in and then starts
 * the refresh, whose answers arrive in onConfigText or onVersionText and set isReady. The public
 * senders pass through IsEventEnabled, the ad and device-once methods by way of SendEvent and
 * SendGlobalEvent. Login, the super property, time calibration and the automatic events go
 * straight to the sink, past that filter. The state is static, so a change of the list affects
 * each later send.
 */
#include "services/analytics/ta_event.h"

#include "foundation/game_save_data.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "foundation/sdk/asset_downloader.h"
#include "platform/clock.h"
#include "platform/preferences.h"

#include <algorithm>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace VelmorGame {

namespace {

constexpr std::string_view kDeviceIdKey = "ta_device_id";
// How each kind of write reaches the service: a user property, and a keyed event.
struct TypeOps {
    analytics::Op property;
    analytics::Op event;
};
// Indexed by the value of TAEventType, so the rows must stay in the order ONCE, ADD, SET.
constexpr std::array<TypeOps, 3> kTypeOps{{{analytics::Op::SetOnce, analytics::Op::FirstEvent},
                                           {analytics::Op::Add, analytics::Op::UpdatableEvent},
                                           {analytics::Op::Set, analytics::Op::OverwritableEvent}}};

// Gives null for a value outside the table; a negative one becomes a huge index through the cast
// and fails the same test. The senders then drop the write.
const TypeOps* opsOf(TAEventType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kTypeOps.size() ? &kTypeOps[i] : nullptr;
}

// The device's id for the service, made once and kept in the store.
std::string deviceId() {
    auto& store = foundation::LocalStore::get();
    // An empty stored id counts as none, so a new one is made and replaces it.
    if (auto id = store.getString(kDeviceIdKey); id && !id->empty()) return *id;
    auto& random = platform::Random::current();
    // Each half is padded with zeros to 16 hex digits, so a small random number does not shorten
    // the id.
    std::string id = fmt::format("{:016x}{:016x}", random.next(), random.next());
    store.setString(kDeviceIdKey, id);
    return id;
}

// The template must contain "{0}": replace throws std::out_of_range when find reports no position.
// The 3 is the length of that placeholder.
std::string withHost(std::string_view templ, const std::string& host) {
    std::string out{templ};
    out.replace(out.find("{0}"), 3, host);
    return out;
}

// Writes one debug line per property, and so nothing for an event without properties.
void logPairs(std::string_view head, std::string_view key, const analytics::Properties& prop) {
    for (const auto& [name, value] : prop)
        spdlog::debug("TAEvent {} eventName = {}; key = {}; value = {}", head, key, name,
                      analytics::toText(value));
}

// Pads the level to six digits, so 42 becomes "n000042". The number is used as stored, without
// adding 1.
std::string gameId(int level) {
    return fmt::format("n{:06}", level);
}

} // namespace

// Clears the state in memory only. The saved allow-list and device id stay in their stores, and
// defaultDomain and place keep their values.
void TAEvent::ResetForTests() {
    eventConfig.reset();
    isReady = false;
    DeviceID.clear();
    DistinctId.clear();
}

void TAEvent::Init() {
    // Login comes before the list is loaded, so on a fresh run isReady is still false and the
    // new-device event passes whatever the list says.
    SetUserId();
    LoadEventConfig(false);
    analytics::send({analytics::Service::Event,
                     "auto_events",
                     {{"kinds", static_cast<long long>(kAutoEvents)}},
                     analytics::Op::AutoEvents});
    spdlog::debug("TAEvent automatic events on: {}", kAutoEvents);
}

// Reads the profile as stored: the controller reads it before this login.
void TAEvent::SetUserId() {
    analytics::send({analytics::Service::Event, "calibrate_time", {}, analytics::Op::CalibrateTime});
    DeviceID = deviceId();
    // The device id doubles as the login id, so an account here is a device.
    DistinctId = DeviceID;
    analytics::send({analytics::Service::Event, DeviceID, {}, analytics::Op::Login});
    auto& user = GameUser::Instance();
    // The flag is only raised here, never lowered: a user who is past the guide keeps the value
    // already in the profile.
    if (user.needGuide) user.isNewUser = true;
    analytics::send(
        {analytics::Service::User, "IsNewUser", {{"value", user.isNewUser}}, analytics::Op::SuperProperty});
    // Sent as a first-time event, so a repeat at each start is meant to count once per device.
    SendDevdiceOnceEvent(NEW_DEVICE,
                         {{std::string{DEVICE_ID}, DeviceID}, {std::string{FIRST_SDK_READY}, 1LL}});
    spdlog::debug("TAEvent uuid = {}", DeviceID);
}

// With no saved list, or when an update is asked for, the full list is downloaded; otherwise only
// the short version text is fetched and compared. A saved host wins over defaultDomain. Until an
// answer settles the list, isReady stays as it was.
void TAEvent::LoadEventConfig(bool isUpdate) {
    eventConfig = GameSaveData::Instance()->Load<TAEventConfig>(TA_SAVE_KEY);
    std::string host = foundation::LocalStore::get().getString(TA_DOMAIN_SAVE, "");
    if (host.empty()) host = defaultDomain;
    if (host.empty()) return; // no configuration host: the list never settles and every name passes
    auto& downloader = *VelmorSDK::AssetDownloader::Instance();
    if (!eventConfig || isUpdate) {
        downloader.DownloadContent(withHost(CONFIG_PATH, host), 0, kDownloadRetries, onConfigText);
    } else {
        downloader.DownloadContent(withHost(VERSION_PATH, host), 0, kDownloadRetries, onVersionText);
    }
}

void TAEvent::onConfigText(const std::string& text) {
    spdlog::debug("TAEvent CDN config = {}", text);
    TAEventConfig config;
    auto doc = platform::JsonDocument::parse(text);
    // The keys member is required because a settled list without names would make IsEventEnabled
    // refuse every event.
    const bool hasKeys = doc && doc->root().isObject() && doc->root().member("keys");
    if (!hasKeys || !platform::fromJson(text, config)) return; // stays not ready: everything passes
    eventConfig = config;
    // The list is kept for the next start, which then needs only the version check as long as the
    // version has not changed.
    GameSaveData::Instance()->Save(TA_SAVE_KEY, config);
    isReady = true;
}

void TAEvent::onVersionText(const std::string& text) {
    spdlog::debug("TAEvent CDN version = {}", text);
    // The comparison is exact, whitespace included. A difference leads to the full download, whose
    // handler does not check the version again, so the two handlers cannot call each other in
    // circles.
    if (!eventConfig || text != eventConfig->version) {
        LoadEventConfig(true);
    } else {
        isReady = true;
    }
}

// Names must match exactly, including case. Once the list has settled, a missing or empty one
// refuses all names.
bool TAEvent::IsEventEnabled(std::string_view key) {
    if (!isReady) return true;
    const auto& keys = eventConfig ? eventConfig->keys : std::vector<std::string>{};
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void TAEvent::SendUserProps(TAEventType type, std::string_view key, analytics::Value value,
                            std::string_view) {
    if (!IsEventEnabled(key)) return;
    // Logged before the send below, which moves the value away.
    spdlog::debug("TAEvent SendUserProps type = {}; key = {}; value = {}", static_cast<int>(type), key,
                  analytics::toText(value));
    // The type picks the operation: ONCE sets the property only once, ADD adds to it and SET
    // overwrites it.
    const TypeOps* ops = opsOf(type);
    if (!ops) return;
    analytics::send(
        {analytics::Service::User, std::string{key}, {{"value", std::move(value)}}, ops->property});
}

void TAEvent::SendSimpleEvent(std::string_view key, std::string_view) {
    if (!IsEventEnabled(key)) return;
    spdlog::debug("TAEvent SendSimpleEvent eventName = {};", key);
    analytics::send({analytics::Service::Event, std::string{key}, {}});
}

void TAEvent::SendEvent(std::string_view name, analytics::Properties properties, std::string_view) {
    if (!IsEventEnabled(name)) return;
    spdlog::debug("TAEvent SendEvent eventName = {};", name);
    logPairs("SendEvent", name, properties);
    analytics::send({analytics::Service::Event, std::string{name}, std::move(properties)});
}

// Works like SendEvent, but the type decides whether the event is a first-time, updatable or
// overwritable one. A type outside the table is logged and then dropped.
void TAEvent::SendGlobalEvent(TAEventType type, std::string_view key, analytics::Properties prop,
                              std::string_view) {
    if (!IsEventEnabled(key)) return;
    spdlog::debug("TAEvent SendGlobalEvent eventName = {}; type = {}", key, static_cast<int>(type));
    logPairs("SendGlobalEvent", key, prop);
    const TypeOps* ops = opsOf(type);
    if (!ops) return;
    // The event's key is its id.
    analytics::send({analytics::Service::Event, std::string{key}, std::move(prop), ops->event});
}

void TAEvent::SendDevdiceOnceEvent(std::string_view key, analytics::Properties prop, std::string_view appId) {
    SendGlobalEvent(TAEventType::ONCE, key, std::move(prop), appId);
}

void TAEvent::SendAdEvent(std::string_view key, std::string_view adType, std::string_view adName,
                          std::string_view situation) {
    analytics::Properties prop{{std::string{AD_TYPE}, std::string{adType}},
                               {std::string{AD_SOURCE}, std::string{adName}}};
    // An empty situation leaves the property out, while SendNewAdEvent puts a default in its
    // place.
    if (!situation.empty()) prop.emplace_back(std::string{AD_SITUATION}, std::string{situation});
    SendEvent(key, std::move(prop));
}

void TAEvent::SendNewAdEvent(std::string_view key, std::string_view adType, std::string_view adName,
                             std::string_view situation) {
    constexpr std::string_view kDefaultSituation = "GameFreeGift3";
    analytics::Properties prop{
        {std::string{AD_TYPE}, std::string{adType}},
        {std::string{AD_SOURCE}, std::string{adName}},
        {std::string{AD_SITUATION}, std::string{situation.empty() ? kDefaultSituation : situation}}};
    // An unbound callback counts as no board and no quote screen, which leads to the GAME_ID
    // branch below.
    const Place where = place ? place() : Place{};
    const auto& user = GameUser::Instance();
    // The quote level is reported only when the quote screen exists and the board is not active;
    // if both hold, the board wins. A quoteLevelProcess of 7 is sent as "n000007" under
    // QUOTE_GAME_ID.
    if (!where.boardActive && where.quoteScreenExists) {
        prop.emplace_back(std::string{QUOTE_GAME_ID}, gameId(user.quoteLevelProcess));
    } else {
        prop.emplace_back(std::string{GAME_ID}, gameId(user.levelProcress));
    }
    SendEvent(key, std::move(prop));
}

} // namespace VelmorGame
