#pragma once

#include <algorithm>
#include <cmath>

namespace zelt {

/// A point or a vector in points; y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;
    bool empty() const { return width <= 0 || height <= 0; }
};

/// An axis-aligned rectangle: origin is its lower-left corner in y-up spaces, its top-left in pictures.
struct Rect {
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float width, float height) : origin{x, y}, size{width, height} {}
    Rect(Vec2 at, Size extent) : origin(at), size(extent) {}

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

    /// Edges included, as hit tests expect.
    bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& o) const
    {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    /// The overlap of two rectangles; empty when they do not meet.
    Rect intersection(const Rect& o) const
    {
        const float x0 = std::max(minX(), o.minX());
        const float y0 = std::max(minY(), o.minY());
        const float x1 = std::min(maxX(), o.maxX());
        const float y1 = std::min(maxY(), o.maxY());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace zelt
