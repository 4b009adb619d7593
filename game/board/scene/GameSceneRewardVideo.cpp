/*
 * Creates the scene's RewardVideo and gives it one row for each kind of reward the board can ask
 * for. A row joins a name, a label, the StatusManager log member, the callback that grants the
 * reward, and an optional callback that receives the result. Other board code only calls request
 * with a kind, and the row decides which scene method pays out. boardBuild runs this before the
 * rest of the board's setup.
 */
#include "board/scene/GameScene.h"

#include "board/events/DougaMissPop.h"
#include "board/hud/DiceUI.h"
#include "data/StatusManager.h"

void GameScene::rewardVideoInit() {
  // Assigning a new object drops any earlier one with its rows, so the rows have to be added after
  // this.
  rewardVideo = std::make_unique<RewardVideo>(life(), [this] {
    if (DougaMissPop* p = dougaMissPop.get()) p->open();
  });
  // The one row with a result callback: any result but SUCCESS gives the dice buttons back,
  // provided diceEvent is still 1. The other rows pass nullptr.
  rewardVideo->addRow(RewardKind::rewardDice3Hassha,
                      {"rewardDice3Hassha", "動画：サイコロ3発", &StatusManager::rewardDice3HasshaLog,
                       [this] { rewardDice3HasshaGrant(); },
                       [this](REWARD_RESULT result) {
                         // The controls come back unless the shot follows.
                         if (result != REWARD_RESULT::SUCCESS && diceEvent == 1)
                           if (DiceUI* d = diceUI.get()) d->buttonSetMouseEnable(true);
                       }});
  // The grant here starts the slot event directly.
  rewardVideo->addRow(RewardKind::rewardTicketGet,
                      {"rewardTicketGet", "動画：チケットゲット", &StatusManager::rewardTicketGetLog,
                       [this] { slotEventStart(); }, nullptr});
  rewardVideo->addRow(RewardKind::rewardKayakuKaifuku,
                      {"rewardKayakuKaifuku", "動画：火薬回復", &StatusManager::rewardKayakuKaifukuLog,
                       [this] { rewardKayakuKaifukuGrant(); }, nullptr});
  rewardVideo->addRow(RewardKind::rewardHouchiBonus,
                      {"rewardHouchiBonus", "動画：放置ボーナス", &StatusManager::rewardHouchiBonusLog,
                       [this] { rewardHouchiBonusGrant(); }, nullptr});
  rewardVideo->addRow(RewardKind::rewardMasReward,
                      {"rewardMasReward", "動画：リワードマス", &StatusManager::rewardMasRewardLog,
                       [this] { rewardMasRewardGrant(); }, nullptr});
  rewardVideo->addRow(RewardKind::penguinBankMasReward,
                      {"penguinBankMasReward", "動画：ペンギンバンクマス", &StatusManager::penguinBankMasRewardLog,
                       [this] { penguinBankMasRewardGrant(); }, nullptr});
  // Requested by rewardPopsUpdate on bit 2; the heart row below answers bit 4 of the same popup.
  rewardVideo->addRow(RewardKind::rewardMoneyReward,
                      {"rewardMoneyReward", "動画：コインリワード", &StatusManager::rewardMoneyRewardLog,
                       [this] { rewardMoneyRewardGrant(); }, nullptr});
  rewardVideo->addRow(RewardKind::rewardHeartReward,
                      {"rewardHeartReward", "動画：ハートリワード", &StatusManager::rewardHeartRewardLog,
                       [this] { rewardHeartRewardGrant(); }, nullptr});
  rewardVideo->addRow(RewardKind::rewardSkillCharge,
                      {"rewardSkillCharge", "動画：スキルチャージ", &StatusManager::rewardSkillChargeLog,
                       [this] { rewardSkillChargeGrant(); }, nullptr});
}
