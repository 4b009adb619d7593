/*
 * Builds the popup that announces the next destination: a hanging signboard, a row with the
 * station's number or a door and the name, the count of squares left, a penguin and an OK button.
 * buildMokutekichiPop makes the root and lets two helpers add their rows to its frame. The parts
 * that change or move are kept as Ref fields on the popup, which is left inactive and handed to
 * the scene.
 */
#include "board/layout/BoardLayout.h"

#include "board/layout/ProgressionPopParts.h"
#include "board/progression/MokutekichiPop.h"
#include "board/scene/GameScene.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Img = engine::Ref<engine::Image>;
using Txt = engine::Ref<engine::Text>;

namespace {

const Color kWood = Color::rgb255(201, 138, 74);
const Color kSignInk = Color::rgb255(255, 248, 230);
const Color kNumberInk = Color::rgb255(202, 48, 84);

// The destination row: the station badge with its number (the door picture covers it for a door)
// and the destination's name on a plate.
void destinationRow(MokutekichiPop& p, GameObject* waku) {
  // Positions are relative to the parent: the badge at x = -150 on this plate, itself at x = 30,
  // lands at x = -120 in the frame.
  engine::Image* plate = HudParts::panel(waku, "mokutekichiPlate", Color::rgb255(255, 241, 210), {30, 90}, {440, 110});
  GameObject* row = &plate->gameObject();
  engine::Image* badge = ProgressionPopParts::picture(row, "stationNoBadge", "目的地ポップ_駅番号",
                                                      Color::rgb255(47, 127, 208), {-150, 0}, {96, 96});
  p.mokutekichiStationNoText = Txt(ProgressionPopParts::text(&badge->gameObject(), "mokutekichiStationNoText", "", 40,
                                                             HudParts::kInk, {0, 0}, {90, 60}, true));
  // Shares the badge's centre and is created after it, so it is drawn on top; at 110 against 96 it
  // overlaps the badge by 7 on each side.
  p.tobiraImage = Img(ProgressionPopParts::picture(row, "tobiraImage", "目的地ポップ_扉", Color::rgb255(176, 116, 58),
                                                   {-150, 0}, {110, 110}));
  // The station badge is the starting look; a door destination needs this picture switched on.
  p.tobiraImage->gameObject().setActive(false);
  engine::Text* name = ProgressionPopParts::text(row, "mokutekichiStationNameText", "", 34, HudParts::kDarkInk,
                                                 {50, 0}, {290, 90}, false, TextAnchor::MiddleLeft);
  // Lets a long name break onto a second line within its 290 by 90 box instead of running off the
  // plate.
  name->setWrap(true);
  p.mokutekichiStationNameText = Txt(name);
}

// "あと N マス" under the row.
void nokoriMasRow(MokutekichiPop& p, GameObject* waku) {
  ProgressionPopParts::text(waku, "atoLabel", "あと", 30, HudParts::kDarkInk, {-10, -30}, {80, 50}, false,
                            TextAnchor::MiddleRight);
  // The number's box spans x = 25 to 135. The label before it is right-aligned to end at 30 and
  // the one after it left-aligned to start at 130, so both stay close to the number.
  p.nokoriMasText = Txt(ProgressionPopParts::text(waku, "nokoriMasText", "", 64, kNumberInk, {80, -26}, {110, 76}));
  ProgressionPopParts::text(waku, "masLabel", "マス", 30, HudParts::kDarkInk, {170, -30}, {80, 50}, false,
                            TextAnchor::MiddleLeft);
}

}  // namespace

void BoardLayout::buildMokutekichiPop(GameScene& scene, GameObject* popLayer) {
  auto* p = ProgressionPopParts::root<MokutekichiPop>(scene, popLayer, "mokutekichiPop", {540, 520}, nullptr, "",
                                                      {0, 20});
  GameObject* waku = p->waku.get();
  // The signboard hangs from its nail: it swings about its top.
  engine::Image* kanban =
      ProgressionPopParts::picture(waku, "kanbanImage", "目的地ポップ_看板", kWood, {0, 240}, {380, 150});
  HudParts::pivotAt(kanban->gameObject(), {0.5f, 1.0f});
  ProgressionPopParts::text(&kanban->gameObject(), "title", "つぎのもくてきち", 36, kSignInk, {0, -17}, {340, 60}, true);
  p->kanbanImage = Img(kanban);
  destinationRow(*p, waku);
  // The penguin stands on the frame's lower left and pulses from its feet.
  engine::Image* penguin = ProgressionPopParts::picture(waku, "penguinImage", "目的地ポップ_ペンギン",
                                                        Color::rgb255(44, 47, 58), {-175, -128}, {150, 188});
  HudParts::pivotAt(penguin->gameObject(), {0.5f, 0.0f});
  p->penguinImage = Img(penguin);
  nokoriMasRow(*p, waku);
  engine::Image* ok = ProgressionPopParts::button(waku, "okButton", "生き物ポップ_はいボタン", HudParts::kButton,
                                                  {60, -165}, {220, 84}, "OK", 32);
  p->okButton = engine::Ref<GameObject>(&ok->gameObject());
  // The only button, so its bit just has to be nonzero.
  p->addButton(&ok->gameObject(), 1);
  p->gameObject().setActive(false);
  scene.mokutekichiPop = engine::Ref<MokutekichiPop>(p);
}
