#pragma once

#include "engine/core/GameObject.h"

class PenguinBankMasEventObject;
class PenguinBankMasKakuninPop;
class PenguinBankMasKanryouPop;
class PenguinBankMasRewardPop;
class PenguinBankMasRishiPop;
class StatusManager;

/// The bank's stage and popups held by the board, and the last amount withdrawn.
struct PenguinBankMas {
  engine::Ref<PenguinBankMasEventObject> penguinBankMasEventObject;
  engine::Ref<PenguinBankMasKakuninPop> penguinBankMasKakuninPop;
  engine::Ref<PenguinBankMasRishiPop> penguinBankMasRishiPop;
  engine::Ref<PenguinBankMasRewardPop> penguinBankMasRewardPop;
  engine::Ref<PenguinBankMasKanryouPop> penguinBankMasKanryouPop;
  double penguinBankMasGetMoney = 0;

  /// Savings are seconds of income (`yokinTime`); the balance is spec x yokinTime.
  /// A deposit can be measured only against an income above 0 (and finite).
  static bool depositable(const StatusManager& st);
  /// The balance for display, clamped to [0, MONEY_MAX]; 0 when it is not a finite number.
  static double balance(const StatusManager& st);
  /// Books a deposit of d (the caller takes the money): the principal grows by d and the savings
  /// by d / spec seconds (divided in double, added as float). Refused, changing nothing, when the
  /// income cannot measure it or the savings would not stay finite.
  static bool deposit(StatusManager& st, double d);
  /// times x the balance, unclamped (the money's own add clamps); 0 when not finite.
  static double withdrawal(const StatusManager& st, double times);
};
