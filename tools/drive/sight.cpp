/*
 * Walks the scene tree and records what can be seen: texts, pictures and animations with their
 * places in view coordinates. look() fills a Sight in drawing order, and find() and shows() search
 * it. Decoded pictures are kept for the life of the process, to trim transparent margins and to
 * let luminanceUnder() measure the background beneath a box. With luminance() and contrast(), that
 * tells how readable a text is.
 */
#include "drive/sight.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include "engine/armature.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/sdl/handle.h"
#include "engine/sprite.h"

namespace drive {

using namespace engine;

std::optional<Point> Sight::find(std::string_view what) const {
  for (const auto* list : {&texts, &pictures, &animations}) {
    // Goes backwards because look() appends in walking order: of several equal names, the last one
    // walked is found. Texts win over pictures, and pictures over animations.
    for (auto seen = list->rbegin(); seen != list->rend(); ++seen) {
      if (seen->what == what) return seen->at;
    }
  }
  return std::nullopt;
}

bool Sight::shows(std::string_view part) const {
  const auto contains = [&](const Seen& seen) { return seen.what.find(part) != std::string::npos; };
  return std::ranges::any_of(texts, contains) || std::ranges::any_of(pictures, contains) ||
         std::ranges::any_of(animations, contains);
}

namespace {

// From layout to view coordinates, which count downwards from the top.
Rect flippedBox(const Rect& box) { return {{box.origin.x, kDesignSize.height - box.far().y}, box.size}; }

// A picture's pixels as 0xAARRGGBB, and the part of it that is not transparent, as shares of its size from
// the top left.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
  Rect opaque{{0, 0}, {1, 1}};
};

const Pixels& pixelsOf(const std::string& picture) {
  static std::map<std::string, Pixels> known;
  if (const auto found = known.find(picture); found != known.end()) return found->second;
  // The entry is made before decoding, so a picture that cannot be decoded is remembered too, with
  // no pixels and the whole area as its opaque part. References into a std::map survive later
  // insertions.
  Pixels& result = known[picture];
  Files& files = director().files();
  for (const auto& path : files.find(picture)) {
    const std::string bytes = files.read(path).value_or("");
    // SDL reads straight from bytes without copying, so the string must outlive the decoding. The
    // 1 passed to IMG_Load_RW makes it close the source.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const sdl::Surface decoded(source ? IMG_Load_RW(source, 1) : nullptr);
    const sdl::Surface pixels(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                      : nullptr);
    if (!pixels) continue;
    result.width = pixels->w;
    result.height = pixels->h;
    // The bounds start inside out, so right stays -1 if no pixel reaches the alpha threshold.
    int left = pixels->w, top = pixels->h, right = -1, bottom = -1;
    for (int y = 0; y < pixels->h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
      result.argb.insert(result.argb.end(), row, row + pixels->w);
      for (int x = 0; x < pixels->w; ++x) {
        if ((row[x] >> 24) < 64) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    const auto w = static_cast<float>(pixels->w);
    const auto h = static_cast<float>(pixels->h);
    // The + 1 counts the last pixel in: with a width of 10 and opaque columns 2 to 5, the part
    // starts at .2 and is .4 wide.
    result.opaque =
        right < 0 ? Rect{} : Rect{{left / w, top / h}, {(right + 1 - left) / w, (bottom + 1 - top) / h}};
    break;
  }
  return result;
}

double linear(double channel) {
  const double c = channel / 255;
  return c <= .04045 ? c / 12.92 : std::pow((c + .055) / 1.055, 2.4);
}

}  // namespace

void look(Node& root, Sight& sight) {
  int order = 0;
  root.walk({}, [&](Node& node, const Appearance& appearance) {
    if (appearance.opacity <= 0) return;
    ++order;
    const Rect box = appearance.transform.bounds({{}, node.size()});
    const Point at = flipped(box.centre());
    // Comes before the clip test below, so a playing animation is reported even where its box is
    // clipped away.
    if (const auto* armature = dynamic_cast<Armature*>(&node); armature && !armature->movement().empty()) {
      sight.animations.push_back(
          {armature->name() + ":" + std::string(armature->movement()), at, flippedBox(box), order});
    }
    if (box.within(appearance.clip).empty()) return;
    if (const auto* label = dynamic_cast<Label*>(&node)) {
      const Rect text = appearance.transform.bounds(label->textBox()).within(appearance.clip);
      sight.texts.push_back({label->text(), at, flippedBox(text), order, {}, label->color()});
    }
    if (const auto* atlas = dynamic_cast<AtlasLabel*>(&node))
      sight.texts.push_back({atlas->text(), at, flippedBox(box.within(appearance.clip)), order});
    if (const auto* sprite = dynamic_cast<Sprite*>(&node)) {
      // Only what is drawn: a picture's transparent margin runs into nothing.
      const Rect part = pixelsOf(sprite->picture()).opaque;
      const Size size = node.size();
      // The opaque part counts from the top, layout from the bottom. With a height of 100 and a
      // part from .1 to .5, the lower edge is (1 - .5) * 100 = 50 and the height 40, so it spans
      // 50 to 90.
      const Rect drawn{{part.origin.x * size.width, (1 - part.far().y) * size.height},
                       {part.size.width * size.width, part.size.height * size.height}};
      sight.pictures.push_back({sprite->picture(), at,
                                flippedBox(appearance.transform.bounds(drawn).within(appearance.clip)), order,
                                flippedBox(box), sprite->color()});
    }
  });
  // An edge is drawn before its text.
  for (auto text = sight.texts.begin(); text != sight.texts.end(); ++text) {
    // Only earlier entries are tried, and a match needs the same text in another colour within 2
    // points each way. If several match, the last one drawn gives the edge.
    for (auto copy = sight.texts.begin(); copy != text; ++copy) {
      if (copy->what == text->what && copy->colour && copy->colour != text->colour &&
          std::abs(copy->box.origin.x - text->box.origin.x) <= 2 &&
          std::abs(copy->box.origin.y - text->box.origin.y) <= 2) {
        text->edge = copy->colour;
      }
    }
  }
}

double luminance(Color colour) {
  return .2126 * linear(colour.r) + .7152 * linear(colour.g) + .0722 * linear(colour.b);
}

double contrast(double one, double other) {
  // The order of the arguments does not matter. Black and white give 1.05 / .05 = 21, and equal
  // values give 1.
  return (std::max(one, other) + .05) / (std::min(one, other) + .05);
}

std::optional<double> luminanceUnder(const Seen& picture, const Rect& box) {
  const Pixels& pixels = pixelsOf(picture.what);
  const Rect& whole = picture.whole;
  if (pixels.argb.empty() || whole.empty()) return std::nullopt;
  const auto column = [&](float x) {
    // The upper clamp is the width itself, because the result also serves as the exclusive end of
    // the loop. With the picture at x 100, 200 wide on screen and 50 pixels across, x 140 gives
    // column 10.
    return std::clamp(static_cast<int>((x - whole.origin.x) / whole.size.width * pixels.width), 0,
                      pixels.width);
  };
  const auto row = [&](float y) {
    return std::clamp(static_cast<int>((y - whole.origin.y) / whole.size.height * pixels.height), 0,
                      pixels.height);
  };
  const Color tint = picture.colour.value_or(kWhite);
  double sum = 0;
  int opaque = 0;
  int all = 0;
  for (int y = row(box.origin.y); y < row(box.far().y); ++y) {
    for (int x = column(box.origin.x); x < column(box.far().x); ++x) {
      const uint32_t argb = pixels.argb[static_cast<size_t>(y) * pixels.width + x];
      ++all;
      if ((argb >> 24) < 230) continue;
      ++opaque;
      // As the code tints it.
      const auto tinted = [](uint32_t channel, uint8_t by) {
        return static_cast<uint8_t>((channel & 0xff) * by / 255);
      };
      sum += luminance({tinted(argb >> 16, tint.r), tinted(argb >> 8, tint.g), tinted(argb, tint.b)});
    }
  }
  // A picture that is opaque under less than half of the box does not count as its background. The
  // zero test covers a box that misses the picture, where all is 0 too and the division would
  // fail.
  if (opaque * 2 < all || opaque == 0) return std::nullopt;
  return sum / opaque;
}

std::ostream& operator<<(std::ostream& out, const Sight& sight) {
  out << sight.screen << (sight.busy ? ", busy" : "");
  for (const auto* list : {&sight.texts, &sight.pictures, &sight.animations}) {
    out << '\n';
    for (const Seen& seen : *list) out << " [" << seen.what << ']';
  }
  return out;
}

}  // namespace drive
