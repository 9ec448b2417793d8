/*
 * Makes the chosen jobs on the spot, one after another, and decodes each PNG into a tile. All
 * tiles must exist before arrange can place them, and its result is the height that the canvas is
 * created with. Only then are the pictures and their names painted.
 */
#include "bake/sheet.h"

#include <algorithm>

#include "bake/canvas.h"

namespace bake {
namespace {

constexpr int kSheetWidth = 1970;  // Four screens side by side.
constexpr int kGap = 10;
constexpr int kNameHeight = 14;
constexpr int kLetterWidth = 7;

struct Tile {
  std::string name;
  Owned<cairo_surface_t, cairo_surface_destroy> picture;
  int x = 0;
  int y = 0;

  int width() const {
    // A name can be wider than its picture: "queding" reserves 7 * 7 = 49 pixels even under a
    // picture of 20, so that names in a row keep apart.
    return std::max(cairo_image_surface_get_width(picture.get()),
                    kLetterWidth * static_cast<int>(name.size()));
  }
  int height() const { return cairo_image_surface_get_height(picture.get()); }
};

Tile tileOf(const Job& job) try {
  const std::string png = job.make();
  // A cursor over png: each read takes its bytes off the front, so png must live until the
  // decoding is done.
  std::string_view rest = png;
  const auto read = [](void* source, unsigned char* data, unsigned length) {
    auto& bytes = *static_cast<std::string_view*>(source);
    // The decoder counts on getting exactly the length it asked for, so a short rest is an error
    // and not a partial read.
    if (bytes.size() < length) return CAIRO_STATUS_READ_ERROR;
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(data), length));
    return CAIRO_STATUS_SUCCESS;
  };
  Tile tile{std::filesystem::path(job.output).stem()};
  tile.picture.reset(cairo_image_surface_create_from_png_stream(read, &rest));
  return tile;
} catch (const std::exception& error) {
  throw Error(job.place, job.output + ": " + error.what());
}

// Places the tiles in rows, and returns the height that they take.
int arrange(std::vector<Tile>& tiles) {
  // Heights of 0 to 59 form one band, 60 to 119 the next, which puts pictures of like height in
  // the same rows. Within a band the plan's order stays.
  std::ranges::stable_sort(tiles, {}, [](const Tile& tile) { return tile.height() / 60; });
  int x = kGap;
  int y = kGap;
  int bottom = kGap;
  for (Tile& tile : tiles) {
    // A tile wider than the sheet still gets a place, at the start of a row.
    if (x + tile.width() > kSheetWidth) {
      x = kGap;
      y = bottom;
    }
    tile.x = x;
    tile.y = y;
    x += tile.width() + kGap;
    bottom = std::max(bottom, y + tile.height() + kNameHeight + kGap);
  }
  return bottom;
}

}  // namespace

std::string contactSheet(const Plan& plan, const std::string& filter) {
  std::vector<Tile> tiles;
  for (const Job& job : plan.jobs()) {
    if (job.output.ends_with(".png") && job.output.find(filter) != std::string::npos)
      tiles.push_back(tileOf(job));
  }
  const Canvas sheet(kSheetWidth, arrange(tiles));
  cairo_t* cairo = sheet.cairo();
  cairo_set_source_rgb(cairo, 0.36, 0.39, 0.43);
  cairo_paint(cairo);
  cairo_set_font_size(cairo, 11);
  for (const Tile& tile : tiles) {
    cairo_set_source_surface(cairo, tile.picture.get(), tile.x, tile.y);
    cairo_paint(cairo);
    // The picture has replaced the source colour, so white must be set again for each name.
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, tile.x, tile.y + tile.height() + kNameHeight - 2);
    cairo_show_text(cairo, tile.name.c_str());
  }
  return sheet.png();
}

}  // namespace bake
