#include "app/launch.h"

#include <SDL.h>
#include <charconv>
#include <spdlog/spdlog.h>

namespace letterwing {

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
    auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    int w = 0, h = 0;
    const char* end = text.data() + text.size();
    auto [wEnd, wErr] = std::from_chars(text.data(), text.data() + x, w);
    auto [hEnd, hErr] = std::from_chars(text.data() + x + 1, end, h);
    if (wErr != std::errc{} || hErr != std::errc{} || wEnd != text.data() + x || hEnd != end)
        return std::nullopt;
    if (w <= 0 || h <= 0) return std::nullopt;
    return std::pair{w, h};
}

// Bare window until the engine's frame loop takes over.
int runGame(const LaunchOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        spdlog::error("cannot start video: {}", SDL_GetError());
        return 1;
    }
    auto [w, h] = options.size.value_or(std::pair{540, 960});
    SDL_Window* window = SDL_CreateWindow("Letterwing", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        spdlog::error("cannot open a window: {}", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_WaitEventTimeout(&event, 16)) {
            if (event.type == SDL_QUIT) running = false;
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace letterwing
