// Layered vector scenery: a sky, a sun or moon, ridges that fade into the haze with distance, and a
// foreground of the kind's own shapes. Written as SVG and rasterised with rsvg-convert.
#include "scenery.h"

#include "scenery_kinds.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace media {
namespace {

// Canvas size, in SVG units and in pixels of the full raster alike, so one unit is one pixel. Y
// grows downwards: subtracting from a y raises a shape. Many sizes below, such as the sun's radius
// and the ridge heights, are plain units and do not follow a change made here.
constexpr int kWidth = 1280, kHeight = 2276;
// The level select draws them under 300 pixels tall, even on tablets; all fifty stay loaded.
constexpr int kThumbWidth = 180, kThumbHeight = 320;
constexpr int kJpegQuality = 90;
const Colour kSand = Colour::hex("#f1d7a4");
constexpr double kPi = 3.14159265358979;

// Collects one picture as two strings: paint definitions in defs, shapes in body. Shapes are
// painted in the order they are added, so a later call covers an earlier one. Text is inserted as
// it comes, without escaping.
class Svg {
public:
    std::string defs, body;
    // Shared by gradient, fade and glow, so that no two definitions in a document get the same id.
    int ids = 0;

    // Vertical gradient over the bounding box of the shape it fills: offset 0 is the shape's
    // highest point, not the canvas top. Colours sit at the given offsets, but opacity is spread
    // by index: four stops get 0, 1/3, 2/3 and 1 of the way from opacityTop to opacityBottom,
    // wherever they lie. A single stop takes opacityTop.
    std::string gradient(const std::vector<std::pair<double, Colour>>& stops, double opacityTop = 1,
                         double opacityBottom = 1) {
        std::string id = fmt::format("g{}", ids++);
        defs += fmt::format("<linearGradient id='{}' x1='0' y1='0' x2='0' y2='1'>", id);
        for (std::size_t i = 0; i < stops.size(); ++i) {
            double t = stops.size() > 1 ? static_cast<double>(i) / (stops.size() - 1) : 0;
            defs +=
                fmt::format("<stop offset='{:.3f}' stop-color='#{}' stop-opacity='{:.2f}'/>", stops[i].first,
                            stops[i].second.hexText(), opacityTop + (opacityBottom - opacityTop) * t);
        }
        defs += "</linearGradient>";
        return id;
    }
    // A band that is clear at its edges and hazy in its middle.
    std::string fade(const Colour& colour, double opacity) {
        std::string id = fmt::format("g{}", ids++);
        defs += fmt::format("<linearGradient id='{0}' x1='0' y1='0' x2='0' y2='1'>"
                            "<stop offset='0' stop-color='#{1}' stop-opacity='0'/>"
                            "<stop offset='0.7' stop-color='#{1}' stop-opacity='{2:.2f}'/>"
                            "<stop offset='1' stop-color='#{1}' stop-opacity='0'/></linearGradient>",
                            id, colour.hexText(), opacity);
        return id;
    }
    // Radial by the filled shape's own box, so on a circle the colour reaches zero opacity exactly
    // at the rim and leaves no visible edge.
    std::string glow(const Colour& colour, double opacity) {
        std::string id = fmt::format("g{}", ids++);
        defs +=
            fmt::format("<radialGradient id='{}'><stop offset='0' stop-color='#{}' stop-opacity='{:.2f}'/>"
                        "<stop offset='1' stop-color='#{}' stop-opacity='0'/></radialGradient>",
                        id, colour.hexText(), opacity, colour.hexText());
        return id;
    }
    // Takes the bare id that gradient or fade returns and wraps it in url() itself. circle and
    // path want a finished paint instead, from fillOf or urlOf.
    void rect(double y, double h, const std::string& fill) {
        body += fmt::format("<rect x='0' y='{:.0f}' width='{}' height='{:.0f}' fill='url(#{})'/>", y, kWidth,
                            h, fill);
    }
    void circle(double x, double y, double r, const std::string& fill, double opacity = 1) {
        body += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='{:.1f}' fill='{}' opacity='{:.2f}'/>", x, y,
                            r, fill, opacity);
    }
    void path(const std::string& d, const std::string& fill, double opacity = 1) {
        body += fmt::format("<path d='{}' fill='{}' opacity='{:.2f}'/>", d, fill, opacity);
    }
    std::string text() const {
        return fmt::format(
            "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {0} {1}'>"
            "<defs>{2}</defs>{3}</svg>",
            kWidth, kHeight, defs, body);
    }
};

std::string fillOf(const Colour& c) {
    return "#" + c.hexText();
}
std::string urlOf(const std::string& id) {
    return "url(#" + id + ")";
}

// A skyline as a closed path: heights sampled across the width and smoothed by quadratic curves.
std::string ridgePath(const std::vector<double>& ys, double bottom) {
    // The samples cover 100 units beyond either side of the canvas, 1480 in all; rolling with 24
    // samples gives 25 heights, about 61.7 apart. At least two heights are needed, or this divides
    // by zero.
    double step = static_cast<double>(kWidth + 200) / static_cast<double>(ys.size() - 1);
    std::string d = fmt::format("M-100,{:.0f} L-100,{:.1f}", bottom, ys[0]);
    for (std::size_t i = 1; i < ys.size(); ++i) {
        double x0 = -100 + step * static_cast<double>(i - 1), x1 = x0 + step;
        // The sample is the control point and the curve ends midway to the next one, so
        // neighbouring curves meet with the same slope and show no corner. The line therefore
        // passes near the inner samples, not through them.
        d += fmt::format(" Q{:.1f},{:.1f} {:.1f},{:.1f}", x0, ys[i - 1], (x0 + x1) / 2,
                         (ys[i - 1] + ys[i]) / 2);
    }
    // The last curve stops half a step short, so a straight line reaches the final sample before
    // the shape drops to the bottom and closes.
    d += fmt::format(" L{},{:.1f} L{},{:.0f} Z", kWidth + 100, ys.back(), kWidth + 100, bottom);
    return d;
}

// Mountain skyline: straight flanks between peaks and saddles at irregular spacing, as a closed path.
std::string peakPath(Rng& rng, double base, double height, int count, double bottom) {
    // One peak and one saddle per step: a count of 3 gives steps of about 493 units.
    double x = -100, step = static_cast<double>(kWidth + 200) / count;
    std::string d = fmt::format("M-100,{:.0f} L-100,{:.1f}", bottom, base - rng.range(0.1, 0.3) * height);
    while (x < kWidth + 100) {
        // Saddles stand on an even grid; the irregularity comes from the peak, which moves between
        // 30 and 60 percent of its step.
        double peakX = x + step * rng.range(0.3, 0.6), saddleX = x + step;
        // The two ranges do not overlap: a peak rises at least 0.55 of the height and a saddle at
        // most 0.35, so the line always falls from a peak to its saddle.
        double peakY = base - rng.range(0.55, 1.0) * height, saddleY = base - rng.range(0.05, 0.35) * height;
        // A small shoulder on one flank keeps the peaks from looking like a saw.
        double shoulderX = peakX + (saddleX - peakX) * 0.45,
               shoulderY = peakY + (saddleY - peakY) * rng.range(0.25, 0.45);
        d += fmt::format(" L{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f}", peakX, peakY, shoulderX, shoulderY,
                         saddleX, saddleY);
        x = saddleX;
    }
    // Closes under the last saddle, using x itself, because the summed steps may not land exactly
    // on the right margin.
    d += fmt::format(" L{:.0f},{:.0f} Z", x, bottom);
    return d;
}

// Returns samples + 1 heights, both ends included; samples must be at least 1. The two sines add
// at most 0.45 either way to 0.55, so the results stay between base - height and base - 0.1 *
// height: base 1000 and height 200 give 800 to 980.
std::vector<double> rolling(Rng& rng, double base, double height, int samples) {
    double p1 = rng.range(0, 2 * kPi), p2 = rng.range(0, 2 * kPi), f1 = rng.range(1.2, 2.2),
           f2 = rng.range(3, 5);
    std::vector<double> ys;
    for (int i = 0; i <= samples; ++i) {
        double t = static_cast<double>(i) / samples * 2 * kPi;
        ys.push_back(base - height * (0.55 + 0.3 * std::sin(f1 * t + p1) + 0.15 * std::sin(f2 * t + p2)));
    }
    return ys;
}

// One closed outline: from the tip down the right side, around the trunk, and back up the left.
// With h = 100 the tiers end 70, 40 and 10 above the base, with half widths of 18.9, 27.3 and
// 35.7.
void pine(Svg& svg, double x, double baseY, double h, const std::string& fill) {
    double w = h * 0.42;
    std::string d = fmt::format("M{:.1f},{:.1f}", x, baseY - h);
    for (int tier = 0; tier < 3; ++tier) {
        double y = baseY - h + h * (tier + 1) * 0.3, half = w * (0.45 + 0.2 * tier);
        d += fmt::format(" L{:.1f},{:.1f} L{:.1f},{:.1f}", x + half, y, x + half * 0.45, y - h * 0.04);
    }
    d += fmt::format(" L{:.1f},{:.1f} L{:.1f},{:.1f}", x + w * 0.06, baseY - h * 0.1, x + w * 0.06, baseY);
    d += fmt::format(" L{:.1f},{:.1f} L{:.1f},{:.1f}", x - w * 0.06, baseY, x - w * 0.06, baseY - h * 0.1);
    // Mirrors the right side in reverse, lowest tier first and notch before tip; any other order
    // would make the outline cross itself.
    for (int tier = 2; tier >= 0; --tier) {
        double y = baseY - h + h * (tier + 1) * 0.3, half = w * (0.45 + 0.2 * tier);
        d += fmt::format(" L{:.1f},{:.1f} L{:.1f},{:.1f}", x - half * 0.45, y - h * 0.04, x - half, y);
    }
    svg.path(d + " Z", fill);
}

void roundTree(Svg& svg, Rng& rng, double x, double baseY, double h, const std::string& trunk,
               const std::string& crown) {
    svg.path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} Z", x - h * 0.04, baseY,
                         x - h * 0.025, baseY - h * 0.55, x + h * 0.025, baseY - h * 0.55, x + h * 0.04,
                         baseY),
             trunk);
    // Crown circles come after the trunk to hide its flat top, which ends at 0.55 h, the lowest
    // height a circle's centre can have.
    for (int i = 0; i < 4; ++i)
        svg.circle(x + rng.range(-0.16, 0.16) * h, baseY - h * rng.range(0.55, 0.8),
                   h * rng.range(0.18, 0.26), crown);
}

void palm(Svg& svg, Rng& rng, double x, double baseY, double h, const std::string& fill) {
    double lean = rng.range(-0.25, 0.25) * h, topX = x + lean, topY = baseY - h;
    svg.path(fmt::format(
                 "M{:.1f},{:.1f} Q{:.1f},{:.1f} {:.1f},{:.1f} L{:.1f},{:.1f} Q{:.1f},{:.1f} {:.1f},{:.1f} Z",
                 x - h * 0.035, baseY, x + lean * 0.2, baseY - h * 0.5, topX - h * 0.012, topY,
                 topX + h * 0.012, topY, x + lean * 0.2 + h * 0.03, baseY - h * 0.5, x + h * 0.035, baseY),
             fill);
    for (int f = 0; f < 7; ++f) {
        // Seven angles fan over the upper half circle, from 1.05 to 1.95 pi, with a little jitter.
        double a = kPi * (1.05 + f * 0.15) + rng.range(-0.05, 0.05), len = h * rng.range(0.35, 0.5);
        // Even fronds follow the cosine and odd ones are mirrored, so successive fronds mostly
        // change sides: the first goes left, the second right. The sine is added to topY, so the
        // tips hang below the crown, while the control point above it makes the frond arch.
        double ex = topX + std::cos(a) * len * (f % 2 ? 1 : -1) * -1,
               ey = topY + std::abs(std::sin(a)) * len * 0.6;
        double mx = (topX + ex) / 2, my = topY - len * 0.18;
        // Out along the upper curve and back along a lower one, which gives the frond its
        // thickness.
        svg.path(fmt::format("M{:.1f},{:.1f} Q{:.1f},{:.1f} {:.1f},{:.1f} Q{:.1f},{:.1f} {:.1f},{:.1f} Z",
                             topX, topY, mx, my - h * 0.03, ex, ey, mx, my + h * 0.04, topX, topY + h * 0.02),
                 fill);
    }
}

void cactus(Svg& svg, double x, double baseY, double h, const std::string& fill) {
    double w = h * 0.14;
    // The sides stop w / 2 below the full height, leaving room for a half circle of that radius,
    // so the cactus is exactly h tall.
    svg.path(fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} A{:.1f},{:.1f} 0 0 1 {:.1f},{:.1f} L{:.1f},{:.1f} Z",
                         x - w / 2, baseY, x - w / 2, baseY - h + w / 2, w / 2, w / 2, x + w / 2,
                         baseY - h + w / 2, x + w / 2, baseY),
             fill);
    for (int side : {-1, 1}) {
        double armY = baseY - h * (side < 0 ? 0.45 : 0.6), armX = x + side * w * 1.6;
        // The arm starts at the column's centre line so that the two overlap without a gap. It
        // goes out, up the outer edge, over a round tip and down the inner edge. The arc's sweep
        // flag flips with the side; with the wrong flag the tip would curve into the arm instead
        // of over it.
        svg.path(
            fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f} A{:.1f},{:.1f} 0 0 {} {:.1f},{:.1f} "
                        "L{:.1f},{:.1f} L{:.1f},{:.1f} Z",
                        x, armY, armX + side * w * 0.4, armY, armX + side * w * 0.4, armY - h * 0.22, w * 0.4,
                        w * 0.4, side < 0 ? 1 : 0, armX - side * w * 0.4, armY - h * 0.22,
                        armX - side * w * 0.4, armY - w * 0.8, x, armY - w * 0.8),
            fill);
    }
}

// Has to run first, since its opening rectangle fills the whole canvas and would cover anything
// painted earlier. Stars, halo, disc and clouds follow in that order, so clouds can drift over the
// sun.
void sunAndSky(Svg& svg, Rng& rng, const Background& bg, double sunX, double sunY) {
    const Sky& s = bg.sky;
    svg.rect(0, kHeight, svg.gradient({{0, s.top}, {0.45, s.middle}, {0.75, s.bottom}, {1, s.bottom}}));
    if (s.night) {
        for (int i = 0; i < 160; ++i)
            svg.circle(rng.range(0, kWidth), rng.range(0, kHeight * 0.6), rng.range(1.2, 3.6), "#ffffff",
                       rng.range(0.3, 0.95));
    }
    std::string halo = svg.glow(s.sun, s.night ? 0.35 : 0.6);
    svg.circle(sunX, sunY, s.night ? 330 : 520, urlOf(halo));
    svg.circle(sunX, sunY, s.night ? 95 : 130, fillOf(s.sun), 0.95);
    // Soft clouds: overlapping ellipses in the sky's lightest colour.
    int clouds = s.night ? 2 : 4;
    for (int i = 0; i < clouds; ++i) {
        double cx = rng.range(-100, kWidth + 100), cy = rng.range(200, kHeight * 0.42), r = rng.range(50, 90);
        std::string puff = fillOf(s.bottom.mix(Colour{1, 1, 1}, 0.5));
        // Opacity is set on the group, not on the circles: the puffs merge into one shape first,
        // and their overlaps do not show as denser patches.
        svg.body += fmt::format("<g opacity='{:.2f}'>", s.night ? 0.12 : 0.5);
        // Puffs sit 0.8 r apart, the middle one larger and highest, its neighbours raised a little
        // and the outer two level with cy. With r = 50 they lie at -80, -40, 0, 40 and 80 from cx.
        for (int p = 0; p < 5; ++p)
            svg.circle(cx + (p - 2) * r * 0.8, cy - (p == 2 ? r * 0.5 : (p % 2) * r * 0.25),
                       r * (p == 2 ? 1.1 : 0.8), puff);
        svg.body += "</g>";
    }
}

// Layers from far to near; t runs 0 (far, hazy) to 1 (near, deep).
Colour layerColour(const Background& bg, double t) {
    return bg.landFar.mix(bg.landNear, t);
}

// Paints from far to near, every ridge reaching down to the canvas bottom so that no gap opens
// between layers. Height shrinks by 15 percent of the first per layer, so the eighth would come
// out negative; keep to seven or fewer.
void ridgeLayers(Svg& svg, Rng& rng, const Background& bg, bool jagged, int layers, double top,
                 double spacing, double height) {
    for (int i = 0; i < layers; ++i) {
        double t = layers > 1 ? static_cast<double>(i) / (layers - 1) : 1;
        // Stopping at 0.8 keeps the nearest ridge short of the full landNear colour, which the
        // foreground builds on. Four layers get 0, 0.27, 0.53 and 0.8; a single layer gets 0.8.
        Colour c = layerColour(bg, t * 0.8);
        double base = top + i * spacing, h = height * (1.0 - 0.15 * i);
        std::string shape =
            jagged ? peakPath(rng, base, h, 3 + i, kHeight) : ridgePath(rolling(rng, base, h, 24), kHeight);
        std::string fill = svg.gradient({{0, c.mix(bg.sky.bottom, 0.15)}, {1, c}});
        svg.path(shape, urlOf(fill));
        // A band of haze at each ridge's foot gives the depth of look.png.
        std::string haze = svg.fade(bg.sky.bottom, 0.35);
        // The band is densest at 0.7 of its 300 units, which puts it 50 above the ridge's base. It
        // is painted before the next ridge, so nearer land stands clear in front of it.
        svg.rect(top + i * spacing - 260, 300, haze);
    }
}

// Round trees of the season's crowns over a ground strewn with petals.
void orchard(Svg& svg, Rng& rng, const Background& bg, const std::string& dark) {
    std::vector<Colour> crowns =
        bg.kind->kind == Kind::Autumn
            ? std::vector<Colour>{Colour::hex("#d9622b"), Colour::hex("#e8a33d"), Colour::hex("#b5432f")}
            : std::vector<Colour>{Colour::hex("#5f9e45"), Colour::hex("#7cb55a")};
    for (int i = 0; i < 9; ++i) {
        // Cycles through the palette, and a higher variant pulls the crowns further towards the
        // land colour.
        Colour crown =
            crowns[static_cast<std::size_t>(i) % crowns.size()].mix(bg.landNear, 0.3 + 0.1 * bg.variant);
        roundTree(svg, rng, rng.range(-40, kWidth + 40), kHeight * 0.85 + rng.range(0, 200),
                  rng.range(260, 460), dark, fillOf(crown));
    }
    Colour petal = bg.kind->kind == Kind::Autumn ? Colour::hex("#f2b35c") : Colour::hex("#fff4c2");
    // Scattered after the trees, so petals also lie over the feet of the trunks.
    for (int i = 0; i < 140; ++i)
        svg.circle(rng.range(0, kWidth), rng.range(kHeight * 0.84, kHeight), rng.range(4, 10),
                   fillOf(petal.mix(bg.landNear, 0.1 * bg.variant)), 0.85);
}

void foreground(Svg& svg, Rng& rng, const Background& bg) {
    Colour deep = bg.landNear.mix(Colour{0.05, 0.08, 0.12}, 0.35);
    // Islands stand on a sand beach that takes the colour of the hour.
    Colour top = bg.kind->kind == Kind::Tropical
                     ? kSand.mix(bg.sky.bottom, 0.2).mix(bg.landNear, 0.12 * bg.variant)
                     : bg.landNear;
    std::string ground =
        svg.gradient({{0, top}, {1, bg.kind->kind == Kind::Tropical ? top.mix(deep, 0.3) : deep}});
    // The ground's edge rolls between about y 1731 and 1812. The plants and mounds below are based
    // at 0.85 of the canvas height or lower, from about 1935, so they stand on the ground and not
    // in the air.
    double gy = kHeight * 0.8;
    svg.path(ridgePath(rolling(rng, gy, 90, 16), kHeight), urlOf(ground));
    std::string dark = fillOf(deep.mix(Colour{0, 0, 0}, 0.15));
    std::string mid = fillOf(bg.landNear.mix(deep, 0.4));
    // A kind without a case here gets bare ground, while svgFor falls back to rolling ridges for
    // it.
    switch (bg.kind->kind) {
    case Kind::Mountains:
    case Kind::Forest:
    case Kind::Night:
    case Kind::Snow:
        for (int i = 0; i < 26; ++i) {
            double x = rng.range(-60, kWidth + 60), h = rng.range(180, 420);
            // Only odd trees use this fill; even ones take mid. In snow, white therefore needs an
            // odd i divisible by 3: trees 3, 9, 15 and 21 of the 26.
            std::string fill =
                bg.kind->kind == Kind::Snow && i % 3 == 0 ? fillOf(Colour{0.93, 0.96, 1}) : dark;
            pine(svg, x, kHeight * 0.86 + rng.range(0, 220), h, i % 2 ? fill : mid);
        }
        break;
    case Kind::Meadow:
    case Kind::Autumn:
        orchard(svg, rng, bg, dark);
        break;
    case Kind::Desert:
        for (int i = 0; i < 5; ++i)
            cactus(svg, rng.range(40, kWidth - 40), kHeight * 0.88 + rng.range(0, 180), rng.range(200, 360),
                   dark);
        break;
    case Kind::Tropical:
        for (int i = 0; i < 5; ++i)
            palm(svg, rng, rng.range(0, kWidth), kHeight * 0.9 + rng.range(0, 120), rng.range(420, 700),
                 dark);
        break;
    case Kind::Sea:
    case Kind::Lake:
        for (int i = 0; i < 8; ++i) {
            double x = rng.range(0, kWidth), y = kHeight * 0.9 + rng.range(0, 150), r = rng.range(60, 140);
            // A quadratic curve rises half way to its control point, so a mound with r = 100
            // stands 45 high.
            svg.path(fmt::format("M{:.0f},{:.0f} Q{:.0f},{:.0f} {:.0f},{:.0f} Z", x - r, y, x, y - r * 0.9,
                                 x + r, y),
                     mid);
        }
        break;
    }
}

// Call after ridgeLayers and before foreground: the opaque sheet from the horizon down cuts off
// the ridges, and the shore is then painted over it.
void water(Svg& svg, Rng& rng, const Background& bg, double horizon) {
    Colour top = bg.sky.bottom.mix(bg.landFar, 0.4), deep = bg.landNear.mix(bg.sky.top, 0.3);
    svg.rect(horizon, kHeight - horizon, svg.gradient({{0, top}, {1, deep}}));
    std::string shine = fillOf(bg.sky.sun.mix(Colour{1, 1, 1}, 0.3));
    for (int i = 0; i < 40; ++i) {
        // Squaring i widens the gaps towards the viewer: strokes 1, 10 and 20 lie 0.9, 90 and 360
        // below the first. They also grow longer and thicker while their opacity falls from 0.35
        // to about 0.12, still above zero at the last one.
        double y = horizon + 20 + i * i * 0.9, w = rng.range(30, 160) * (1 + i * 0.05),
               x = kWidth * 0.5 + rng.range(-220, 220);
        svg.path(fmt::format("M{:.0f},{:.0f} h{:.0f} v{:.1f} h{:.0f} Z", x - w / 2, y, w, 3 + i * 0.15, -w),
                 shine, 0.35 - i * 0.006);
    }
    if (bg.kind->kind != Kind::Sea) return;
    // Two sailing boats, the far one smaller.
    std::string hull = fillOf(bg.landNear.mix(Colour{0, 0, 0}, 0.3)),
                sail = fillOf(bg.sky.bottom.mix(Colour{1, 1, 1}, 0.6));
    for (int b = 0; b < 2; ++b) {
        // The x ranges, 192 to 512 and 704 to 1088, are far enough apart that the hulls cannot
        // touch, even with half widths of 54 and 90.
        double size = b == 0 ? 90 : 150,
               x = rng.range(kWidth * (b == 0 ? 0.15 : 0.55), kWidth * (b == 0 ? 0.4 : 0.85));
        double y = horizon + (b == 0 ? 60 : 190);
        svg.path(fmt::format("M{:.0f},{:.0f} L{:.0f},{:.0f} L{:.0f},{:.0f} L{:.0f},{:.0f} Z", x - size * 0.6,
                             y, x + size * 0.6, y, x + size * 0.45, y + size * 0.18, x - size * 0.45,
                             y + size * 0.18),
                 hull);
        svg.path(fmt::format("M{:.0f},{:.0f} L{:.0f},{:.0f} L{:.0f},{:.0f} Z", x, y - size * 1.1, x,
                             y - size * 0.05, x + size * 0.5, y - size * 0.05),
                 sail);
        svg.path(fmt::format("M{:.0f},{:.0f} L{:.0f},{:.0f} L{:.0f},{:.0f} Z", x - size * 0.04,
                             y - size * 0.9, x - size * 0.04, y - size * 0.05, x - size * 0.42,
                             y - size * 0.05),
                 sail, 0.85);
    }
}

std::string svgFor(const Background& bg) {
    // The seed comes from the background's position in the table, so bg must be an element of
    // backgrounds() itself; for a copy the pointer subtraction is undefined. Reordering the table
    // or inserting an entry changes the pictures of the entries that move. All drawing shares this
    // one generator, so an extra draw anywhere alters what follows it.
    Rng rng(0x5eed0000ULL + static_cast<std::uint64_t>(&bg - backgrounds().data()) * 7919);
    Svg svg;
    double sunX = rng.range(kWidth * 0.25, kWidth * 0.75), sunY = kHeight * rng.range(0.30, 0.40);
    sunAndSky(svg, rng, bg, sunX, sunY);
    switch (bg.kind->kind) {
    case Kind::Mountains:
    case Kind::Snow:
        ridgeLayers(svg, rng, bg, true, 4, kHeight * 0.48, kHeight * 0.075, 520);
        break;
    case Kind::Sea:
    case Kind::Tropical:
        // The single ridge rolls between about y 1155 and 1263, just above the waterline at 1320,
        // so a strip of land shows over the water. Spacing has no effect with one layer.
        ridgeLayers(svg, rng, bg, false, 1, kHeight * 0.56, 0, 120);
        water(svg, rng, bg, kHeight * 0.58);
        break;
    case Kind::Lake:
        ridgeLayers(svg, rng, bg, true, 3, kHeight * 0.52, kHeight * 0.06, 420);
        water(svg, rng, bg, kHeight * 0.68);
        break;
    case Kind::Desert:
        ridgeLayers(svg, rng, bg, false, 4, kHeight * 0.55, kHeight * 0.07, 200);
        break;
    default:
        ridgeLayers(svg, rng, bg, false, 4, kHeight * 0.5, kHeight * 0.075, 300);
        break;
    }
    foreground(svg, rng, bg);
    return svg.text();
}

void rasterise(const std::filesystem::path& svgFile, const std::filesystem::path& png, int w, int h) {
    // Width and height are both given, so the output has exactly this size. The thumbnail's
    // proportions, 0.5625 against 0.5624, are close enough that no stretching shows.
    run({"rsvg-convert", "-w", std::to_string(w), "-h", std::to_string(h), "-o", png.string(),
         svgFile.string()});
}

void toJpeg(const std::filesystem::path& png, const std::filesystem::path& jpg) {
    SDL_Surface* surface = IMG_Load(png.string().c_str());
    if (!surface) throw std::runtime_error("cannot read " + png.string());
    std::filesystem::create_directories(jpg.parent_path());
    int rc = IMG_SaveJPG(surface, jpg.string().c_str(), kJpegQuality);
    // Freed before the result is checked, so a failed save does not leak the surface.
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot write " + jpg.string());
}

} // namespace

// Every background is an independent job with its own Svg and generator; the shared table is only
// read. Files are named after bg.name, so names must be unique or two jobs would write the same
// file. The SVG and the large PNG stay in the work folder.
void makeScenery(const SceneryOptions& options) {
    const auto& all = backgrounds();
    parallelFor(static_cast<int>(all.size()), options.threads, [&](int i) {
        const Background& bg = all[static_cast<std::size_t>(i)];
        auto svgFile = options.work / (bg.name + ".svg");
        writeFile(svgFile, svgFor(bg));
        auto png = options.work / (bg.name + ".png");
        rasterise(svgFile, png, kWidth, kHeight);
        toJpeg(png, options.out / "bg_image" / (bg.name + ".jpg"));
        // Needed before the converter writes there; the call does nothing if the folder already
        // exists, so repeating it for every background does no harm.
        std::filesystem::create_directories(options.out / "level_image/UI16");
        // Drawn from the SVG again rather than shrunk from the JPEG, so it carries no compression
        // marks.
        rasterise(svgFile, options.out / "level_image/UI16" / (bg.name + ".png"), kThumbWidth, kThumbHeight);
    });
}

} // namespace media
