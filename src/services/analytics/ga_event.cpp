/*
 * Turns game moments into events for the Game analytics service: level progress, design keys,
 * resources, purchases and dimensions. The public methods shape a name and parameters, and the
 * file-local send helper passes them to the analytics sink. The level number is asked from the
 * boardLevel callback on each call instead of being stored, so level events must go out while the
 * board still reports the level they are about. Format fills the placeholders of a key before it
 * becomes an event name.
 */
#include "services/analytics/ga_event.h"

#include "foundation/utils.h"
#include "services/ads/sdk_control.h"
#include "services/analytics/analytics_sink.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

namespace VelmorGame {

namespace {

void log(std::string_view line) {
    Utils::DebugLog(EventDefine::DebugType::STAT_INFO, line);
}

// Fixes the service to Game for the events below. Name and parameters come by value and are moved
// on, so a caller's temporaries are not copied again.
void send(analytics::Op op, std::string name, analytics::Properties params = {}) {
    analytics::send({analytics::Service::Game, std::move(name), std::move(params), op});
}

// Stage of a level by the board's level / 500; levels 1501 to 2500 report S6.
constexpr std::array<int, 9> kStageByBand{0, 1, 2, 6, 6, 3, 4, 5, 6};
// Width of a band in levels. Bands are counted from level 1, so levels 1 to 500 are band 0 and
// level 501 opens band 1.
constexpr int kBandSize = 500;
// Stage for bands past the end of the table, which is level 4501 and up.
constexpr int kLastStage = 6;

// A resource event's flow type and the log line that tells it.
struct ResourceFlow {
    const char* flow;
    const char* line;
};
// Both log lines take currency, amount, item type and item id in this order, because resource
// passes the same four arguments to either.
constexpr ResourceFlow kSource{"source", "GA ResourceEvent Get: currency={};amount={};itemtype={};itemid={}"};
constexpr ResourceFlow kSink{"sink", "GA ResourceEvent Cost: currency={};amount={};itemtype={};itemid={}"};

void resource(const ResourceFlow& flow, std::string_view currency, int amount, std::string_view itemType,
              std::string_view itemId) {
    // The format is picked at run time, so fmt cannot check it while compiling; a line that asks
    // for a fifth argument would throw here.
    log(fmt::format(fmt::runtime(flow.line), currency, amount, itemType, itemId));
    send(analytics::Op::Resource, "resource",
         {{"flow", std::string{flow.flow}},
          {"currency", std::string{currency}},
          {"amount", static_cast<long long>(amount)},
          {"itemType", std::string{itemType}},
          {"itemId", std::string{itemId}}});
}

} // namespace

// Gives 1 both when no callback is bound and when the bound one returns nothing. A board level of
// 0 is a real level and also gives 1.
int GAEvent::CurrentLevel() {
    if (boardLevel) {
        if (auto level = boardLevel()) return *level + 1;
    }
    return 1;
}

// Fills the placeholders in list order, each at all its places; a placeholder without a value
// stays in the text.
std::string GAEvent::Format(std::string_view templ, std::initializer_list<std::string> values) {
    std::string out{templ};
    int i = 0;
    for (const auto& value : values) {
        const std::string plain = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so a value that contains its own
        // placeholder cannot loop for ever.
        for (auto at = out.find(plain); at != std::string::npos; at = out.find(plain, at + value.size()))
            out.replace(at, plain.size(), value);
        ++i;
    }
    return out;
}

// The five-digit form goes first, then the plain one: level 42 turns "L{0:00000}" into "L00042"
// and "{0}" into "42". Levels above 99999 keep all their digits.
std::string GAEvent::Format(std::string_view templ, int level) {
    std::string out{templ};
    const std::string padded = "{0:00000}";
    for (auto at = out.find(padded); at != std::string::npos; at = out.find(padded))
        out.replace(at, padded.size(), fmt::format("{:05}", level));
    return Format(out, {std::to_string(level)});
}

long long GAEvent::Cents(float amount) {
    // A float holds 4.99 as about 4.98999977, so cutting off the fraction of 498.999977 would
    // report 498 cents.
    return std::llround(static_cast<double>(amount) * 100.0);
}

void GAEvent::SendProgression(int status) {
    const std::string id = Format("L{0:00000}", CurrentLevel());
    log(fmt::format("GA ProgressionEvent: status={};lid={}", status, id));
    send(analytics::Op::Progression, "progression",
         {{"status", static_cast<long long>(status)}, {"level", id}});
}

// Takes the level from the SDK control's id instead of the board, and drops the event without a
// log line when there is no control or the id is empty. The log shows the id as text, the event
// its parsed number in the padded form.
void GAEvent::SendProgression(int status, int score) {
    const std::string id = SDKControl::instance ? SDKControl::instance->currentLevelId : std::string{};
    if (id.empty()) return;
    log(fmt::format("GA ProgressionEvent: status={};lid={};score={}", status, id, score));
    send(analytics::Op::Progression, "progression",
         {{"status", static_cast<long long>(status)},
          {"level", Format("L{0:00000}", Utils::ParserInt(id, 0))},
          {"score", static_cast<long long>(score)}});
}

void GAEvent::SendSimple(std::string_view key) {
    log(fmt::format("GA DesignEvent: key={};", key));
    send(analytics::Op::Design, std::string{key});
}

void GAEvent::SendCustom(std::string_view key, float value) {
    // Read once, so that the logged level and the one in the event name agree.
    const int level = CurrentLevel();
    log(fmt::format("GA DesignEvent: level={};key={};value={}", level, key, value));
    send(analytics::Op::Design, Format(key, level), {{"value", static_cast<double>(value)}});
}

void GAEvent::SendCustom(std::string_view key) {
    const int level = CurrentLevel();
    log(fmt::format("GA DesignEvent: level={};key={}", level, key));
    send(analytics::Op::Design, Format(key, level));
}

// Fills {0}, {1} and {2} from a, b and c. The log holds the finished name, while SendCustom logs
// the unfilled key.
void GAEvent::SendFlow(std::string_view key, std::string_view a, std::string_view b, std::string_view c) {
    const std::string name = Format(key, {std::string{a}, std::string{b}, std::string{c}});
    send(analytics::Op::Design, name);
    log(fmt::format("GA DesignEvent: flow:key={}", name));
}

void GAEvent::SetTag(int index, std::string_view tag) {
    // An index other than 1 or 2 lands in dimension 03.
    const std::string_view dimension = index == 1 ? "01" : index == 2 ? "02" : "03";
    send(analytics::Op::Dimension, "custom_dimension",
         {{"dimension", std::string{dimension}}, {"value", std::string{tag}}});
}

void GAEvent::GetResource(std::string_view currency, int amount, std::string_view itemType,
                          std::string_view itemId) {
    resource(kSource, currency, amount, itemType, itemId);
}

void GAEvent::CostResource(std::string_view currency, int amount, std::string_view itemType,
                           std::string_view itemId) {
    resource(kSink, currency, amount, itemType, itemId);
}

// The parameters map crosswise, in the log and the event alike: itemId fills the itemType field,
// purduceName fills itemId and itemType fills cartType.
void GAEvent::SendPurchase(float amount, std::string_view purduceName, std::string_view itemId,
                           std::string_view itemType) {
    log(fmt::format("GA BusinessEvent amount={};itemType={};itemId={};cartType={}", amount, itemId,
                    purduceName, itemType));
    send(analytics::Op::Business, "business",
         {{"currency", std::string{"USD"}},
          {"amount", Cents(amount)},
          {"itemType", std::string{itemId}},
          {"itemId", std::string{purduceName}},
          {"cartType", std::string{itemType}}});
}

// Only picks the template; the caller fills in the level. Level 1300 gives band 1299 / 500 = 2 and
// so S2, level 1800 gives band 3 and so S6, and level 2600 gives band 5, which is S3.
std::string_view GAEvent::StageTemplate(bool start) {
    static constexpr std::array<std::string_view, 7> starts{
        NEW_GAME_STAR_S0, NEW_GAME_STAR_S1, NEW_GAME_STAR_S2, NEW_GAME_STAR_S3,
        NEW_GAME_STAR_S4, NEW_GAME_STAR_S5, NEW_GAME_STAR_S6};
    static constexpr std::array<std::string_view, 7> completes{
        NEW_GAME_COMPLETE_S0, NEW_GAME_COMPLETE_S1, NEW_GAME_COMPLETE_S2, NEW_GAME_COMPLETE_S3,
        NEW_GAME_COMPLETE_S4, NEW_GAME_COMPLETE_S5, NEW_GAME_COMPLETE_S6};
    const int level = CurrentLevel();
    int stage = 0;
    if (level != 1) {
        const auto band = static_cast<std::size_t>((level - 1) / kBandSize);
        stage = band < kStageByBand.size() ? kStageByBand[band] : kLastStage;
    }
    return (start ? starts : completes)[static_cast<std::size_t>(stage)];
}

// Without an active board this counts as level 1 and reports stage S0.
void GAEvent::SendStartNewLevel() {
    const auto templ = StageTemplate(true);
    log(fmt::format("GA DesignEvent: level={};key={}", CurrentLevel(), templ));
    send(analytics::Op::Design, Format(templ, CurrentLevel()));
}

void GAEvent::SendCompleteNewLevel() {
    const auto templ = StageTemplate(false);
    log(fmt::format("GA DesignEvent: level={};key={}", CurrentLevel(), templ));
    send(analytics::Op::Design, Format(templ, CurrentLevel()));
}

} // namespace VelmorGame
