// The window's device: the game is drawn on a picture in memory by the same pixel code as the driver's, so
// that the window shows exactly the pixels that the tests check. To present, the parts of that picture that
// changed since the last present are uploaded to one texture of the window's size, which is copied whole to
// the screen. A frame with no change costs nothing; a changed one a copy and a present, and its damage.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/sdl/handle.h"
#include "engine/sdl/renderer.h"

namespace engine::sdl {
namespace {

// More separate uploads than this are joined into one. The damage of a busy screen is a few dozen small
// boxes, and uploading the box around them all would cost more than the rest of the frame.
constexpr size_t kMostUploads = 64;

class Presenter final : public Renderer {
 public:
  explicit Presenter(SDL_Window* window)
      : screen_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!screen_) throw StartError(std::string("Cannot draw: ") + SDL_GetError());
    resize();
  }

  bool resize() override {
    SDL_Point size{};
    SDL_GetRendererOutputSize(screen_.get(), &size.x, &size.y);
    size.x = std::max(size.x, 1);
    size.y = std::max(size.y, 1);
    if (picture_ && size.x == size_.x && size.y == size_.y) return false;
    size_ = size;
    // The old picture's textures stay good until the director, told of the new size, lets them go.
    picture_ = offscreenRenderer({size.x, size.y});
    makeTexture();
    return true;
  }

  void present() override {
    if (!texture_) makeTexture();
    if (texture_) {
      upload();
      SDL_RenderSetClipRect(screen_.get(), nullptr);
      SDL_RenderCopy(screen_.get(), texture_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(screen_.get());
  }

  // The picture is in memory and lost nothing; only the window's texture must be made again.
  void restore() override { makeTexture(); }

  Point pixelScale() const override { return picture_->pixelScale(); }
  std::unique_ptr<Pixels> unpack(std::string_view bytes) const override { return picture_->unpack(bytes); }
  std::unique_ptr<Texture> upload(std::unique_ptr<Pixels> pixels) override {
    return picture_->upload(std::move(pixels));
  }
  void leaveThread() const override { picture_->leaveThread(); }
  std::unique_ptr<Texture> rasterise(std::span<const std::string> lines, int size, Align align) override {
    return picture_->rasterise(lines, size, align);
  }
  // What is drawn for a capture is not drawn on the picture.
  std::unique_ptr<Texture> capture(const std::function<void()>& draw) override {
    const bool capturing = std::exchange(capturing_, true);
    auto texture = picture_->capture(draw);
    capturing_ = capturing;
    return texture;
  }
  Size measure(std::string_view line, int size) override { return picture_->measure(line, size); }

  void clip(const Rect& rect) override { picture_->clip(rect); }
  void limit(const PixelBox* box) override {
    limit_ = box ? *box : PixelBox{};
    limited_ = box != nullptr;
    picture_->limit(box);
  }
  void fill(const Rect& rect, const Paint& paint) override {
    changed();
    picture_->fill(rect, paint);
  }
  void draw(const Texture& texture, const Rect& source, const Rect& target, const Transform& transform,
            const Paint& paint) override {
    changed();
    picture_->draw(texture, source, target, transform, paint);
  }
  void redraw(const Texture* texture, const Rect& source, const Rect& target, const Transform& transform,
              const Paint& paint, const Rect& clip, const Footprint& footprint) override {
    changed();
    picture_->redraw(texture, source, target, transform, paint, clip, footprint);
  }
  bool keepsFrame() const override { return picture_->keepsFrame(); }
  Footprint footprint(const Texture* texture, const Rect& source, const Rect& target,
                      const Transform& transform, const Paint& paint, const Rect& clip) const override {
    return picture_->footprint(texture, source, target, transform, paint, clip);
  }
  bool keepsFloor() const override { return picture_->keepsFloor(); }
  void saveFloor(int level) override { picture_->saveFloor(level); }
  void saveFloor(int level, const PixelBox& box) override { picture_->saveFloor(level, box); }
  void drawFloor(int level, const PixelBox& box) override {
    changed();
    picture_->drawFloor(level, box);
  }
  void paintFor(uint64_t node) override { picture_->paintFor(node); }

  bool savePng(const std::filesystem::path& file) override { return picture_->savePng(file); }
  Shot shoot() override { return picture_->shoot(); }
  Color pixelAt(Point point) override { return picture_->pixelAt(point); }
  std::vector<Color> pixels(int& width) override { return picture_->pixels(width); }

 private:
  PixelBox whole() const { return {0, 0, size_.x, size_.y}; }

  // Marks what the next call may change on the picture.
  void changed() {
    if (capturing_) return;
    const PixelBox box = limited_ ? limit_ : whole();
    if (box.empty()) return;
    for (const PixelBox& known : changed_) {
      if (known.holds(box)) return;
    }
    std::erase_if(changed_, [&](const PixelBox& known) { return box.holds(known); });
    changed_.push_back(box);
  }

  void makeTexture() {
    texture_.reset(SDL_CreateTexture(screen_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     size_.x, size_.y));
    if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    changed_.assign(1, whole());
  }

  void upload() {
    if (changed_.empty()) return;
    if (changed_.size() > kMostUploads) {
      PixelBox all = changed_.front();
      for (const PixelBox& box : changed_) all = all.joined(box);
      changed_.assign(1, all);
    }
    int pitch = 0;
    const uint32_t* words = picture_->picture(pitch);
    if (!words) return;
    for (const PixelBox& box : changed_) {
      const PixelBox part{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, size_.x),
                          std::min(box.bottom, size_.y)};
      if (part.empty()) continue;
      const SDL_Rect rect{part.left, part.top, part.right - part.left, part.bottom - part.top};
      SDL_UpdateTexture(texture_.get(), &rect, words + static_cast<ptrdiff_t>(part.top) * pitch + part.left,
                        pitch * 4);
    }
    changed_.clear();
  }

  Handle<SDL_Renderer, SDL_DestroyRenderer> screen_;
  Handle<SDL_Texture, SDL_DestroyTexture> texture_;
  std::unique_ptr<Renderer> picture_;
  SDL_Point size_{};
  std::vector<PixelBox> changed_;  // on the picture, since the last upload
  PixelBox limit_;
  bool limited_ = false;
  bool capturing_ = false;
};

}  // namespace

std::unique_ptr<Renderer> windowRenderer(SDL_Window* window) { return std::make_unique<Presenter>(window); }

}  // namespace engine::sdl
