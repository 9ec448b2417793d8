/*
 * Turns text into one SVG path that fits a box. Pango lays the text out at a fixed size, Cairo
 * gives its outline, and the transform of the path brings it to the size wanted. So measures are
 * in shaped units until they are multiplied by the scale. The readability check comes after the
 * fit, when the final height is known.
 */
#include "bake/lettering.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "bake/canvas.h"

namespace bake {
namespace {

constexpr double kShapedSize = 100;  // Text is shaped at one size and scaled, so hinting plays no part.
// The least height of a full character, ink from top to foot, on the 480 x 800 layout: as small as a phone
// can be read.
constexpr double kSmallestHeight = 12;
constexpr double kOutlineShare = 0.17;

// Steps by whole UTF-8 characters, so the text must be valid, which outlineOf() checks first.
// Vertical text gets a line for each character: "AB" becomes A, break, B. A break typed between
// the two adds to those, leaving two empty lines.
std::string withLineBreaks(const Lettering& lettering) {
  std::string text;
  for (const char* c = lettering.text.c_str(); *c != '\0'; c = g_utf8_next_char(c)) {
    if (lettering.vertical && !text.empty()) text += '\n';
    if (c[0] == '\\' && c[1] == 'n') {
      text += '\n';
      // Moves on to the n; the step of the loop then passes it.
      ++c;
    } else {
      text.append(c, g_utf8_next_char(c) - c);
    }
  }
  return text;
}

PangoAlignment alignmentOf(const std::string& align) {
  if (align == "left") return PANGO_ALIGN_LEFT;
  if (align == "right") return PANGO_ALIGN_RIGHT;
  if (align == "center") return PANGO_ALIGN_CENTER;
  throw std::runtime_error("align is left, center or right, not '" + align + "'");
}

Owned<PangoLayout, g_object_unref> shape(cairo_t* cairo, const Lettering& lettering) {
  Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo));
  const Owned<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string("LXGW WenKai Bold"));
  pango_font_description_set_absolute_size(font.get(), kShapedSize * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_alignment(layout.get(), alignmentOf(lettering.align));
  pango_layout_set_line_spacing(layout.get(), lettering.vertical ? 0.86F : 1.05F);
  if (lettering.wrap) {
    if (lettering.size <= 0) throw std::runtime_error("wrapped text needs a size");
    // The wrapping width is needed before the scale is known, so it is worked out from the size:
    // 300 pixels at size 30 are 1000 shaped units. Without a size there would be nothing to divide
    // by.
    pango_layout_set_width(layout.get(),
                           static_cast<int>(lettering.width / lettering.size * kShapedSize * PANGO_SCALE));
  }
  pango_layout_set_text(layout.get(), withLineBreaks(lettering).c_str(), -1);
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    throw std::runtime_error("the font lacks a character of '" + lettering.text + "'");
  }
  return layout;
}

std::string pathData(cairo_t* cairo) {
  const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo));
  std::string data;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    // The letters stand in the order of Cairo's path element types: move, line, curve, close. An
    // element's length counts its header, so its points start at 1, and a curve has length 4 for
    // three points.
    data += "MLCZ"[path->data[i].header.type];
    for (int point = 1; point < path->data[i].header.length; ++point) {
      data += fmt::format("{:.1f} {:.1f} ", path->data[i + point].point.x, path->data[i + point].point.y);
    }
  }
  return data;
}

double inkHeight(cairo_t* cairo, const char* text) {
  const auto layout = shape(cairo, {.text = text});
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  return ink.height;
}

// The ink height of a full character at the shaped size: of a Chinese one if the text has any, else of a
// digit.
double inkHeightOf(cairo_t* cairo, const Lettering& lettering) {
  // Measured on the first call and kept, which holds as the font and the shaped size are the same
  // for all text.
  static const double kChinese = inkHeight(cairo, "国");
  static const double kDigit = inkHeight(cairo, "0");
  // Any character beyond ASCII, even a single accented letter, selects the Chinese height.
  return g_str_is_ascii(lettering.text.c_str()) ? kDigit : kChinese;
}

}  // namespace

Outline outlineOf(const Lettering& lettering) {
  if (lettering.text.empty()) return {};
  if (!g_utf8_validate(lettering.text.c_str(), -1, nullptr))
    throw std::runtime_error("the text is not UTF-8");
  // Unbounded, as Cairo leaves out the glyphs that lie far outside a surface.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Owned<cairo_t, cairo_destroy> scratch(cairo_create(surface.get()));
  const auto layout = shape(scratch.get(), lettering);
  PangoRectangle box;
  pango_layout_get_pixel_extents(layout.get(), nullptr, &box);

  // A line's box is taller than its characters.
  const double height = box.height - 0.14 * kShapedSize;
  // The tighter side wins, and the size can only reduce it. A layout 200 wide and 114 tall in a
  // 120x80 box allows 0.6 and 0.8, so 0.6; a size of 40 lowers that to 0.4.
  double scale = std::min(lettering.width / box.width, lettering.height / height);
  if (lettering.size > 0) scale = std::min(scale, lettering.size / kShapedSize);
  const double tall = scale * inkHeightOf(scratch.get(), lettering);
  // The tolerance matches the one decimal of the message: 11.96 would be shown as 12.0, and
  // passes.
  if (tall < kSmallestHeight - 0.05) {
    throw std::runtime_error(
        fmt::format("the caption '{}' would be {:.1f} pixels tall in its {:.0f}x{:.0f} box", lettering.text,
                    tall, lettering.width, lettering.height));
  }

  const double slack = lettering.width - box.width * scale;
  const double left = lettering.align == "left" ? 0 : lettering.align == "right" ? slack : slack / 2;
  // Wrapped text starts at the top of its box; other text is centred in height.
  const double top = lettering.wrap ? 0 : (lettering.height - box.height * scale) / 2;
  pango_cairo_layout_path(scratch.get(), layout.get());
  // Subtracting the box's own offset puts its corner, not the layout's origin, at the place worked
  // out above.
  return {fmt::format(
              R"svg(<path transform="translate({:.2f} {:.2f}) scale({:.4f})" stroke-width="{}" d="{}"/>)svg",
              left - box.x * scale, top - box.y * scale, scale, kShapedSize * kOutlineShare,
              pathData(scratch.get())),
          tall};
}

}  // namespace bake
