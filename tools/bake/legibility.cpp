/*
 * Measures contrast on pixels, by drawing the composition again with its captions left out, kept
 * or painted magenta. The magenta drawings show which pixels belong to a caption; the colours to
 * compare are then read from the finished drawing at the same places. Copies of one caption are
 * judged together, once, at the first of them. If the face is too faint against the ring around
 * it, the copies beneath it get a say.
 */
#include "bake/legibility.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace bake {
namespace {

constexpr double kLeast = 4.5;
constexpr double kLeastLarge = 3;
// Exactly 24 is not yet large: at a ratio of 3.2, lettering 30 pixels tall passes and lettering 24
// pixels tall fails.
constexpr double kLarge = 24;  // pixels tall
// Searched for as literal text, so data-caption must be the first attribute of its path, and the
// path must close itself with "/>".
constexpr std::string_view kMark = R"svg(<path data-caption=")svg";

enum class Paint { Gone, Kept, Magenta };

// The composition with each caption's outline painted as `paint` says.
std::string repainted(const std::string& svg, const std::function<Paint(int)>& paint) {
  std::string result;
  size_t at = 0;
  for (size_t mark; (mark = svg.find(kMark, at)) != std::string::npos;) {
    result.append(svg, at, mark - at);
    const size_t number = mark + kMark.size();
    const size_t quote = svg.find('"', number);
    const size_t end = svg.find("/>", quote) + 2;
    switch (paint(std::stoi(svg.substr(number, quote - number)))) {
      case Paint::Gone: break;
      case Paint::Kept: result.append(svg, mark, end - mark); break;
      case Paint::Magenta:
        // Fully opaque and without a stroke, so a pixel of pure magenta is one that the
        // character's own shape covers wholly. The new start replaces the tag up to the caption
        // number; the attributes after it are kept.
        result += R"svg(<path fill="#ff00ff" fill-opacity="1" stroke="none")svg";
        result.append(svg, quote + 1, end - quote - 1);
        break;
    }
    at = end;
  }
  return result.append(svg, at);
}

int channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

bool opaque(uint32_t pixel) { return channel(pixel, 24) >= 230; }

// Relative luminance, from 0 to 1.
double luminance(uint32_t pixel) {
  // The colour channels are premultiplied, so dividing by alpha gives the plain colour from 0 to
  // 1: 115 at alpha 230 is 0.5. Alpha must not be 0.
  const double alpha = channel(pixel, 24);
  double sum = 0;
  for (const auto& [shift, weight] : {std::pair{16, .2126}, {8, .7152}, {0, .0722}}) {
    const double c = channel(pixel, shift) / alpha;
    sum += weight * (c <= .04045 ? c / 12.92 : std::pow((c + .055) / 1.055, 2.4));
  }
  return sum;
}

// The order of the two does not matter. The result runs from 1, for equals, to 21, for black and
// white.
double contrast(double one, double other) {
  return (std::max(one, other) + .05) / (std::min(one, other) + .05);
}

int difference(uint32_t a, uint32_t b) {
  int most = 0;
  for (const int shift : {0, 8, 16, 24})
    most = std::max(most, std::abs(channel(a, shift) - channel(b, shift)));
  return most;
}

// Averages the luminance of the nearly opaque pixels, but counts the others too, so that the
// caller can tell how much of an area is see-through. value() divides by the opaque ones and needs
// at least one.
struct Mean {
  double sum = 0;
  int count = 0;
  int opaque = 0;
  void add(uint32_t pixel) {
    ++count;
    if (!bake::opaque(pixel)) return;
    ++opaque;
    sum += luminance(pixel);
  }
  double value() const { return sum / opaque; }
};

}  // namespace

void checkContrast(const Composition& composition, const Canvas& drawn) {
  if (composition.captions.empty()) return;
  const int width = drawn.width();
  const int height = drawn.height();
  const auto canvasOf = [&](const std::function<Paint(int)>& paint) {
    auto canvas = std::make_unique<Canvas>(width, height);
    canvas->draw(repainted(composition.svg, paint));
    return canvas;
  };
  const auto ground = canvasOf([](int) { return Paint::Gone; });
  const auto& captions = composition.captions;
  // The colour that a copy is drawn in, where it covers the ground wholly; nothing if it covers nothing so.
  const auto colourOf = [&](int copy) -> std::optional<uint32_t> {
    // One drawing tells where the copy covers fully, the other what colour it has there. Blended
    // pixels at the rim of a character are left out of the mean.
    const auto alone = canvasOf([&](int n) { return n == copy ? Paint::Magenta : Paint::Gone; });
    const auto kept = canvasOf([&](int n) { return n == copy ? Paint::Kept : Paint::Gone; });
    std::array<double, 4> sum{};
    int count = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (alone->pixel(x, y) != 0xffff00ff) continue;
        ++count;
        for (int c = 0; c < 4; ++c) sum[c] += channel(kept->pixel(x, y), c * 8);
      }
    }
    if (count == 0) return std::nullopt;
    uint32_t mean = 0;
    for (int c = 0; c < 4; ++c) mean |= static_cast<uint32_t>(std::lround(sum[c] / count)) << (c * 8);
    return mean;
  };
  // The mean luminance of the copies under the topmost that are drawn in another colour than it, its edge or
  // its shadow; nothing if there are none. Those in its colour thicken its face.
  const auto edgeOf = [&](int first, int last) -> std::optional<double> {
    const std::optional<uint32_t> face = colourOf(last);
    double sum = 0;
    int count = 0;
    for (int n = first; n < last && face; ++n) {
      if (captions[n].first != first) continue;
      const std::optional<uint32_t> colour = colourOf(n);
      if (!colour || difference(*colour, *face) <= 16) continue;
      sum += luminance(*colour);
      ++count;
    }
    return count == 0 ? std::nullopt : std::optional(sum / count);
  };
  for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
    if (captions[i].first != i) continue;
    int last = i;
    // Captions are in the order of their marks, so the last copy is the topmost. With first values
    // 0, 0, 2, caption 0 has its face in copy 1, and caption 2 is its own.
    for (int j = i; j < static_cast<int>(captions.size()); ++j) last = captions[j].first == i ? j : last;
    // Where any copy shows at all...
    const auto all = canvasOf([&](int n) { return captions[n].first == i ? Paint::Magenta : Paint::Gone; });
    std::vector<bool> shows(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        shows[y * width + x] = difference(all->pixel(x, y), ground->pixel(x, y)) > 8;
    }
    // ...and where the topmost covers its pixels wholly: the face of the lettering.
    const auto top = last == i ? nullptr : canvasOf([&](int n) {
      return n == last ? Paint::Magenta : captions[n].first == i ? Paint::Kept : Paint::Gone;
    });
    // With a single copy the drawing of all copies already shows the face, which saves a drawing.
    const Canvas& face = top ? *top : *all;
    // Places outside the picture count as untouched, so the ring can be looked for at the border
    // too.
    const auto touched = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < width && y < height && shows[y * width + x];
    };
    Mean ink;
    Mean around;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (face.pixel(x, y) == 0xffff00ff) ink.add(drawn.pixel(x, y));
        if (touched(x, y)) continue;
        bool edge = false;
        for (int dy = -1; dy <= 1 && !edge; ++dy) {
          for (int dx = -1; dx <= 1 && !edge; ++dx) edge = touched(x + dx, y + dy);
        }
        if (edge) around.add(drawn.pixel(x, y));
      }
    }
    // Too little ink gives no useful mean. A ring of 100 pixels with 40 opaque is skipped as well,
    // since 80 is less than 100.
    if (ink.opaque < 4 || around.opaque * 2 < around.count) continue;
    // Lettering with an edge reads by it, where that stands out more than the ground around them.
    const double least = captions[i].tall > kLarge ? kLeastLarge : kLeast;
    double ratio = contrast(ink.value(), around.value());
    // Asked only when the ring fails, as edgeOf() makes two drawings for each copy it looks at.
    // Taking the greater ratio means an edge can help a caption but not harm it.
    if (const std::optional<double> edge = ratio >= least || last == i ? std::nullopt : edgeOf(i, last))
      ratio = std::max(ratio, contrast(ink.value(), *edge));
    if (ratio < least) {
      throw std::runtime_error(
          fmt::format("the caption '{}' stands {:.1f} : 1 against its ground, less than {}", captions[i].text,
                      ratio, least));
    }
  }
}

}  // namespace bake
