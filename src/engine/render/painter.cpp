/*
 * Keeps a process-wide list of draw layers, each tied to a scene, and paints one scene's layers in
 * draw order. A frame clears, filters, prepares from the top down, draws from the bottom up, then
 * presents.
 */
#include "engine/render/painter.h"

#include "engine/render/renderer.h"
#include "engine/render/window.h"

#include <algorithm>

namespace engine {

namespace {

struct Entry {
    const Scene* scene;
    DrawLayer* layer;
};

std::vector<Entry>& registry() {
    static std::vector<Entry> layers;
    return layers;
}

} // namespace

// The registry holds raw pointers, so a layer must leave it before it dies.
DrawLayer::~DrawLayer() {
    unregisterLayer();
}

void DrawLayer::registerLayer(const Scene& scene) {
    // A registered layer keeps its first scene; it must unregister before joining another.
    if (scene_) return;
    scene_ = &scene;
    registry().push_back({&scene, this});
}

void DrawLayer::unregisterLayer() {
    if (!scene_) return;
    std::erase_if(registry(), [this](const Entry& e) { return e.layer == this; });
    scene_ = nullptr;
}

std::vector<DrawLayer*> DrawLayer::sorted(const Scene& scene) {
    std::vector<DrawLayer*> out;
    for (const Entry& e : registry()) {
        if (e.scene == &scene) out.push_back(e.layer);
    }
    // Stable, so layers with equal order keep their registration order.
    std::stable_sort(out.begin(), out.end(),
                     [](DrawLayer* a, DrawLayer* b) { return a->drawOrder() < b->drawOrder(); });
    return out;
}

Painter::Painter(Scene& scene, Window& window)
    : scene_(scene), renderer_(window.renderer()), window_(&window) {}

void Painter::draw() {
    if (!enabled || (window_ && window_->minimized())) return;
    paint();
    if (window_) window_->present();
}

void Painter::paint() {
    renderer_.clear(background);
    std::vector<DrawLayer*> layers = DrawLayer::sorted(scene_);
    std::erase_if(layers, [](DrawLayer* layer) { return !layer->drawable(); });
    // Software rendering pays for every pixel: start at the topmost layer that hides the window.
    auto first = layers.end();
    // Layers below the first whose prepare() returns true are neither prepared nor drawn. If none
    // does, drawing starts at the bottom.
    while (first != layers.begin()) {
        if ((*--first)->prepare(renderer_)) break;
    }
    for (auto layer = first; layer != layers.end(); ++layer)
        (*layer)->drawLayer(renderer_);
}

} // namespace engine
