/*
 * Builds the loading cover: a root stretched over its parent, holding a backdrop and a small panel
 * with the text.
 */
#include "engine/ui/text.h"
#include "look/palette.h"
#include "look/type.h"
#include "look/widgets.h"
#include "services/ads/ui_loading_ads.h"

namespace {
constexpr glm::vec2 kPanelSize{760, 320};
constexpr float kTextSize = 64;
} // namespace

UILoadingAds& UILoadingAds::Build(engine::Node& parent) {
    auto& root = parent.addChild("UILoadingAds");
    root.rect.stretch();
    look::backdrop(root);
    auto& panel = look::panel(root, "panel", kPanelSize);
    auto& dialog = root.add<UILoadingAds>();
    dialog.txtLoading = &look::label(panel, "txtLoading", "Loading ad\u2026", kTextSize, look::palette::ink);
    // Left inactive, so the cover can be built ahead of time without being seen.
    root.setActive(false);
    return dialog;
}
