/*
 * Holds a constant table of clip names with default volumes and feeds it to the sound manager.
 * init walks the rows once and lets each row's music flag choose between the BGM and the SE
 * setter, while entries exposes the same rows read-only. Both use the one array, so an edited row
 * shows up in both.
 */
#include "app/VolumePreset.h"

#include "app/SoundManager.h"
#include "engine/core/Log.h"

namespace {

// The flag, not the "BGM_" prefix of the name, decides which setter gets a row, so a new music row
// must carry true. init works in any order, but entries promises music first, so music rows belong
// above the effects.
constexpr VolumePreset::Entry kTable[] = {
    {"BGM_パーツ整備", 1.0f, true},
    {"BGM_ルーレットイベント", 1.0f, true},
    {"BGM_初めてのお菓子づくり", 1.0f, true},
    {"BGM_演出", 1.0f, true},
    {"BGM_珊瑚礁", 1.0f, true},
    {"BGM_車両基地内部", 1.0f, true},
    {"BGM_駅工事中1", 1.0f, true},
    {"SE_ベル", 0.3f, false},
    {"きらん", 0.7f, false},
    {"しゃらららん", 1.0f, false},
    {"アイテムゲットの音_ティロリローン", 0.3f, false},
    {"カプセル_ガチャる", 1.0f, false},
    {"カプセル_ポンッとでる", 1.0f, false},
    {"コミカルに走る", 1.0f, false},
    {"コミカルファンファーレ", 1.0f, false},
    {"サイコロが跳ね返る音_ボヨン", 0.8f, false},
    {"サイコロ発射音_ポンッ", 1.0f, false},
    {"スタンプ音_ポムッ", 1.0f, false},
    {"セレモニー_くす玉", 1.0f, false},
    {"セレモニー_ファンファーレ", 0.7f, false},
    {"セレモニー_完成キラキラ", 1.0f, false},
    {"セレモニー_拍手", 1.0f, false},
    {"パーツ強化_パーツが着地", 1.0f, false},
    {"パーツ強化_パーツが降りてくるとき", 1.0f, false},
    {"パーツ整備_スイッチを押す", 1.0f, false},
    {"パーツ整備_水の音", 1.0f, false},
    {"ブライトアップ", 1.0f, false},
    {"ペンギンゲット_チラシとケーキ", 1.0f, false},
    {"ペンギンゲット_札束", 0.9f, false},
    {"ペンギンゲット_発見", 1.0f, false},
    {"ペンギンバンク_お金の音", 1.0f, false},
    {"ボタン決定音_プニッ", 0.7f, false},
    {"ボタン決定音_ぽわっ", 1.0f, false},
    {"ミニゲーム_スタートラッパ音", 1.0f, false},
    {"ミニゲーム_笛の音", 1.0f, false},
    {"ルーレット_アイテム決定音", 1.0f, false},
    {"ルーレット_回す音OGG", 0.7f, false},
    {"レールがでるとき_もきゅ", 0.7f, false},
    {"レールがでるとき_ポムンッ", 0.7f, false},
    {"占い_しょげる", 1.0f, false},
    {"宝箱を開ける音", 1.0f, false},
    {"工事中4", 1.0f, false},
    {"感謝祭_カメラのシャッター音", 1.0f, false},
    {"扉開通_ポップ", 1.0f, false},
    {"扉開通_扉が開く", 1.0f, false},
    {"扉開通_槍を地面にぶつける", 1.0f, false},
    {"歯車の音_キリキリ", 0.5f, false},
    {"水_バブルブクブク", 0.4f, false},
    {"汽車_出発進行", 0.7f, false},
    {"汽車_汽笛音2", 1.0f, false},
    {"火薬回復_投げる音", 0.8f, false},
    {"火薬回復_空気を入れる音", 0.7f, false},
    {"花火4", 1.0f, false},
    {"車両基地_シャワー", 0.8f, false},
    {"車両基地_ドリル", 0.8f, false},
    {"車両基地_ペンギンの足音", 1.0f, false},
    {"車両基地_電動のこ", 0.8f, false},
    {"車両基地のポップがでる時", 1.0f, false},
    {"駅解放後ポップ_テッテレー", 1.0f, false},
};

}  // namespace

void VolumePreset::init(SoundManager& manager) {
  engine::Log::info("VolumePreset.init");
  for (const Entry& e : kTable) {
    if (e.music)
      manager.setDefaultVolumeBGM(e.name, e.volume);
    else
      manager.setDefaultVolumeSE(e.name, e.volume);
  }
}

std::span<const VolumePreset::Entry> VolumePreset::entries() {
  // The span points into the static table: nothing is copied, and it stays valid after the call.
  return kTable;
}
