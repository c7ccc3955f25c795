#pragma once
#include <cstddef>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vt {

// The blur's values worked on side by side: GCC and Clang vector types, and SSE2 where the target
// has it (every x86-64 does). Each lane sees exactly the arithmetic one value alone would see, in the
// same order, so the results are those of plain loops to the bit; only the speed differs.
typedef float FloatQuad __attribute__((vector_size(4 * sizeof(float))));

// Eight lanes as two vectors of four: the native width without AVX, and two running sums in flight.
constexpr int LANES = 8;
struct LaneOctet {
  FloatQuad low, high;
};

// Unaligned loads and stores of a vector.
template <class Quad, class T>
inline void load(Quad& q, const T* p) {
  __builtin_memcpy(&q, p, sizeof q);
}
template <class Quad, class T>
inline void store(T* p, const Quad& q) {
  __builtin_memcpy(p, &q, sizeof q);
}

// Entry i of `out` gets value i of each row: rows[0..7] of one value a pixel, or rows[0..1] of four
// values (channels) a pixel. `rows` hold `count` pixels.
inline void gatherLanes(const float* const* rows, int channels, int count, LaneOctet* out) {
  if (channels == 4) {
    for (int i = 0; i < count; ++i) load(out[i].low, rows[0] + 4 * i), load(out[i].high, rows[1] + 4 * i);
    return;
  }
  int i = 0;
#ifdef __SSE2__
  for (; i + 4 <= count; i += 4)
    for (int half = 0; half < 2; ++half) {
      const float* const* r = rows + 4 * half;
      __m128 a = _mm_loadu_ps(r[0] + i), b = _mm_loadu_ps(r[1] + i), c = _mm_loadu_ps(r[2] + i),
             d = _mm_loadu_ps(r[3] + i);
      _MM_TRANSPOSE4_PS(a, b, c, d);
      FloatQuad LaneOctet::*lanes = half ? &LaneOctet::high : &LaneOctet::low;
      out[i].*lanes = FloatQuad(a), out[i + 1].*lanes = FloatQuad(b);
      out[i + 2].*lanes = FloatQuad(c), out[i + 3].*lanes = FloatQuad(d);
    }
#endif
  for (; i < count; ++i)
    for (int r = 0; r < 4; ++r) out[i].low[r] = rows[r][i], out[i].high[r] = rows[4 + r][i];
}

// The inverse of gatherLanes: value i of each row from entry i of `in`.
inline void scatterLanes(const LaneOctet* in, int channels, int count, float* const* rows) {
  if (channels == 4) {
    for (int i = 0; i < count; ++i) store(rows[0] + 4 * i, in[i].low), store(rows[1] + 4 * i, in[i].high);
    return;
  }
  int i = 0;
#ifdef __SSE2__
  for (; i + 4 <= count; i += 4)
    for (int half = 0; half < 2; ++half) {
      FloatQuad LaneOctet::*lanes = half ? &LaneOctet::high : &LaneOctet::low;
      __m128 a = __m128(in[i].*lanes), b = __m128(in[i + 1].*lanes), c = __m128(in[i + 2].*lanes),
             d = __m128(in[i + 3].*lanes);
      _MM_TRANSPOSE4_PS(a, b, c, d);
      float* const* r = rows + 4 * half;
      _mm_storeu_ps(r[0] + i, a), _mm_storeu_ps(r[1] + i, b), _mm_storeu_ps(r[2] + i, c), _mm_storeu_ps(r[3] + i, d);
    }
#endif
  for (; i < count; ++i)
    for (int r = 0; r < 4; ++r) rows[r][i] = in[i].low[r], rows[4 + r][i] = in[i].high[r];
}

// One row of a column blur, for each i in order: out[i] = float(sum[i] + part * (above[i] +
// below[i])) * norm; then, in double, sum[i] += entering[i] and sum[i] -= leaving[i] where those rows
// exist (a missing row is no addition at all, not an addition of zero).
template <bool Enter, bool Leave>
void columnStep(float* out, double* sum, const float* above, const float* below, const float* entering,
                const float* leaving, float part, float norm, int count) {
  int i = 0;
#ifdef __SSE2__
  const __m128 partQuad = _mm_set1_ps(part), normQuad = _mm_set1_ps(norm);
  for (; i + 4 <= count; i += 4) {
    const __m128 weighted = _mm_mul_ps(partQuad, _mm_add_ps(_mm_loadu_ps(above + i), _mm_loadu_ps(below + i)));
    __m128d low = _mm_loadu_pd(sum + i), high = _mm_loadu_pd(sum + i + 2);
    const __m128 totals = _mm_movelh_ps(_mm_cvtpd_ps(_mm_add_pd(low, _mm_cvtps_pd(weighted))),
                                        _mm_cvtpd_ps(_mm_add_pd(high, _mm_cvtps_pd(_mm_movehl_ps(weighted, weighted)))));
    _mm_storeu_ps(out + i, _mm_mul_ps(totals, normQuad));
    if constexpr (Enter) {
      const __m128 e = _mm_loadu_ps(entering + i);
      low = _mm_add_pd(low, _mm_cvtps_pd(e)), high = _mm_add_pd(high, _mm_cvtps_pd(_mm_movehl_ps(e, e)));
    }
    if constexpr (Leave) {
      const __m128 l = _mm_loadu_ps(leaving + i);
      low = _mm_sub_pd(low, _mm_cvtps_pd(l)), high = _mm_sub_pd(high, _mm_cvtps_pd(_mm_movehl_ps(l, l)));
    }
    _mm_storeu_pd(sum + i, low), _mm_storeu_pd(sum + i + 2, high);
  }
#endif
  for (; i < count; ++i) {
    out[i] = float(sum[i] + part * (above[i] + below[i])) * norm;
    if constexpr (Enter) sum[i] += entering[i];
    if constexpr (Leave) sum[i] -= leaving[i];
  }
}

}  // namespace vt
