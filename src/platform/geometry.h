// The plain values that every floor shares: points, rectangles and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vigil {

struct Vec2 {
  float x = 0, y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
};

inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float distance(Vec2 a, Vec2 b) { return length(a - b); }
// `t` is not clamped, so values outside 0 to 1 run past the ends.
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// The zero vector has no direction and stays zero.
inline Vec2 normalized(Vec2 v) {
  const float size = length(v);
  return size > 1e-5f ? v / size : Vec2{};
}

// One step of at most `step` towards `to`, never beyond it.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
  const float gap = distance(from, to);
  // A step that covers the gap lands exactly on `to`, so rounding cannot leave a remainder. The
  // test for zero counts when `step` is negative: `gap <= step` is then false and the division
  // would be by zero.
  return gap <= step || gap == 0 ? to : from + (to - from) / gap * step;
}

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  bool operator==(const Rect&) const = default;
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  Vec2 corner() const { return {x, y}; }
  Vec2 size() const { return {w, h}; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
  bool empty() const { return w <= 0 || h <= 0; }
  // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
  // on the border between two neighbours is in just one of them.
  bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  // Rectangles that merely touch do not overlap.
  bool overlaps(const Rect& o) const { return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom(); }
  // Moves each side outwards, so the size changes by twice the amount. Negative amounts shrink: a
  // width of 10 grown by -1 becomes 8.
  Rect grown(float dx, float dy) const { return {x - dx, y - dy, w + 2 * dx, h + 2 * dy}; }
  // The least rectangle that holds both.
  Rect united(const Rect& o) const {
    const float left = std::min(x, o.x), top = std::min(y, o.y);
    return {left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top};
  }
  Rect clippedTo(const Rect& o) const {
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    // Rectangles that lie apart give a negative size, which empty() reports as empty: spans 0 to
    // 10 and 20 to 30 give a left of 20 and a width of -10.
    return {left, top, std::min(right(), o.right()) - left, std::min(bottom(), o.bottom()) - top};
  }
};

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color&) const = default;
  static constexpr Color rgb(uint32_t hex) { return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255}; }
  // Adding a half rounds to the nearest step, as the cast alone would cut off: 0.5 gives 127.5,
  // then 128.
  constexpr Color withAlpha(float alpha) const { return {r, g, b, uint8_t(std::clamp(alpha, 0.f, 1.f) * 255 + 0.5f)}; }
  // Scales the alpha the colour already has, where withAlpha replaces it: an alpha of 128 faded by
  // 0.5 becomes 64.
  constexpr Color faded(float opacity) const { return withAlpha(a / 255.f * opacity); }
  // Tints one colour by another. White changes nothing, since 200 * 255 / 255 is 200; other
  // products round down, so 100 by 100 gives 39.
  constexpr Color operator*(Color o) const {
    return {uint8_t(r * o.r / 255), uint8_t(g * o.g / 255), uint8_t(b * o.b / 255), uint8_t(a * o.a / 255)};
  }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kClear{255, 255, 255, 0};

// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

}  // namespace vigil
