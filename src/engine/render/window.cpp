/*
 * Opens the SDL window with its renderer, turns SDL's event queue into a summary for the caller,
 * and paces the frames. A frame runs pumpEvents, drawing through the renderer, present, then
 * waitForNextFrame. The minimised flag set in pumpEvents links them: while it holds, present does
 * nothing and the wait becomes a long sleep. The SDL renderer is shared by the Renderer wrapper
 * and the fence queue, so teardown has to follow a fixed order.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

constexpr glm::ivec2 referenceShape{1280, 2276};
constexpr float desktopShare = 0.92f; // leave room for panels and title bars
constexpr Uint32 minimizedSleepMs = 100;

} // namespace

// An OpenGL driver may queue frame after frame while the game runs ahead of it, each holding its
// geometry and pictures; a software one does so most while the machine is busy. A fence at every
// present, and a wait on the one before, keeps at most two frames queued.
class Window::FramesInFlight {
public:
    // With a renderer other than OpenGL all pointers stay null, and presented() returns at once.
    explicit FramesInFlight(SDL_Renderer* renderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0)
            return;
        fence_ = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        wait_ = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        delete_ = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
        // fence_ doubles as the on/off switch. The extension is checked too, since on some
        // platforms a lookup returns a non-null address for a function the driver lacks.
        if (!fence_ || !wait_ || !delete_ || !SDL_GL_ExtensionSupported("GL_ARB_sync")) fence_ = nullptr;
    }
    ~FramesInFlight() {
        if (previous_) delete_(previous_);
    }
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;

    // After a present.
    void presented() {
        if (!fence_) return;
        GLsync now = fence_(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        if (previous_) {
            // Waits on the previous frame's fence, not the one just made, so the CPU may run one
            // frame ahead. The flush bit gets the fence submitted to the GPU; without it the wait
            // could run to its timeout. After one second the fence is dropped whether it was
            // reached or not.
            wait_(previous_, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
            delete_(previous_);
        }
        previous_ = now;
    }

private:
    static constexpr GLuint64 kWaitNanoseconds = 1'000'000'000; // a lost driver does not hang the game
    PFNGLFENCESYNCPROC fence_ = nullptr;
    PFNGLCLIENTWAITSYNCPROC wait_ = nullptr;
    PFNGLDELETESYNCPROC delete_ = nullptr;
    GLsync previous_ = nullptr;
};

// The tighter side sets the scale: 640 by 2000 gives min(0.5, 0.88) = 0.5, hence 640 by 1138.
// Fractions are cut off, and a side is at least 1.
glm::ivec2 Window::fitPortrait(glm::ivec2 available) {
    float scale = std::min(available.x / static_cast<float>(referenceShape.x),
                           available.y / static_cast<float>(referenceShape.y));
    return {std::max(1, static_cast<int>(referenceShape.x * scale)),
            std::max(1, static_cast<int>(referenceShape.y * scale))};
}

Window::Window(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start video: ") + SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    glm::ivec2 size = options.size;
    // One non-positive side is enough to discard both and size from the desktop.
    if (size.x <= 0 || size.y <= 0) {
        SDL_Rect usable{0, 0, referenceShape.x / 2, referenceShape.y / 2};
        SDL_GetDisplayUsableBounds(0, &usable);
        size = fitPortrait(
            {static_cast<int>(usable.w * desktopShare), static_cast<int>(usable.h * desktopShare)});
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    // SDL reads this hint when a texture is created, so it is set before there are any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                           (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, rendererFlags);
    // The software fallback asks for no vsync, so waitForNextFrame alone paces it.
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        // A constructor that throws gets no destructor call, so the window is released by hand.
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("Cannot create a renderer: ") + SDL_GetError());
    }
    renderer_ = std::make_unique<Renderer>(renderer);
    inFlight_ = std::make_unique<FramesInFlight>(renderer);
    frameStart_ = SDL_GetTicks64();
}

// The fence goes first because deleting it needs the GL context, which dies with the SDL renderer.
// The wrapper goes next, while the SDL renderer still exists; the raw pointer is saved beforehand
// for that reason.
Window::~Window() {
    SDL_Renderer* raw = renderer_ ? renderer_->raw() : nullptr;
    inFlight_.reset();
    renderer_.reset();
    if (raw) SDL_DestroyRenderer(raw);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::pixelSize() const {
    return renderer_->outputSize();
}

glm::vec2 Window::pixelsPerPoint() const {
    glm::vec2 points = size();
    return glm::vec2(pixelSize()) / glm::max(points, glm::vec2(1));
}

// Drains the whole queue, so flags add up: a minimise and a restore in one pump set both. Without
// a listener, input events are dropped.
WindowEvents Window::pumpEvents(EventListener* listener) {
    WindowEvents result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            result.quit = true;
            continue;
        }
        if (event.type != SDL_WINDOWEVENT) {
            if (listener) listener->onEvent(event);
            continue;
        }
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            result.resized = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            result.focusLost = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            result.focusGained = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            result.minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // SHOWN also arrives when a window first appears, so only a return from minimised
            // counts as restored.
            if (minimized_) result.restored = true;
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            result.quit = true;
            break;
        default:
            break;
        }
    }
    return result;
}

void Window::minimize() {
    SDL_MinimizeWindow(window_);
}

void Window::present() {
    if (minimized_) return;
    SDL_RenderPresent(renderer_->raw());
    inFlight_->presented();
}

void Window::waitForNextFrame(float framesPerSecond) {
    Uint64 now = SDL_GetTicks64();
    // Whole milliseconds: 60 frames per second gives 16, so a frame that took 10 sleeps 6. Rates
    // below 1 count as 1.
    Uint64 frameMs = static_cast<Uint64>(1000.0f / std::max(framesPerSecond, 1.0f));
    Uint64 spent = now - frameStart_;
    if (minimized_)
        SDL_Delay(minimizedSleepMs);
    else if (spent < frameMs)
        SDL_Delay(static_cast<Uint32>(frameMs - spent));
    // Taken after the sleep, so an overlong frame is not made up for by shortening the next.
    frameStart_ = SDL_GetTicks64();
}

} // namespace engine
