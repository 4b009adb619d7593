// atlasgen: draws the game's placeholder sprite atlases as PNG files, one per sprite, into
// OUT/<atlas>/<sprite>.png. Every icon is a shape and a colour of its own with its word under it,
// so none can be mistaken for another. Deterministic: the same font gives the same pixels.
//   atlasgen OUT FONT.ttf

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "MapSprites.h"
#include "engine/render/Bitmap.h"

namespace {

using engine::Bitmap;
using engine::Color;

// Shared by all text drawing: main opens it before the first sprite is drawn and closes it after
// the last. text changes its size and outline, so a caller cannot count on the size left behind.
TTF_Font* gFont = nullptr;

Color rgb(int r, int g, int b) {
  return Color::rgb255(r, g, b);
}

// Text centred on (cx, cy), in a colour, with a dark outline for contrast.
void text(Bitmap& bmp, const std::string& s, int size, float cx, float cy, Color colour,
          bool outline = true) {
  TTF_SetFontSize(gFont, size);
  // Pass 0 paints the dark outline and pass 1 the word itself on top; without an outline the loop
  // starts at pass 1.
  for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
    TTF_SetFontOutline(gFont, pass == 0 ? 2 : 0);
    // The word is rendered in white because only its coverage is used; the colour comes in when
    // blending.
    SDL_Surface* raw = TTF_RenderUTF8_Blended(gFont, s.c_str(), SDL_Color{255, 255, 255, 255});
    // A failed rendering skips this pass and leaves the bitmap as it is.
    if (!raw) continue;
    // In this format the alpha is the top byte of the 32-bit pixel value, which the shift by 24
    // below relies on.
    SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    const Color c = pass == 0 ? rgb(30, 30, 40) : colour;
    // Each pass is centred by its own size. The outlined rendering is larger, so sharing one
    // corner would shift the word against its outline.
    const int x0 = static_cast<int>(cx - surf->w / 2.0f), y0 = static_cast<int>(cy - surf->h / 2.0f);
    const auto* px = static_cast<const std::uint32_t*>(surf->pixels);
    for (int y = 0; y < surf->h; ++y)
      for (int x = 0; x < surf->w; ++x) {
        // The pitch is the row length in bytes and may include padding, so it is divided by 4 to
        // step in pixels instead of using the width.
        const float a = ((px[y * (surf->pitch / 4) + x] >> 24) & 0xff) / 255.0f;
        if (a > 0) bmp.blend(x0 + x, y0 + y, c.withAlpha(a * c.a));
      }
    SDL_FreeSurface(surf);
  }
  TTF_SetFontOutline(gFont, 0);
}

// Same construction as the heart of the map icons. On the 128 px icon, cy = 48 and r = 40 put the
// tip at y = 92, above the word centred at 110.
void heart(Bitmap& b, float cx, float cy, float r, Color c) {
  b.fillCircle(cx - r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
  b.fillCircle(cx + r * 0.5f, cy - r * 0.2f, r * 0.55f, c);
  b.fillTriangle({cx - r * 1.03f, cy + r * 0.05f}, {cx + r * 1.03f, cy + r * 0.05f}, {cx, cy + r * 1.1f}, c);
}

void bomb(Bitmap& b, float cx, float cy, float r) {
  // The fuse is painted before the body, which then hides its lower end. The spark sits at the
  // fuse's top, 1.15 r above the centre, so the drawing reaches higher than r.
  b.fillRect(static_cast<int>(cx + r * 0.35f), static_cast<int>(cy - r * 1.05f), static_cast<int>(r * 0.3f),
             static_cast<int>(r * 0.5f), rgb(120, 90, 60));
  b.fillCircle(cx + r * 0.5f, cy - r * 1.15f, r * 0.22f, rgb(255, 170, 30));
  b.fillCircle(cx + r * 0.5f, cy - r * 1.15f, r * 0.1f, rgb(255, 250, 180));
  b.fillCircle(cx, cy, r, rgb(40, 40, 50));
  b.fillCircle(cx - r * 0.35f, cy - r * 0.35f, r * 0.22f, rgb(130, 130, 150));
}

// A ticket: a rounded card with a notch on each side.
void ticket(Bitmap& b, Color c, Color bg) {
  b.fillRoundedRect(6, 24, 116, 80, 12, c);
  // The face is a brighter shade of the card's colour, so the caller picks one colour for both.
  b.fillRoundedRect(12, 30, 104, 68, 8, c * Color(1.15f, 1.15f, 1.15f, 1));
  // The circles are centred on the card's side edges, x = 6 and 6 + 116 = 122, at half its height:
  // 24 + 40 = 64.
  b.fillCircle(6, 64, 10, bg);
  b.fillCircle(122, 64, 10, bg);
}

void dieFace(Bitmap& b, int n, float cx, float cy, float s) {
  // Row n holds the dots of face n in steps of -1, 0 and 1 from the centre. Shorter rows are
  // filled up with zeros, which would read as centre dots, so the loop must stop at n; n itself
  // may go from 0 to 6.
  static const int kDots[7][6][2] = {{},
                                     {{0, 0}},
                                     {{-1, -1}, {1, 1}},
                                     {{-1, -1}, {0, 0}, {1, 1}},
                                     {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                     {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
                                     {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};
  // s is half the side: 22 gives a face 44 px wide, with its outer dots 22 * 0.55 = 12.1 px from
  // the centre on each axis.
  b.fillRoundedRect(static_cast<int>(cx - s), static_cast<int>(cy - s), static_cast<int>(2 * s),
                    static_cast<int>(2 * s), static_cast<int>(s * 0.3f), rgb(255, 255, 255));
  for (int i = 0; i < n; ++i)
    b.fillCircle(cx + kDots[n][i][0] * s * 0.55f, cy + kDots[n][i][1] * s * 0.55f, s * 0.17f,
                 n == 1 ? rgb(220, 40, 40) : rgb(30, 30, 40));
}

// Has the same fields as MapSprite, so that the map's sprites can join this list.
struct Sprite {
  std::string atlas;
  std::string name;
  int width, height;
  std::function<void(Bitmap&)> draw;
};

// The atlas name also becomes the directory below OUT.
const std::string kHigh = "ui_sprite_atlas_high";

// The pickup icons of the four currencies.
void addCurrencyIcons(std::vector<Sprite>& out) {
  const std::string& high = kHigh;
  out.push_back({high, "アイテムポップ用アイコン_コイン", 128, 128, [](Bitmap& b) {
                   b.fillCircle(64, 52, 42, rgb(200, 140, 20));
                   b.fillCircle(64, 52, 34, rgb(255, 205, 50));
                   text(b, "C", 44, 64, 52, rgb(200, 140, 20), false);
                   text(b, "コイン", 22, 64, 110, rgb(255, 220, 90));
                 }});
  out.push_back({high, "アイテムポップ用アイコン_ハート", 128, 128, [](Bitmap& b) {
                   heart(b, 64, 48, 40, rgb(180, 20, 60));
                   heart(b, 64, 48, 32, rgb(255, 80, 120));
                   text(b, "ハート", 22, 64, 110, rgb(255, 150, 180));
                 }});
  out.push_back({high, "アイテムポップ用アイコン_ねじ", 128, 128, [](Bitmap& b) {
                   b.fillRect(54, 50, 20, 42, rgb(150, 160, 170));
                   // Five thread lines, at y = 54, 62, 70, 78 and 86. They are 28 px wide on a
                   // shaft of 20, so they stand out 4 px on each side; the head painted next
                   // covers the upper ones in part.
                   for (int y = 54; y < 92; y += 8)
                     b.fillRect(50, y, 28, 3, rgb(110, 120, 130));
                   b.fillCircle(64, 40, 26, rgb(170, 180, 195));
                   b.fillRect(46, 36, 36, 8, rgb(80, 90, 100));
                   text(b, "ねじ", 22, 64, 110, rgb(200, 220, 240));
                 }});
  out.push_back({high, "アイテムポップ用アイコン_火薬", 128, 128, [](Bitmap& b) {
                   bomb(b, 60, 58, 30);
                   text(b, "火薬", 22, 64, 110, rgb(255, 170, 60));
                 }});
}

// The six dice tickets and the gunpowder ticket: a card in the ticket's colour with its number.
void addTickets(std::vector<Sprite>& out) {
  const std::string& high = kHigh;
  // Entry 0 is a filler, so a ticket's number is its index. The array is static because the
  // closures read it without capturing it, after this function has returned.
  static const Color kTicketColours[7] = {{},
                                          rgb(230, 80, 80),
                                          rgb(240, 150, 40),
                                          rgb(220, 200, 40),
                                          rgb(70, 180, 90),
                                          rgb(60, 140, 230),
                                          rgb(150, 90, 220)};
  for (int n = 1; n <= 6; ++n)
    out.push_back({high, "チケット" + std::to_string(n) + "_a", 128, 128, [n](Bitmap& b) {
                     ticket(b, kTicketColours[n], Color(0, 0, 0, 0));
                     dieFace(b, n, 40, 64, 22);
                     text(b, std::to_string(n), 48, 90, 62, rgb(255, 255, 255));
                   }});
  out.push_back({high, "アイテムポップ用アイコン_火薬チケット", 128, 128, [](Bitmap& b) {
                   ticket(b, rgb(240, 120, 30), Color(0, 0, 0, 0));
                   bomb(b, 42, 70, 20);
                   text(b, "火薬", 26, 88, 64, rgb(255, 255, 255));
                 }});
}

// A round launch button: a rim, a face and its word on top.
void launchButton(Bitmap& b, Color rim, Color face, const std::string& word) {
  // Coordinates are fixed for a 160 px bitmap. The face is centred 4 px above the rim, which
  // leaves 4 px of rim at the top and 12 at the bottom, like a raised button.
  b.fillCircle(80, 80, 78, rim);
  b.fillCircle(80, 76, 70, face);
  b.fillCircle(62, 52, 22, face * Color(1.2f, 1.2f, 1.2f, 1));
  text(b, word, 28, 80, 50, rgb(255, 255, 255));
}

// A clock face with its hands.
void clock(Bitmap& b, float cx, float cy, float r) {
  b.fillCircle(cx, cy, r, rgb(255, 255, 255));
  b.strokeCircle(cx, cy, r, 3, rgb(40, 50, 70));
  // The long hand points up for 0.7 r and the short one to the right for 0.5 r, so the clock shows
  // three. With r = 16 they are 11 and 8 px long.
  b.fillRect(static_cast<int>(cx) - 1, static_cast<int>(cy - r * 0.7f), 3, static_cast<int>(r * 0.7f),
             rgb(40, 50, 70));
  b.fillRect(static_cast<int>(cx), static_cast<int>(cy) - 1, static_cast<int>(r * 0.5f), 3, rgb(40, 50, 70));
}

// One side of the one-or-three switch: an arrow pointing outwards, the dice it offers and their count.
void switchButton(Bitmap& b, int dice, bool left) {
  b.fillRoundedRect(2, 2, 96, 96, 18, rgb(20, 80, 150));
  b.fillRoundedRect(6, 6, 88, 84, 14, rgb(60, 150, 235));
  // ax is the arrow's tip and dir leads from there towards the middle: on the left the tip is at
  // 16 and the base at 32, on the right they are at 84 and 68.
  const float ax = left ? 16 : 84, dir = left ? 1 : -1;
  b.fillTriangle({ax, 50}, {ax + dir * 16, 36}, {ax + dir * 16, 64}, rgb(255, 255, 255));
  // A single die shows a one in the middle. Three dice show threes at x = 36, 50 and 64, the
  // middle one 6 px lower; they are 22 px wide, so each overlaps the one before.
  for (int i = 0; i < dice; ++i)
    dieFace(b, dice == 1 ? 1 : 3, 50 + (dice == 1 ? 0 : (i - 1) * 14.0f), 38 + (i % 2) * 6, 11);
  text(b, std::to_string(dice) + "つ", 24, 52, 76, rgb(255, 255, 255));
}

// The dice controls: the launch button's three looks, the switch's four sides, the ticket, slot and
// return buttons and the hint bubble.
void addDiceSprites(std::vector<Sprite>& out) {
  const std::string& high = kHigh;
  out.push_back({high, "サイコロ発射ボタンa", 160, 160, [](Bitmap& b) {
                   launchButton(b, rgb(180, 70, 10), rgb(255, 140, 40), "はっしゃ");
                   bomb(b, 40, 118, 14);
                 }});
  out.push_back({high, "サイコロ発射ボタンb", 160, 160, [](Bitmap& b) {
                   launchButton(b, rgb(70, 80, 100), rgb(130, 144, 166), "じゅうてん");
                   clock(b, 132, 40, 16);
                 }});
  out.push_back({high, "サイコロ発射ボタンc", 160, 160, [](Bitmap& b) {
                   launchButton(b, rgb(100, 30, 140), rgb(190, 80, 230), "３つ発射");
                   b.fillRoundedRect(50, 88, 60, 44, 8, rgb(255, 255, 255));
                   b.fillTriangle({72, 98}, {72, 122}, {92, 110}, rgb(190, 80, 230));
                 }});
  // Gives four sprites, since the number of dice and the side both go into the name.
  for (int dice : {1, 3})
    for (bool left : {true, false})
      out.push_back({high,
                     "サイコロ発射ボタン_" + std::string(dice == 1 ? "1" : "3") + "つ_" + (left ? "L" : "R"),
                     100, 100, [dice, left](Bitmap& b) { switchButton(b, dice, left); }});
  out.push_back({high, "サイコロ_チケットボタン", 120, 120, [](Bitmap& b) {
                   b.fillRoundedRect(0, 0, 120, 120, 22, rgb(150, 40, 40));
                   b.fillRoundedRect(4, 4, 112, 108, 18, rgb(240, 100, 90));
                   // The notch colour is that of the button's face, so the notches look cut
                   // through the card.
                   ticket(b, rgb(255, 220, 90), rgb(240, 100, 90));
                   dieFace(b, 6, 40, 62, 16);
                   text(b, "チケット", 20, 60, 20, rgb(255, 255, 255));
                 }});
  out.push_back({high, "サイコロ_スロットボタン", 120, 120, [](Bitmap& b) {
                   b.fillRoundedRect(0, 0, 120, 120, 22, rgb(80, 40, 120));
                   b.fillRoundedRect(4, 4, 112, 108, 18, rgb(160, 100, 230));
                   // The reels start at x = 14, 46 and 78 and are 28 wide, so their middles are
                   // 28, 60 and 92, where the digits are centred.
                   for (int i = 0; i < 3; ++i) {
                     b.fillRoundedRect(14 + i * 32, 40, 28, 40, 6, rgb(255, 255, 255));
                     text(b, "7", 26, 28 + i * 32.0f, 60, rgb(220, 40, 60), false);
                   }
                   text(b, "スロット", 20, 60, 100, rgb(255, 255, 255));
                 }});
  out.push_back({high, "サイコロ_もどるボタン", 150, 76, [](Bitmap& b) {
                   b.fillRoundedRect(0, 0, 150, 76, 20, rgb(20, 70, 130));
                   b.fillRoundedRect(4, 4, 142, 64, 16, rgb(70, 140, 210));
                   b.fillTriangle({18, 36}, {36, 22}, {36, 50}, rgb(255, 255, 255));
                   text(b, "もどる", 30, 88, 36, rgb(255, 255, 255));
                 }});
  out.push_back({high, "サイコロ_火薬吹き出し", 260, 76, [](Bitmap& b) {
                   b.fillRoundedRect(0, 0, 260, 60, 24, rgb(60, 60, 70));
                   b.fillRoundedRect(3, 3, 254, 54, 21, rgb(255, 255, 250));
                   b.fillTriangle({116, 56}, {144, 56}, {130, 75}, rgb(60, 60, 70));
                   // The light tail starts at y = 55, inside the light bubble that ends at 57, and
                   // so wipes out the dark border between the two.
                   b.fillTriangle({120, 55}, {140, 55}, {130, 70}, rgb(255, 255, 250));
                   text(b, "火薬をじゅうてんしよう！", 22, 130, 30, rgb(230, 90, 30), false);
                 }});
}

// Names must differ within an atlas, because they become file names and a later sprite would
// overwrite an earlier one.
std::vector<Sprite> sprites() {
  std::vector<Sprite> out;
  addCurrencyIcons(out);
  addTickets(out);
  addDiceSprites(out);
  // The map code receives text as its painter and thus draws with the same font. The returned list
  // lives until the loop ends, so the drawing functions can be moved out of it.
  for (MapSprite& s : mapSprites(text))
    out.push_back({s.atlas, s.name, s.width, s.height, std::move(s.draw)});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means wrong arguments; 1 means that the font could not be opened or that a sprite
  // was not saved.
  if (argc != 3) {
    std::cerr << "usage: atlasgen OUT FONT.ttf\n";
    return 2;
  }
  // The font is opened only once TTF_Init has succeeded. Its size of 24 is a mere start value, as
  // text sets the size on each call.
  if (TTF_Init() != 0 || !(gFont = TTF_OpenFont(argv[2], 24))) {
    std::cerr << "atlasgen: cannot open the font " << argv[2] << ": " << TTF_GetError() << "\n";
    return 1;
  }
  int failed = 0;
  // The closures run in this loop, so the font has to stay open until it ends.
  for (const Sprite& s : sprites()) {
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / s.atlas;
    // Does nothing if the directory is already there, so repeating it for each sprite does no
    // harm.
    std::filesystem::create_directories(dir);
    Bitmap bmp(s.width, s.height);
    s.draw(bmp);
    // A failed save is counted and the loop goes on, so the remaining sprites are still written.
    if (!bmp.savePng((dir / (s.name + ".png")).string())) ++failed;
  }
  // The font has to be closed before TTF_Quit shuts the library down.
  TTF_CloseFont(gFont);
  TTF_Quit();
  return failed == 0 ? 0 : 1;
}
