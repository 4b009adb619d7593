#pragma once

#include "data/SaveValue.h"

/// Copy and comparison of save-store values.
class MySQLUtility {
 public:
  /// An independent copy of a value and of everything it holds, with the same kinds. Values are
  /// held by value, so this is a plain copy; it names the intent at the call.
  template <class T>
  static T DeepCopy(const T& value) {
    return value;
  }
  /// True when a and b are of exactly the same kind and their contents are identical: the same
  /// text, the same bits of a number (so NaN equals NaN and 0 differs from -0), the same elements
  /// in the same order for lists and dictionaries, recursively.
  static bool ValueEquals(const SaveValue& a, const SaveValue& b);
};
