/*
 * Builds the popup for when the gunpowder runs out: a frame with clock and countdown, a penguin
 * pumping at a pile, buttons, and a completion panel over it all. buildKayakuKaifukuPop makes the
 * popup's root first, because the helpers hang their pieces on its frame, then calls them in
 * drawing order, later pieces lying over earlier ones. Nothing moves here: the helpers set
 * starting places and store references in the popup's fields for its own code to use. The popup
 * ends up hidden, and the scene receives a reference to it.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/ProgressionPopParts.h"
#include "board/progression/KayakuKaifukuPop.h"
#include "board/scene/GameScene.h"
#include "engine/ui/RectTransform.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Img = engine::Ref<engine::Image>;
using Obj = engine::Ref<GameObject>;
using Txt = engine::Ref<engine::Text>;
using P = ProgressionPopParts;

namespace {

const Color kPink = Color::rgb255(202, 48, 84);
const Color kPowder = Color::rgb255(60, 60, 72);

// A picture turning or growing about `pivot` (0..1 of its rect), placed by that point.
engine::Image* pivoted(GameObject* parent, const std::string& name, const std::string& sprite, Color fallback,
                       glm::vec2 at, glm::vec2 size, glm::vec2 pivot) {
  engine::Image* i = P::picture(parent, name, sprite, fallback, at, size);
  i->gameObject().rectTransform()->setPivot(pivot);
  // The position is written again after the pivot, because `at` must be where the pivot lands and
  // not the middle of the rect. With size {120, 80} and pivot {0.5, 0}, the bottom edge lies on
  // `at` and the rect reaches 80 above it.
  i->gameObject().rectTransform()->setAnchoredPosition(at);
  return i;
}

// The clock of the wait and the countdown beside it.
void countdown(KayakuKaifukuPop& p, GameObject* waku) {
  P::picture(waku, "clock", "火薬回復_時計", Color::rgb255(120, 190, 230), {-160, 200}, {150, 150});
  // The hand is placed on the clock's centre, {-160, 200}, so the two must be moved together. Its
  // pivot is 0.12 of 64, about 7.7 units, above the lower end, which leaves a short tail behind
  // the centre as it turns.
  p.clock_short = Obj(&pivoted(waku, "clock_short", "火薬回復_時計の針", kPink, {-160, 200}, {18, 64}, {0.5f, 0.12f})
                           ->gameObject());
  P::text(waku, "intervalLabel", "つぎの火薬まで", 24, HudParts::kDarkInk, {70, 250}, {300, 36});
  p.kayakuIntervalText =
      Txt(P::text(waku, "kayakuIntervalText", "15:00", 64, kPink, {70, 185}, {300, 80}, false, TextAnchor::MiddleCenter));
}

// The penguin at the pump, the hose to the pile, the pile, its puffs and the sweat drop; the
// parts' heights are those the animation moves them between.
void pumpScene(KayakuKaifukuPop& p, GameObject* waku) {
  GameObject* g = engine::ui::node(waku, "pumpScene", {-30, -40}, {580, 600});
  // Positions inside the scene are in units before this scale: x 110 comes to 110 * 0.8 - 30 = 58
  // in the frame.
  g->transform().setLocalScale({0.8f, 0.8f, 1});
  P::picture(g, "ground", "火薬回復_地面", Color::rgb255(230, 210, 170), {20, -212}, {640, 44});
  P::picture(g, "hose", "火薬回復_ホース", Color::rgb255(90, 160, 90), {0, -86}, {180, 220});
  P::picture(g, "crate", "火薬回復_木箱", Color::rgb255(170, 120, 70), {110, -100}, {170, 200});
  // The pivot is at the bottom, so a change of vertical scale grows the pile up from -204 and
  // leaves its base on the ground.
  p.kayaku = Obj(&pivoted(g, "kayaku", "火薬回復_火薬", kPowder, {-82, -204}, {120, 80}, {0.5f, 0})->gameObject());
  p.penguinImage =
      Img(pivoted(g, "penguinImage", "火薬回復_ペンギン", Color::rgb255(31, 42, 68), {110, 0}, {150, 220}, {0.5f, 0}));
  p.pump = Img(pivoted(g, "pump", "火薬回復_ポンプの取っ手", Color::rgb255(120, 120, 130), {110, 132}, {110, 100},
                       {0.5f, 0.86f}));
  P::picture(g, "pumpBody", "火薬回復_ポンプ", Color::rgb255(200, 70, 60), {110, 26}, {76, 52});
  // The arms mirror each other about x 110, the middle of the penguin and the handle: they are
  // attached 62 to each side, at 48 and 172. The pivots lie near the outer ends (0.08 and 0.92),
  // so the inner ends swing by the handle.
  p.penguin_arm_L = Obj(&pivoted(g, "penguin_arm_L", "火薬回復_ペンギンの腕", Color::rgb255(31, 42, 68), {48, 136},
                                 {66, 26}, {0.08f, 0.5f})
                             ->gameObject());
  p.penguin_arm_R = Obj(&pivoted(g, "penguin_arm_R", "火薬回復_ペンギンの腕", Color::rgb255(31, 42, 68), {172, 136},
                                 {66, 26}, {0.92f, 0.5f})
                             ->gameObject());
  p.zouryou = Img(P::picture(g, "zouryou", "火薬回復_増量", kPink, {-230, -40}, {110, 76}));
  P::text(&p.zouryou->gameObject(), "label", "+3", 36, HudParts::kInk, {0, 2}, {110, 56}, true);
  // The order matters: entry 0 receives fogImage, entries 1 to 3 receive fogImage2 to fogImage4.
  // The four start hidden on one spot, about the middle of the pile, which spans -204 to -124.
  engine::Ref<engine::Image>* puffs[] = {&p.fogImage, &p.fogImage2, &p.fogImage3, &p.fogImage4};
  for (int i = 0; i < 4; ++i) {
    engine::Image* puff = P::picture(g, i == 0 ? "fogImage" : "fogImage" + std::to_string(i + 1), "火薬回復_けむり",
                                     Color(1, 1, 1, 0.8f), {-82, -163}, {96, 72});
    puff->gameObject().setActive(false);
    *puffs[i] = Img(puff);
  }
  p.aseImage = Img(P::picture(g, "aseImage", "火薬回復_汗", Color::rgb255(120, 200, 255), {171, 125}, {26, 34}));
  p.aseImage->gameObject().setActive(false);
  p.kayakuTicketFukidashi =
      Img(P::picture(g, "kayakuTicketFukidashi", "火薬回復_吹き出し", HudParts::kPaper, {270, -173}, {260, 84}));
  engine::Text* say = P::text(&p.kayakuTicketFukidashi->gameObject(), "label", "チケットでもすぐ回復！", 22,
                              HudParts::kDarkInk, {0, 8}, {250, 44});
  say->setRaycastTarget(false);
}

// The video, the ticket with its count, and the close button in the frame's corner.
void buttons(KayakuKaifukuPop& p, GameObject* waku) {
  engine::Image* video = P::button(waku, "dougaRewardButton", "スロット_動画ボタン", Color::rgb255(46, 194, 126),
                                   {-140, -330}, {250, 96});
  P::picture(&video->gameObject(), "videoIcon", "放置ポップ_動画アイコン", HudParts::kInk, {-92, 0}, {44, 34});
  P::text(&video->gameObject(), "label", "動画ですぐ回復", 24, HudParts::kInk, {22, 0}, {190, 90}, true);
  p.dougaRewardButton = Img(video);
  // Each button is registered under a number of its own: 1 here, 8 for the ticket, 2 for closing,
  // and 4 for the frame in buildKayakuKaifukuPop. A new button needs a number not yet taken.
  p.addButton(&video->gameObject(), 1);
  engine::Image* ticket = P::button(waku, "ticketButton", "火薬回復_チケット使用a", HudParts::kButton, {140, -330},
                                    {250, 96});
  P::text(&ticket->gameObject(), "label", "チケットをつかう", 22, HudParts::kInk, {30, 12}, {180, 40}, true);
  P::text(&ticket->gameObject(), "count", "のこり", 18, HudParts::kInk, {14, -22}, {80, 30}, true);
  p.kayakuTicketText =
      Txt(P::text(&ticket->gameObject(), "kayakuTicketText", "0", 24, HudParts::kInk, {70, -22}, {60, 30}, true));
  p.ticketButton = Img(ticket);
  p.addButton(&ticket->gameObject(), 8);
  engine::Image* close =
      P::button(waku, "closeButton", "火薬回復_とじるボタン", HudParts::kCancel, {262, 392}, {76, 76});
  p.closeButton = Img(close);
  p.addButton(&close->gameObject(), 2);
}

// The completion over everything: a dark backdrop, then the panel that comes up from below with
// the halo turning behind the refill's picture.
void completion(KayakuKaifukuPop& p, GameObject* root) {
  // The backdrop is far larger than the 580 by 860 frame, to cover the screen around it. It and
  // the panel are siblings under the popup's root, so the panel can move without carrying the
  // backdrop along, and each is shown on its own.
  p.fg = Img(engine::ui::image(root, "fg", Color(0, 0.02f, 0.08f, 0.7f), {0, 0}, {4000, 4000}));
  p.fg->gameObject().setActive(false);
  GameObject* panel = engine::ui::node(root, "kaifukugo", {0, 50}, {640, 640});
  p.gokou = Img(P::picture(panel, "gokou", "火薬回復_後光", Color(1, 0.9f, 0.5f, 0.6f), {0, 40}, {560, 560}));
  p.kayakuDekiagari =
      Img(P::picture(panel, "kayakuDekiagari", "火薬回復_できあがり", kPowder, {0, 40}, {300, 250}));
  P::text(panel, "message", "火薬がかいふくしました！", 36, HudParts::kInk, {0, -150}, {600, 56}, true);
  panel->setActive(false);
  p.kaifukugo = Obj(panel);
}

}  // namespace

void BoardLayout::buildKayakuKaifukuPop(GameScene& scene, GameObject* popLayer) {
  auto* p = P::root<KayakuKaifukuPop>(scene, popLayer, "kayakuKaifukuPop", {580, 860}, nullptr, "", {0, 10});
  GameObject* waku = p->waku.get();
  // The frame is a button of its own (a tap shortens the wait), without a tint of its own.
  auto* frame = waku->addComponent<engine::Button>();
  engine::ColorBlock untinted;
  // Assigned from right to left, so the four states take the default normal colour and a press
  // doesn't change the look of the frame.
  untinted.highlighted = untinted.pressed = untinted.selected = untinted.disabled = untinted.normal;
  frame->setColors(untinted);
  frame->setTargetGraphic(waku->getComponent<engine::Image>());
  p->addButton(waku, 4);
  P::text(waku, "title", "火薬がたりません", 36, HudParts::kDarkInk, {0, 372}, {420, 50});
  countdown(*p, waku);
  pumpScene(*p, waku);
  P::text(waku, "tapHint", "わくをタップすると3びょうはやくなるよ", 20, kPink, {0, 326}, {540, 30});
  buttons(*p, waku);
  completion(*p, &p->gameObject());
  p->gameObject().setActive(false);
  scene.kayakuKaifukuPop = engine::Ref<KayakuKaifukuPop>(p);
}
