/*
 * Holds a block of RGBA bytes and answers questions about it, either by row from the top or in
 * screen coordinates with y up. The constructor guarantees that the byte count matches the size,
 * and the pixel lookups and the PNG writer rely on that.
 */
#include "engine/backend_sdl/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillfen::engine {

RgbaImage::RgbaImage(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // A size that does not fit the bytes gives an empty image: 2 by 2 needs exactly 16 bytes.
    if (width_ < 0 || height_ < 0 ||
        pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

Rgba8 RgbaImage::At(int x, int rowFromTop) const {
    if (x < 0 || rowFromTop < 0 || x >= width_ || rowFromTop >= height_) return {};
    const std::size_t i = (static_cast<std::size_t>(rowFromTop) * static_cast<std::size_t>(width_) + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

Rgba8 RgbaImage::AtScreen(float x, float y) const {
    // Flips y: in an image 100 high, y = 0 is row 99. Rounding down instead of towards zero keeps
    // -0.5 outside the image.
    return At(static_cast<int>(std::floor(x)), height_ - 1 - static_cast<int>(std::floor(y)));
}

template <typename Pred>
int RgbaImage::Count(const Rect& r, Pred pred) const {
    // Takes in each pixel the rectangle touches, even partly, then clips to the image: x = 1.2
    // with width 2 covers columns 1 to 3.
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(r.x + r.width)));
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(r.y + r.height)));
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += pred(At(x, height_ - 1 - y)) ? 1 : 0;
    }
    return n;
}

int RgbaImage::CountNear(const Rect& screenRect, Rgba8 c, int tolerance) const {
    return Count(screenRect, [&](Rgba8 p) {
        return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
    });
}

int RgbaImage::CountDifferent(const Rect& screenRect, Rgba8 bg, int tolerance) const {
    return Count(screenRect, [&](Rgba8 p) {
        // One channel beyond the tolerance is enough, so for equal arguments this is the
        // complement of CountNear. Alpha takes no part in either.
        return std::abs(p.r - bg.r) > tolerance || std::abs(p.g - bg.g) > tolerance || std::abs(p.b - bg.b) > tolerance;
    });
}

bool RgbaImage::SavePng(const std::string& path, std::string* error) const {
    if (width_ == 0 || height_ == 0) {
        if (error) *error = "no pixels";
        return false;
    }
    // The surface borrows `pixels_` without copying, hence the cast; freeing the surface leaves
    // the bytes alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels_.data()), width_,
                                                              height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace quillfen::engine
