#include "engine/textures.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/files.h"
#include "engine/trace.h"

namespace engine {

// Threads that decode pictures, and typeset texts, ahead of their first drawing.
struct DecodeJob {
  std::function<std::unique_ptr<Pixels>()> work;
  std::unique_ptr<Pixels> pixels;
  bool started = false;
  // Read without the lock, to tell whether a picture is ready.
  std::atomic<bool> finished = false;
};

class Unpacker {
 public:
  using Job = DecodeJob;

  explicit Unpacker(const Device& device) : device_(device) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2U, 4U) - 1;
    for (unsigned i = 0; i < threads; ++i)
      threads_.emplace_back([this](std::stop_token stop) { work(stop); });
  }
  Unpacker(const Unpacker&) = delete;
  Unpacker& operator=(const Unpacker&) = delete;
  ~Unpacker() {
    for (std::jthread& thread : threads_) thread.request_stop();
    wake_.notify_all();
  }

  std::shared_ptr<Job> submit(std::function<std::unique_ptr<Pixels>()> work) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    {
      const std::scoped_lock lock(mutex_);
      waiting_.push_back(job);
    }
    wake_.notify_one();
    return job;
  }

  // Waits for the job to be done, by a thread or here; what it made stays in it.
  void await(Job& job) {
    std::unique_lock lock(mutex_);
    if (job.finished) return;
    if (!std::exchange(job.started, true)) {
      lock.unlock();
      std::unique_ptr<Pixels> pixels = job.work();
      lock.lock();
      job.pixels = std::move(pixels);
      job.finished = true;
      return;
    }
    done_.wait(lock, [&] { return job.finished.load(); });
  }

  // Waits for the job, or does it here if no thread has begun it.
  std::unique_ptr<Pixels> take(Job& job) {
    std::unique_lock lock(mutex_);
    if (!std::exchange(job.started, true)) {
      lock.unlock();
      job.pixels = job.work();
    } else {
      done_.wait(lock, [&] { return job.finished.load(); });
    }
    job.work = {};
    return std::move(job.pixels);
  }

 private:
  void work(const std::stop_token& stop) {
    struct Leaving {
      const Device& device;
      ~Leaving() { device.leaveThread(); }
    } leaving{device_};
    while (true) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, stop, [&] { return !waiting_.empty(); });
        if (stop.stop_requested()) return;
        job = std::move(waiting_.front());
        waiting_.pop_front();
        if (std::exchange(job->started, true)) continue;
      }
      std::unique_ptr<Pixels> pixels = job->work();
      {
        const std::scoped_lock lock(mutex_);
        job->pixels = std::move(pixels);
        job->finished = true;
      }
      done_.notify_all();
    }
  }

  const Device& device_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  std::deque<std::shared_ptr<Job>> waiting_;
  std::vector<std::jthread> threads_;  // last, so that they stop before the rest goes
};

namespace {

uint32_t bigEndian(std::string_view bytes) {
  uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

// A PNG tells its size in its first chunk.
std::optional<Size> pngSize(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr uint32_t kLargest = 1 << 14;
  if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  const uint32_t width = bigEndian(bytes.substr(16));
  const uint32_t height = bigEndian(bytes.substr(20));
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

const Texture* Image::make() {
  made_ = true;
  texture_ = make_();
  job_.reset();
  if (texture_) size_ = texture_->pixels();
  return texture_.get();
}

namespace {

size_t bytesOf(const Image& image) {
  return static_cast<size_t>(image.size().width * image.size().height) * 4;
}

}  // namespace

Textures::Textures(Files& files, Device& device, size_t budget, size_t text_budget)
    : files_(files),
      device_(device),
      budget_(budget),
      text_budget_(text_budget),
      unpacker_(std::make_unique<Unpacker>(device)) {}

Textures::~Textures() = default;

std::shared_ptr<Image> Textures::loadtexture(std::string_view name, bool ahead) {
  if (auto image = picture(std::string(name), ahead)) return image;
  trace(Trace::Missing, name);
  return picture(fallback_, ahead);
}

std::unique_ptr<Texture> Textures::decodeNow(const std::string& name) {
  for (const auto& path : files_.find(name)) {
    if (auto texture = device_.decode(files_.read(path).value_or(""))) return texture;
  }
  return nullptr;
}

std::shared_ptr<Image> Textures::picture(const std::string& name, bool ahead) {
  if (ahead && !images_.contains(name)) {
    const auto paths = files_.find(name);
    std::optional<std::string> bytes = paths.size() == 1 ? files_.read(paths.front()) : std::nullopt;
    if (const auto size = bytes ? pngSize(*bytes) : std::nullopt) {
      auto job =
          unpacker_->submit([&device = device_, all = std::move(*bytes)] { return device.unpack(all); });
      auto image = cached(name, false, [this, name, job]() mutable -> std::unique_ptr<Texture> {
        if (job) {
          auto texture = device_.upload(unpacker_->take(*std::exchange(job, nullptr)));
          if (texture) return texture;
        }
        if (auto texture = decodeNow(name)) return texture;
        // Found broken only now: it stands in as the fallback, at the size that it was laid out at.
        trace(Trace::Missing, name);
        return name == fallback_ ? nullptr : decodeNow(fallback_);
      });
      image->size_ = *size;
      image->job_ = job;
      image->asked_ = phase_;
      decoding_.emplace_back(image);
      return image;
    }
  }
  auto image = cached(name, false, [this, name] { return decodeNow(name); });
  // One that is being decoded ahead, or that is to be made again, is not waited for here; what shows it again
  // waits for it as what showed it first did.
  if (!image->made_ && image->size_.width > 0) {
    if (image->job_ && !image->job_->finished) decoding_.emplace_back(image);
    return image;
  }
  if (image->texture()) return image;
  // A failure is not remembered: an update may yet bring the picture.
  images_.erase(name);
  return nullptr;
}

std::shared_ptr<Image> Textures::text(std::vector<std::string> lines, int size, Align align, bool ahead) {
  // No picture's name begins with a slash.
  const std::string key = fmt::format("/{}/{}/{}", size, static_cast<int>(align), fmt::join(lines, "\n"));
  if (!ahead || images_.contains(key) || !device_.typesets()) {
    return cached(key, true,
                  [=, this, all = std::move(lines)] { return device_.rasterise(all, size, align); });
  }
  // Typeset on the threads, at the pixel scale of now; after a change of scale it is made again here.
  const Point scale = device_.pixelScale();
  auto job = unpacker_->submit(
      [&device = device_, lines, size, align, scale] { return device.typeset(lines, size, align, scale); });
  auto image = cached(key, true, [=, this, all = std::move(lines)]() mutable -> std::unique_ptr<Texture> {
    if (job && scale == device_.pixelScale()) {
      if (auto texture = device_.upload(unpacker_->take(*std::exchange(job, nullptr)))) return texture;
    }
    job = nullptr;
    return device_.rasterise(all, size, align);
  });
  image->job_ = job;
  image->asked_ = phase_;
  decoding_.emplace_back(image);
  return image;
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
    image->make_ = [this, self = image.get(), uncounted = std::move(make)] {
      if (self->job_ && (!self->job_->finished || self->asked_ == step_phase_)) ++late_;
      auto texture = uncounted();
      if (texture) ++uploads_;
      return texture;
    };
  }
  image->last_use_ = ++uses_;
  return image;
}

bool Textures::decoding() { return unreadySince().has_value(); }

std::optional<uint64_t> Textures::unreadySince() {
  // A picture that nothing but the cache holds any more is not waited for: it will not be drawn. One asked
  // for in the step that has just run counts as being decoded even if it already is, so that what its frame
  // shows does not hang on how fast the threads were.
  std::erase_if(decoding_, [&](const std::weak_ptr<Image>& entry) {
    const std::shared_ptr<Image> image = entry.lock();
    return !image || image.use_count() <= 2 || image->made_ || !image->job_ ||
           (image->job_->finished && image->asked_ != step_phase_);
  });
  std::optional<uint64_t> since;
  for (const std::weak_ptr<Image>& entry : decoding_) {
    const uint64_t asked = entry.lock()->asked_;
    since = std::min(since.value_or(asked), asked);
  }
  return since;
}

void Textures::awaitDecoding() {
  for (const std::weak_ptr<Image>& entry : decoding_) {
    if (const std::shared_ptr<Image> image = entry.lock(); image && image->job_)
      unpacker_->await(*image->job_);
  }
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

void Textures::sceneChanged() {
  const uint64_t before_last = scenes_began_[0];
  scenes_began_ = {scenes_began_[1], uses_};
  std::erase_if(images_, [&](const auto& entry) {
    const auto& [key, image] = entry;
    return !image->text_ && image.use_count() == 1 && image->last_use_ <= before_last;
  });
}

void Textures::invalidate() {
  for (auto& [key, image] : images_) {
    image->texture_.reset();
    image->made_ = false;
  }
}

}  // namespace engine
