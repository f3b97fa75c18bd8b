// The primitives flags are built from, with constexpr helpers so that the
// design table reads like a description of each flag. Positions are
// fractions of the flag's width (x) and height (y); sizes of round shapes
// and crosses are fractions of the height, so they stay round and even at
// any aspect ratio.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace datagen::flag {

enum class Shape : uint8_t {
    none,
    fill,        // the whole flag
    hbands,      // horizontal bands, top to bottom, by weight
    vbands,      // vertical bands, hoist to fly, by weight
    hstripes,    // count equal stripes alternating colour and color2
    rect,        // a, b, c, d: x0, y0, x1, y1
    cross,       // a, b: centre x, y; c: bar thickness
    plus,        // a, b: centre; c: half arm length; d: thickness
    saltire,     // c: thickness of the diagonals
    ellipse,     // a, b: centre; c, d: radii; e, f: offset of the centre
    ring,        // a, b: centre; c: radius; d: width
    crescent,    // a, b, c: outer disc; e, f: offset of the cut disc; d: its radius
    star,        // a, b: centre; c: outer radius; count points; d: inner ratio
    polygon,     // count points at (x, y) fractions
    figure,      // count points in height units around the anchor (a, b)
    checker,     // a..d: area; count columns x rows in pts[0], pts[1]
    union_canton // the Union Flag in a, b, c, d
};

constexpr int max_bands = 7;
constexpr int max_points = 22;
constexpr int max_layers = 10;

struct Layer {
    Shape shape = Shape::none;
    uint32_t color = 0;
    uint32_t color2 = 0;
    int count = 0;
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    std::array<float, 4> clip{0, 0, 1, 1};
    std::array<uint32_t, max_bands> band_colors{};
    std::array<float, max_bands> band_weights{};
    std::array<float, 2 * max_points> pts{};
};

struct Design {
    std::string_view code;
    std::array<Layer, max_layers> layers;
};

constexpr Layer fill(uint32_t c)
{
    Layer l;
    l.shape = Shape::fill;
    l.color = c;
    return l;
}

constexpr Layer bands(Shape s, std::initializer_list<uint32_t> colors,
                      std::initializer_list<float> weights)
{
    Layer l;
    l.shape = s;
    int i = 0;
    for (uint32_t c : colors)
        l.band_colors[size_t(i++)] = c;
    l.count = i;
    i = 0;
    for (float w : weights)
        l.band_weights[size_t(i++)] = w;
    for (; i < l.count; ++i)
        l.band_weights[size_t(i)] = 1;
    return l;
}

constexpr Layer hb(std::initializer_list<uint32_t> c) { return bands(Shape::hbands, c, {}); }
constexpr Layer vb(std::initializer_list<uint32_t> c) { return bands(Shape::vbands, c, {}); }
constexpr Layer hbw(std::initializer_list<uint32_t> c, std::initializer_list<float> w)
{
    return bands(Shape::hbands, c, w);
}
constexpr Layer vbw(std::initializer_list<uint32_t> c, std::initializer_list<float> w)
{
    return bands(Shape::vbands, c, w);
}

constexpr Layer stripes(int n, uint32_t first, uint32_t second)
{
    Layer l;
    l.shape = Shape::hstripes;
    l.count = n;
    l.color = first;
    l.color2 = second;
    return l;
}

constexpr Layer geo(Shape s, uint32_t col, float a, float b, float c = 0, float d = 0,
                    float e = 0, float f = 0)
{
    Layer l;
    l.shape = s;
    l.color = col;
    l.a = a;
    l.b = b;
    l.c = c;
    l.d = d;
    l.e = e;
    l.f = f;
    return l;
}

constexpr Layer rect(float x0, float y0, float x1, float y1, uint32_t c)
{
    return geo(Shape::rect, c, x0, y0, x1, y1);
}
constexpr Layer cross(float cx, float cy, float t, uint32_t c)
{
    return geo(Shape::cross, c, cx, cy, t);
}
constexpr Layer plus(float cx, float cy, float half, float t, uint32_t c)
{
    return geo(Shape::plus, c, cx, cy, half, t);
}
constexpr Layer saltire(float t, uint32_t c) { return geo(Shape::saltire, c, 0, 0, t); }
constexpr Layer disc(float cx, float cy, float r, uint32_t c, float ox = 0, float oy = 0)
{
    return geo(Shape::ellipse, c, cx, cy, r, r, ox, oy);
}
constexpr Layer ellipse(float cx, float cy, float rx, float ry, uint32_t c)
{
    return geo(Shape::ellipse, c, cx, cy, rx, ry);
}
constexpr Layer ring(float cx, float cy, float r, float w, uint32_t c)
{
    return geo(Shape::ring, c, cx, cy, r, w);
}
// A disc of radius r with a disc of radius r_cut, shifted by (dx, dy),
// cut out of it.
constexpr Layer crescent(float cx, float cy, float r, float dx, float dy, float r_cut,
                         uint32_t c)
{
    return geo(Shape::crescent, c, cx, cy, r, r_cut, dx, dy);
}
constexpr Layer star(float cx, float cy, float r, uint32_t c, int points = 5,
                     float inner = 0.382f)
{
    Layer l = geo(Shape::star, c, cx, cy, r, inner);
    l.count = points;
    return l;
}

constexpr Layer points(Shape s, float ax, float ay, std::initializer_list<float> xy, uint32_t c)
{
    Layer l = geo(s, c, ax, ay);
    int i = 0;
    for (float v : xy)
        l.pts[size_t(i++)] = v;
    l.count = i / 2;
    return l;
}
constexpr Layer poly(std::initializer_list<float> xy, uint32_t c)
{
    return points(Shape::polygon, 0, 0, xy, c);
}
// A figure (emblem) drawn in height units around (cx, cy), so that it keeps
// its shape whatever the flag's proportions.
constexpr Layer figure(float cx, float cy, std::initializer_list<float> uv, uint32_t c)
{
    return points(Shape::figure, cx, cy, uv, c);
}

// Triangle at the hoist reaching `depth` of the width.
constexpr Layer tri(float depth, uint32_t c) { return poly({0, 0, depth, 0.5f, 0, 1}, c); }

// Band from the lower hoist to the upper fly corner, and from the upper
// hoist to the lower fly corner.
constexpr Layer rising_band(float t, uint32_t c)
{
    return poly({0, 1, 0, 1 - t, 1 - t, 0, 1, 0, 1, t, t, 1}, c);
}
constexpr Layer falling_band(float t, uint32_t c)
{
    return poly({0, 0, t, 0, 1, 1 - t, 1, 1, 1 - t, 1, 0, t}, c);
}

// A sideways Y from both hoist corners to the middle of the fly.
constexpr Layer pall(float t, uint32_t c)
{
    return poly({0, 0, t, 0, 0.5f, 0.5f - t, 1, 0.5f - t, 1, 0.5f + t, 0.5f, 0.5f + t, t, 1,
                 0, 1, 0, 1 - t, 0.5f - t, 0.5f, 0, t},
                c);
}

constexpr Layer checker(float x0, float y0, float x1, float y1, int cols, int rows,
                        uint32_t c1, uint32_t c2)
{
    Layer l = geo(Shape::checker, c1, x0, y0, x1, y1);
    l.color2 = c2;
    l.pts[0] = float(cols);
    l.pts[1] = float(rows);
    return l;
}

constexpr Layer union_canton(float x0 = 0, float y0 = 0, float x1 = 0.5f, float y1 = 0.5f)
{
    return geo(Shape::union_canton, 0, x0, y0, x1, y1);
}

// Only the part of a layer inside x0..x1, y0..y1 (fractions) is drawn.
constexpr Layer clipped(Layer l, float x0, float y0, float x1, float y1)
{
    l.clip = {x0, y0, x1, y1};
    return l;
}

// The designs, in flags_designs_*.cpp.
const Design* find_design(std::string_view code);
const Design* find_europe_americas_design(std::string_view code);
const Design* find_africa_asia_design(std::string_view code);

}  // namespace datagen::flag
