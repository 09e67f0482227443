/*
 * Packs attribution events and ad revenue into calls for the analytics sink.
 */
#include "services/analytics/attribution_event.h"

void AttributionEvent::Send(std::string_view name, analytics::Properties values) {
    analytics::send({analytics::Service::Attribution, std::string{name}, std::move(values)});
}

void AttributionEvent::LogAdRevenue(std::string_view network, std::string_view mediation, double revenue,
                                    std::string_view currency, analytics::Properties extra) {
    analytics::Properties params{{"network", std::string{network}},
                                 {"mediation", std::string{mediation}},
                                 {"revenue", revenue},
                                 {"currency", std::string{currency}}};
    // Extras follow the four fixed values, so if one repeats a name such as "revenue", valueOf
    // still finds the fixed value first.
    params.insert(params.end(), extra.begin(), extra.end());
    // The AdRevenue op sets this call apart from Send, whose calls stay Plain.
    analytics::send(
        {analytics::Service::Attribution, "ad_revenue", std::move(params), analytics::Op::AdRevenue});
}
