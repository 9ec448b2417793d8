#include "engine/sdl/renderer.h"

#include <SDL_image.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/sdl/fonts.h"
#include "engine/sdl/handle.h"

namespace engine::sdl {
namespace {

// Larger than any window: what is bigger than this comes from a bad number, and is not drawn.
constexpr float kLargestPixels = 32768;

struct SdlTexture : Texture {
  SdlTexture(SDL_Texture* texture, Size extent, bool is_opaque)
      : handle(texture), size(extent), opaque(is_opaque) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  Size pixels() const override { return size; }

  Handle<SDL_Texture, SDL_DestroyTexture> handle;
  Size size;
  bool opaque;
};

struct SdlPixels : Pixels {
  Surface surface;
  bool opaque = false;
};

bool isOpaque(const SDL_Surface& surface) {
  const std::span pixels(static_cast<const uint32_t*>(surface.pixels),
                         static_cast<size_t>(surface.w) * surface.h);
  return std::ranges::all_of(pixels, [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

// Whole pixels keep text sharp. The size is rounded by itself, so that it never changes with the position.
SDL_Rect snapped(const Rect& rect) {
  const auto whole = [](float value) { return static_cast<int>(std::floor(value + 0.501F)); };
  return {whole(rect.origin.x), whole(rect.origin.y), whole(rect.size.width), whole(rect.size.height)};
}

// Grown to whole pixels, so that stretched pictures that touch leave no seam.
SDL_Rect covering(const Rect& rect) {
  const SDL_Rect near = snapped(rect);
  const SDL_Rect far = snapped({rect.far(), {}});
  return {near.x, near.y, far.x - near.x, far.y - near.y};
}

uint8_t alphaOf(const Paint& paint) {
  return static_cast<uint8_t>(std::clamp(paint.opacity, 0.0F, 1.0F) * 255);
}

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(Surface target, SDL_Renderer* renderer) : target_(std::move(target)), renderer_(renderer) {
    if (!renderer) throw StartError(std::string("Cannot draw: ") + SDL_GetError());
    // Once, before pictures are decoded on several threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    resize();
  }

  Point pixelScale() const override { return {to_pixels_.a, -to_pixels_.d}; }
  Size measure(std::string_view line, int size) override { return fonts_.measure(line, size); }
  void present() override { SDL_RenderPresent(native()); }

  bool resize() override {
    const SDL_Point before = output_;
    SDL_GetRendererOutputSize(native(), &output_.x, &output_.y);
    to_pixels_ = Transform::toPixels({output_.x, output_.y});
    drawTo(nullptr);
    if (before.x == output_.x && before.y == output_.y) return false;
    fonts_.closeAll();
    return true;
  }

  std::unique_ptr<Pixels> unpack(std::string_view bytes) const override {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(source ? IMG_Load_RW(source, 1) : nullptr);
    Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                              : nullptr);
    if (!converted) return nullptr;
    auto pixels = std::make_unique<SdlPixels>();
    pixels->opaque = isOpaque(*converted);
    pixels->surface = std::move(converted);
    return pixels;
  }

  // What SDL keeps for each thread, such as its last error, is not freed by itself on a thread of ours.
  void leaveThread() const override { SDL_TLSCleanup(); }

  std::unique_ptr<Texture> upload(std::unique_ptr<Pixels> pixels) override {
    if (!pixels) return nullptr;
    const auto& own = static_cast<const SdlPixels&>(*pixels);
    return upload(own.surface, own.opaque);
  }

  std::unique_ptr<Texture> rasterise(std::span<const std::string> lines, int size, Align align) override {
    const Surface text = fonts_.render(lines, size, align, pixelScale());
    return upload(text, text && isOpaque(*text));
  }

  std::unique_ptr<Texture> capture(const std::function<void()>& draw) override {
    SDL_Texture* target =
        SDL_CreateTexture(native(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output_.x, output_.y);
    if (!target) return nullptr;
    auto texture = std::make_unique<SdlTexture>(target, Size{output_.x, output_.y}, true);
    drawTo(target);
    draw();
    drawTo(nullptr);
    return texture;
  }

  void clip(const Rect& rect) override {
    if (std::exchange(clip_, rect) == rect) return;
    const SDL_Rect pixels = covering(to_pixels_.bounds(rect));
    SDL_RenderSetClipRect(native(), &pixels);
  }

  void fill(const Rect& rect, const Paint& paint) override {
    const Rect seen = rect.within(kWholeScreen);
    if (seen.empty()) return;
    const SDL_Rect pixels = covering(to_pixels_.bounds(seen));
    SDL_SetRenderDrawBlendMode(native(), paint.opacity < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(native(), paint.color.r, paint.color.g, paint.color.b, alphaOf(paint));
    SDL_RenderFillRect(native(), &pixels);
  }

  void draw(const Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
            const Paint& paint) override {
    const Rect box = transform.bounds(target);
    const bool sane = box.size.width < kLargestPixels && box.size.height < kLargestPixels &&
                      std::isfinite(box.origin.x + box.origin.y);
    if (!sane || target.empty() || box.within(clip_).empty()) return;

    const auto& own = static_cast<const SdlTexture&>(texture);
    const bool upright = transform.b == 0 && transform.c == 0;
    const bool covers = own.opaque && upright && paint.opacity >= 1;
    SDL_Texture* handle = own.handle.get();
    SDL_SetTextureColorMod(handle, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(handle, alphaOf(paint));
    SDL_SetTextureBlendMode(handle, paint.additive ? SDL_BLENDMODE_ADD
                                    : covers       ? SDL_BLENDMODE_NONE
                                                   : SDL_BLENDMODE_BLEND);
    const SDL_Rect from = covering(source);
    if (upright && transform.a > 0 && transform.d > 0) return copy(handle, from, to_pixels_.bounds(box));
    copyTurned(handle, from, target, transform);
  }

  bool savePng(const std::filesystem::path& file) override {
    const Surface picture = newSurface(output_.x, output_.y);
    return picture &&
           SDL_RenderReadPixels(native(), nullptr, picture->format->format, picture->pixels,
                                picture->pitch) == 0 &&
           IMG_SavePNG(picture.get(), file.c_str()) == 0;
  }

  Color pixelAt(Point point) override {
    const SDL_Rect pixel = snapped({to_pixels_(flipped(point)), {1, 1}});
    uint8_t bytes[4] = {};
    SDL_RenderReadPixels(native(), &pixel, SDL_PIXELFORMAT_RGBA32, bytes, sizeof bytes);
    return {bytes[0], bytes[1], bytes[2]};
  }

 private:
  SDL_Renderer* native() { return renderer_.get(); }

  std::unique_ptr<Texture> upload(const Surface& surface, bool opaque) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(native(), surface.get()) : nullptr;
    if (!texture) return nullptr;
    return std::make_unique<SdlTexture>(texture, Size{surface->w, surface->h}, opaque);
  }

  void drawTo(SDL_Texture* target) {
    SDL_SetRenderTarget(native(), target);
    clip_ = {};
    clip(kWholeScreen);
  }

  void copy(SDL_Texture* texture, const SDL_Rect& from, const Rect& pixels) {
    SDL_Rect to = snapped(pixels);
    if (to.w != from.w || to.h != from.h) to = covering(pixels);
    SDL_RenderCopy(native(), texture, &from, &to);
  }

  // SDL can turn and mirror a box but not shear it, so the transform is taken as just those.
  void copyTurned(SDL_Texture* texture, const SDL_Rect& from, const Rect& target,
                  const Transform& transform) {
    const Transform all = to_pixels_ * transform;
    const float width = target.size.width * std::hypot(all.a, all.b);
    const float height = target.size.height * std::hypot(all.c, all.d);
    if (width < 1 || height < 1) return;
    const Point centre = all(target.centre());
    const SDL_FRect to{centre.x - width / 2, centre.y - height / 2, width, height};
    const bool mirrored = transform.a * transform.d - transform.b * transform.c < 0;
    const double degrees = std::atan2(all.c, -all.d) * 180 / std::numbers::pi;
    SDL_RenderCopyExF(native(), texture, &from, &to, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }

  Surface target_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Fonts fonts_;
  SDL_Point output_{};
  Transform to_pixels_;
  Rect clip_;
};

}  // namespace

std::unique_ptr<Renderer> windowRenderer(SDL_Window* window) {
  return std::make_unique<SdlRenderer>(nullptr, SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
}

std::unique_ptr<Renderer> offscreenRenderer(Size pixels) {
  Surface target = newSurface(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  return std::make_unique<SdlRenderer>(std::move(target), renderer);
}

}  // namespace engine::sdl
