// Film strips: each movement as a row of frames, alternately over lacquer and over paper.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/animations.h"
#include "bake/canvas.h"
#include "engine/animation.h"

namespace bake {
namespace {

using engine::Bone;
using engine::Movement;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

constexpr int kFrames = 9;
constexpr int kCell = 190;
constexpr double kMargin = 70;  // around the bones' origins, for the pictures themselves

Surface tinted(const std::filesystem::path& file, engine::Color color) {
  // Cairo keeps ARGB32 pixels as native 32-bit words, so on a little-endian machine the bytes run
  // blue, green, red, alpha. Alpha's share of 255 leaves it as it is.
  const int shares[] = {color.b, color.g, color.r, 255};
  Surface surface(cairo_image_surface_create_from_png(file.c_str()));
  cairo_surface_flush(surface.get());
  unsigned char* bytes = cairo_image_surface_get_data(surface.get());
  // For a file that can't be read, cairo returns an error surface instead of null, and its data is
  // null.
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  const int size =
      cairo_image_surface_get_stride(surface.get()) * cairo_image_surface_get_height(surface.get());
  for (int i = 0; i < size; ++i) {
    // A byte of 200 with a share of 128 becomes 100.
    bytes[i] = bytes[i] * shares[i % 4] / 255;
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

void drawBone(cairo_t* pen, const std::filesystem::path& resources, const Bone& bone, double t) {
  const auto pose = bone.poseAt(t);
  // A scale of zero can't be inverted, and cairo would put the pen into an error state that stops
  // all later drawing.
  if (!pose || pose->opacity <= 0 || std::abs(pose->scale.x * pose->scale.y) < 1e-6) return;
  const Surface picture = tinted(resources / bone.picture, pose->color);
  cairo_save(pen);
  // Bones measure y upwards and cairo downwards, hence the minus.
  cairo_translate(pen, pose->position.x, -pose->position.y);
  cairo_rotate(pen, pose->rotation * std::numbers::pi / 180);
  cairo_scale(pen, pose->scale.x, pose->scale.y);
  // The anchor is a fraction of the picture, counted from its lower left corner. An anchor y of 0
  // puts the bottom edge on the bone's origin, and 1 the top edge.
  cairo_set_source_surface(pen, picture.get(), -bone.anchor.x * cairo_image_surface_get_width(picture.get()),
                           (bone.anchor.y - 1) * cairo_image_surface_get_height(picture.get()));
  cairo_set_operator(pen, bone.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
  cairo_paint_with_alpha(pen, pose->opacity);
  cairo_restore(pen);
}

// Centres the cell on everywhere that the bones go.
void frame(cairo_t* pen, const Movement& movement) {
  // The zeros keep the movement's own origin in view, and give minmax a value when there are no
  // bones.
  std::vector<double> xs{0}, ys{0};
  for (const Bone& bone : movement.bones) {
    for (const Bone::Key& key : bone.keys) {
      xs.push_back(key.pose.position.x);
      ys.push_back(key.pose.position.y);
    }
  }
  const auto [left, right] = std::ranges::minmax(xs);
  const auto [bottom, top] = std::ranges::minmax(ys);
  // Origins spread over 240 units need 380 with both margins, so the scale is 0.5. Small movements
  // are not enlarged.
  const double scale = std::min(kCell / (std::max(right - left, top - bottom) + 2 * kMargin), 1.0);
  cairo_translate(pen, kCell / 2.0, kCell / 2.0);
  cairo_scale(pen, scale, scale);
  // The last transformation acts first on the points: the middle moves to zero, is scaled, and
  // then goes to the cell's centre. The y term is positive because drawBone negates y.
  cairo_translate(pen, -(left + right) / 2, (bottom + top) / 2);
}

void drawStrip(cairo_t* pen, const std::filesystem::path& resources, const Movement& movement) {
  for (int i = 0; i < kFrames; ++i) {
    cairo_save(pen);
    cairo_translate(pen, i * kCell, 0);
    cairo_rectangle(pen, 1, 1, kCell - 2, kCell - 2);
    cairo_clip(pen);
    i % 2 ? cairo_set_source_rgb(pen, 0.87, 0.84, 0.7) : cairo_set_source_rgb(pen, 0.24, 0.17, 0.13);
    cairo_paint(pen);
    frame(pen, movement);
    // Frames are taken at the middle of nine equal spans: 1.8 s gives 0.1, 0.3 and so on to 1.7 s,
    // so the exact start and end are not shown.
    for (const Bone& bone : movement.bones)
      drawBone(pen, resources, bone, movement.duration * (i + 0.5) / kFrames);
    cairo_restore(pen);
  }
}

}  // namespace

std::string filmStrips(const std::filesystem::path& resources, const std::vector<std::string>& choices) {
  std::vector<std::pair<std::string, Movement>> rows;
  for (const std::string& choice : choices) {
    const auto names = split(choice, ':');
    const auto animation =
        engine::parseAnimation(readFile(resources / "Action" / (names[0] + ".ExportJson")));
    for (const Movement& movement : animation.value()) {
      if (names.size() == 1 || names[1] == movement.name)
        rows.emplace_back(names[0] + ":" + movement.name, movement);
    }
  }
  if (rows.empty()) throw std::runtime_error("no such movement");

  const Canvas sheet(kFrames * kCell, rows.size() * kCell);
  cairo_t* pen = sheet.cairo();
  for (const auto& [name, movement] : rows) {
    drawStrip(pen, resources, movement);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_move_to(pen, 5, 13);
    cairo_show_text(pen, name.c_str());
    // This isn't undone, so each row lands one cell below the last.
    cairo_translate(pen, 0, kCell);
  }
  return sheet.png();
}

}  // namespace bake
