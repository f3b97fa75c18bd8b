/*
 * Turns a flag code into pixels by painting the layers of its design one over another, at whatever
 * size the caller asks for. A code is first checked against the nations and confederations, then
 * looked up in the design tables, and a code that fails either step gets the unknown flag. Each
 * layer is drawn on its own canvas, clipped, and then laid over the result, so the order of layers
 * in a design decides what stays visible. The flags table order and the main colours of a flag are
 * worked out here too, the latter by counting pixels of a rendered flag.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "datagen/flags.h"
#include "datagen/flags_shapes.h"
#include "datagen/nations.h"

namespace datagen {

namespace flag {

// The Europe and Americas table is asked first, so its design wins if both tables hold a code.
// Null means neither does.
const Design* find_design(std::string_view code)
{
    if (const Design* d = find_europe_americas_design(code))
        return d;
    return find_africa_asia_design(code);
}

}  // namespace flag

namespace {

using flag::Layer;
using flag::Shape;

// The design tables must hold this code, since render_flag dereferences its lookup without a test.
constexpr std::string_view unknown_design = "???";
constexpr int samples = 4;  // per axis, for the round shapes' edges

// Rounds halves upwards for negative values too, so shapes that share a fractional edge land on
// the same pixel edge.
int snap(double v) { return int(std::floor(v + 0.5)); }

// Thin details (Aruba's stripes) keep at least one pixel at small sizes.
void fill_rect(Canvas& c, double x0, double y0, double x1, double y1, uint32_t argb)
{
    // An empty or reversed rectangle draws nothing; this has to come before the one-pixel minimum,
    // which would make it visible.
    if (x1 <= x0 || y1 <= y0)
        return;
    const int ix0 = snap(x0), iy0 = snap(y0);
    // From 4.1 to 4.4 both edges snap to 4, and the end is pushed to 5.
    const int ix1 = std::max(snap(x1), ix0 + 1), iy1 = std::max(snap(y1), iy0 + 1);
    c.rect(ix0, iy0, ix1 - ix0, iy1 - iy0, argb);
}

// A bar of at least one pixel centred on `mid`.
void bar_span(double mid, double thickness, int& from, int& to)
{
    // Thickness is rounded on its own, so it does not vary with position: a bar of 2.4 around 7.5
    // runs from 6 to 8, where rounding both ends would give 6 to 9.
    const int t = std::max(1, snap(thickness));
    from = snap(mid - thickness / 2.0);
    to = from + t;
}

// Blends colour `argb` wherever `inside(x, y)` holds, by supersampling the
// pixels of the box x0..x1, y0..y1.
template <class Inside>
void cover(Canvas& c, double x0, double y0, double x1, double y1, uint32_t argb, Inside inside)
{
    // The box is widened by a pixel for partly covered edges, then held within the canvas.
    const int xa = std::max(0, int(std::floor(x0)) - 1), xb = std::min(c.w - 1, int(std::ceil(x1)) + 1);
    const int ya = std::max(0, int(std::floor(y0)) - 1), yb = std::min(c.h - 1, int(std::ceil(y1)) + 1);
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    hits += inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples) ? 1 : 0;
            // With 4 x 4 samples per pixel, 8 hits give a coverage of 0.5.
            c.blend(x, y, argb, double(hits) / (samples * samples));
        }
}

void draw_bands(Canvas& c, const Layer& l, bool horizontal)
{
    // Weights are relative and need not add up to 1.
    double total = 0;
    for (int i = 0; i < l.count; ++i)
        total += l.band_weights[size_t(i)];
    const int size = horizontal ? c.h : c.w;
    double sum = 0;
    for (int i = 0; i < l.count; ++i) {
        // Edges come from the running sum, so each band starts where the previous one ended and
        // the last reaches the border. Weights 1, 2, 1 over 10 pixels give edges 0, 3, 8, 10.
        const int from = snap(sum / total * size);
        sum += l.band_weights[size_t(i)];
        const int to = snap(sum / total * size);
        const uint32_t argb = rgb(l.band_colors[size_t(i)]);
        if (horizontal)
            c.rect(0, from, c.w, to - from, argb);
        else
            c.rect(from, 0, to - from, c.h, argb);
    }
}

// Declared ahead because draw_layer and render_design call each other for the Union Flag canton.
Canvas render_design(const flag::Design& d, int w, int h);

// Draws one layer onto a transparent canvas of the flag's size.
void draw_layer(Canvas& c, const Layer& l)
{
    // Held as doubles so that divisions such as h * i / count keep their fraction.
    const double w = c.w, h = c.h;
    const uint32_t argb = rgb(l.color);
    switch (l.shape) {
    case Shape::none:
        break;
    case Shape::fill:
        c.fill(argb);
        break;
    case Shape::hbands:
        draw_bands(c, l, true);
        break;
    case Shape::vbands:
        draw_bands(c, l, false);
        break;
    case Shape::hstripes:
        for (int i = 0; i < l.count; ++i) {
            const int from = snap(h * i / l.count), to = snap(h * (i + 1) / l.count);
            c.rect(0, from, c.w, to - from, rgb(i % 2 == 0 ? l.color : l.color2));
        }
        break;
    case Shape::rect:
        fill_rect(c, l.a * w, l.b * h, l.c * w, l.d * h, argb);
        break;
    case Shape::cross: {
        int x0, x1, y0, y1;
        // Both bars take their thickness from the height, which keeps them equal on a wide flag.
        bar_span(l.a * w, l.c * h, x0, x1);
        bar_span(l.b * h, l.c * h, y0, y1);
        c.rect(x0, 0, x1 - x0, c.h, argb);
        c.rect(0, y0, c.w, y1 - y0, argb);
        break;
    }
    case Shape::plus: {
        int x0, x1, y0, y1;
        bar_span(l.a * w, l.d * h, x0, x1);
        bar_span(l.b * h, l.d * h, y0, y1);
        const double half = l.c * h;
        fill_rect(c, x0, l.b * h - half, x1, l.b * h + half, argb);
        fill_rect(c, l.a * w - half, y0, l.a * w + half, y1, argb);
        break;
    }
    case Shape::saltire: {
        // Run the diagonals past the corners so their square ends stay outside.
        const double ex = w * 0.2, ey = h * 0.2;
        c.line_aa(-ex, -ey, w + ex, h + ey, l.c * h, argb);
        c.line_aa(-ex, h + ey, w + ex, -ey, l.c * h, argb);
        break;
    }
    case Shape::ellipse: {
        // The anchor scales with width and height but the offset with height alone: a = 0.5, e =
        // 0.1 on 20 x 10 puts cx at 11.
        const double cx = l.a * w + l.e * h, cy = l.b * h + l.f * h;
        const double rx = l.c * h, ry = l.d * h;
        cover(c, cx - rx, cy - ry, cx + rx, cy + ry, argb, [&](double x, double y) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1.0;
        });
        break;
    }
    case Shape::ring: {
        const double cx = l.a * w, cy = l.b * h;
        // The width straddles the radius: c = 0.3, d = 0.1 at height 10 covers distances 2.5 to
        // 3.5.
        const double outer = (l.c + l.d / 2) * h, inner = (l.c - l.d / 2) * h;
        cover(c, cx - outer, cy - outer, cx + outer, cy + outer, argb, [&](double x, double y) {
            const double d = std::hypot(x - cx, y - cy);
            return d <= outer && d >= inner;
        });
        break;
    }
    case Shape::crescent: {
        const double cx = l.a * w, cy = l.b * h, r = l.c * h;
        const double kx = cx + l.e * h, ky = cy + l.f * h, kr = l.d * h;
        // The outer disc's box is enough, as the second disc only takes away.
        cover(c, cx - r, cy - r, cx + r, cy + r, argb, [&](double x, double y) {
            return std::hypot(x - cx, y - cy) <= r && std::hypot(x - kx, y - ky) > kr;
        });
        break;
    }
    case Shape::star: {
        std::vector<std::pair<double, double>> pts;
        const double cx = l.a * w, cy = l.b * h, r = l.c * h;
        for (int i = 0; i < 2 * l.count; ++i) {
            // Starts straight up, as y grows downwards, and alternates outer and inner corners;
            // five points give ten corners 36 degrees apart.
            const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / l.count;
            const double radius = i % 2 == 0 ? r : r * l.d;
            pts.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        }
        c.polygon(pts, argb);
        break;
    }
    case Shape::polygon:
    case Shape::figure: {
        std::vector<std::pair<double, double>> pts;
        for (int i = 0; i < l.count; ++i) {
            const double u = l.pts[size_t(2 * i)], v = l.pts[size_t(2 * i + 1)];
            // Polygon points stretch with the flag, while figure points use the height on both
            // axes and keep their proportions.
            if (l.shape == Shape::polygon)
                pts.emplace_back(u * w, v * h);
            else
                pts.emplace_back(l.a * w + u * h, l.b * h + v * h);
        }
        c.polygon(pts, argb);
        break;
    }
    case Shape::checker: {
        const int cols = int(l.pts[0]), rows = int(l.pts[1]);
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i) {
                const double x0 = (l.a + (l.c - l.a) * i / cols) * w;
                const double x1 = (l.a + (l.c - l.a) * (i + 1) / cols) * w;
                const double y0 = (l.b + (l.d - l.b) * j / rows) * h;
                const double y1 = (l.b + (l.d - l.b) * (j + 1) / rows) * h;
                fill_rect(c, x0, y0, x1, y1, rgb((i + j) % 2 == 0 ? l.color : l.color2));
            }
        break;
    }
    case Shape::union_canton: {
        const int x0 = snap(l.a * w), y0 = snap(l.b * h), x1 = snap(l.c * w), y1 = snap(l.d * h);
        // Rendered at its final pixel size rather than scaled. The GBR design must exist and must
        // not contain this shape itself, or the recursion would not end.
        if (x1 > x0 && y1 > y0)
            c.draw(render_design(*flag::find_design("GBR"), x1 - x0, y1 - y0), x0, y0);
        break;
    }
    }
}

Canvas render_design(const flag::Design& d, int w, int h)
{
    Canvas out(w, h, rgb(0x808080));
    for (const Layer& l : d.layers) {
        // Unused places in the fixed layer array keep the default shape none.
        if (l.shape == Shape::none)
            continue;
        Canvas layer(w, h, 0);
        draw_layer(layer, l);
        // Clip edges use the same rounding as the shapes, and the end is exclusive: 0 to 0.5 of 20
        // pixels keeps columns 0 to 9.
        const int x0 = snap(l.clip[0] * w), y0 = snap(l.clip[1] * h);
        const int x1 = snap(l.clip[2] * w), y1 = snap(l.clip[3] * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < x0 || x >= x1 || y < y0 || y >= y1)
                    layer.px[size_t(y) * size_t(w) + size_t(x)] = 0;
        out.draw(layer, 0, 0);
    }
    return out;
}

bool is_confederation_code(std::string_view code)
{
    for (const Confederation& c : confederations())
        if (c.code == code)
            return true;
    return false;
}

}  // namespace

// The position in this list is also the cell number in the flag sheet, so adding a nation or
// changing its national_team flag shifts the cells after it.
std::vector<std::string> flag_table_codes()
{
    std::vector<std::string> with_team, without_team;
    for (const Nation& n : nations())
        (n.national_team ? with_team : without_team).emplace_back(n.code);
    std::sort(with_team.begin(), with_team.end());
    std::sort(without_team.begin(), without_team.end());
    with_team.insert(with_team.end(), without_team.begin(), without_team.end());
    return with_team;
}

int flag_index(std::string_view code)
{
    // Built once, on the first call. The list is two sorted runs, not one, so a binary search over
    // it would fail.
    static const std::vector<std::string> codes = flag_table_codes();
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == code)
            return int(i);
    return -1;
}

bool has_flag_design(std::string_view code)
{
    // A design alone is not enough: the code must also belong to a nation or a confederation.
    return (find_nation(code) || is_confederation_code(code)) && flag::find_design(code);
}

Canvas render_flag(std::string_view code, int w, int h)
{
    const flag::Design* d = has_flag_design(code) ? flag::find_design(code) : nullptr;
    return render_design(d ? *d : *flag::find_design(unknown_design), w, h);
}

std::vector<uint32_t> flag_colours(std::string_view code)
{
    constexpr int w = 80, h = 48;
    // A colour needs n * 20 >= 3840, that is 192 of the 80 x 48 pixels, which drops most blended
    // edge shades.
    constexpr int least_share = 20;
    const Canvas c = render_flag(code, w, h);
    std::map<uint32_t, int> count;
    for (uint32_t p : c.px)
        ++count[p & 0xFFFFFFu];
    std::vector<std::pair<int, uint32_t>> by_area;
    for (const auto& [colour, n] : count)
        if (n * least_share >= w * h)
            by_area.emplace_back(n, colour);
    std::sort(by_area.begin(), by_area.end(), [](const auto& a, const auto& b) {
        // Equal areas are ordered by colour value, so the result is fully determined.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<uint32_t> out;
    for (const auto& entry : by_area)
        out.push_back(entry.second);
    return out;
}

}  // namespace datagen
