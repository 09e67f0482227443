#pragma once

#include "engine/render/renderer.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Letterwing";
    glm::ivec2 size{0, 0}; // zero: the largest portrait window that fits the desktop
    bool hidden = false;
    bool vsync = true;
};

// Receives the events the window does not handle itself: pointer, keys, text.
class EventListener {
public:
    virtual ~EventListener() = default;
    virtual void onEvent(const SDL_Event& event) = 0;
};

// What happened to the window since the last pump.
struct WindowEvents {
    bool quit = false;
    bool resized = false;
    bool focusLost = false, focusGained = false;
    bool minimized = false, restored = false;
};

// The game's one window and its renderer. High-DPI aware: drawing happens at the real pixel size.
class Window {
public:
    explicit Window(const WindowOptions& options = {}); // throws std::runtime_error when SDL cannot
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer& renderer() { return *renderer_; }
    SDL_Window* raw() const { return window_; }
    glm::ivec2 size() const;      // in window coordinates, as mouse events report them
    glm::ivec2 pixelSize() const; // real pixels
    glm::vec2 pixelsPerPoint() const;
    bool minimized() const { return minimized_; }
    void minimize();

    WindowEvents pumpEvents(EventListener* listener);
    void present();
    // Sleeps what is left of the frame; far longer while minimised, when nothing is drawn.
    void waitForNextFrame(float framesPerSecond = 60.0f);

    // Portrait size of the reference shape that fits into `available`.
    static glm::ivec2 fitPortrait(glm::ivec2 available);

private:
    class FramesInFlight;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<FramesInFlight> inFlight_;
    bool minimized_ = false;
    unsigned long long frameStart_ = 0;
};

} // namespace engine
