#pragma once

#include "engine/core/scene.h"
#include "engine/input/pointer.h"
#include "engine/render/window.h"
#include "engine/ui/signal.h"

#include <deque>
#include <set>
#include <string>

namespace engine {

// B is a letter key with a meaning of its own for developer tools; other letters arrive as text only.
enum class InputKey { Back, Enter, Backspace, Delete, Left, Right, Home, End, B };

struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

// Turns window events, or injected ones, into pointer and key events for the scene. Events wait in a
// queue and are handled in order at the frame's input stage, so a press and a release that arrive in one
// frame are both seen. Touches go to the topmost raycast target across canvases, in paint order.
class Input : public FrameSystem, public EventListener {
public:
    explicit Input(Scene& scene);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input system of the running game, for widgets that take the keyboard focus.
    static Input* current();

    // Window size in pixels, and pixels per window point (high-DPI), for mouse coordinates.
    void setScreen(glm::ivec2 pixels, glm::vec2 pixelsPerPoint = {1, 1});
    glm::ivec2 screen() const { return screen_; }

    // Injected events take the same path as the window's.
    void pointerDown(glm::vec2 pixel);
    void pointerMove(glm::vec2 pixel);
    void pointerUp(glm::vec2 pixel);
    void scroll(glm::vec2 pixel, glm::vec2 steps);
    void key(InputKey key);
    void text(std::string utf8);

    void onEvent(const SDL_Event& event) override;
    void input() override;

    // Keys that went down in this frame's input stage.
    bool keyDown(InputKey key) const { return keys_.count(key) != 0; }
    bool backPressed() const { return keyDown(InputKey::Back); }
    Signal<InputKey> onKey;

    // The graphic a press at this point would hit, and the node whose handler would take it.
    RaycastHit raycast(glm::vec2 pixel) const;
    struct Probe {
        Node* hit = nullptr;
        Node* target = nullptr; // takes the press or the click
        bool interactable = false;
    };
    Probe probe(glm::vec2 pixel) const;
    // Nodes that take a press at their centre right now, interactable ones only, in paint order.
    std::vector<Node*> pressableNodes() const;

    bool pressed() const { return press_.down; }
    glm::vec2 position() const { return position_; }
    float dragThreshold = 10.0f; // canvas units

    // The keyboard focus: text goes to this handler until another press lands elsewhere.
    void focus(TextInputHandler* handler);
    TextInputHandler* focused() const;

private:
    enum class Kind { Down, Move, Up, Scroll, Key, Text };
    struct Queued {
        Kind kind;
        glm::vec2 position{0, 0};
        glm::vec2 steps{0, 0};
        InputKey key = InputKey::Back;
        std::string text;
    };
    struct Press {
        bool down = false;
        bool dragging = false;
        glm::vec2 at{0, 0};
        glm::vec2 last{0, 0};
        NodeHandle pressNode, clickNode, dragNode;
        Canvas* canvas = nullptr;
    };

    void handle(const Queued& event);
    void down(glm::vec2 pixel);
    void move(glm::vec2 pixel);
    void up(glm::vec2 pixel);
    void wheel(glm::vec2 pixel, glm::vec2 steps);
    void hover(glm::vec2 pixel, const RaycastHit& hit);
    PointerEvent eventAt(glm::vec2 pixel, const RaycastHit& hit) const;
    float pixelsPerCanvasUnit() const;

    Scene& scene_;
    glm::ivec2 screen_{0, 0};
    glm::vec2 pixelsPerPoint_{1, 1};
    std::deque<Queued> queue_;
    std::set<InputKey> keys_;
    Press press_;
    glm::vec2 position_{-1, -1};
    NodeHandle hovered_;
    NodeHandle focusNode_;
    TextInputHandler* focus_ = nullptr;
};

} // namespace engine
