#pragma once

#include <cstddef>
#include <vector>

/// Size changes of lists as the save store's list reader makes them.
class ListExtensions {
 public:
  /// Shrinks the list by removing elements from its end, or grows it by appending copies of
  /// fill, until it holds size elements.
  template <class T>
  static void Resize(std::vector<T>& list, std::size_t size, const T& fill) {
    list.resize(size, fill);
  }
};
