#include "engine/render/SoftwareBlend.h"

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ENGINE_INK_AVX2 1
#endif

namespace engine {
namespace {

// Runs of inked groups closer than this many empty groups are blended as one: walking a few empty
// pixels costs less than starting a run.
constexpr int kGroup = 4;
constexpr int kMergeGap = 4;
// Rows of the screen fetched ahead of the one being blended.
constexpr int kAhead = 3;

// SDL's per-pixel-alpha blit over a format without alpha turns each colour channel into
// (src * a >> 8) + (dst * (255 - a) >> 8); alpha 0 leaves the pixel, alpha 255 copies the source.
// The source's share is worked out once: an ink pixel holds it in its colour bytes and m = 255 - a
// in its top byte, so blending is inkPixel + (dst * m >> 8) per channel, m = 255 leaving the
// screen as it is. The screen's unused top byte is left meaningless.
std::uint32_t inkPixel(std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return 0xff000000u;
  if (a == 255) return s & 0x00ffffffu;
  std::uint32_t out = (255 - a) << 24;
  for (const int shift : {0, 8, 16})
    out |= ((((s >> shift) & 0xff) * a) >> 8) << shift;
  return out;
}

__attribute__((always_inline)) inline std::uint32_t blendPixel(std::uint32_t q, std::uint32_t d) {
  const std::uint32_t m = q >> 24;
  if (m == 255) return d;
  std::uint32_t out = 0;
  for (const int shift : {0, 8, 16, 24})
    out |= ((((q >> shift) & 0xff) + ((((d >> shift) & 0xff) * m) >> 8)) & 0xff) << shift;
  return out;
}

#if defined(__SSE2__)
// Four pixels at once, the same arithmetic as blendPixel: (dst << 8) * m >> 16 is dst * m >> 8.
__attribute__((always_inline)) inline __m128i blend4(__m128i q, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_set1_epi32(static_cast<int>(0xff000000u));
  auto half = [](__m128i q16, __m128i d16) {
    const __m128i m = _mm_shufflehi_epi16(_mm_shufflelo_epi16(q16, 0xff), 0xff);
    return _mm_mulhi_epu16(d16, m);
  };
  const __m128i lo = half(_mm_unpacklo_epi8(q, zero), _mm_unpacklo_epi8(zero, d));
  const __m128i hi = half(_mm_unpackhi_epi8(q, zero), _mm_unpackhi_epi8(zero, d));
  const __m128i out = _mm_add_epi8(q, _mm_packus_epi16(lo, hi));
  const __m128i keep = _mm_cmpeq_epi32(_mm_and_si128(q, top), top);
  return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, out));
}
#endif

// Inlined into the AVX2 run too, so that its tail is not legacy SSE code (mixing the two stalls).
__attribute__((always_inline)) inline void blendTail(const std::uint32_t* q, std::uint32_t* dst, int count) {
  int i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), blend4(s, d));
  }
#endif
  for (; i < count; ++i)
    dst[i] = blendPixel(q[i], dst[i]);
}

void blendRunBase(const std::uint32_t* q, std::uint32_t* dst, int count) {
  blendTail(q, dst, count);
}

#if defined(ENGINE_INK_AVX2)
// Eight pixels at once where the processor has AVX2.
__attribute__((target("avx2"))) void blendRunAvx2(const std::uint32_t* q, std::uint32_t* dst, int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i top = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  // Each pixel's m spread over its four 16-bit channels (pixels 0, 1 of each 128-bit lane; 2, 3).
  const __m256i mLo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3, -1,
                                       3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
  const __m256i mHi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1, 11,
                                       -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + i));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
    const __m256i lo = _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, d), _mm256_shuffle_epi8(s, mLo));
    const __m256i hi = _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, d), _mm256_shuffle_epi8(s, mHi));
    const __m256i out = _mm256_add_epi8(s, _mm256_packus_epi16(lo, hi));
    const __m256i keep = _mm256_cmpeq_epi32(_mm256_and_si256(s, top), top);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_blendv_epi8(out, d, keep));
  }
  blendTail(q + i, dst + i, count - i);
}
#endif

using RunBlend = void (*)(const std::uint32_t* ink, std::uint32_t* screen, int count);

}  // namespace

InkImage::InkImage(const std::uint32_t* pixels, int width, int height, int pitch)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  if (width_ > 0xffff || height_ > 0xffff) {
    width_ = height_ = 0;  // too large for the runs' fields; left empty, drawn the usual way
    return;
  }
  // Groups of kGroup pixels with any ink, runs of them kept with their pixels one after another
  // (the last group of a row may reach past the image: those pixels are left clear).
  const int groups = (width_ + kGroup - 1) / kGroup;
  rowSpans_.reserve(static_cast<std::size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    rowSpans_.push_back(static_cast<std::uint32_t>(spans_.size()));
    const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * pitch);
    int start = -1, lastInked = -1;
    for (int g = 0; g <= groups; ++g) {
      bool inked = false;
      for (int k = g * kGroup; g < groups && k < std::min(width_, (g + 1) * kGroup) && !inked; ++k)
        inked = (row[k] >> 24) != 0;
      if (inked) {
        if (start < 0) start = g;
        lastInked = g;
      } else if (start >= 0 && (g == groups || g - lastInked > kMergeGap)) {
        const int x0 = start * kGroup, count = (lastInked + 1 - start) * kGroup;
        spans_.push_back({static_cast<std::uint32_t>(pixels_.size()), static_cast<std::uint16_t>(x0),
                          static_cast<std::uint16_t>(count)});
        for (int k = x0; k < x0 + count; ++k)
          pixels_.push_back(k < width_ ? inkPixel(row[k]) : inkPixel(0));
        start = -1;
      }
    }
  }
  rowSpans_.push_back(static_cast<std::uint32_t>(spans_.size()));
}

void InkImage::blendRow(RunBlend run, std::uint8_t* screenRow, int x, int row, int x0, int x1) const {
  auto* out = reinterpret_cast<std::uint32_t*>(screenRow);
  for (std::uint32_t k = rowSpans_[row], end = rowSpans_[row + 1]; k < end; ++k) {
    const Span& span = spans_[k];
    const int from = std::max(x + span.x, x0), to = std::min(x + span.x + span.count, x1);
    if (from < to) run(&pixels_[span.offset + (from - x - span.x)], out + from, to - from);
  }
}

namespace {

RunBlend chosenRunBlend() {
#if defined(ENGINE_INK_AVX2)
  if (__builtin_cpu_supports("avx2")) return blendRunAvx2;
#endif
  return blendRunBase;
}

// A placement cut to the screen and its clip: rows [top, bottom), columns [left, right) of the screen.
struct Cut {
  const InkPlacement* p;
  int top, bottom, left, right;
};

}  // namespace

void blendInOrder(SDL_Surface& dst, const InkPlacement* placements, std::size_t count) {
  static const RunBlend run = chosenRunBlend();
  InkImage::sweep(run, dst, placements, count);
}

void InkImage::sweep(RunBlend run, SDL_Surface& dst, const InkPlacement* placements, std::size_t count) {
  auto* base = static_cast<std::uint8_t*>(dst.pixels);
  auto rowAt = [&](int row) {
    return reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(row) * dst.pitch);
  };
  std::vector<Cut> cuts;
  cuts.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const InkPlacement& p = placements[i];
    const InkImage& image = *p.image;
    const int top = std::max({p.clip.y, 0, p.y}), bottom = std::min({p.clip.y + p.clip.h, dst.h, p.y + image.height_});
    const int left = std::max({p.clip.x, 0, p.x}), right = std::min({p.clip.x + p.clip.w, dst.w, p.x + image.width_});
    if (top < bottom && left < right && !image.spans_.empty()) cuts.push_back({&p, top, bottom, left, right});
  }
  // Rows from the top: the images that start on a row join the ones crossing it, in their order.
  std::vector<std::size_t> byTop(cuts.size());
  for (std::size_t i = 0; i < cuts.size(); ++i)
    byTop[i] = i;
  std::stable_sort(byTop.begin(), byTop.end(), [&](std::size_t a, std::size_t b) { return cuts[a].top < cuts[b].top; });
  std::vector<std::size_t> crossing;
  std::size_t next = 0;
  int firstEnd = 0;  // the first row past a crossing image
  for (int row = 0; next < byTop.size() || !crossing.empty(); ++row) {
    if (crossing.empty()) {
      row = std::max(row, cuts[byTop[next]].top);
      firstEnd = cuts[byTop[next]].bottom;
    }
    for (; next < byTop.size() && cuts[byTop[next]].top == row; ++next) {
      crossing.insert(std::upper_bound(crossing.begin(), crossing.end(), byTop[next]), byTop[next]);
      firstEnd = std::min(firstEnd, cuts[byTop[next]].bottom);
    }
    std::uint32_t* screenRow = rowAt(row);
    // The screen's lines come from memory (SDL clears it past the caches): ask for a later row's
    // early, so they arrive while this one blends.
    for (const std::size_t i : crossing) {
      const Cut& c = cuts[i];
      if (row + kAhead >= c.bottom) continue;
      const std::uint8_t* ahead =
          reinterpret_cast<std::uint8_t*>(screenRow) + static_cast<std::ptrdiff_t>(kAhead) * dst.pitch;
      for (int px = c.left & ~15; px < c.right; px += 16)
        __builtin_prefetch(ahead + px * 4, 1);
    }
    for (const std::size_t i : crossing) {
      const Cut& c = cuts[i];
      c.p->image->blendRow(run, reinterpret_cast<std::uint8_t*>(screenRow), c.p->x, row - c.p->y, c.left,
                           c.right);
    }
    if (row + 1 < firstEnd) continue;
    std::erase_if(crossing, [&](std::size_t i) { return cuts[i].bottom == row + 1; });
    firstEnd = std::numeric_limits<int>::max();
    for (const std::size_t i : crossing)
      firstEnd = std::min(firstEnd, cuts[i].bottom);
  }
}

bool inkBlendMatchesSdl() {
  // Every alpha across, a spread of source and screen colours down; the screen's unused byte is
  // not compared (nothing reads it).
  constexpr int kRows = 64;
  const std::uint8_t levels[] = {0, 1, 2, 17, 64, 100, 127, 128, 129, 170, 200, 230, 253, 254, 255, 77};
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 256, kRows, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, 256, kRows, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 256, kRows, 32, SDL_PIXELFORMAT_RGB888);
  bool same = src && sdl && ours;
  if (same) {
    for (int y = 0; y < kRows; ++y) {
      auto* s = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(src->pixels) + y * src->pitch);
      auto* d = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(sdl->pixels) + y * sdl->pitch);
      for (std::uint32_t a = 0; a < 256; ++a) {
        auto level = [&](int k) { return static_cast<std::uint32_t>(levels[(y + a * 7 + k * 5) % 16]); };
        s[a] = a << 24 | level(0) << 16 | level(1) << 8 | level(2);
        d[a] = level(3) << 24 | level(4) << 16 | level(5) << 8 | level(6);
      }
    }
    const std::vector<std::uint8_t> before(static_cast<std::uint8_t*>(sdl->pixels),
                                           static_cast<std::uint8_t*>(sdl->pixels) + sdl->pitch * kRows);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    same = SDL_BlitSurface(src, nullptr, sdl, nullptr) == 0;
    const InkImage ink(static_cast<const std::uint32_t*>(src->pixels), 256, kRows, src->pitch);
    const InkPlacement all{&ink, 0, 0, SDL_Rect{0, 0, 256, kRows}};
    for (const RunBlend run : {chosenRunBlend(), static_cast<RunBlend>(blendRunBase)}) {
      std::memcpy(ours->pixels, before.data(), before.size());
      InkImage::sweep(run, *ours, &all, 1);
      for (int y = 0; same && y < kRows; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(sdl->pixels) + y * sdl->pitch);
        const auto* b = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(ours->pixels) + y * ours->pitch);
        for (int x = 0; same && x < 256; ++x)
          same = ((a[x] ^ b[x]) & 0x00ffffffu) == 0;
      }
    }
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(sdl);
  SDL_FreeSurface(ours);
  return same;
}

}  // namespace engine
