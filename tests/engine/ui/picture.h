#pragma once

#include "engine/render/color.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <glm/vec2.hpp>
#include <string>

namespace {

// A pixel of a written screenshot, and whether it is close to a colour.
struct Pixel {
    int r, g, b;
    bool near(engine::Color c, int tolerance = 6) const {
        return std::abs(r - static_cast<int>(c.r * 255 + 0.5f)) <= tolerance &&
               std::abs(g - static_cast<int>(c.g * 255 + 0.5f)) <= tolerance &&
               std::abs(b - static_cast<int>(c.b * 255 + 0.5f)) <= tolerance;
    }
};

// A PNG read back for checking what was drawn.
class Picture {
public:
    explicit Picture(const std::string& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded) surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    bool loaded() const { return surface_ != nullptr; }
    Pixel at(glm::vec2 p) const {
        auto* px = static_cast<Uint8*>(surface_->pixels) + static_cast<int>(p.y) * surface_->pitch +
                   static_cast<int>(p.x) * 4;
        return {px[0], px[1], px[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

} // namespace
