#include "app/analytics_bridge.h"

#include "platform/services/local_analytics.h"

namespace letterwing {
namespace {

platform::AnalyticsValue toValue(const analytics::Value& value) {
    return std::visit([](const auto& v) { return platform::AnalyticsValue{v}; }, value);
}

platform::AnalyticsProps toProps(const analytics::Properties& params) {
    platform::AnalyticsProps props;
    for (const auto& [key, value] : params)
        props.emplace_back(key, toValue(value));
    return props;
}

platform::AnalyticsTexts toTexts(const analytics::Properties& params) {
    platform::AnalyticsTexts texts;
    for (const auto& [key, value] : params)
        texts.emplace_back(key, analytics::toText(value));
    return texts;
}

// A user property is set once, added to, or overwritten, as its "type" says.
platform::EventAnalytics::PropertyWrite kindOf(const analytics::Properties& params) {
    using Write = platform::EventAnalytics::PropertyWrite;
    for (const auto& [key, value] : params) {
        if (key != "type") continue;
        const std::string type = analytics::toText(value);
        if (type == "once") return Write::Once;
        if (type == "add") return Write::Add;
    }
    return Write::Set;
}

} // namespace

void AnalyticsBridge::record(const analytics::Call& call) {
    using analytics::Service;
    switch (call.service) {
    case Service::Event:
        services_.track(call.name, toProps(call.params));
        return;
    case Service::User:
        for (const auto& [key, value] : call.params) {
            if (key == "value") services_.userProperty(kindOf(call.params), call.name, toValue(value));
        }
        return;
    case Service::Game:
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
