/*
 * Holds the fixed list of sound clips and gives callers a read-only view of it. Each row ties a
 * clip's name to its kind, the scenes that use it and the function that makes its sound; a row
 * without a peak leaves that value to ClipRecipe. Bundle names are built separately from a kind
 * and a scene, so a clip listed for two scenes corresponds to two bundle names.
 */
#include "ClipTable.h"

#include <string>

#include "Effects.h"
#include "Songs.h"

namespace synth {
namespace {

// These texts are more than labels: passed to bundleName they become the end of the bundle name,
// so a changed spelling changes that name too.
constexpr const char* T = "titlescene";
constexpr const char* G = "gamescene";
constexpr const char* S = "syaryoukichiscene";  // the depot
constexpr const char* P = "penguingetscene";    // the lure minigame

constexpr ClipKind M = ClipKind::Music;
constexpr ClipKind E = ClipKind::Effect;
constexpr ClipKind L = ClipKind::LoopedEffect;

// name, kind, scenes, recipe, peak dBFS
const std::vector<ClipRecipe> kClips = {
    {"BGM_珊瑚礁", M, {T, G}, coralReefBed, -4},
    {"BGM_演出", M, {G}, presentationBed, -4},
    {"BGM_ルーレットイベント", M, {G}, rouletteBed, -4},
    {"BGM_駅工事中1", M, {G}, constructionBed, -4},
    {"BGM_車両基地内部", M, {S}, depotInsideBed, -4},
    {"BGM_パーツ整備", M, {S}, partsWorkBed, -4},
    {"BGM_初めてのお菓子づくり", M, {P}, firstSweetsBed, -4},

    {"ボタン決定音_プニッ", E, {T, G, S, P}, tapPuni},
    {"ボタン決定音_ぽわっ", E, {T, G}, tapPowa},
    {"汽車_汽笛音2", E, {T, G}, steamWhistle},
    {"駅解放後ポップ_テッテレー", E, {G, S, P}, jingleTettere},
    {"セレモニー_完成キラキラ", E, {G, S}, sparkleShower},
    {"セレモニー_拍手", E, {G, S}, applause, -5},
    {"工事中4", E, {G, S}, hammering},
    {"パーツ強化_パーツが着地", E, {G, S}, partLanding},
    {"パーツ強化_パーツが降りてくるとき", E, {G, S}, partDescending, -4},
    {"レールがでるとき_ポムンッ", E, {G, P}, bouncyPop},
    {"ペンギンゲット_発見", E, {G, P}, penguinFound},

    {"SE_ベル", E, {G}, deskBell},
    {"きらん", E, {G}, glint},
    {"しゃらららん", E, {G}, harpGlissando},
    {"アイテムゲットの音_ティロリローン", E, {G}, itemGet},
    {"カプセル_ガチャる", E, {G}, capsuleGacha},
    {"カプセル_ポンッとでる", E, {G}, capsuleOut},
    {"コミカルに走る", E, {G}, comicalRun},
    {"コミカルファンファーレ", E, {G}, comicalFanfare},
    {"サイコロが跳ね返る音_ボヨン", E, {G}, diceBoing},
    {"サイコロ発射音_ポンッ", E, {G}, cannonPon},
    {"スタンプ音_ポムッ", E, {G}, stamp},
    {"セレモニー_くす玉", E, {G}, kusudama},
    {"セレモニー_ファンファーレ", E, {G}, ceremonyFanfare},
    {"ブライトアップ", E, {G}, brightUp},
    {"ペンギンバンク_お金の音", E, {G}, coinChing},
    {"ルーレット_アイテム決定音", E, {G}, rouletteDecided},
    {"ルーレット_回す音OGG", L, {G}, rouletteSpin, -5},
    {"レールがでるとき_もきゅ", E, {G}, squeakyBlip},
    {"占い_しょげる", E, {G}, dejected},
    {"宝箱を開ける音", E, {G}, chestOpen},
    {"感謝祭_カメラのシャッター音", E, {G}, cameraShutter},
    {"扉開通_ポップ", E, {G}, doorPop},
    {"扉開通_扉が開く", E, {G}, doorOpening},
    {"扉開通_槍を地面にぶつける", E, {G}, spearStrike},
    {"歯車の音_キリキリ", E, {G}, gearRatchet, -5},
    {"水_バブルブクブク", L, {G}, bubbles, -5},
    {"汽車_出発進行", E, {G}, trainDeparture},
    {"火薬回復_投げる音", E, {G}, throwWhoosh, -4},
    {"火薬回復_空気を入れる音", E, {G}, airPump, -5},
    {"花火4", E, {G}, fireworks},

    {"車両基地_ドリル", E, {S}, drill, -6},
    {"車両基地_電動のこ", E, {S}, powerSaw, -6},
    {"車両基地_ペンギンの足音", E, {S}, footsteps},
    {"車両基地_シャワー", E, {S}, shower, -7},
    {"車両基地のポップがでる時", E, {S}, popUp},
    {"パーツ整備_水の音", E, {S}, waterRush, -6},
    {"パーツ整備_スイッチを押す", E, {S}, switchClick},

    {"ミニゲーム_スタートラッパ音", E, {P}, startBugle},
    {"ミニゲーム_笛の音", E, {P}, refereeWhistle, -4},
    {"ペンギンゲット_チラシとケーキ", E, {P}, flyerAndCake},
    {"ペンギンゲット_札束", E, {P}, banknotes, -4},
};

}  // namespace

// The view points into kClips and stays valid while the program runs. The vector is filled during
// static initialisation, so another file's static initialiser must not call this, as the list may
// not exist yet.
std::span<const ClipRecipe> clipTable() {
  return kClips;
}

// Only music has its own prefix; looped effects share the one for plain effects. Music in
// "gamescene" gives "bgmresources_gamescene", and both effect kinds give "seresources_gamescene".
// The scene must not be null.
std::string bundleName(ClipKind kind, const char* scene) {
  return std::string(kind == ClipKind::Music ? "bgmresources_" : "seresources_") + scene;
}

}  // namespace synth
