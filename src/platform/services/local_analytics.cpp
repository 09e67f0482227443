/*
 * Turns the calls of four analytics interfaces into JSON lines on the local disk. A public method
 * shapes its arguments into a params object, record() wraps that with service, name, optional kind
 * and time, and append() writes the line to the file and queues it for drain(). The constructor
 * must first settle the device id, because the list of first events already kept is filtered by
 * it. First events alone can be dropped before they reach record(); other calls each give one
 * line.
 */
#include "platform/services/local_analytics.h"

#include "platform/clock.h"
#include "platform/storage/files.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <string_view>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Indexed by the enum's numeric value, so the order must follow PropertyWrite; the same holds for
// the tables below with their own enums.
constexpr std::array kWrites{"once", "add", "set"};
constexpr std::array kKeyedKinds{"first", "updatable", "overwritable"};
// Progression counts from 1, so the empty slot 0 keeps Start (1) on "start" and Fail (3) on
// "fail".
constexpr std::array kProgression{"", "start", "complete", "fail"};
constexpr std::array kFlows{"source", "sink"};

json toJson(const AnalyticsValue& value) {
    // The visit keeps the held type: a long long 3 is written as 3, a bool as true, a string
    // quoted.
    return std::visit([](const auto& v) { return json(v); }, value);
}

json toJson(const AnalyticsProps& props) {
    json out = json::object();
    // Keys are unique in a JSON object, so a key given twice keeps its last value.
    for (const auto& [key, value] : props)
        out[key] = toJson(value);
    return out;
}

json toJson(const AnalyticsTexts& texts) {
    json out = json::object();
    for (const auto& [key, value] : texts)
        out[key] = value;
    return out;
}

std::string record(std::string_view service, const std::string& name, json params,
                   const char* kind = nullptr) {
    json line{{"service", service}, {"name", name}, {"params", std::move(params)}};
    if (kind) line["kind"] = kind;
    line["time"] = Clock::current().now().format("yyyy-MM-dd HH:mm:ss.fff");
    // Indent -1 puts everything on one line, and newlines inside strings are escaped, so a record
    // never spans two lines. The replace handler substitutes invalid UTF-8, where the default
    // handler would throw.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The id of this installation, made once and kept beside the records.
std::string loadDeviceId(const fs::path& folder) {
    const fs::path file = folder / "device-id";
    // 16 bytes in hex make 32 characters; a file of any other length is ignored and a new id made.
    if (auto id = readFile(file); id && id->size() == 32) return *id;
    std::array<unsigned char, 16> bytes{};
    if (std::FILE* random = std::fopen("/dev/urandom", "rb")) {
        if (std::fread(bytes.data(), 1, bytes.size(), random) != bytes.size()) bytes.fill(0);
        std::fclose(random);
    }
    std::string id;
    for (unsigned char byte : bytes) {
        static constexpr char kHex[] = "0123456789abcdef";
        // High half first: byte 0xAF gives 'a' (10), then 'f' (15).
        id += kHex[byte >> 4];
        id += kHex[byte & 15];
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    writeFileAtomically(file, id);
    return id;
}

// The first events this device has kept, one "<device id> <event id>" a line: another device id
// (a new installation in the folder) starts with none.
constexpr const char* kFirstsFile = "first-events";

std::set<std::string> loadFirsts(const fs::path& file, const std::string& deviceId) {
    std::set<std::string> ids;
    const auto text = readFile(file);
    if (!text) return ids;
    const std::string prefix = deviceId + ' ';
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        // A last line without a newline still counts; start then passes the end of the text and
        // the loop stops.
        if (end == std::string::npos) end = text->size();
        const std::string_view line(text->data() + start, end - start);
        if (line.starts_with(prefix)) ids.emplace(line.substr(prefix.size()));
        start = end + 1;
    }
    return ids;
}

} // namespace

// Members are initialised in the order the class declares them: file_ comes before deviceId_, and
// both before firsts_, whose initialisers read them. Reordering the declarations would break this.
LocalAnalytics::LocalAnalytics(fs::path file, std::uintmax_t capBytes)
    : file_(std::move(file)), cap_(capBytes), deviceId_(loadDeviceId(file_.parent_path())),
      firstsFile_(file_.parent_path() / kFirstsFile), firsts_(loadFirsts(firstsFile_, deviceId_)) {}

// The set decides, and the file is rewritten whole from it, which drops lines of other device ids.
// When the write fails the answer is still true, and repeats are refused for the rest of this run.
bool LocalAnalytics::firstTimeOf(const std::string& eventId) {
    if (!firsts_.insert(eventId).second) return false;
    std::string text;
    for (const std::string& id : firsts_)
        text += deviceId_ + ' ' + id + '\n';
    if (!writeFileAtomically(firstsFile_, text))
        spdlog::warn("cannot keep the first events in {}", firstsFile_.string());
    return true;
}

std::vector<std::string> LocalAnalytics::drain() {
    std::vector<std::string> lines(std::make_move_iterator(pending_.begin()),
                                   std::make_move_iterator(pending_.end()));
    // Moving out leaves emptied strings in the queue, so they must be cleared.
    pending_.clear();
    return lines;
}

void LocalAnalytics::append(std::string line) {
    std::error_code ec;
    const auto size = fs::file_size(file_, ec);
    // The 1 is the newline. With a cap of 100 and a file of 60 bytes, a 39-byte line still fits,
    // while a 40-byte one rolls the file over first. A missing file sets ec and skips this.
    if (!ec && size + line.size() + 1 > cap_) {
        fs::path old = file_;
        old += ".old";
        // Replaces an earlier ".old", so one older file is kept at most.
        fs::rename(file_, old, ec);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    if (!out) spdlog::warn("cannot append to the analytics file {}", file_.string());
    // Moved only after the write above has used it; the record is queued even if that write
    // failed.
    pending_.push_back(std::move(line));
    if (pending_.size() > kKeptRecords) pending_.pop_front();
}

void LocalAnalytics::setSuperProperty(const std::string& key, const AnalyticsValue& value) {
    append(record("user", key, json{{"value", toJson(value)}}, "super"));
}

void LocalAnalytics::userProperty(PropertyWrite write, const std::string& key, const AnalyticsValue& value) {
    append(record("user", key, json{{"value", toJson(value)}}, kWrites[static_cast<int>(write)]));
}

void LocalAnalytics::track(const std::string& name, const AnalyticsProps& props) {
    append(record("event", name, toJson(props)));
}

void LocalAnalytics::trackKeyed(KeyedEvent kind, const std::string& name, const std::string& eventId,
                                const AnalyticsProps& props) {
    // Repeats are judged by eventId alone, not by name: a second First event with the same id is
    // dropped even under another name. The other kinds are recorded each time.
    if (kind == KeyedEvent::First && !firstTimeOf(eventId)) return;
    json params = toJson(props);
    // Set after the props, so it wins over a prop of the same key.
    params["#event_id"] = eventId;
    append(record("event", name, std::move(params), kKeyedKinds[static_cast<int>(kind)]));
}

void LocalAnalytics::progression(Progression status, const std::string& levelId) {
    append(record("game", levelId, json::object(), kProgression[static_cast<int>(status)]));
}

void LocalAnalytics::progression(Progression status, const std::string& levelId, int score) {
    append(record("game", levelId, json{{"score", score}}, kProgression[static_cast<int>(status)]));
}

void LocalAnalytics::design(const std::string& name) {
    append(record("game", name, json::object(), "design"));
}

void LocalAnalytics::design(const std::string& name, float value) {
    append(record("game", name, json{{"value", value}}, "design"));
}

// The currency becomes the record's name, and the direction is told by "flow"; the amount is
// written as given.
void LocalAnalytics::resource(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                              const std::string& itemId) {
    append(record("game", currency,
                  json{{"flow", kFlows[static_cast<int>(flow)]},
                       {"amount", amount},
                       {"item_type", itemType},
                       {"item_id", itemId}},
                  "resource"));
}

void LocalAnalytics::business(const std::string& currency, int amountCents, const std::string& itemType,
                              const std::string& itemId, const std::string& cartType) {
    append(record("game", itemId,
                  json{{"currency", currency},
                       {"amount", amountCents},
                       {"item_type", itemType},
                       {"cart_type", cartType}},
                  "business"));
}

void LocalAnalytics::customDimension(int slot, const std::string& value) {
    // Slot 1 gives "custom_dimension_01"; the zero is fixed text, not padding.
    append(record("game", "custom_dimension_0" + std::to_string(slot), json{{"value", value}}, "dimension"));
}

// setup.devKey is left out on purpose, as params end up in a plain text file and in drain(). The
// two ids are set last and override additional data under the same keys.
void LocalAnalytics::start(const AttributionSetup& setup) {
    json params = toJson(setup.additionalData);
    params["app_id"] = setup.appId;
    params["customer_user_id"] = setup.customerUserId;
    append(record("attribution", "start", std::move(params), "start"));
}

void LocalAnalytics::sendEvent(const std::string& name, const AnalyticsTexts& values) {
    append(record("attribution", name, toJson(values)));
}

void LocalAnalytics::logEvent(const std::string& name, const AnalyticsTexts& params) {
    append(record("app", name, toJson(params)));
}

void LocalAnalytics::adRevenue(const std::string& network, double value, const std::string& currency,
                               const AnalyticsTexts& extra) {
    json params = toJson(extra);
    // Stored as a number, unlike the texts in extra, and replaces an extra entry named "value".
    params["value"] = value;
    params["currency"] = currency;
    append(record("attribution", network, std::move(params), "ad_revenue"));
}

} // namespace platform
