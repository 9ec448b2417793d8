// Every piece of equipment and every item has a drawing of its own: two that differ only in their colours are
// one picture, and the bag would show twins.
#include <cairo.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>

#include "core/tables/good.h"
#include "core/tables/tables.h"
#include "engine/files.h"

namespace {

using namespace core;

// Where a card's drawing lies, away from its frame and the mark in its corner.
constexpr double kDrawingRadius = 0.38;
// A step in brightness that a line makes.
constexpr int kEdge = 36;
// The share of two drawings' lines that may lie on both.
constexpr double kTwins = 0.7;

// The lines of a drawing: where brightness steps, which recolouring moves little.
struct Lines {
  std::string name;
  std::vector<uint64_t> on;  // A bit a pixel, row after row.

  void set(size_t pixel) { on[pixel / 64] |= uint64_t{1} << pixel % 64; }
};

Lines linesOf(const std::string& name, const std::string& path) {
  Lines lines{name};
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << path;
  const int width = cairo_image_surface_get_width(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  lines.on.assign((width * width + 63) / 64, 0);
  const auto brightness = [&](int x, int y) {
    uint32_t pixel;
    std::memcpy(&pixel, data + y * stride + x * 4, 4);
    return static_cast<int>(((pixel >> 16) & 255) * 3 + ((pixel >> 8) & 255) * 6 + (pixel & 255)) / 10;
  };
  const double centre = (width - 1) / 2.0;
  const double radius = width * kDrawingRadius;
  for (int y = 0; y + 1 < width && data; ++y) {
    for (int x = 0; x + 1 < width; ++x) {
      if (std::hypot(x - centre, y - centre) > radius) continue;
      const int step = std::abs(brightness(x + 1, y) - brightness(x, y)) +
                       std::abs(brightness(x, y + 1) - brightness(x, y));
      if (step > kEdge) lines.set(y * width + x);
    }
  }
  cairo_surface_destroy(surface);
  return lines;
}

// The share of the lines of either that lie on both. Recolouring moves no line, though some may fade.
double shared(const Lines& a, const Lines& b) {
  int both = 0;
  int either = 0;
  for (size_t i = 0; i < a.on.size() && i < b.on.size(); ++i) {
    both += std::popcount(a.on[i] & b.on[i]);
    either += std::popcount(a.on[i] | b.on[i]);
  }
  return either ? static_cast<double>(both) / either : 1;
}

TEST(Things, NoTwoShareADrawing) {
  engine::Files files{engine::Files::besideProgram(), testing::TempDir() + "no-downloads"};
  Tables tables;
  ASSERT_TRUE(tables.load(files));
  std::vector<Entry> entries;
  for (int slot = 1; slot <= 4; ++slot)
    std::ranges::copy(Entry::list(Kind::Equipment, slot, tables), back_inserter(entries));
  // A skill's books are one book in the colours of the factions or the elements, each with its mark.
  std::set<int> books;
  for (int number = 0; number < Skill::kCount; ++number) books.insert(Skill(number, tables).book().row());
  for (const Entry& item : Entry::list(Kind::Item, 1, tables))
    if (!books.contains(item.row())) entries.push_back(item);
  ASSERT_GE(entries.size(), 100u);

  std::vector<Lines> drawings;
  for (const Entry& entry : entries) {
    const auto found = files.find(entry.smallPicture());
    ASSERT_FALSE(found.empty()) << entry.smallPicture();
    drawings.push_back(linesOf(entry.name(), found.front().string()));
  }
  // The measure itself: a skill's books are one book recoloured, and must count as one drawing.
  std::vector<Lines> recoloured;
  for (const Entry& item : Entry::list(Kind::Item, 1, tables)) {
    if (item.name().ends_with("霸九霄书"))
      recoloured.push_back(linesOf(item.name(), files.find(item.smallPicture()).front().string()));
  }
  ASSERT_EQ(recoloured.size(), 4u);
  EXPECT_GE(shared(recoloured[0], recoloured[1]), kTwins);
  EXPECT_GE(shared(recoloured[2], recoloured[3]), kTwins);

  for (size_t i = 0; i < drawings.size(); ++i) {
    for (size_t j = i + 1; j < drawings.size(); ++j) {
      const double share = shared(drawings[i], drawings[j]);
      EXPECT_LT(share, kTwins) << drawings[i].name << " and " << drawings[j].name << " are one drawing";
    }
  }
}

}  // namespace
