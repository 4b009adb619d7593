/*
 * Paints the title's sprites into bitmaps from circles, rectangles and triangles. The painters
 * take a bitmap and draw in its pixel coordinates, with y growing downwards; paint creates the
 * bitmap and runs one of them on it. makeArt collects the results by name, and TitleArt::sprite
 * keeps them in a static atlas that it fills on first use. fillFooterAtlas instead adds its
 * buttons to an atlas owned by the caller.
 */
#include "app/TitleArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/render/Bitmap.h"

using engine::Bitmap;
using engine::Color;

namespace {

using Painter = std::function<void(Bitmap&)>;

std::shared_ptr<Bitmap> paint(int w, int h, const Painter& p) {
  auto bmp = std::make_shared<Bitmap>(w, h);
  p(*bmp);
  return bmp;
}

// A rounded plate with a rim of `rim` pixels.
void plate(Bitmap& b, Color rimColor, Color fill, int rim, int radius) {
  b.fillRoundedRect(0, 0, b.width(), b.height(), radius, rimColor);
  // The inner radius shrinks by the rim, so the rim stays evenly wide around the corners: rim 5
  // and radius 26 give an inner radius of 21. The lower limit of 1 covers rims as wide as the
  // radius.
  b.fillRoundedRect(rim, rim, b.width() - 2 * rim, b.height() - 2 * rim, std::max(1, radius - rim), fill);
  // A soft highlight on the upper half.
  b.fillRoundedRect(rim + 4, rim + 3, b.width() - 2 * rim - 8, (b.height() - 2 * rim) / 2 - 2,
                    std::max(1, radius - rim - 4), Color(1, 1, 1, 0.18f));
}

// Linear blend: t = 0 gives a, t = 1 gives b. t is not clamped, so callers keep it between 0 and
// 1.
Color mix(Color a, Color b, float t) {
  return a * (1 - t) + b * t;
}

void seabed(Bitmap& b) {
  const int w = b.width(), h = b.height();
  const Color top = Color::rgb255(54, 170, 205), deep = Color::rgb255(10, 46, 92);
  for (int y = 0; y < h; ++y)
    b.fillRect(0, y, w, 1, mix(top, deep, static_cast<float>(y) / static_cast<float>(h)));
  // Light from the surface.
  for (int i = 0; i < 4; ++i) {
    // The rays start at x 40, 120, 200 and 280 and lean left, each ending 40 pixels left of its
    // start at 70% of the height.
    const float x = 40.0f + 80.0f * static_cast<float>(i);
    b.fillTriangle({x, 0}, {x + 30, 0}, {x - 40, static_cast<float>(h) * 0.7f}, Color(1, 1, 1, 0.06f));
  }
  // Sand dunes and the rail along them.
  b.fillCircle(60, static_cast<float>(h) + 150, 260, Color::rgb255(222, 196, 140));
  // Both dune centres lie below the bitmap, so only their caps show: at height 560 the first one
  // peaks at y 450 and this one at y 480.
  b.fillCircle(280, static_cast<float>(h) + 170, 250, Color::rgb255(206, 178, 122));
  // The sleepers are painted before the two rails, so the rails lie on top. sharePicture relies on
  // this distance of 70 from the bottom when it places the train.
  const int railY = h - 70;
  for (int x = 4; x < w; x += 18)
    b.fillRect(x, railY - 3, 8, 12, Color::rgb255(120, 82, 50));
  b.fillRect(0, railY, w, 3, Color::rgb255(170, 176, 186));
  b.fillRect(0, railY + 6, w, 3, Color::rgb255(170, 176, 186));
  // Rocks, seaweed and coral.
  b.fillCircle(36, static_cast<float>(h) - 96, 26, Color::rgb255(74, 92, 112));
  b.fillCircle(290, static_cast<float>(h) - 104, 34, Color::rgb255(64, 80, 100));
  for (int k = 0; k < 6; ++k) {
    const float x = 20.0f + 56.0f * static_cast<float>(k);
    // Each plant is seven overlapping discs, 11 pixels apart and darker towards the tip (green 160
    // down to 124). Adding k to the sine's argument bends neighbouring plants differently.
    for (int s = 0; s < 7; ++s)
      b.fillCircle(x + 5 * std::sin(static_cast<float>(s + k)), static_cast<float>(h) - 110 - 11.0f * s, 6,
                   Color::rgb255(52, 160 - 6 * s, 98));
  }
  for (const auto& c : {std::pair{110.0f, 8.0f}, std::pair{210.0f, 11.0f}}) {
    // The radius drops by one per disc, so the branches taper: 8 to 4 for the first, 11 to 7 for
    // the second.
    for (int s = 0; s < 5; ++s)
      b.fillCircle(c.first + 9 * std::cos(s * 1.3f), static_cast<float>(h) - 100 - 9.0f * s, c.second - s,
                   Color::rgb255(244, 120, 140));
  }
  // A few fish far away.
  for (const auto& f : {std::pair{70.0f, 190.0f}, std::pair{250.0f, 260.0f}, std::pair{200.0f, 150.0f}}) {
    b.fillCircle(f.first, f.second, 6, Color::rgb255(255, 208, 96, 200));
    b.fillTriangle({f.first + 5, f.second}, {f.first + 13, f.second - 5}, {f.first + 13, f.second + 5},
                   Color::rgb255(255, 208, 96, 200));
  }
}

void train(Bitmap& b) {
  // A small locomotive facing right, its funnel at the upper left.
  const Color body = Color::rgb255(214, 58, 60), dark = Color::rgb255(40, 40, 56);
  b.fillRect(34, 0, 16, 18, dark);                                   // funnel
  b.fillRect(30, 0, 24, 5, dark);                                    // its rim
  b.fillRoundedRect(14, 16, 110, 38, 8, body);                       // boiler
  b.fillRoundedRect(86, 4, 40, 50, 6, Color::rgb255(240, 190, 70));  // cab
  b.fillRect(94, 12, 24, 16, Color::rgb255(190, 230, 250));          // window
  for (float x : {34.0f, 64.0f, 104.0f}) {
    b.fillCircle(x, 62, 13, dark);
    b.fillCircle(x, 62, 5, Color::rgb255(200, 200, 210));
  }
  b.fillTriangle({14, 40}, {0, 66}, {22, 66}, dark);  // cow-catcher
}

void bubble(Bitmap& b) {
  // Everything is measured from half the width, so the bitmap has to be square. At 48 pixels c is
  // 24 and the disc's radius 23, which leaves a pixel of margin.
  const float c = static_cast<float>(b.width()) * 0.5f;
  b.fillCircle(c, c, c - 1, Color(0.8f, 0.95f, 1, 0.25f));
  b.strokeCircle(c, c, c - 2, 2.5f, Color(1, 1, 1, 0.85f));
  b.fillCircle(c * 0.65f, c * 0.62f, c * 0.22f, Color(1, 1, 1, 0.9f));
}

void sharePicture(Bitmap& b) {
  seabed(b);
  Bitmap t(128, 80);
  train(t);
  // The train picture is 80 high, so from h - 150 it reaches down to h - 70, the height of the
  // upper rail in seabed.
  b.draw(t, 36, b.height() - 150);
  b.fillRoundedRect(20, 20, b.width() - 40, 52, 12, Color(0, 0, 0, 0.35f));
}

std::map<std::string, std::shared_ptr<const Bitmap>> makeArt() {
  std::map<std::string, std::shared_ptr<const Bitmap>> art;
  art["seabed"] = paint(320, 560, seabed);
  art["logoPlate"] = paint(
      280, 100, [](Bitmap& b) { plate(b, Color::rgb255(255, 214, 90), Color::rgb255(20, 60, 110), 5, 26); });
  art["train"] = paint(128, 80, train);
  art["bubble"] = paint(48, 48, bubble);
  art["pill"] = paint(
      120, 36, [](Bitmap& b) { plate(b, Color::rgb255(230, 244, 255), Color::rgb255(24, 84, 130), 3, 18); });
  art["pillGreen"] =
      paint(120, 44, [](Bitmap& b) { plate(b, Color(1, 1, 1, 1), Color::rgb255(6, 184, 88), 3, 22); });
  art["pillOrange"] =
      paint(120, 44, [](Bitmap& b) { plate(b, Color(1, 1, 1, 1), Color::rgb255(246, 142, 44), 3, 22); });
  art["okButton"] = paint(
      120, 46, [](Bitmap& b) { plate(b, Color::rgb255(30, 110, 40), Color::rgb255(96, 200, 80), 4, 22); });
  art["frame"] = paint(260, 300, [](Bitmap& b) {
    plate(b, Color::rgb255(60, 150, 200), Color::rgb255(250, 246, 232), 8, 28);
  });
  art["dim"] = paint(4, 4, [](Bitmap& b) { b.fillRect(0, 0, 4, 4, Color(0, 0.05f, 0.12f, 0.6f)); });
  art["share5"] = paint(220, 220, sharePicture);
  return art;
}

}  // namespace

const engine::Sprite* TitleArt::sprite(const std::string& name) {
  static engine::SpriteAtlas atlas("title");
  // Only an empty atlas is filled, so later calls go straight to the lookup.
  if (atlas.size() == 0)
    for (const auto& [n, bmp] : makeArt())
      atlas.add(n, bmp);
  return atlas.find(name);
}

void TitleArt::fillFooterAtlas(engine::SpriteAtlas& atlas) {
  const Color idleRim = Color::rgb255(60, 150, 200), idle = Color::rgb255(236, 248, 255);
  const Color chosenRim = Color::rgb255(190, 90, 10), chosen = Color::rgb255(255, 186, 70);
  // Each kind gets two pictures under one base name: "a" for the idle look and "b" for the chosen
  // one, which also has a dot at its left. That makes six sprites.
  for (const char* kind : {"高い", "中くらい", "低い"}) {
    const std::string base = std::string("画質設定_") + kind + "ボタン";
    // Capturing the colours by reference works because paint runs the painter before it returns.
    atlas.add(base + "a", paint(200, 50, [&](Bitmap& b) { plate(b, idleRim, idle, 4, 20); }));
    atlas.add(base + "b", paint(200, 50, [&](Bitmap& b) {
                plate(b, chosenRim, chosen, 4, 20);
                b.fillCircle(24, 25, 10, Color(1, 1, 1, 1));
                b.fillCircle(24, 25, 5, chosenRim);
              }));
  }
}
