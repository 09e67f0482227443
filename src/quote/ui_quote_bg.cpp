#include "quote/ui_quote_bg.h"

#include "quote/layout_kit.h"

UIQuoteBg& UIQuoteBg::build(engine::Node& canvas) {
    engine::Node& root = quote_kit::fill(canvas, "UIQuoteBg");
    quote_kit::sky(root); // an empty quote canvas lets touches through
    return root.add<UIQuoteBg>();
}
