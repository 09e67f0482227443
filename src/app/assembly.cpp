#include "app/game.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace letterwing {
namespace {

struct CanvasPlace {
    const char* name;
    int order;
};

// The four canvases: the background stays underneath; main, quote and butterfly are switched.
constexpr CanvasPlace kCanvases[] = {
    {"bgCanvas", engine::CanvasOrder::Background},
    {"uiCanvas", engine::CanvasOrder::Main},
    {"quoteCanvas", engine::CanvasOrder::Quote},
    {"activityCanvas", engine::CanvasOrder::Butterfly},
};

} // namespace

void assembleScene(Game& game) {
    engine::Scene& scene = game.scene();
    for (const auto& place : kCanvases) {
        auto& canvas = scene.create(place.name).add<engine::Canvas>();
        canvas.sortOrder = place.order;
    }
}

} // namespace letterwing
