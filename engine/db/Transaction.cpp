#include "engine/db/Transaction.h"

namespace engine {

Transaction::Transaction(Database& database) : database_(database) {
  begun_ = database_.execute("BEGIN IMMEDIATE");
  open_ = begun_.ok();
}

Transaction::~Transaction() {
  rollback();
}

DbStatus Transaction::commit() {
  if (!open_) return begun_.ok() ? DbStatus::misuse("the transaction has already ended") : begun_;
  DbStatus status = database_.execute("COMMIT");
  if (!status.ok()) {
    rollback();
    return status;
  }
  open_ = false;
  return status;
}

void Transaction::rollback() {
  if (!open_) return;
  open_ = false;
  // A failed COMMIT may already have ended the transaction.
  if (database_.inTransaction()) (void)database_.execute("ROLLBACK");
}

}  // namespace engine
