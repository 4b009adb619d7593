#pragma once

/// A row object of a recycling list.
class INode {
 public:
  virtual ~INode() = default;
  /// Shows data row `index` (1-based) of a list of `Range` rows; `index` may exceed `Range` when
  /// the list has fewer data rows than row objects.
  virtual void OnUpdateData(int index, int Range) = 0;
};
