// A 2D affine transform: where the two axes and the origin end up.
#pragma once

#include <numbers>

#include "platform/geometry.h"

namespace vigil {

struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then turns from the x axis towards the y axis, then moves.
  static Transform of(Vec2 position, Vec2 scale, float degrees = 0) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    const float c = std::cos(radians), s = std::sin(radians);
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }

  Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
  Transform operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
  }

  // The point that this transform takes to `point`.
  Vec2 undo(Vec2 point) const {
    const Vec2 d = point - origin;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return d;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
  }

  // The upright box around a transformed rectangle.
  Rect boundsOf(const Rect& rect) const {
    const Vec2 middle = (*this)(rect.centre());
    const float w = std::abs(xAxis.x) * rect.w + std::abs(yAxis.x) * rect.h;
    const float h = std::abs(xAxis.y) * rect.w + std::abs(yAxis.y) * rect.h;
    return {middle.x - w / 2, middle.y - h / 2, w, h};
  }
};

}  // namespace vigil
