#include "engine/sdl/renderer.h"

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/sdl/bands.h"
#include "engine/sdl/blit.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/handle.h"
#include "engine/sdl/memory.h"

namespace engine::sdl {
namespace {

// Before SDL is first asked for anything, by any thread.
[[maybe_unused]] const bool large_blocks_apart = (keepLargeBlocksApart(), true);

constexpr uint32_t kOpaqueBlack = 0xFF000000;

// Larger than any window: what is bigger than this comes from a bad number, and is not drawn.
constexpr float kLargestPixels = 32768;

// Whether stretched copies of pictures of one colour are laid as that colour, which makes the same pixels as
// sampling them.
bool fill_one_colour = true;
// Whether copies are given their pictures' runs.
bool know_runs = true;
// A turn smaller than this is not worth what turning costs.
constexpr double kLeastTurn = 0.5;
// A turn this close to a quarter turn, or to a half, is taken as one, in degrees: such a copy is an upright
// one, flipped, or with the rows and columns of its picture swapped.
constexpr double kQuarterSlack = 0.01;
// Pictures up to this many pixels keep a copy of themselves with rows and columns swapped, for quarter turns.
constexpr int kMostSwapped = 256 * 256;
// A copy shrunk this much or more both ways, upright or turned, samples a copy of its picture at half its
// size (of pictures up to four times `kMostSwapped`), each pixel of which is the mean of four: it reaches
// through a quarter of the pixels, and shimmers less as it moves.
constexpr float kHalvedFrom = 2;
// A picture of up to this many pixels that is turned, or stretched small, is copied from a copy of it
// bordered by its edges: its samples near the edges then read their pixels as the others do, without
// clamping each to the picture, which is most of what a small copy costs.
constexpr int kMostEdged = 128 * 128;

// The engine draws every picture itself, from its pixels as they were decoded or rasterised: so making one a
// texture copies nothing, and SDL never holds a texture of it.
struct SdlTexture : Texture {
  SdlTexture(std::shared_ptr<SDL_Renderer> maker, std::shared_ptr<Bands> laid_by, Surface picture,
             bool is_opaque)
      : owner(std::move(maker)),
        bands(std::move(laid_by)),
        surface(std::move(picture)),
        size{surface->w, surface->h},
        opaque(is_opaque),
        words(static_cast<const uint32_t*>(surface->pixels)),
        pitch(surface->pitch / 4) {}
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;
  // What is yet to be laid may be copied from it.
  ~SdlTexture() override {
    if (bands->pending()) bands->lay();
  }
  Size pixels() const override { return size; }

  // A texture may outlive the device that made it, until what holds it hears that the device changed.
  std::shared_ptr<SDL_Renderer> owner;
  std::shared_ptr<Bands> bands;
  Surface surface;
  Size size;
  bool opaque;
  // The one ARGB word of all its pixels, if they are all alike or all transparent.
  std::optional<uint32_t> colour;
  const uint32_t* words;
  int pitch;
  // Made when it is first needed.
  mutable std::unique_ptr<Runs> runs;
  mutable std::vector<uint32_t> swapped;  // each row the column of the same place
  mutable std::unique_ptr<Runs> swapped_runs;
  mutable std::vector<uint32_t> halved;  // each pixel the mean of the four at twice its place
  mutable std::unique_ptr<Runs> halved_runs;
  mutable std::vector<uint32_t, Apart<uint32_t>>
      edged;  // bordered by a pixel each side that repeats the edge's
  mutable std::vector<uint32_t, Apart<uint32_t>> edged_halved;  // the half-size picture so bordered
  mutable std::unique_ptr<Mask> mask;
  mutable bool mask_known = false;

  const Runs* runsOfPixels() const {
    if (!runs && words) {
      runs =
          std::make_unique<Runs>(words, pitch, static_cast<int>(size.width), static_cast<int>(size.height));
    }
    return runs.get();
  }

  // Its opacities, if it is of one colour where it is not transparent.
  const Mask* maskOfPixels() const {
    if (!mask_known && words) {
      mask = Mask::of(words, pitch, static_cast<int>(size.width), static_cast<int>(size.height));
      mask_known = true;
    }
    return mask.get();
  }

  const uint32_t* swappedPixels() const {
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    if (!words || width * height > kMostSwapped) return nullptr;
    if (swapped.empty()) {
      swapped.resize(static_cast<size_t>(width) * height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          swapped[static_cast<size_t>(x) * height + y] = words[static_cast<ptrdiff_t>(y) * pitch + x];
        }
      }
    }
    return swapped.data();
  }

  // The runs of the swapped copy, once it is made.
  const Runs* runsOfSwapped() const {
    if (!swapped_runs && !swapped.empty()) {
      const auto height = static_cast<int>(size.height);
      swapped_runs = std::make_unique<Runs>(swapped.data(), height, height, static_cast<int>(size.width));
    }
    return swapped_runs.get();
  }

  // Its pitch is half the width, rounded up; a last odd row or column is the mean of itself alone.
  const uint32_t* halvedPixels() const {
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    if (!words || width * height > 4 * kMostSwapped) return nullptr;
    if (halved.empty()) {
      const int half_width = (width + 1) / 2;
      halved.resize(static_cast<size_t>(half_width) * ((height + 1) / 2));
      for (int y = 0; y < height; y += 2) {
        const uint32_t* upper = words + static_cast<ptrdiff_t>(y) * pitch;
        const uint32_t* lower = y + 1 < height ? upper + pitch : upper;
        for (int x = 0; x < width; x += 2) {
          const int next = std::min(x + 1, width - 1);
          // Two bytes at a time, sixteen bits apart, which their sum of four fits.
          constexpr uint32_t kLanes = 0xFF00FF;
          const auto mean = [&](int shift) {
            const uint32_t sum = (upper[x] >> shift & kLanes) + (upper[next] >> shift & kLanes) +
                                 (lower[x] >> shift & kLanes) + (lower[next] >> shift & kLanes);
            return ((sum + 0x20002) >> 2 & kLanes) << shift;
          };
          halved[static_cast<size_t>(y / 2) * half_width + x / 2] = mean(0) | mean(8);
        }
      }
    }
    return halved.data();
  }

  // The runs of the half-size picture, once it is made.
  const Runs* runsOfHalf() const {
    if (!halved_runs && !halved.empty()) {
      const int half_width = (static_cast<int>(size.width) + 1) / 2;
      halved_runs = std::make_unique<Runs>(halved.data(), half_width, half_width,
                                           (static_cast<int>(size.height) + 1) / 2);
    }
    return halved_runs.get();
  }

  // Of the picture a copy samples from `source`, its own or its half-size one, that picture bordered by its
  // edges (`borderedByEdges`), and its size; nothing if it is neither or is larger than is worth it.
  struct Edged {
    const uint32_t* first = nullptr;  // the pixel after the border's first row and column
    int pitch = 0;
    int width = 0;
    int height = 0;
  };
  Edged edgedPixels(const uint32_t* source) const {
    auto width = static_cast<int>(size.width);
    auto height = static_cast<int>(size.height);
    int from_pitch = pitch;
    std::vector<uint32_t, Apart<uint32_t>>* bordered = &edged;
    if (source != words) {
      if (halved.empty() || source != halved.data()) return {};
      width = (width + 1) / 2;
      height = (height + 1) / 2;
      from_pitch = width;
      bordered = &edged_halved;
    }
    if (!source || width * height > kMostEdged) return {};
    if (bordered->empty()) *bordered = borderedByEdges(source, from_pitch, width, height);
    return {bordered->data() + width + 3, width + 2, width, height};
  }
};

struct SdlPixels : engine::Pixels {
  Surface surface;
  bool opaque = false;
  std::optional<uint32_t> colour;
  std::unique_ptr<Runs> runs;
};

// Of a surface of ARGB words, one after another.
std::span<const uint32_t> wordsOf(const SDL_Surface& surface) {
  return {static_cast<const uint32_t*>(surface.pixels), static_cast<size_t>(surface.w) * surface.h};
}

bool isOpaque(const SDL_Surface& surface) {
  return std::ranges::all_of(wordsOf(surface), [](uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

// The word of every pixel, where they are all the same; nothing, which lays nothing, where they are all
// transparent.
std::optional<uint32_t> oneColour(const SDL_Surface& surface) {
  const std::span<const uint32_t> words = wordsOf(surface);
  if (words.empty()) return std::nullopt;
  if (std::ranges::all_of(words, [&](uint32_t pixel) { return pixel == words.front(); }))
    return words.front();
  if (std::ranges::all_of(words, [](uint32_t pixel) { return pixel >> 24 == 0; })) return 0;
  return std::nullopt;
}

// The nearest whole pixel, a half rounded up. Each of a frame's calls asks this several times, so it is
// rounded down by a conversion rather than by floor; what lies beyond any picture is held at a billion.
int whole(float value) {
  const float near = std::clamp(value + 0.501F, -1e9F, 1e9F);
  const auto truncated = static_cast<int>(near);
  return truncated - (near < static_cast<float>(truncated) ? 1 : 0);
}

// Whole pixels keep text sharp. The size is rounded by itself, so that it never changes with the position.
SDL_Rect snapped(const Rect& rect) {
  return {whole(rect.origin.x), whole(rect.origin.y), whole(rect.size.width), whole(rect.size.height)};
}

// Grown to whole pixels, so that stretched pictures that touch leave no seam.
SDL_Rect covering(const Rect& rect) {
  const int x = whole(rect.origin.x);
  const int y = whole(rect.origin.y);
  const Point far = rect.far();
  return {x, y, whole(far.x) - x, whole(far.y) - y};
}

uint8_t alphaOf(const Paint& paint) {
  return static_cast<uint8_t>(std::clamp(paint.opacity, 0.0F, 1.0F) * 255);
}

// How a texture is put on the picture.
struct Placement {
  enum Kind { Nothing, Copy, Turned } kind = Nothing;
  SDL_Rect from{};
  SDL_Rect to{};  // for a copy
  SDL_FRect turned_to{};
  double degrees = 0;
  bool mirrored = false;
};

// As `SDL_IntersectRect` finds it, nothing where that is empty; here, as each call asks it several times.
[[gnu::always_inline]] inline SDL_Rect common(const SDL_Rect& one, const SDL_Rect& other) {
  if (one.w <= 0 || one.h <= 0 || other.w <= 0 || other.h <= 0) return {};
  const int left = std::max(one.x, other.x);
  const int top = std::max(one.y, other.y);
  const int right = std::min(one.x + one.w, other.x + other.w);
  const int bottom = std::min(one.y + one.h, other.y + other.h);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

PixelBox boxOf(const SDL_Rect& rect) { return {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h}; }
SDL_Rect rectOf(const PixelBox& box) {
  return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(Surface target, SDL_Renderer* renderer) : target_(std::move(target)) {
    if (!renderer) throw StartError(std::string("Cannot draw: ") + SDL_GetError());
    renderer_.reset(renderer, SDL_DestroyRenderer);
    // Once, before pictures are decoded on several threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    resize();
  }
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;
  // What is not yet laid is for a picture that nothing will see.
  ~SdlRenderer() override { bands_->drop(); }

  Point pixelScale() const override { return {to_pixels_.a, -to_pixels_.d}; }
  Size measure(std::string_view line, int size) override { return fonts_.measure(line, size); }
  bool keepsFrame() const override { return true; }
  bool keepsFloor() const override { return true; }

  void saveFloor(int level) override {
    Surface& floor = floors_.at(level);
    if (!floor) floor = newSurface(target_->w, target_->h);
    if (floor) copyPart({0, 0, output_.x, output_.y}, surfacePixels(), pixelsOf(*floor));
  }

  void saveFloor(int level, const PixelBox& box) override {
    const Surface& floor = floors_.at(level);
    if (!floor) return;
    copyPart(box, surfacePixels(), pixelsOf(*floor));
  }

  void drawFloor(int level, const PixelBox& box) override {
    const Surface& floor = floors_.at(level);
    if (!floor) return;
    copyPart(box, pixelsOf(*floor), surfacePixels());
  }

  void copyPart(const PixelBox& box, Pixels from, Pixels to) {
    const SDL_Rect part =
        common({box.left, box.top, box.right - box.left, box.bottom - box.top}, {0, 0, output_.x, output_.y});
    bands_->copy(from, to, boxOf(part));
  }

  static Pixels pixelsOf(const SDL_Surface& surface) {
    return {static_cast<uint32_t*>(surface.pixels), surface.pitch / 4};
  }

  void present() override {
    bands_->lay();
    SDL_RenderPresent(native());
  }

  bool resize() override {
    bands_->lay();
    const SDL_Point before = output_;
    output_ = {target_->w, target_->h};
    to_pixels_ = Transform::toPixels({output_.x, output_.y});
    seen_known_ = false;
    const bool resized = before.x != output_.x || before.y != output_.y;
    drawOn(surfacePixels());
    if (!resized) return false;
    fonts_.closeAll();
    fonts_.prepare(preparedSizes(), {1, 1});
    const std::scoped_lock lock(typesetting_);
    typesetting_fonts_.closeAll();
    typesetting_fonts_.prepare(preparedSizes(), pixelScale());
    return true;
  }

  void restore() override {}

  std::unique_ptr<engine::Pixels> unpack(std::string_view bytes) const override {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(source ? IMG_Load_RW(source, 1) : nullptr);
    Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                              : nullptr);
    if (!converted) return nullptr;
    auto pixels = std::make_unique<SdlPixels>();
    pixels->opaque = isOpaque(*converted);
    pixels->colour = oneColour(*converted);
    pixels->surface = std::move(converted);
    findRuns(*pixels);
    return pixels;
  }

  // Here, on the thread that made them, rather than in the frame that first draws them with what lies under.
  static void findRuns(SdlPixels& pixels) {
    const SDL_Surface& surface = *pixels.surface;
    if (pixels.opaque) return;
    pixels.runs = std::make_unique<Runs>(static_cast<const uint32_t*>(surface.pixels), surface.pitch / 4,
                                         surface.w, surface.h);
  }

  bool typesets() const override { return true; }

  // With fonts of its own, so that the frame's thread goes on measuring meanwhile.
  std::unique_ptr<engine::Pixels> typeset(std::span<const std::string> lines, int size, Align align,
                                          Point pixel_scale) const override {
    const std::scoped_lock lock(typesetting_);
    Surface text = typesetting_fonts_.render(lines, size, align, pixel_scale);
    if (!text) return nullptr;
    auto pixels = std::make_unique<SdlPixels>();
    pixels->opaque = isOpaque(*text);
    pixels->surface = std::move(text);
    findRuns(*pixels);
    return pixels;
  }

  // What SDL keeps for each thread, such as its last error, is not freed by itself on a thread of ours.
  void leaveThread() const override { SDL_TLSCleanup(); }

  std::unique_ptr<Texture> upload(std::unique_ptr<engine::Pixels> pixels) override {
    if (!pixels) return nullptr;
    auto& own = static_cast<SdlPixels&>(*pixels);
    auto texture = upload(std::move(own.surface), own.opaque, own.colour);
    if (texture) static_cast<SdlTexture&>(*texture).runs = std::move(own.runs);
    return texture;
  }

  std::unique_ptr<Texture> rasterise(std::span<const std::string> lines, int size, Align align) override {
    Surface text = fonts_.render(lines, size, align, pixelScale());
    const bool opaque = text && isOpaque(*text);
    return upload(std::move(text), opaque, std::nullopt);
  }

  // Drawn by the same code as the picture, on a texture of the picture's size that starts opaque black.
  std::unique_ptr<Texture> capture(const std::function<void()>& draw) override {
    auto texture = blankTexture(output_.x, output_.y, kOpaqueBlack);
    if (!texture) return nullptr;
    const Pixels canvas = std::exchange(canvas_, {const_cast<uint32_t*>(texture->words), texture->pitch});
    const std::optional<PixelBox> limit = std::exchange(limit_, std::nullopt);
    const Rect clip = std::exchange(clip_, {});
    this->clip(kWholeScreen);
    draw();
    // It is drawn from next, by rows other than its own.
    bands_->lay();
    canvas_ = canvas;
    limit_ = limit;
    clip_ = {};
    this->clip(clip);
    return texture;
  }

  void clip(const Rect& rect) override {
    if (std::exchange(clip_, rect) == rect) return;
    SDL_Rect pixels = covering(to_pixels_.bounds(rect));
    if (limit_)
      pixels = common(
          pixels, {limit_->left, limit_->top, limit_->right - limit_->left, limit_->bottom - limit_->top});
    clip_pixels_ = common(pixels, {0, 0, output_.x, output_.y});
    clipped_away_ = clip_pixels_.w <= 0 || clip_pixels_.h <= 0;
  }

  void limit(const PixelBox* box) override {
    limit_ = box ? std::optional(*box) : std::nullopt;
    const Rect clip = std::exchange(clip_, {});
    this->clip(clip);
  }

  void fill(const Rect& rect, const Paint& paint) override {
    const Rect seen = rect.within(kWholeScreen);
    if (seen.empty() || clipped_away_) return;
    const SDL_Rect pixels = covering(to_pixels_.bounds(seen));
    const PixelBox area = boxOf(common(pixels, clip_pixels_));
    if (area.empty()) return;
    bands_->fill(canvas_, area, paint.color, alphaOf(paint));
  }

  void draw(const Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
            const Paint& paint) override {
    if (clipped_away_) return;
    const Placement placement = place(source, target, transform, clip_);
    if (placement.kind == Placement::Nothing) return;

    const auto& own = static_cast<const SdlTexture&>(texture);
    const bool covers = own.opaque && placement.kind == Placement::Copy && paint.opacity >= 1;
    blitted(
        own, placement, paint, covers,
        boxOf(common(placement.kind == Placement::Copy ? placement.to : turnedBox(placement), clip_pixels_)));
  }

  // As placed when its footprint was found, with the clip that it was found in: what it lays is what it
  // covered then, kept to the limit.
  void redraw(const Texture* texture, const Rect& /*source*/, const Rect& /*target*/,
              const Transform& /*transform*/, const Paint& paint, const Rect& /*clip*/,
              const Footprint& footprint) override {
    PixelBox area = footprint.box;
    if (limit_) {
      area = {std::max(area.left, limit_->left), std::max(area.top, limit_->top),
              std::min(area.right, limit_->right), std::min(area.bottom, limit_->bottom)};
    }
    if (area.empty()) return;
    if (!texture) {
      bands_->fill(canvas_, area, paint.color, alphaOf(paint));
      return;
    }
    const auto& own = *static_cast<const SdlTexture*>(texture);
    Placement placement;
    placement.from = rectOf(footprint.from);
    if (footprint.placed) {
      placement.kind = Placement::Copy;
      placement.to = rectOf(footprint.to);
    } else {
      const Footprint::Turn& turn = footprint.turn;
      placement.kind = Placement::Turned;
      placement.turned_to = {turn.x, turn.y, turn.width, turn.height};
      placement.degrees = turn.degrees;
      placement.mirrored = turn.mirrored;
    }
    const bool covers = own.opaque && footprint.placed && paint.opacity >= 1;
    blitted(own, placement, paint, covers, area);
  }

  Footprint footprint(const Texture* texture, const Rect& source, const Rect& target,
                      const Transform& transform, const Paint& paint, const Rect& clip) const override {
    const SDL_Rect seen = seenThrough(clip);
    if (!texture) {
      const Rect filled = target.within(kWholeScreen);
      if (filled.empty()) return {};
      const SDL_Rect pixels = covering(to_pixels_.bounds(filled));
      const PixelBox box = boxOf(common(pixels, seen));
      return {box, true, paint.opacity >= 1 ? box : PixelBox{}, true, {}, boxOf(pixels)};
    }
    const Placement placement = place(source, target, transform, clip);
    if (placement.kind == Placement::Nothing) return {};
    const auto& own = *static_cast<const SdlTexture*>(texture);
    if (placement.kind == Placement::Copy) {
      const PixelBox box = boxOf(common(placement.to, seen));
      const bool solid = own.opaque && paint.opacity >= 1 && !paint.additive;
      return {box, true, solid ? box : PixelBox{}, true, boxOf(placement.from), boxOf(placement.to)};
    }
    const SDL_FRect& to = placement.turned_to;
    return {.box = boxOf(common(turnedBox(placement), seen)),
            .exact = true,
            .from = boxOf(placement.from),
            .turn = {to.x, to.y, to.w, to.h, placement.degrees, placement.mirrored}};
  }

  bool savePng(const std::filesystem::path& file) override { return sdl::savePng(shoot(), file); }

  Shot shoot() override {
    bands_->lay();
    Shot shot{output_.x, output_.y, std::vector<uint32_t>(static_cast<size_t>(output_.x) * output_.y)};
    const Pixels picture = surfacePixels();
    for (int y = 0; y < output_.y; ++y) {
      std::copy_n(picture.words + static_cast<ptrdiff_t>(y) * picture.pitch, output_.x,
                  shot.pixels.begin() + static_cast<ptrdiff_t>(y) * output_.x);
    }
    return shot;
  }

  Color pixelAt(Point point) override {
    bands_->lay();
    const SDL_Rect pixel = snapped({to_pixels_(flipped(point)), {1, 1}});
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= output_.x || pixel.y >= output_.y) return {};
    return colorOf(surfacePixels().words[static_cast<ptrdiff_t>(pixel.y) * surfacePixels().pitch + pixel.x]);
  }

  const uint32_t* picture(int& pitch) override {
    bands_->lay();
    pitch = target_->pitch / 4;
    return static_cast<const uint32_t*>(target_->pixels);
  }

  std::vector<Color> pixels(int& width) override {
    bands_->lay();
    width = output_.x;
    std::vector<Color> colors;
    colors.reserve(static_cast<size_t>(output_.x) * output_.y);
    const Pixels picture = surfacePixels();
    for (int y = 0; y < output_.y; ++y) {
      const uint32_t* row = picture.words + static_cast<ptrdiff_t>(y) * picture.pitch;
      for (int x = 0; x < output_.x; ++x) colors.push_back(colorOf(row[x]));
    }
    return colors;
  }

 private:
  SDL_Renderer* native() const { return renderer_.get(); }

  std::unique_ptr<Texture> upload(Surface surface, bool opaque, std::optional<uint32_t> colour) {
    if (!surface) return nullptr;
    auto own = std::make_unique<SdlTexture>(renderer_, bands_, std::move(surface), opaque);
    own->colour = colour;
    return own;
  }

  // A picture of its own in memory, drawn from and on by the engine itself, each of its pixels `fill`.
  std::unique_ptr<SdlTexture> blankTexture(int width, int height, uint32_t fill) {
    Surface surface = newSurface(width, height);
    if (!surface) return nullptr;
    auto own = std::make_unique<SdlTexture>(renderer_, bands_, std::move(surface), true);
    for (int row = 0; row < height; ++row)
      std::fill_n(const_cast<uint32_t*>(own->words) + static_cast<ptrdiff_t>(row) * own->pitch, width, fill);
    return own;
  }

  // Drawn straight on the picture in memory.
  void blitted(const SdlTexture& texture, const Placement& placement, const Paint& paint, bool covers,
               const PixelBox& area) {
    if (area.empty()) return;
    Copy copy{.source = texture.words,
              .source_pitch = texture.pitch,
              .from = boxOf(placement.from),
              .blend = paint.additive ? Blend::Add
                       : covers       ? Blend::Replace
                                      : Blend::Blend,
              .color = paint.color,
              .alpha = alphaOf(paint),
              .runs = nullptr};
    const auto from_w = static_cast<float>(placement.from.w);
    const auto from_h = static_cast<float>(placement.from.h);
    if (placement.kind == Placement::Copy) {
      const SDL_Rect& to = placement.to;
      copy.smooth = to.w != placement.from.w || to.h != placement.from.h;
      if (copy.blend != Blend::Replace) copy.runs = texture.runsOfPixels();
      if (copy.smooth && copy.blend == Blend::Add) copy.mask = texture.maskOfPixels();
      const float sx = from_w / static_cast<float>(to.w);
      const float sy = from_h / static_cast<float>(to.h);
      copy.mapping = {.u0 = static_cast<float>(placement.from.x) - static_cast<float>(to.x) * sx,
                      .du_dx = sx,
                      .du_dy = 0,
                      .v0 = static_cast<float>(placement.from.y) - static_cast<float>(to.y) * sy,
                      .dv_dx = 0,
                      .dv_dy = sy};
      // Shrunk by half or more, it samples the picture at half its size, as a turned copy does; but not a
      // glow, whose opacities alone are added.
      if (copy.smooth && !copy.mask && sx >= kHalvedFrom && sy >= kHalvedFrom) halve(texture, copy);
    } else {
      // The inverse of SDL's: mirrored first, then turned clockwise about the box's centre.
      const SDL_FRect& to = placement.turned_to;
      const auto radians = static_cast<float>(placement.degrees * std::numbers::pi / 180);
      float cos = std::cos(radians);
      float sin = std::sin(radians);
      // A quarter turn, or a half, samples along the picture's rows and columns.
      const double quarters = placement.degrees / 90;
      if (quarters == std::round(quarters)) {
        const auto turns = static_cast<int>(std::round(quarters)) & 3;
        cos = turns == 0 ? 1 : turns == 2 ? -1 : 0;
        sin = turns == 1 ? 1 : turns == 3 ? -1 : 0;
      }
      const float flip = placement.mirrored ? -1 : 1;
      const float sx = from_w / to.w;
      const float sy = from_h / to.h;
      const float cx = to.x + to.w / 2;
      const float cy = to.y + to.h / 2;
      Mapping& m = copy.mapping;
      m.du_dx = sx * flip * cos;
      m.du_dy = sx * flip * sin;
      m.u0 = static_cast<float>(placement.from.x) + from_w / 2 - m.du_dx * cx - m.du_dy * cy;
      m.dv_dx = -sy * sin;
      m.dv_dy = sy * cos;
      m.v0 = static_cast<float>(placement.from.y) + from_h / 2 - m.dv_dx * cx - m.dv_dy * cy;
      // Turned a quarter, each row samples a column of the picture: that is a row of its swapped copy, which
      // is then copied upright, and so flipped and half turned copies are too.
      const bool upright = m.du_dy == 0 && m.dv_dx == 0;
      if (!upright && m.du_dx != 0 && sx >= kHalvedFrom && sy >= kHalvedFrom) {
        halve(texture, copy);
      } else if (m.du_dx == 0 && m.dv_dy == 0) {
        if (const uint32_t* swapped = texture.swappedPixels()) {
          copy.source = swapped;
          copy.source_pitch = static_cast<int>(texture.size.height);
          copy.from = {copy.from.top, copy.from.left, copy.from.bottom, copy.from.right};
          m = {.u0 = m.v0, .du_dx = m.dv_dx, .du_dy = 0, .v0 = m.u0, .dv_dx = 0, .dv_dy = m.du_dy};
          if (copy.blend != Blend::Replace) copy.runs = texture.runsOfSwapped();
        }
      }
      // Mirrored or half turned, it is copied upright from the picture's own rows.
      if (upright && copy.blend != Blend::Replace && copy.source == texture.words)
        copy.runs = texture.runsOfPixels();
    }
    if (!know_runs) copy.runs = nullptr;
    copy.one_colour = texture.colour.has_value() && fill_one_colour;
    edge(texture, copy);
    bands_->blit(canvas_, area, copy);
  }

  // Copies a small picture turned, or stretched small, from its copy bordered by its edges, where the copy
  // samples all of the picture and between its pixels.
  static void edge(const SdlTexture& texture, Copy& copy) {
    const Mapping& m = copy.mapping;
    const bool upright = m.du_dy == 0 && m.dv_dx == 0;
    if (!copy.smooth || copy.blend == Blend::Replace || copy.mask || (upright && !smallStretch(copy))) return;
    const SdlTexture::Edged edged = texture.edgedPixels(copy.source);
    if (!edged.first || copy.from != PixelBox{0, 0, edged.width, edged.height}) return;
    copy.source = edged.first;
    copy.source_pitch = edged.pitch;
    copy.edged = true;
  }

  // Samples the picture's copy at half its size instead, if it has one and the part copied halves whole: from
  // an even place, to one or to the picture's edge.
  static void halve(const SdlTexture& texture, Copy& copy) {
    const PixelBox& from = copy.from;
    const auto halves = [](int begin, int end, float edge) {
      return begin % 2 == 0 && (end % 2 == 0 || static_cast<float>(end) == edge);
    };
    if (!halves(from.left, from.right, texture.size.width) ||
        !halves(from.top, from.bottom, texture.size.height))
      return;
    const uint32_t* half = texture.halvedPixels();
    if (!half) return;
    copy.source = half;
    copy.source_pitch = (static_cast<int>(texture.size.width) + 1) / 2;
    copy.from = {from.left / 2, from.top / 2, (from.right + 1) / 2, (from.bottom + 1) / 2};
    const Mapping& m = copy.mapping;
    copy.mapping = {.u0 = m.u0 / 2,
                    .du_dx = m.du_dx / 2,
                    .du_dy = m.du_dy / 2,
                    .v0 = m.v0 / 2,
                    .dv_dx = m.dv_dx / 2,
                    .dv_dy = m.dv_dy / 2};
    // What is known of the picture's runs and opacities is not of its half; the half has runs of its own.
    if (copy.runs) copy.runs = texture.runsOfHalf();
    copy.mask = nullptr;
    // Shrunk by exactly half, from a whole pixel, each sample is a pixel of the half: it is copied as it is,
    // which lays the same pixels as sampling it.
    const Mapping& half_mapping = copy.mapping;
    if (half_mapping.du_dx == 1 && half_mapping.dv_dy == 1 && half_mapping.du_dy == 0 &&
        half_mapping.dv_dx == 0 && half_mapping.u0 == std::floor(half_mapping.u0) &&
        half_mapping.v0 == std::floor(half_mapping.v0))
      copy.smooth = false;
  }

  // The pixels that a clip lets through. Calls in a row mostly share their clip, so the last is kept.
  SDL_Rect seenThrough(const Rect& clip) const {
    if (!seen_known_ || clip != seen_clip_) {
      seen_clip_ = clip;
      seen_ = common(covering(to_pixels_.bounds(clip)), {0, 0, output_.x, output_.y});
      seen_known_ = true;
    }
    return seen_;
  }

  Pixels surfacePixels() const { return {static_cast<uint32_t*>(target_->pixels), target_->pitch / 4}; }

  // The box around a turned copy's corners, and a pixel more.
  static SDL_Rect turnedBox(const Placement& placement) {
    const SDL_FRect& to = placement.turned_to;
    const double radians = placement.degrees * std::numbers::pi / 180;
    const auto cos = static_cast<float>(std::abs(std::cos(radians)));
    const auto sin = static_cast<float>(std::abs(std::sin(radians)));
    const float half_w = (cos * to.w + sin * to.h) / 2 + 1;
    const float half_h = (sin * to.w + cos * to.h) / 2 + 1;
    const float x = to.x + to.w / 2;
    const float y = to.y + to.h / 2;
    const auto low = [](float value) { return static_cast<int>(std::floor(value)); };
    const auto high = [](float value) { return static_cast<int>(std::ceil(value)); };
    return {low(x - half_w), low(y - half_h), high(x + half_w) - low(x - half_w),
            high(y + half_h) - low(y - half_h)};
  }

  void drawOn(Pixels canvas) {
    canvas_ = canvas;
    clip_ = {};
    clip(kWholeScreen);
  }

  static Color colorOf(uint32_t word) {
    return {static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word)};
  }

  Placement place(const Rect& source, const Rect& target, const Transform& transform,
                  const Rect& clip) const {
    const Rect box = transform.bounds(target);
    const bool sane = box.size.width < kLargestPixels && box.size.height < kLargestPixels &&
                      std::isfinite(box.origin.x + box.origin.y);
    if (!sane || target.empty() || box.within(clip).empty()) return {};

    Placement placement;
    placement.from = covering(source);
    if (transform.b == 0 && transform.c == 0 && transform.a > 0 && transform.d > 0) {
      placement.kind = Placement::Copy;
      placement.to = copied(placement.from, to_pixels_.bounds(box));
      return placement;
    }
    // SDL can turn and mirror a box but not shear it, so the transform is taken as just those.
    const Transform all = to_pixels_ * transform;
    const float width = target.size.width * std::hypot(all.a, all.b);
    const float height = target.size.height * std::hypot(all.c, all.d);
    if (width < 1 || height < 1) return {};
    const Point centre = all(target.centre());
    placement.mirrored = transform.a * transform.d - transform.b * transform.c < 0;
    placement.degrees = std::atan2(all.c, -all.d) * 180 / std::numbers::pi;
    const double quarters = std::round(placement.degrees / 90);
    if (std::abs(placement.degrees - quarters * 90) < kQuarterSlack) placement.degrees = quarters * 90;
    if (!placement.mirrored && std::abs(placement.degrees) < kLeastTurn) {
      placement.kind = Placement::Copy;
      placement.to = copied(placement.from, {{centre.x - width / 2, centre.y - height / 2}, {width, height}});
      return placement;
    }
    placement.kind = Placement::Turned;
    placement.turned_to = {centre.x - width / 2, centre.y - height / 2, width, height};
    return placement;
  }

  static SDL_Rect copied(const SDL_Rect& from, const Rect& pixels) {
    const SDL_Rect to = snapped(pixels);
    return to.w == from.w && to.h == from.h ? to : covering(pixels);
  }

  // The sizes that nearly all the lettering is set in (19 the chat's), whose faces are opened ahead on a
  // thread of their own: measured at the design's scale on the frame's thread, typeset at the picture's on
  // the decoding threads.
  static std::vector<int> preparedSizes() { return {14, 16, 17, 18, 19, 20, 22}; }

  Surface target_;
  std::array<Surface, kFloors> floors_;
  std::shared_ptr<SDL_Renderer> renderer_;
  // Lays what is drawn, when it is to be seen; shared with the textures, which may be drawn from until then.
  std::shared_ptr<Bands> bands_ =
      std::make_shared<Bands>(0, Bands::kBandWork, Bands::Pacing::WhilePaying, target_ ? target_->w : 0);
  Fonts fonts_;
  mutable std::mutex typesetting_;
  mutable Fonts typesetting_fonts_;
  SDL_Point output_{};
  Transform to_pixels_;
  Rect clip_;
  std::optional<PixelBox> limit_;
  SDL_Rect clip_pixels_{};
  bool clipped_away_ = false;
  Pixels canvas_;  // the picture, or a capture's texture
  mutable Rect seen_clip_;
  mutable SDL_Rect seen_{};
  mutable bool seen_known_ = false;
};

}  // namespace

bool savePng(const Shot& shot, const std::filesystem::path& file) {
  const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(shot.pixels.data()),
                                                           shot.width, shot.height, 32, shot.width * 4,
                                                           SDL_PIXELFORMAT_ARGB8888));
  return picture && !shot.pixels.empty() && IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

void fillOneColour(bool on) { fill_one_colour = on; }

void knowRuns(bool on) { know_runs = on; }

std::unique_ptr<Renderer> offscreenRenderer(Size pixels) {
  Surface target = newSurface(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  return std::make_unique<SdlRenderer>(std::move(target), renderer);
}

}  // namespace engine::sdl
