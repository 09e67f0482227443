/*
 * Translates each analytics call of the game into one call on the device's services. The operation
 * is looked at first: a special one picks its arguments out of the named values, calls its service
 * method and returns. A plain call goes on to a second choice by service. Values travel in two
 * forms, as typed properties or flattened to texts, depending on what the receiving method takes.
 * Nothing is stored between calls.
 */
#include "app/analytics_bridge.h"

#include "platform/services/local_analytics.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace letterwing {
namespace {

using analytics::Op;
using analytics::Properties;
using platform::EventAnalytics;
using platform::GameAnalytics;

platform::AnalyticsValue toValue(const analytics::Value& value) {
    // The visit wraps whichever type the value holds, so a number stays a number instead of
    // becoming text.
    return std::visit([](const auto& v) { return platform::AnalyticsValue{v}; }, value);
}

platform::AnalyticsProps toProps(const Properties& params) {
    platform::AnalyticsProps props;
    for (const auto& [key, value] : params)
        props.emplace_back(key, toValue(value));
    return props;
}

// The call's values as texts, leaving out those an operation takes as its own arguments.
platform::AnalyticsTexts toTexts(const Properties& params,
                                 std::initializer_list<std::string_view> taken = {}) {
    platform::AnalyticsTexts texts;
    for (const auto& [key, value] : params) {
        // With "network" taken, {network, placement} yields placement alone, so no value is sent
        // twice.
        if (std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
        texts.emplace_back(key, analytics::toText(value));
    }
    return texts;
}

// The named values of one call, read as the operation needs them; a missing one reads as empty or 0.
class Values {
public:
    // Keeps a reference, so the properties have to outlive this reader; record() makes one per
    // call.
    explicit Values(const Properties& params) : params_(params) {}
    std::string text(std::string_view key) const {
        const auto* value = analytics::valueOf(params_, key);
        return value ? analytics::toText(*value) : std::string{};
    }
    double number(std::string_view key) const {
        const auto* value = analytics::valueOf(params_, key);
        if (!value) return 0;
        if (const auto* i = std::get_if<long long>(value)) return static_cast<double>(*i);
        if (const auto* d = std::get_if<double>(value)) return *d;
        // Text is read up to its first character that doesn't fit a number: "12.5" gives 12.5,
        // "abc" gives 0.
        if (const auto* t = std::get_if<std::string>(value)) return std::strtod(t->c_str(), nullptr);
        return 0;
    }
    // Drops the fraction: 2.9 gives 2. The value passes through a double, which is exact for whole
    // numbers up to 2^53.
    int integer(std::string_view key) const { return static_cast<int>(number(key)); }
    // Tells a missing value from a real 0, which number() can't.
    bool has(std::string_view key) const { return analytics::valueOf(params_, key) != nullptr; }
    // Keeps the value's own type; a missing one becomes an empty text here, not 0.
    platform::AnalyticsValue value(std::string_view key) const {
        const auto* value = analytics::valueOf(params_, key);
        return value ? toValue(*value) : platform::AnalyticsValue{std::string{}};
    }

private:
    const Properties& params_;
};

// Anything but SetOnce and Add writes as Set, so a new kind of write needs its own branch here as
// well as a case in record().
EventAnalytics::PropertyWrite writeOf(Op op) {
    using Write = EventAnalytics::PropertyWrite;
    return op == Op::SetOnce ? Write::Once : op == Op::Add ? Write::Add : Write::Set;
}

EventAnalytics::KeyedEvent keyedOf(Op op) {
    using Keyed = EventAnalytics::KeyedEvent;
    return op == Op::FirstEvent       ? Keyed::First
           : op == Op::UpdatableEvent ? Keyed::Updatable
                                      : Keyed::Overwritable;
}

// 2 is complete and 3 is fail. Any other number counts as a start, and so does a missing status,
// which reads as 0.
GameAnalytics::Progression progressionOf(int status) {
    using P = GameAnalytics::Progression;
    return status == 2 ? P::Complete : status == 3 ? P::Fail : P::Start;
}

} // namespace

// In the first switch Plain is the one case that breaks; the others return, so a call reaches one
// service method and not two.
void AnalyticsBridge::record(const analytics::Call& call) {
    const Values values(call.params);
    switch (call.op) {
    case Op::Plain:
        break;
    case Op::FirstEvent:
    case Op::UpdatableEvent:
    case Op::OverwritableEvent:
        // The call's name fills both name arguments; no separate identifier is picked out of the
        // properties, which are passed on whole.
        services_.trackKeyed(keyedOf(call.op), call.name, call.name, toProps(call.params));
        return;
    case Op::SetOnce:
    case Op::Add:
    case Op::Set:
        services_.userProperty(writeOf(call.op), call.name, values.value("value"));
        return;
    case Op::SuperProperty:
        services_.setSuperProperty(call.name, values.value("value"));
        return;
    case Op::Progression: {
        const auto status = progressionOf(values.integer("status"));
        // A score of 0 is still sent as a score; the shorter form is for calls that carry none.
        if (values.has("score"))
            services_.progression(status, values.text("level"), values.integer("score"));
        else
            services_.progression(status, values.text("level"));
        return;
    }
    case Op::Design:
        // As with the score, an explicit 0 is passed on and a missing value is left out.
        if (values.has("value"))
            services_.design(call.name, static_cast<float>(values.number("value")));
        else
            services_.design(call.name);
        return;
    case Op::Resource:
        // The text has to be exactly "sink"; anything else, a missing flow included, is booked as
        // a source.
        services_.resource(values.text("flow") == "sink" ? GameAnalytics::Flow::Sink
                                                         : GameAnalytics::Flow::Source,
                           values.text("currency"), values.integer("amount"), values.text("itemType"),
                           values.text("itemId"));
        return;
    case Op::Business:
        services_.business(values.text("currency"), values.integer("amount"), values.text("itemType"),
                           values.text("itemId"), values.text("cartType"));
        return;
    case Op::Dimension:
        services_.customDimension(values.integer("dimension"), values.text("value"));
        return;
    case Op::CalibrateTime:
        services_.calibrateTime();
        return;
    case Op::Login:
        services_.login(call.name);
        return;
    case Op::AutoEvents:
        services_.enableAutoEvents(values.integer("kinds"));
        return;
    case Op::AdRevenue:
        // The keys left out of the texts have to match the three passed as arguments. Another
        // value of the call, say a placement, still goes along as text.
        services_.adRevenue(values.text("network"), values.number("revenue"), values.text("currency"),
                            toTexts(call.params, {"network", "revenue", "currency"}));
        return;
    }
    // A plain call is its service's everyday operation.
    using analytics::Service;
    switch (call.service) {
    case Service::Event:
        services_.track(call.name, toProps(call.params));
        return;
    case Service::User:
        // Has the same effect as Op::Set: the property is overwritten with the call's "value".
        services_.userProperty(EventAnalytics::PropertyWrite::Set, call.name, values.value("value"));
        return;
    case Service::Game:
        // Just the name goes out; a number needs Op::Design, which reads "value".
        services_.design(call.name);
        return;
    case Service::App:
        services_.logEvent(call.name, toTexts(call.params));
        return;
    case Service::Attribution:
        services_.sendEvent(call.name, toTexts(call.params));
        return;
    }
}

} // namespace letterwing
