/*
 * Works on 32-bit pixels in memory: finds the inked box, crops, pastes with a repeated edge,
 * halves, and encodes as PNG. Pixel access checks no bounds, so callers must pass areas that fit.
 * The PNG keeps the premultiplied colours as they are, since nothing here divides the alpha out.
 */
#include "bake/image.h"

#include <png.h>

#include <stdexcept>

namespace vigil::bake {
namespace {

uint32_t average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Two channels at a time, with room between them for the sums.
  constexpr uint32_t kMask = 0x00ff00ff;
  const auto pair = [&](int shift) {
    // Each channel has 16 bits for a sum of at most 4 * 255 + 2 = 1022. Adding 2 before the shift
    // rounds to nearest: 1, 2, 2, 2 sum to 7 and give 9 >> 2 = 2.
    const uint32_t sum = (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
    return ((sum + 0x00020002) >> 2 & kMask) << shift;
  };
  return pair(0) | pair(8);
}

void appendBytes(png_structp png, png_bytep bytes, size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
}

}  // namespace

Rect Image::inkedArea() const {
  // Starts inside out, so the first inked pixel sets every side, and `right` stays -1 if there is
  // none.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  return {float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

Image Image::cropped(Rect part) const {
  Image result(int(part.w), int(part.h));
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) result.at(x, y) = at(int(part.x) + x, int(part.y) + y);
  }
  return result;
}

void Image::paste(const Image& source, int left, int top, int rim) {
  for (int y = -rim; y < source.height + rim; ++y) {
    for (int x = -rim; x < source.width + rim; ++x) {
      // Clamping repeats the edge: with a width of 10 and a rim of 2, x runs from -2 to 11 and
      // reads columns 0 to 9. The target needs `rim` free pixels around it.
      at(left + x, top + y) = source.at(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
    }
  }
}

void Image::repeatHalved(Rect part, int left, int top) {
  // An odd last row or column is dropped: 5 pixels give 2. Source and target share this image, so
  // they should not overlap.
  for (int y = 0; y < int(part.h) / 2; ++y) {
    for (int x = 0; x < int(part.w) / 2; ++x) {
      const int u = int(part.x) + 2 * x, v = int(part.y) + 2 * y;
      at(left + x, top + y) = average(at(u, v), at(u + 1, v), at(u, v + 1), at(u + 1, v + 1));
    }
  }
}

std::string Image::toPng() const {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, appendBytes, nullptr);
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha, so libpng has
  // to swap red and blue while writing rows.
  png_set_bgr(png);
  for (int y = 0; y < height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[size_t(y) * width]));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

}  // namespace vigil::bake
