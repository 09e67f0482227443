#include "services/analytics/analytics_sink.h"

namespace analytics {

namespace {
Sink* current = nullptr;
}

void setSink(Sink* sink) {
    current = sink;
}

void send(Call call) {
    if (current) current->record(call);
}

} // namespace analytics
