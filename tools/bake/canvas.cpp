/*
 * Renders SVG elements through librsvg onto one cairo image, which can then be read as single
 * pixels or as PNG bytes. Successive drawings pile up on the same surface, whether they come
 * through draw() or straight through the cairo context.
 */
#include "bake/canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace bake {

// The context is made from the surface, so `surface_` must stay declared before `cairo_`.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cairo_(cairo_create(surface_.get())) {}

void Canvas::draw(std::string_view elements) {
  const std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-linejoin="round" )"
                  R"(stroke-linecap="round" color-interpolation-filters="sRGB">{}</svg>)",
                  width_, height_, elements);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  GError* failure = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
  // Rendering is skipped when parsing failed, so `failure` is set at most once before it gets its
  // owner below.
  if (handle) rsvg_handle_render_document(handle.get(), cairo(), &viewport, &failure);
  const Owned<GError, g_error_free> error(failure);
  if (error) throw std::runtime_error(error->message);
}

uint32_t Canvas::pixel(int x, int y) const {
  cairo_surface_flush(surface_.get());
  // Rows are found by the stride, which may exceed the width's bytes. x and y must lie inside the
  // canvas, as nothing checks them.
  const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                             static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
  return reinterpret_cast<const uint32_t*>(row)[x];
}

std::string Canvas::png() const {
  std::string bytes;
  // Without captures, the lambda converts to the plain function pointer cairo wants; `bytes`
  // reaches it as `target`.
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface_.get(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

}  // namespace bake
