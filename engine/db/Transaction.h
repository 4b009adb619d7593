#pragma once

#include "engine/db/Database.h"

namespace engine {

/// One write transaction on a database: begun when made (taking the write lock at once), rolled
/// back when dropped without a successful commit, so every change commits together or none does.
/// Made inside another transaction, it is a savepoint of that one: its commit keeps its changes
/// for the outer commit, its rollback undoes only its own.
class Transaction {
 public:
  /// Begins at once; see status().
  explicit Transaction(Database& database);
  /// Rolls back unless committed.
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// Whether the transaction could begin (busy when another connection writes).
  const DbStatus& status() const { return begun_; }
  /// Commits; on failure everything is rolled back and the status says why.
  DbStatus commit();
  /// Rolls back now (nothing happens when already committed or rolled back).
  void rollback();

 private:
  Database& database_;
  DbStatus begun_;
  bool open_ = false;
  bool nested_ = false;
};

}  // namespace engine
