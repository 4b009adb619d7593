#include "engine/render/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// SDL's software rasteriser works out each texel as (texel coordinate x the triangle's doubled area
// in half pixels) in 32 bits; past 2^31 it reads far outside the texture. Triangles stay under half.
constexpr double kProductLimit = 1073741824.0;

double largestTexel(const SDL_Vertex* v, int n, SDL_FPoint texels) {
  double texel = 0;
  for (int i = 0; i < n; ++i)
    texel = std::max({texel, std::fabs(v[i].tex_coord.x * static_cast<double>(texels.x)),
                      std::fabs(v[i].tex_coord.y * static_cast<double>(texels.y))});
  return texel;
}

double product(const SDL_Vertex* t, SDL_FPoint texels) {
  const double cross =
      std::fabs(static_cast<double>(t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                static_cast<double>(t[1].position.y - t[0].position.y) * (t[2].position.x - t[0].position.x));
  // Half-pixel positions make the doubled area four times larger.
  return (largestTexel(t, 3, texels) + 1) * cross * 4;
}

SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  auto mixByte = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(std::clamp(std::lround(x + (static_cast<float>(y) - x) * t), 0L, 255L));
  };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
           mixByte(a.color.a, b.color.a)},
          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

using Polygon = std::array<SDL_Vertex, 9>;  // a triangle cut by four sides has at most seven corners

// Sutherland-Hodgman against a rectangle; texture coordinates and colours follow linearly. Cut points
// land exactly on the side, so two triangles sharing an edge are cut at the same point.
int clip(const SDL_Vertex* tri, float x0, float y0, float x1, float y1, Polygon& polygon) {
  Polygon next{};
  int n = 3;
  std::copy_n(tri, 3, polygon.begin());
  for (int side = 0; side < 4 && n > 0; ++side) {
    const bool vertical = side % 2 == 1;
    const float limit = side == 0 ? x0 : side == 1 ? y0 : side == 2 ? x1 : y1;
    auto at = [&](const SDL_Vertex& v) { return vertical ? v.position.y : v.position.x; };
    auto inside = [&](const SDL_Vertex& v) { return side < 2 ? at(v) >= limit : at(v) <= limit; };
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const SDL_Vertex& p = polygon[i];
      const SDL_Vertex& q = polygon[(i + 1) % n];
      if (inside(p)) next[m++] = p;
      if (inside(p) != inside(q)) {
        // Always interpolated from the same end so a shared edge gives the same point both ways.
        const bool forward = at(p) < at(q);
        const SDL_Vertex& from = forward ? p : q;
        const SDL_Vertex& to = forward ? q : p;
        SDL_Vertex cut = lerp(from, to, (limit - at(from)) / (at(to) - at(from)));
        (vertical ? cut.position.y : cut.position.x) = limit;
        next[m++] = cut;
      }
    }
    n = m;
    std::copy_n(next.begin(), n, polygon.begin());
  }
  return n;
}

// True when the four corners are an upright rectangle: SDL's software renderer draws two triangles
// forming one as a scaled copy, whose rounding can leave the rectangle's last row or column
// undrawn, a seam between neighbouring cells.
bool uprightRectangle(const Polygon& p) {
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint a = p[i].position, b = p[(i + 1) % 4].position;
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

// A cell's polygon as triangles. An upright rectangle is fanned from its centre, so no two of its
// triangles form a rectangle and all of them go through the triangle rasteriser, whose fill rule
// makes neighbouring cells meet exactly.
void triangulate(const Polygon& polygon, int n, std::vector<SDL_Vertex>& out) {
  if (n == 4 && uprightRectangle(polygon)) {
    const SDL_Vertex centre = lerp(lerp(polygon[0], polygon[1], 0.5f), lerp(polygon[2], polygon[3], 0.5f), 0.5f);
    for (int k = 0; k < 4; ++k) out.insert(out.end(), {centre, polygon[k], polygon[(k + 1) % 4]});
    return;
  }
  for (int k = 1; k + 1 < n; ++k)
    out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
}

}  // namespace

bool fitForSoftwareRaster(const SDL_Vertex* vertices, int count, SDL_FPoint texels, const SDL_FRect& bounds,
                          std::vector<SDL_Vertex>& out) {
  out.clear();
  count -= count % 3;
  bool fits = true;
  for (int t = 0; t < count && fits; t += 3)
    fits = product(vertices + t, texels) < kProductLimit;
  if (fits) return false;
  // Every triangle of the batch is cut along one grid of square cells, small enough for the largest
  // texel any of them reaches, so neighbours meet at the same points and no seam opens between them.
  const double texel = largestTexel(vertices, count, texels) + 1;
  // A cell's triangles have a doubled area of at most twice the cell's.
  const float cell =
      static_cast<float>(std::max(8.0, std::floor(std::sqrt(kProductLimit / (texel * 4 * 2)))));
  const float bx1 = bounds.x + bounds.w, by1 = bounds.y + bounds.h;
  Polygon polygon{};
  for (int t = 0; t < count; t += 3) {
    const SDL_Vertex* tri = vertices + t;
    float lx = tri[0].position.x, hx = lx, ly = tri[0].position.y, hy = ly;
    for (int i = 1; i < 3; ++i) {
      lx = std::min(lx, tri[i].position.x);
      hx = std::max(hx, tri[i].position.x);
      ly = std::min(ly, tri[i].position.y);
      hy = std::max(hy, tri[i].position.y);
    }
    lx = std::max(lx, bounds.x);
    ly = std::max(ly, bounds.y);
    hx = std::min(hx, bx1);
    hy = std::min(hy, by1);
    if (!(lx < hx && ly < hy)) continue;
    const int i0 = static_cast<int>(std::floor((lx - bounds.x) / cell));
    const int i1 = static_cast<int>(std::floor((hx - bounds.x) / cell));
    const int j0 = static_cast<int>(std::floor((ly - bounds.y) / cell));
    const int j1 = static_cast<int>(std::floor((hy - bounds.y) / cell));
    for (int j = j0; j <= j1; ++j) {
      for (int i = i0; i <= i1; ++i) {
        const float cx0 = bounds.x + i * cell, cy0 = bounds.y + j * cell;
        triangulate(polygon, clip(tri, cx0, cy0, std::min(cx0 + cell, bx1), std::min(cy0 + cell, by1), polygon), out);
      }
    }
  }
  return true;
}

}  // namespace engine
