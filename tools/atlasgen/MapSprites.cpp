/*
 * Lists the sprites of the map overlay, each with a name, a pixel size and a closure that paints
 * it. mapSprites gathers them group by group, and nothing is painted until the caller runs a
 * closure on a bitmap of the stated size. Shapes are layered from back to front, so the order of
 * the fill calls decides what stays visible. Words go through the painter passed in, which keeps
 * fonts out of this code.
 */
#include "MapSprites.h"

#include <cmath>

namespace {

using engine::Bitmap;
using engine::Color;

const std::string kHigh = "ui_sprite_atlas_high";

Color rgb(int r, int g, int b) {
  return Color::rgb255(r, g, b);
}

// The not-yet-opened look: the same drawing greyed and faded.
Color faded(Color c, bool opened) {
  if (opened) return c;
  // The plain average of the channels: the sleeper brown (120, 80, 40) becomes a grey of 80. The
  // alpha is scaled, not replaced.
  const float grey = (c.r + c.g + c.b) / 3;
  return Color(grey, grey, grey, c.a * 0.55f);
}

// A band of an arc centred on (cx, cy) between two radii, in the quarter turned towards (dx, dy).
void arcBand(Bitmap& b, float cx, float cy, float r0, float r1, float dx, float dy, Color c) {
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      // Distances are measured from the pixel's centre, hence the added half.
      const float px = x + 0.5f - cx, py = y + 0.5f - cy;
      // dx and dy count by their sign here: a negative product means the pixel lies on the other
      // side of the centre. With (1, -1) the quarter to the right and above is kept, as y grows
      // downwards.
      if (px * dx < 0 || py * dy < 0) continue;
      const float r = std::sqrt(px * px + py * py);
      // The inner radius is included and the outer one is not, so bands that share a radius do not
      // paint a pixel twice.
      if (r >= r0 && r < r1) b.blend(x, y, c);
    }
}

// Sleepers across an arc, every `step` degrees of its quarter.
void arcSleepers(Bitmap& b, float cx, float cy, float r, float dx, float dy, Color c) {
  // Gives six sleepers, at 8, 24, 40, 56, 72 and 88 degrees.
  for (float a = 8; a < 90; a += 16) {
    const float rad = a * 3.14159265f / 180;
    // Walks along the radius from 5 px inside the arc to 5 px outside in half-pixel steps, so that
    // a slanting sleeper has no holes. The second blend makes it two pixels wide.
    for (float t = -5; t <= 5; t += 0.5f) {
      const float px = cx + dx * std::cos(rad) * (r + t), py = cy + dy * std::sin(rad) * (r + t);
      b.blend(static_cast<int>(px), static_cast<int>(py), c);
      b.blend(static_cast<int>(px) + 1, static_cast<int>(py), c);
    }
  }
}

// Track along an arc: sleepers and two rails 2.5 px either side of radius r.
void arcTrack(Bitmap& b, float cx, float cy, float r, float dx, float dy, bool opened) {
  // The sleepers go first so that the rails lie on top of them.
  arcSleepers(b, cx, cy, r, dx, dy, faded(rgb(120, 80, 40), opened));
  arcBand(b, cx, cy, r - 3.5f, r - 2, dx, dy, faded(rgb(70, 72, 84), opened));
  arcBand(b, cx, cy, r + 2, r + 3.5f, dx, dy, faded(rgb(70, 72, 84), opened));
}

// Straight track along a row of the bitmap centred on y.
void straightTrack(Bitmap& b, int x0, int x1, int y, bool opened) {
  // Over a width of 18 the sleepers start at x = 1, 6, 11 and 16. They are 2 px wide, so the last
  // one just fits.
  for (int x = x0 + 1; x < x1; x += 5)
    b.fillRect(x, y - 5, 2, 11, faded(rgb(120, 80, 40), opened));
  // The rails cover rows y - 4 and y - 3, then y + 2 and y + 3, which lines them up roughly with
  // those of arcTrack around the same centre line.
  b.fillRect(x0, y - 4, x1 - x0, 2, faded(rgb(70, 72, 84), opened));
  b.fillRect(x0, y + 2, x1 - x0, 2, faded(rgb(70, 72, 84), opened));
}

void railIcons(std::vector<MapSprite>& out) {
  // Both looks come from the same drawing and differ in colour alone; the one not yet opened has
  // "_b" at the end of its name.
  for (bool opened : {true, false}) {
    const std::string tail = opened ? "" : "_b";
    out.push_back({kHigh, "アイコン_線路9" + tail, 18, 18,
                   [opened](Bitmap& b) { straightTrack(b, 0, 18, 9, opened); }});
    // A quarter turn from the bottom edge of the right column to the left edge of the top row.
    out.push_back({kHigh, "アイコン_線路カーブ" + tail, 36, 36,
                   [opened](Bitmap& b) { arcTrack(b, 0, 36, 27, 1, -1, opened); }});
    // The main line along the bottom row; both ends branch up to the middle of the top edge.
    out.push_back({kHigh, "アイコン_線路分岐" + tail, 54, 36, [opened](Bitmap& b) {
                     // The arcs are centred on the two top corners. Both start at the middle of
                     // the top edge, since 0 + 27 = 54 - 27, and run down to y = 27, where they
                     // join the straight line at its ends.
                     straightTrack(b, 0, 54, 27, opened);
                     arcTrack(b, 0, 0, 27, 1, 1, opened);
                     arcTrack(b, 54, 0, 27, -1, 1, opened);
                   }});
  }
}

// A round token with a border and a short word or sign.
void token(Bitmap& b, Color rim, Color face, const TextPainter& text, const std::string& word, int size) {
  // The centre is taken from the width for both axes, so the bitmap has to be square. The two
  // radii leave a rim of 2.5 px.
  const float c = b.width() / 2.0f;
  b.fillCircle(c, c, c - 0.5f, rim);
  b.fillCircle(c, c, c - 3, face);
  // An empty word skips the painter, which is how the coin icon gets by with size 0.
  if (!word.empty()) text(b, word, size, c, c, rgb(255, 255, 255), true);
}

// A rounded tile with a border and a word.
void tile(Bitmap& b, Color rim, Color face, const TextPainter& text, const std::string& word, int size) {
  b.fillRoundedRect(0, 0, b.width(), b.height(), 7, rim);
  // The inner corners have radius 5, the outer 7 less the 2 px inset, which keeps the border even
  // round the bends.
  b.fillRoundedRect(2, 2, b.width() - 4, b.height() - 4, 5, face);
  if (!word.empty()) text(b, word, size, b.width() / 2.0f, b.height() / 2.0f, rgb(255, 255, 255), true);
}

// Two circles form the lobes and a triangle the point. The lobes reach 1.05 r to each side and the
// tip lies 1.1 r below cy: with cy = 9 and r = 8 it is at 17.8, inside a 20 px icon.
void heart(Bitmap& b, float cx, float cy, float r, Color c) {
  b.fillCircle(cx - r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
  b.fillCircle(cx + r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
  b.fillTriangle({cx - r * 1.03f, cy + r * 0.05f}, {cx + r * 1.03f, cy + r * 0.05f}, {cx, cy + r * 1.1f}, c);
}

void squareIcons(std::vector<MapSprite>& out, const TextPainter& t) {
  out.push_back({kHigh, "アイコン_線路", 18, 18, [](Bitmap& b) {
                   b.fillRoundedRect(3, 3, 12, 12, 3, rgb(230, 226, 200));
                   b.fillRoundedRect(5, 5, 8, 8, 2, rgb(60, 110, 140));
                 }});
  out.push_back({kHigh, "地図アイコン_駅", 36, 36,
                 [t](Bitmap& b) { tile(b, rgb(140, 20, 20), rgb(230, 60, 50), t, "駅", 20); }});
  out.push_back({kHigh, "アイコン_小アイテム_コイン", 20, 20,
                 [t](Bitmap& b) { token(b, rgb(180, 120, 10), rgb(255, 205, 50), t, "", 0); }});
  out.push_back({kHigh, "アイコン_小アイテム_ハート", 20, 20, [](Bitmap& b) {
                   // The larger dark heart stays visible as a rim around the smaller one.
                   heart(b, 10, 9, 8, rgb(150, 20, 50));
                   heart(b, 10, 9, 6, rgb(255, 90, 130));
                 }});
  out.push_back({kHigh, "アイコン_小アイテム_ねじ", 20, 20, [](Bitmap& b) {
                   b.fillRect(8, 7, 4, 11, rgb(140, 150, 160));
                   // Drawn after the shaft, so the head covers the shaft's upper end.
                   b.fillCircle(10, 6, 5, rgb(190, 200, 215));
                   b.fillRect(6, 5, 8, 2, rgb(80, 90, 100));
                 }});
  out.push_back({kHigh, "アイコン_小アイテム_火薬", 20, 20, [](Bitmap& b) {
                   b.fillCircle(10, 11, 7, rgb(40, 40, 50));
                   b.fillCircle(14, 4, 2.5f, rgb(255, 170, 30));
                 }});
  out.push_back({kHigh, "地図アイコン_宝箱", 30, 30, [](Bitmap& b) {
                   b.fillRoundedRect(2, 6, 26, 20, 4, rgb(110, 60, 20));
                   // The lid covers rows 8 to 14 and the front rows 16 to 23; row 15 between them
                   // shows the dark body as a seam. The lock is painted last, across that seam.
                   b.fillRect(4, 8, 22, 7, rgb(170, 100, 40));
                   b.fillRect(4, 16, 22, 8, rgb(150, 85, 30));
                   b.fillRect(13, 12, 4, 6, rgb(255, 210, 60));
                 }});
  out.push_back({kHigh, "地図アイコン_生き物", 30, 30, [](Bitmap& b) {
                   b.fillCircle(15, 15, 14.5f, rgb(20, 90, 170));
                   b.fillCircle(13, 15, 7, rgb(120, 220, 240));
                   b.fillTriangle({19, 15}, {26, 9}, {26, 21}, rgb(120, 220, 240));
                   b.fillCircle(10, 13, 1.5f, rgb(20, 40, 60));
                 }});
  out.push_back({kHigh, "地図アイコン_お邪魔", 30, 30, [](Bitmap& b) {
                   b.fillRoundedRect(3, 1, 24, 28, 8, rgb(70, 70, 80));
                   // Both panels end at y = 29, so the dark frame shows at the top and the sides
                   // but not at the bottom.
                   b.fillRoundedRect(6, 4, 18, 25, 6, rgb(150, 140, 130));
                   b.fillRect(14, 4, 2, 25, rgb(90, 85, 80));
                   b.fillCircle(20, 17, 1.8f, rgb(255, 210, 60));
                 }});
}

void eventIcons(std::vector<MapSprite>& out, const TextPainter& t) {
  struct Look {
    const char* name;
    Color rim, face;
    const char* word;
  };
  const Look looks[] = {
      {"地図アイコン_イベント", rgb(80, 30, 120), rgb(170, 90, 220), "？"},
      {"地図アイコン_ルーレット", rgb(150, 30, 30), rgb(240, 80, 60), "ル"},
      {"地図アイコン_コイン", rgb(170, 110, 0), rgb(250, 190, 30), "C"},
      {"地図アイコン_ハート", rgb(160, 20, 70), rgb(250, 90, 140), "♥"},
      {"地図アイコン_ねじ", rgb(70, 80, 95), rgb(150, 165, 185), "ね"},
      {"地図アイコン_リワード", rgb(20, 110, 60), rgb(70, 190, 110), "★"},
      {"地図アイコン_感謝祭", rgb(170, 80, 10), rgb(250, 150, 40), "祭"},
      {"地図アイコン_バンク", rgb(20, 90, 100), rgb(60, 170, 180), "銀"},
      {"地図アイコン_ミニゲーム", rgb(30, 60, 150), rgb(90, 130, 240), "釣"},
  };
  for (const Look& l : looks)
    out.push_back({kHigh, l.name, 30, 30, [l, t](Bitmap& b) { token(b, l.rim, l.face, t, l.word, 16); }});
  const Color warps[4] = {rgb(230, 80, 160), rgb(90, 200, 230), rgb(150, 220, 80), rgb(250, 200, 60)};
  for (int n = 1; n <= 4; ++n)
    out.push_back({kHigh, "地図アイコン_ワープ" + std::to_string(n), 30, 30, [n, warps, t](Bitmap& b) {
                     b.fillCircle(15, 15, 14.5f, rgb(30, 30, 60));
                     b.strokeCircle(15, 15, 11, 2.5f, warps[n - 1]);
                     b.strokeCircle(15, 15, 6, 2, warps[n - 1]);
                     t(b, std::to_string(n), 14, 15, 15, rgb(255, 255, 255), true);
                   }});
}

void markers(std::vector<MapSprite>& out) {
  // The two badges swap dark and light between rim and face. They are blank: no station number is
  // painted on them.
  out.push_back({kHigh, "地図_駅番号_未解放", 28, 28, [](Bitmap& b) {
                   b.fillCircle(14, 14, 13.5f, rgb(2, 18, 70));
                   b.fillCircle(14, 14, 11, rgb(252, 237, 178));
                 }});
  out.push_back({kHigh, "地図_駅番号_解放時", 28, 28, [](Bitmap& b) {
                   b.fillCircle(14, 14, 13.5f, rgb(255, 242, 218));
                   b.fillCircle(14, 14, 11, rgb(132, 94, 71));
                 }});
  // A pin pointing down at the square it offers.
  out.push_back({kHigh, "地図_行き先マーク", 44, 60, [](Bitmap& b) {
                   // The dark triangle and circle form the outline; the smaller orange pair on top
                   // leaves their edge visible. The tip is at y = 59, on the last row of the
                   // bitmap.
                   b.fillTriangle({6, 26}, {38, 26}, {22, 59}, rgb(120, 40, 0));
                   b.fillCircle(22, 22, 21, rgb(120, 40, 0));
                   b.fillTriangle({10, 27}, {34, 27}, {22, 54}, rgb(255, 150, 30));
                   b.fillCircle(22, 22, 17, rgb(255, 150, 30));
                   b.fillCircle(22, 22, 8, rgb(255, 250, 220));
                 }});
  out.push_back({kHigh, "地図_扉ロック", 24, 24, [](Bitmap& b) {
                   // The body painted next starts at y = 10 and hides the lower part of this ring,
                   // leaving a shackle.
                   b.strokeCircle(12, 9, 6, 2.5f, rgb(200, 200, 210));
                   b.fillRoundedRect(4, 10, 16, 13, 3, rgb(230, 180, 40));
                   b.fillRect(11, 14, 2, 5, rgb(80, 50, 10));
                 }});
  out.push_back({kHigh, "地図_列車", 40, 28, [](Bitmap& b) {
                   b.fillRoundedRect(2, 6, 26, 14, 3, rgb(40, 120, 200));
                   b.fillRoundedRect(22, 2, 12, 18, 3, rgb(220, 60, 50));
                   b.fillRect(6, 1, 5, 7, rgb(50, 50, 60));
                   b.fillTriangle({34, 12}, {39, 20}, {34, 20}, rgb(250, 200, 60));
                   // The wheels come last so that they overlap the lower edge of the engine.
                   for (float x : {9.0f, 19.0f, 29.0f})
                     b.fillCircle(x, 22, 4.5f, rgb(30, 30, 40));
                 }});
  out.push_back({kHigh, "地図_カメラ", 36, 36, [](Bitmap& b) {
                   b.strokeCircle(18, 18, 16, 3, rgb(255, 255, 255));
                   b.fillRoundedRect(7, 11, 22, 15, 4, rgb(40, 40, 50));
                   b.fillRect(13, 8, 10, 4, rgb(40, 40, 50));
                   b.fillCircle(18, 18, 5, rgb(120, 200, 255));
                 }});
}

}  // namespace

// The closures that write words hold copies of the painter, so the list does not depend on the
// argument object staying alive.
std::vector<MapSprite> mapSprites(const TextPainter& text) {
  std::vector<MapSprite> out;
  railIcons(out);
  squareIcons(out, text);
  eventIcons(out, text);
  markers(out);
  return out;
}
