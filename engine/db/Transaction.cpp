/*
 * Starts with BEGIN IMMEDIATE, or with a savepoint when the connection is already inside a
 * transaction. A failed commit and the destructor both go through rollback(), where open_ lets the
 * ending run only once.
 */
#include "engine/db/Transaction.h"

namespace engine {

Transaction::Transaction(Database& database) : database_(database) {
  nested_ = database_.inTransaction();
  begun_ = database_.execute(nested_ ? "SAVEPOINT nested_transaction" : "BEGIN IMMEDIATE");
  open_ = begun_.ok();
}

Transaction::~Transaction() {
  rollback();
}

DbStatus Transaction::commit() {
  if (!open_) return begun_.ok() ? DbStatus::misuse("the transaction has already ended") : begun_;
  DbStatus status = database_.execute(nested_ ? "RELEASE nested_transaction" : "COMMIT");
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
  if (!database_.inTransaction()) return;
  // ROLLBACK TO undoes a savepoint's changes but leaves it on the stack, so a RELEASE has to
  // follow it.
  if (!nested_) {
    (void)database_.execute("ROLLBACK");
    return;
  }
  (void)database_.execute("ROLLBACK TO nested_transaction");
  (void)database_.execute("RELEASE nested_transaction");
}

}  // namespace engine
