/*
 * Hands analytics calls to the one sink in use and offers helpers for reading their values.
 */
#include "services/analytics/analytics_sink.h"

#include <fmt/format.h>

namespace analytics {

namespace {
// Borrowed, not owned: the sink must outlive its use here or be replaced through setSink first.
Sink* current = nullptr;
}

std::string toText(const Value& value) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else {
                return fmt::format("{}", x);
            }
        },
        value);
}

const Value* valueOf(const Properties& params, std::string_view key) {
    // The first match wins when a key repeats, and the result points into params, so it lasts no
    // longer than that entry.
    for (const auto& [name, value] : params)
        if (name == key) return &value;
    return nullptr;
}

void setSink(Sink* sink) {
    current = sink;
}

void send(const Call& call) {
    if (current) current->record(call);
}

} // namespace analytics
