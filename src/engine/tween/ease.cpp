/*
 * Looks up an easing in a table of plain functions and runs it on the progress. Templates derive
 * the out and in-out forms from an in form, and the table's order ties the results to the Ease
 * enum. ease answers both ends itself, so the formulas need not be exact there.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;
constexpr float elasticPeriod = 0.3f;

float inSine(float t) {
    return 1.0f - std::cos(t * pi / 2.0f);
}
float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inQuart(float t) {
    return t * t * t * t;
}
float inBack(float t) {
    return t * t * ((backOvershoot + 1.0f) * t - backOvershoot);
}
float inElastic(float t) {
    float s = elasticPeriod / 4.0f;
    float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * pi / elasticPeriod);
}
// n is d squared, so the first arc reaches 1 at t = 1 / d; the offsets lift the later, lower
// bounces so that they meet at 1 too.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return (t -= 1.5f / d, n * t * t + 0.75f);
    if (t < 2.5f / d) return (t -= 2.25f / d, n * t * t + 0.9375f);
    return (t -= 2.625f / d, n * t * t + 0.984375f);
}
float inBounce(float t) {
    return 1.0f - outBounce(1.0f - t);
}

using Curve = float (*)(float);

// The out and in-out forms are built from the in form, so each family is written once.
template <Curve in> float out(float t) {
    return 1.0f - in(1.0f - t);
}
// With inQuad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
template <Curve in> float inOut(float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}
float linear(float t) {
    return t;
}

#define LW_EASE_FAMILY(f) f, out<f>, inOut<f>
// Indexed by the enum's value, so the order must match Ease: OutQuad is 5, and entry 5 is the out
// form of inQuad.
constexpr std::array<Curve, 22> curves{linear,
                                       LW_EASE_FAMILY(inSine),
                                       LW_EASE_FAMILY(inQuad),
                                       LW_EASE_FAMILY(inCubic),
                                       LW_EASE_FAMILY(inQuart),
                                       LW_EASE_FAMILY(inBack),
                                       LW_EASE_FAMILY(inElastic),
                                       LW_EASE_FAMILY(inBounce)};
#undef LW_EASE_FAMILY

} // namespace

float ease(Ease kind, float t) {
    // Needed for exact ends: inElastic(0) alone would give about -0.0005.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return curves[static_cast<size_t>(kind)](t);
}

} // namespace engine
