/*
 * Queues pointer, key and text events and replays them in order once per frame against the scene's
 * canvases. Each pointer event is raycast from the topmost canvas down, and the graphic it hits
 * decides which node's handlers are called. One press record carries a gesture from down through
 * move to up. Nodes are remembered between events as handles, because a handler may destroy them
 * before the next event arrives.
 */
#include "engine/input/input.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

#include <SDL.h>
#include <glm/geometric.hpp>

namespace engine {

namespace {

// The Input constructed last. The destructor clears it only if it still points to that object, so
// destroying an older Input leaves a newer one current.
Input* currentInput = nullptr;

// Drops z and keeps the x, y and translation columns, which leaves a 2D transform to invert. With
// scale 2 and translation 100, 50, pixel 110, 70 becomes local 5, 10. A node scaled to zero on an
// axis has no inverse and gives no point.
std::optional<glm::vec2> localPoint(const glm::mat4& m, glm::vec2 pixel) {
    glm::mat3 flat{glm::vec3(m[0].x, m[0].y, 0), glm::vec3(m[1].x, m[1].y, 0), glm::vec3(m[3].x, m[3].y, 1)};
    if (std::abs(glm::determinant(flat)) < 1e-9f) return std::nullopt;
    return glm::vec2(glm::inverse(flat) * glm::vec3(pixel, 1));
}

// Searches depth first against the paint order: the last child is tried first and the node's own
// graphics after all its children, so the first hit is the topmost. toPixels grows by each child's
// local matrix, and allowed carries the verdict of the canvas groups downwards.
Graphic* raycastNode(Node& node, const glm::mat4& toPixels, glm::vec2 pixel, bool allowed) {
    if (!node.activeSelf()) return nullptr;
    if (auto* g = node.get<CanvasGroup>(); g && g->enabled()) {
        // ignoreParentGroups discards the inherited verdict, but the group's own blocksRaycasts
        // still counts: under a parent that gave false, a group with both flags set is true again.
        allowed = (g->ignoreParentGroups || allowed) && g->blocksRaycasts;
    }
    // The inverse is only worked out for nodes that need it: masks and graphics.
    std::optional<std::optional<glm::vec2>> local;
    // The outer optional tells whether the inverse was tried, the inner one whether it exists, so
    // a flat matrix is not tried twice.
    auto localOnce = [&]() -> const std::optional<glm::vec2>& {
        if (!local) local = localPoint(toPixels, pixel);
        return *local;
    };
    if (auto* mask = node.get<RectMask>(); mask && mask->enabled()) {
        // A point outside the mask rules out the whole subtree, not just this node's graphics.
        if (!localOnce() || !node.localRect().contains(*localOnce())) return nullptr;
    }
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->activeSelf()) continue;
        if (Graphic* hit = raycastNode(**it, toPixels * (*it)->localMatrix(), pixel, allowed)) return hit;
    }
    // Tested only after the children, since a group deeper down may have allowed raycasts again
    // for its own subtree.
    if (!allowed) return nullptr;
    const auto& components = node.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(it->get());
        if (!graphic || !graphic->enabled() || !graphic->raycastTarget) continue;
        if (!localOnce()) return nullptr;
        if (graphic->hitTest(*localOnce())) return graphic;
    }
    return nullptr;
}

struct KeyMap {
    SDL_Keycode code;
    InputKey key;
};
constexpr KeyMap keyMap[] = {
    {SDLK_ESCAPE, InputKey::Back},
    {SDLK_AC_BACK, InputKey::Back},
    {SDLK_RETURN, InputKey::Enter},
    {SDLK_KP_ENTER, InputKey::Enter},
    {SDLK_BACKSPACE, InputKey::Backspace},
    {SDLK_DELETE, InputKey::Delete},
    {SDLK_LEFT, InputKey::Left},
    {SDLK_RIGHT, InputKey::Right},
    {SDLK_HOME, InputKey::Home},
    {SDLK_END, InputKey::End},
    {SDLK_b, InputKey::B},
};

// Calls handler H on exactly this node (the one found at the press), if it still lives.
template <class H, class Call> void send(const NodeHandle& handle, Call call) {
    Node* node = handle.get();
    if (!node) return;
    H* handler = findHandler<H>(node);
    // The lookup may give a handler on another node, which must not receive a call meant for the
    // recorded one.
    if (handler && nodeOf(handler) == node) call(*handler);
}

NodeHandle handleOf(Node* node) {
    return node ? node->handle() : NodeHandle{};
}

} // namespace

glm::vec2 PointerEvent::localIn(const Node& node) const {
    Canvas* c = Canvas::of(node);
    if (!c) return {0, 0};
    // The origin stands in when no local point can be found, so a caller can't tell that case from
    // a real 0, 0.
    return c->toLocal(node, position).value_or(glm::vec2{0, 0});
}

Input::Input(Scene& scene) : scene_(scene) {
    currentInput = this;
}

Input::~Input() {
    if (currentInput == this) currentInput = nullptr;
}

Input* Input::current() {
    return currentInput;
}

void Input::setScreen(glm::ivec2 pixels, glm::vec2 pixelsPerPoint) {
    screen_ = pixels;
    pixelsPerPoint_ = pixelsPerPoint;
}

void Input::pointerDown(glm::vec2 p) {
    // Back merely fills the key field here; handle reads it for Kind::Key only.
    queue_.push_back({Kind::Down, p, {}, InputKey::Back, {}});
}
void Input::pointerMove(glm::vec2 p) {
    queue_.push_back({Kind::Move, p, {}, InputKey::Back, {}});
}
void Input::pointerUp(glm::vec2 p) {
    queue_.push_back({Kind::Up, p, {}, InputKey::Back, {}});
}
void Input::scroll(glm::vec2 p, glm::vec2 steps) {
    queue_.push_back({Kind::Scroll, p, steps, InputKey::Back, {}});
}
void Input::key(InputKey k) {
    queue_.push_back({Kind::Key, {}, {}, k, {}});
}
void Input::text(std::string utf8) {
    queue_.push_back({Kind::Text, {}, {}, InputKey::Back, std::move(utf8)});
}

void Input::onEvent(const SDL_Event& e) {
    // Mouse positions arrive in window points: at 2 pixels per point, 100, 50 becomes pixel 200,
    // 100.
    auto at = [&](int x, int y) { return glm::vec2(x, y) * pixelsPerPoint_; };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) pointerDown(at(e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) pointerUp(at(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        pointerMove(at(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        scroll(at(x, y), {e.wheel.preciseX, e.wheel.preciseY});
        break;
    }
    case SDL_KEYDOWN:
        for (const KeyMap& m : keyMap) {
            if (m.code == e.key.keysym.sym) key(m.key);
        }
        break;
    case SDL_TEXTINPUT:
        text(e.text.text);
        break;
    default:
        break;
    }
}

void Input::input() {
    // Cleared before the early return, or a key would still read as down in later frames without
    // events.
    keys_.clear();
    if (queue_.empty()) return;
    for (Canvas* canvas : Canvas::all(scene_)) {
        // Canvases get the current size before any raycast of this frame. Until setScreen gives a
        // width, they are left as they are.
        if (canvas->drawable() && screen_.x > 0) canvas->resize(screen_);
    }
    // Handlers may queue more events (a widget that taps another); those wait for the next frame.
    std::deque<Queued> events;
    events.swap(queue_);
    for (const Queued& e : events)
        handle(e);
}

void Input::handle(const Queued& e) {
    switch (e.kind) {
    case Kind::Down:
        down(e.position);
        break;
    case Kind::Move:
        move(e.position);
        break;
    case Kind::Up:
        up(e.position);
        break;
    case Kind::Scroll:
        wheel(e.position, e.steps);
        break;
    case Kind::Key:
        // Recorded before any handler runs, so keyDown is already true inside them. A focused text
        // handler doesn't consume the key: onKey's listeners hear it afterwards.
        keys_.insert(e.key);
        if (TextInputHandler* f = focused()) f->onTextKey(static_cast<int>(e.key));
        onKey(e.key);
        break;
    case Kind::Text:
        if (TextInputHandler* f = focused()) f->onTextInput(e.text);
        break;
    }
}

RaycastHit Input::raycast(glm::vec2 pixel) const {
    std::vector<Canvas*> canvases = Canvas::all(scene_);
    // The canvas painted last is asked first, and a point that hits nothing there falls through to
    // the one below.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->drawable()) continue;
        Node& root = canvas->node();
        if (Graphic* g = raycastNode(root, canvas->toPixels(root), pixel, true)) return {g, canvas};
    }
    return {};
}

Input::Probe Input::probe(glm::vec2 pixel) const {
    Probe out;
    RaycastHit hit = raycast(pixel);
    if (!hit) return out;
    out.hit = &hit.graphic->node();
    // Makes the same choice as down: a press handler wins over a click handler. With neither, the
    // hit node itself is the target, and a target without a Selectable counts as interactable.
    Node* target = nodeOf(findHandler<PointerDownHandler>(out.hit));
    if (!target) target = nodeOf(findHandler<PointerClickHandler>(out.hit));
    out.target = target ? target : out.hit;
    auto* selectable = out.target->get<Selectable>();
    out.interactable = selectable ? selectable->isInteractable() : true;
    return out;
}

namespace {

void collectPressTargets(Node& node, std::vector<Node*>& out) {
    if (!node.activeSelf()) return;
    for (auto& component : node.components()) {
        auto* c = component.get();
        if (c->enabled() && (dynamic_cast<PointerDownHandler*>(c) || dynamic_cast<PointerClickHandler*>(c))) {
            out.push_back(&node);
            // One entry per node, however many of its components take presses.
            break;
        }
    }
    for (auto& child : node.children())
        collectPressTargets(*child, out);
}

} // namespace

std::vector<Node*> Input::pressableNodes() const {
    std::vector<Node*> candidates, out;
    for (Canvas* canvas : Canvas::all(scene_)) {
        if (canvas->drawable()) collectPressTargets(canvas->node(), candidates);
    }
    for (Node* node : candidates) {
        Canvas* canvas = Canvas::of(*node);
        Probe p = probe(canvas->screenCenterOf(*node));
        // The probe is a full raycast at the node's centre, so a node covered there by another
        // target, masked out or blocked by a group is dropped.
        if (p.target == node && p.interactable) out.push_back(node);
    }
    return out;
}

PointerEvent Input::eventAt(glm::vec2 pixel, const RaycastHit& hit) const {
    PointerEvent ev;
    ev.position = pixel;
    ev.delta = press_.down ? pixel - press_.last : glm::vec2{0, 0};
    ev.pressPosition = press_.at;
    ev.hit = hit ? hit.graphic->node().handle() : NodeHandle{};
    // Over empty space the event keeps the canvas on which the press began, so a drag that leaves
    // every graphic still carries one.
    ev.canvas = hit ? hit.canvas : press_.canvas;
    ev.dragging = press_.dragging;
    return ev;
}

float Input::pixelsPerCanvasUnit() const {
    return press_.canvas ? press_.canvas->scale() : 1.0f;
}

void Input::focus(TextInputHandler* handler) {
    TextInputHandler* old = focused();
    if (old == handler) return;
    // Stored before the old handler is told, so focused() already gives the new one inside
    // onFocusLost.
    focus_ = handler;
    auto* component = dynamic_cast<Component*>(handler);
    // The node's handle guards the raw pointer: once the node is gone, focused() gives null. A
    // handler that isn't a Component has an empty handle and so never reads as focused.
    focusNode_ = component ? component->node().handle() : NodeHandle{};
    if (old) old->onFocusLost();
    if (handler)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

TextInputHandler* Input::focused() const {
    return focusNode_ ? focus_ : nullptr;
}

void Input::hover(glm::vec2 pixel, const RaycastHit& hit) {
    position_ = pixel;
    Node* now = hit ? nodeOf(findHandler<PointerEnterHandler>(&hit.graphic->node())) : nullptr;
    // Compares the nodes that own the handler, not the graphics hit, so moving between two
    // graphics that share one sends no exit or enter.
    if (hovered_.get() == now) return;
    PointerEvent ev = eventAt(pixel, hit);
    NodeHandle before = hovered_;
    hovered_ = handleOf(now);
    send<PointerExitHandler>(before, [&](auto& h) { h.onPointerExit(ev); });
    send<PointerEnterHandler>(hovered_, [&](auto& h) { h.onPointerEnter(ev); });
}

void Input::down(glm::vec2 pixel) {
    if (press_.down) up(press_.last); // a lost release: finish the old press first
    RaycastHit hit = raycast(pixel);
    hover(pixel, hit);
    Node* hitNode = hit ? &hit.graphic->node() : nullptr;
    press_ = Press{};
    press_.down = true;
    // Set before eventAt reads them, so the event of a press has a delta of zero.
    press_.at = press_.last = pixel;
    press_.canvas = hit.canvas;
    PointerEvent ev = eventAt(pixel, hit);

    if (Node* focusNode = focused() ? focusNode_.get() : nullptr) {
        bool inside = false;
        for (Node* n = hitNode; n; n = n->parent())
            inside = inside || n == focusNode;
        // Focus is dropped before the press is sent, so a handler that takes the focus in
        // onPointerDown keeps it.
        if (!inside) focus(nullptr);
    }
    Node* dragNode = nodeOf(findHandler<DragHandler>(hitNode));
    press_.dragNode = handleOf(dragNode);
    send<InitializePotentialDragHandler>(press_.dragNode, [&](auto& h) { h.onInitializePotentialDrag(ev); });
    Node* pressNode = nodeOf(findHandler<PointerDownHandler>(hitNode));
    Node* clickNode = nodeOf(findHandler<PointerClickHandler>(hitNode));
    // A node with only a click handler is recorded as the press node too, so that move can cancel
    // its click when a drag goes elsewhere.
    press_.pressNode = handleOf(pressNode ? pressNode : clickNode);
    press_.clickNode = handleOf(clickNode);
    send<PointerDownHandler>(press_.pressNode, [&](auto& h) { h.onPointerDown(ev); });
}

void Input::move(glm::vec2 pixel) {
    RaycastHit hit = raycast(pixel);
    hover(pixel, hit);
    if (!press_.down) return;
    PointerEvent ev = eventAt(pixel, hit);
    // Updated only after the event is built, because eventAt measures the delta from the previous
    // point.
    press_.last = pixel;
    // The threshold is in canvas units: at a canvas scale of 2, the default 10 takes 20 pixels of
    // travel from the press point.
    if (!press_.dragging && press_.dragNode &&
        glm::length(pixel - press_.at) >= dragThreshold * pixelsPerCanvasUnit()) {
        press_.dragging = true;
        ev.dragging = true;
        send<BeginDragHandler>(press_.dragNode, [&](auto& h) { h.onBeginDrag(ev); });
        // A drag taken by something else (a list under a button) cancels the press and its click.
        if (press_.pressNode != press_.dragNode) {
            send<PointerUpHandler>(press_.pressNode, [&](auto& h) { h.onPointerUp(ev); });
            // With both handles empty, up sends neither a second release nor a click.
            press_.pressNode = press_.clickNode = NodeHandle{};
        }
    }
    // Also runs in the move that starts the drag, so onBeginDrag is followed at once by a first
    // onDrag.
    if (press_.dragging) send<DragHandler>(press_.dragNode, [&](auto& h) { h.onDrag(ev); });
}

void Input::up(glm::vec2 pixel) {
    if (!press_.down) return;
    // A release away from the last point is played as a move first, so a quick flick that arrives
    // as just a down and an up can still start a drag.
    if (pixel != press_.last) move(pixel);
    RaycastHit hit = raycast(pixel);
    PointerEvent ev = eventAt(pixel, hit);
    // The press is copied and cleared before the handlers run, so pressed() is false inside them.
    // The event is built earlier, while the drag flag and press position are still there.
    Press finished = press_;
    press_ = Press{};
    send<PointerUpHandler>(finished.pressNode, [&](auto& h) { h.onPointerUp(ev); });
    Node* clickNow = hit ? nodeOf(findHandler<PointerClickHandler>(&hit.graphic->node())) : nullptr;
    // A click needs the press and the release to lead to the same click node, though not to the
    // same graphic.
    if (finished.clickNode && finished.clickNode.get() == clickNow) {
        send<PointerClickHandler>(finished.clickNode, [&](auto& h) { h.onPointerClick(ev); });
    }
    if (finished.dragging) send<EndDragHandler>(finished.dragNode, [&](auto& h) { h.onEndDrag(ev); });
}

void Input::wheel(glm::vec2 pixel, glm::vec2 steps) {
    RaycastHit hit = raycast(pixel);
    hover(pixel, hit);
    if (!hit) return;
    PointerEvent ev = eventAt(pixel, hit);
    ev.scrollDelta = steps;
    // Called directly, not through send, because the handler may belong to another node than the
    // one hit.
    if (ScrollHandler* h = findHandler<ScrollHandler>(&hit.graphic->node())) h->onScroll(ev);
}

} // namespace engine
