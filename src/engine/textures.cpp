#include "engine/textures.h"

#include <fmt/format.h>

#include <utility>

#include "engine/files.h"
#include "engine/trace.h"

namespace engine {

const Texture* Image::texture() {
  if (!made_) {
    made_ = true;
    texture_ = make_();
    if (texture_) size_ = texture_->pixels();
  }
  return texture_.get();
}

namespace {

size_t bytesOf(const Image& image) {
  return static_cast<size_t>(image.size().width * image.size().height) * 4;
}

}  // namespace

Textures::Textures(Files& files, Device& device, size_t budget, size_t text_budget)
    : files_(files), device_(device), budget_(budget), text_budget_(text_budget) {}

std::shared_ptr<Image> Textures::loadtexture(std::string_view name) {
  if (auto image = picture(std::string(name))) return image;
  trace(Trace::Missing, name);
  return picture(fallback_);
}

std::shared_ptr<Image> Textures::picture(const std::string& name) {
  auto image = cached(name, false, [this, name]() -> std::unique_ptr<Texture> {
    for (const auto& path : files_.find(name)) {
      if (auto texture = device_.decode(files_.read(path).value_or(""))) return texture;
    }
    return nullptr;
  });
  if (image->texture()) return image;
  // A failure is not remembered: an update may yet bring the picture.
  images_.erase(name);
  return nullptr;
}

std::shared_ptr<Image> Textures::text(std::vector<std::string> lines, int size, Align align) {
  // No picture's name begins with a slash.
  const std::string key = fmt::format("/{}/{}/{}", size, static_cast<int>(align), fmt::join(lines, "\n"));
  return cached(key, true, [=, this, all = std::move(lines)] { return device_.rasterise(all, size, align); });
}

void Textures::letGo(std::shared_ptr<Image>& image) {
  const std::shared_ptr<Image> held = std::exchange(image, nullptr);
  if (!held) return;
  const auto entry = images_.find(held->key_);
  // Held here, by the cache and by nothing else.
  if (entry != images_.end() && entry->second == held && held.use_count() == 2) images_.erase(entry);
}

std::shared_ptr<Image> Textures::cached(const std::string& key, bool text,
                                        std::function<std::unique_ptr<Texture>()> make) {
  std::shared_ptr<Image>& image = images_[key];
  if (!image) {
    image = std::make_shared<Image>();
    image->key_ = key;
    image->text_ = text;
    image->make_ = [this, uncounted = std::move(make)] {
      auto texture = uncounted();
      if (texture) ++uploads_;
      return texture;
    };
  }
  image->last_use_ = ++uses_;
  return image;
}

size_t Textures::bytes(bool texts) const {
  size_t total = 0;
  for (const auto& [key, image] : images_) total += image->text_ == texts ? bytesOf(*image) : 0;
  return total;
}

void Textures::trim() {
  if (std::exchange(uploads_at_trim_, uploads_) == uploads_) return;

  for (const bool texts : {false, true}) {
    const size_t budget = texts ? text_budget_ : budget_;
    size_t total = 0;
    std::vector<decltype(images_)::iterator> unused;
    for (auto entry = images_.begin(); entry != images_.end(); ++entry) {
      if (entry->second->text_ != texts) continue;
      total += bytesOf(*entry->second);
      if (entry->second.use_count() == 1) unused.push_back(entry);
    }
    if (total <= budget) continue;

    std::ranges::sort(unused, {}, [](auto entry) { return entry->second->last_use_; });
    for (const auto entry : unused) {
      if (total <= budget) break;
      total -= bytesOf(*entry->second);
      images_.erase(entry);
    }
  }
}

void Textures::invalidate() {
  for (auto& [key, image] : images_) {
    image->texture_.reset();
    image->made_ = false;
  }
}

}  // namespace engine
