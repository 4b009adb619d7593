/*
 * Shows the pair of tickets picked by a flag. open stores the flag, init puts the sprites on the
 * icons, lays out the parts and starts the reveal, and openStage follows; onUpdate keeps the halo
 * turning. Nothing here changes the player's status.
 */
#include "board/events/RewardMasKanryouEnsyutsu.h"

#include "data/Pro.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RewardMasKanryouEnsyutsu::open(int32_t rewardMasEventTicketFlgTemp) {
  // Stored before init, which reads it to choose the sprites.
  rewardMasEventTicketFlg = rewardMasEventTicketFlgTemp;
  init();
  openStage();
}

void RewardMasKanryouEnsyutsu::init() {
  stageActivate();
  // One row per flag, one column per icon slot: flag 1 gives tickets 2 and 5.
  static const char* kPairs[3][2] = {{"チケット1_a", "チケット6_a"}, {"チケット2_a", "チケット5_a"}, {"チケット3_a", "チケット4_a"}};
  engine::SpriteAtlas* atlas = Pro::spriteAtlasResources_high();
  // With a flag outside 0 to 2, or no atlas, the icons keep their sprites and the reveal still
  // plays.
  if (atlas && rewardMasEventTicketFlg >= 0 && rewardMasEventTicketFlg <= 2)
    for (std::size_t i = 0; i < 2; ++i) {
      const engine::Sprite* sprite = atlas->find(kPairs[rewardMasEventTicketFlg][i]);
      if (engine::Image* img = ticketIcons[i].get()) img->setSprite(sprite);
      if (engine::Image* img = wakuTicketIcons[i].get()) img->setSprite(sprite);
    }
  engine::GameObject *halo = of(gokou), *bow = of(ribbon), *tickets = ticketIcon.get(), *frame = of(waku),
                     *penguin = of(penguinImage), *message = of(ticketGetKanryouText);
  // One list for both stageLayout and playReveal, so the two work on the same parts and numbers.
  const std::vector<Revealed> reveal{{halo, 2.4f, 2},  {bow, 1.2f, 1},     {tickets, 1.2f, 1},
                                     {frame, 1.2f, 1}, {penguin, 1.2f, 1}, {message, 0.6f, 0.5f}};
  stageLayout({{of(okButton), -505, -330},
               {frame, 140, -60},
               {halo, 355, 155},
               {bow, 440, 240},
               {tickets, 355, 155},
               {penguin, 192, -8},
               {message, 229, 29}},
              reveal);
  playReveal(reveal);
}

void RewardMasKanryouEnsyutsu::onUpdate() {
  // Per frame, not per second: a full turn takes 90 frames.
  if (engine::Image* halo = gokou.get()) halo->transform().rotate({0, 0, 4}, engine::Space::Self);
}

void RewardMasKanryouEnsyutsu::remapRefs(const engine::CloneMap& map) {
  KanryouEnsyutsu::remapRefs(map);
  for (auto* i : {&penguinImage, &gokou, &ribbon, &waku})
    map.remap(*i);
  map.remap(ticketIcon);
  for (auto* list : {&ticketIcons, &wakuTicketIcons})
    for (auto& i : *list)
      map.remap(i);
  map.remap(ticketGetKanryouText);
}
