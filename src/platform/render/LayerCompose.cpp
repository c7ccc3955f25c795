/*
 * Blends glow, shadow and bevel coverage with rows of premultiplied pixels. Each row function lets
 * an SSE2 loop take pixels in fours and hands what is left, or the whole row where SSE2 is
 * missing, to a scalar loop. The two must agree to the bit, or a pixel's value would depend on its
 * place in the row. They therefore share the order of operations, the points where values round to
 * float or double, and the tests for leaving a pixel alone. A change to the arithmetic of one has
 * to be made in the other.
 */
#include "platform/render/LayerCompose.h"

#include <algorithm>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vt {

namespace {

const UnitBytes& unit = UNIT_BYTES;

// One pixel, plainly.
void composePixel(std::uint32_t& p, float spread, float objectAlpha, const LayerLook& look) {
  // The strength is a double, so the product is formed in double and only then rounded to float;
  // timesInDouble() repeats this.
  float v = std::clamp(float(spread * look.strength), 0.0f, 1.0f);
  // Inner wins over knockout when both are set; composeQuads() tests them in the same order.
  if (look.inner) v *= objectAlpha;
  else if (look.knockout) v *= 1 - objectAlpha;
  const float la = v * look.colour.a;
  // An empty layer leaves the pixel untouched, but Alone must go on and write it, because the
  // object there has to vanish.
  if (la <= 0 && look.stack != Stack::Alone) return;
  if (look.stack == Stack::Behind && (p >> 24) == 255) return;  // the object covers the layer
  const Rgba& c = look.colour;
  const float lr = c.r * la, lg = c.g * la, lb = c.b * la;
  const float oa = unit.of[p >> 24], orr = unit.of[(p >> 16) & 0xFF], og = unit.of[(p >> 8) & 0xFF], ob = unit.of[p & 0xFF];
  // Behind weakens the layer by the object's alpha, and Atop weakens the object by the layer's.
  // With both alphas at 0.5, either gives 0.5 + 0.5 * 0.5 = 0.75.
  switch (look.stack) {
    case Stack::Behind: p = pack(orr + lr * (1 - oa), og + lg * (1 - oa), ob + lb * (1 - oa), oa + la * (1 - oa)); break;
    case Stack::Atop: p = pack(lr + orr * (1 - la), lg + og * (1 - la), lb + ob * (1 - la), la + oa * (1 - la)); break;
    case Stack::Alone: p = pack(lr, lg, lb, la); break;
  }
}

#ifdef __SSE2__
// `when` ? a : b, lane by lane.
inline __m128 select(__m128 when, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(when, a), _mm_andnot_ps(when, b)); }

// std::clamp(v, lo, hi): v < lo ? lo : hi < v ? hi : v.
inline __m128 clamped(__m128 v, __m128 lo, __m128 hi) {
  // A value equal to a bound comes back itself, so -0 against a low bound of 0 stays -0, as with
  // std::clamp.
  return select(_mm_cmplt_ps(v, lo), lo, select(_mm_cmplt_ps(hi, v), hi, v));
}

// The channel at `shift` of four pixels as 0..1 floats (v / 255.0f, as the table holds).
inline __m128 unitChannel(__m128i p, int shift) {
  const __m128i byte = _mm_and_si128(_mm_srl_epi32(p, _mm_cvtsi32_si128(shift)), _mm_set1_epi32(0xFF));
  // Dividing rounds just as the table's entries do; multiplying by 1 / 255 could differ in the
  // last bit.
  return _mm_div_ps(_mm_cvtepi32_ps(byte), _mm_set1_ps(255.0f));
}

// float(v * s) for four floats, each multiplied as a double (as the plain path multiplies by a double).
inline __m128 timesInDouble(__m128 v, __m128d s) {
  // A register holds two doubles, so the low and the high pair are multiplied apart and then
  // joined again.
  return _mm_movelh_ps(_mm_cvtpd_ps(_mm_mul_pd(_mm_cvtps_pd(v), s)),
                       _mm_cvtpd_ps(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(v, v)), s)));
}

// pack() for four pixels.
inline __m128i packed(__m128 r, __m128 g, __m128 b, __m128 a) {
  // Adding a half before truncating rounds to nearest, so 0.5 gives 128; the clamp brings 255.5
  // back to 255.
  const __m128 scale = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f), zero = _mm_setzero_ps();
  auto held = [&](__m128 v) { return clamped(_mm_add_ps(_mm_mul_ps(v, scale), half), zero, scale); };
  const __m128 ab = held(a);
  // The whole part of the smaller of two held values is the smaller whole part.
  const __m128i ai = _mm_cvttps_epi32(ab), ri = _mm_cvttps_epi32(_mm_min_ps(held(r), ab)),
                gi = _mm_cvttps_epi32(_mm_min_ps(held(g), ab)), bi = _mm_cvttps_epi32(_mm_min_ps(held(b), ab));
  return _mm_or_si128(_mm_or_si128(_mm_slli_epi32(ai, 24), _mm_slli_epi32(ri, 16)), _mm_or_si128(_mm_slli_epi32(gi, 8), bi));
}

// The bevel of four pixels; returns how many were done.
int composeBevelQuads(std::uint32_t* pixels, const BevelRow& row, const BevelLook& look, int count) {
  const __m128d strength = _mm_set1_pd(look.strength);
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), minusOne = _mm_set1_ps(-1.0f);
  const __m128 signBit = _mm_set1_ps(-0.0f);
  const Rgba &l = look.light, &d = look.dark;
  int i = 0;
  // A count of 10 does 8 pixels here and leaves 2 to the caller's scalar loop.
  for (; i + 4 <= count; i += 4) {
    const __m128 a = _mm_loadu_ps(row.objectAlpha + i);
    const __m128 cover = look.type == BevelType::Inner ? a : look.type == BevelType::Outer ? _mm_sub_ps(one, a) : one;
    const __m128 difference = _mm_sub_ps(_mm_loadu_ps(row.lit + i), _mm_loadu_ps(row.shaded + i));
    const __m128 slope = clamped(timesInDouble(difference, strength), minusOne, one);
    // Slope 0 counts as lit, as in composeBevelRow(); its alpha comes out 0, so the colour chosen
    // does not show.
    const __m128 lit = _mm_cmpge_ps(slope, zero);
    const __m128 cr = select(lit, _mm_set1_ps(l.r), _mm_set1_ps(d.r)), cg = select(lit, _mm_set1_ps(l.g), _mm_set1_ps(d.g)),
                 cb = select(lit, _mm_set1_ps(l.b), _mm_set1_ps(d.b));
    // Clearing the sign bit gives the absolute slope, which scales the colour's alpha before the
    // cover does.
    const __m128 ca = _mm_mul_ps(select(lit, _mm_set1_ps(l.a), _mm_set1_ps(d.a)), _mm_andnot_ps(signBit, slope));
    const __m128 la = _mm_mul_ps(ca, cover), rest = _mm_sub_ps(one, la);
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    const bool ko = look.knockout;
    const __m128 oa = ko ? zero : unitChannel(p, 24), orr = ko ? zero : unitChannel(p, 16),
                 og = ko ? zero : unitChannel(p, 8), ob = ko ? zero : unitChannel(p, 0);
    const __m128i result = packed(_mm_add_ps(_mm_mul_ps(cr, la), _mm_mul_ps(orr, rest)),
                                  _mm_add_ps(_mm_mul_ps(cg, la), _mm_mul_ps(og, rest)),
                                  _mm_add_ps(_mm_mul_ps(cb, la), _mm_mul_ps(ob, rest)), _mm_add_ps(la, _mm_mul_ps(oa, rest)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), result);
  }
  return i;
}

// Four pixels at a time; returns how many were done.
int composeQuads(std::uint32_t* pixels, const LayerRow& row, const LayerLook& look, int count) {
  const __m128d strength = _mm_set1_pd(look.strength);
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
  const __m128 cr = _mm_set1_ps(look.colour.r), cg = _mm_set1_ps(look.colour.g), cb = _mm_set1_ps(look.colour.b),
               ca = _mm_set1_ps(look.colour.a);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128 spread = _mm_loadu_ps(row.spread + i);
    __m128 v = clamped(timesInDouble(spread, strength), zero, one);
    if (look.inner) v = _mm_mul_ps(v, _mm_loadu_ps(row.objectAlpha + i));
    else if (look.knockout) v = _mm_mul_ps(v, _mm_sub_ps(one, _mm_loadu_ps(row.objectAlpha + i)));
    const __m128 la = _mm_mul_ps(v, ca);
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    // `keep` marks the lanes where composePixel() would return early; for Alone there are none.
    __m128 keep = look.stack == Stack::Alone ? zero : _mm_cmple_ps(la, zero);
    if (look.stack == Stack::Behind)
      keep = _mm_or_ps(keep, _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_srli_epi32(p, 24), _mm_set1_epi32(255))));
    // With all four lanes kept there is nothing to store.
    if (_mm_movemask_ps(keep) == 0xF) continue;
    const __m128 lr = _mm_mul_ps(cr, la), lg = _mm_mul_ps(cg, la), lb = _mm_mul_ps(cb, la);
    const __m128 oa = unitChannel(p, 24), orr = unitChannel(p, 16), og = unitChannel(p, 8), ob = unitChannel(p, 0);
    __m128i result = p;
    switch (look.stack) {
      case Stack::Behind: {
        const __m128 rest = _mm_sub_ps(one, oa);
        result = packed(_mm_add_ps(orr, _mm_mul_ps(lr, rest)), _mm_add_ps(og, _mm_mul_ps(lg, rest)),
                        _mm_add_ps(ob, _mm_mul_ps(lb, rest)), _mm_add_ps(oa, _mm_mul_ps(la, rest)));
        break;
      }
      case Stack::Atop: {
        const __m128 rest = _mm_sub_ps(one, la);
        result = packed(_mm_add_ps(lr, _mm_mul_ps(orr, rest)), _mm_add_ps(lg, _mm_mul_ps(og, rest)),
                        _mm_add_ps(lb, _mm_mul_ps(ob, rest)), _mm_add_ps(la, _mm_mul_ps(oa, rest)));
        break;
      }
      case Stack::Alone: result = packed(lr, lg, lb, la); break;
    }
    const __m128i kept = _mm_castps_si128(keep);
    // Kept lanes get their old bits back rather than a repacked value.
    result = _mm_or_si128(_mm_and_si128(kept, p), _mm_andnot_si128(kept, result));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), result);
  }
  return i;
}
#endif

}  // namespace

// A lit value of 0.75 and a shaded one of 0.5 at strength 2 give 0.5; at strength 8 the product 2
// is held to 1.
float bevelSlope(float lit, float shaded, double strength) {
  return std::clamp(float((lit - shaded) * strength), -1.0f, 1.0f);
}

// Types other than inner and outer cover every pixel in full.
float bevelCover(BevelType type, float objectAlpha) {
  return type == BevelType::Inner ? objectAlpha : type == BevelType::Outer ? 1 - objectAlpha : 1.0f;
}

// The bevel is laid over the object, or over nothing when it knocks out. Where the cover is 0 the
// object therefore stays without knockout, and the pixel becomes 0 with it.
void composeBevelPixel(std::uint32_t& p, const Rgba& c, float cover, bool knockout) {
  const float la = c.a * cover;
  const Rgba o = knockout ? Rgba{} : Rgba{unit.of[(p >> 16) & 0xFF], unit.of[(p >> 8) & 0xFF], unit.of[p & 0xFF], unit.of[p >> 24]};
  p = pack(c.r * la + o.r * (1 - la), c.g * la + o.g * (1 - la), c.b * la + o.b * (1 - la), la + o.a * (1 - la));
}

void composeBevelRow(std::uint32_t* pixels, const BevelRow& row, const BevelLook& look, int count) {
  int done = 0;
#ifdef __SSE2__
  done = composeBevelQuads(pixels, row, look, count);
#endif
  for (int i = done; i < count; ++i) {
    const float d = bevelSlope(row.lit[i], row.shaded[i], look.strength);
    const Rgba& c = d >= 0 ? look.light : look.dark;
    composeBevelPixel(pixels[i], Rgba{c.r, c.g, c.b, c.a * std::abs(d)}, bevelCover(look.type, row.objectAlpha[i]),
                      look.knockout);
  }
}

// A premultiplied colour must not exceed its alpha, so each colour byte is capped at the alpha
// byte: r = 0.8 with a = 0.5 gives 204 and 128, and both are stored as 128.
std::uint32_t pack(float r, float g, float b, float a) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f)); };
  const std::uint32_t ab = byte(a);
  return (ab << 24) | (std::min(byte(r), ab) << 16) | (std::min(byte(g), ab) << 8) | std::min(byte(b), ab);
}

void composeLayerRow(std::uint32_t* pixels, const LayerRow& row, const LayerLook& look, int count) {
  int done = 0;
#ifdef __SSE2__
  done = composeQuads(pixels, row, look, count);
#endif
  for (int i = done; i < count; ++i) composePixel(pixels[i], row.spread[i], row.objectAlpha[i], look);
}

}  // namespace vt
