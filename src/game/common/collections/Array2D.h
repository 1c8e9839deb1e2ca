#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quillmoor {

/// A grid stored column by column, whose rows and columns can be inserted and removed.
template <class T>
class Array2D {
 public:
  Array2D(int width, int height, const T& initialValue)
      : m_data(width, std::vector<T>(height, initialValue)) {}

  int Width() const { return static_cast<int>(m_data.size()); }
  int Height() const { return m_data.empty() ? 0 : static_cast<int>(m_data.front().size()); }

  T GetAt(int x, int y) const { return m_data.at(x).at(y); }
  void SetAt(int x, int y, T value) { m_data.at(x).at(y) = std::move(value); }

  void SetAll(const T& value) {
    for (auto& column : m_data) std::fill(column.begin(), column.end(), value);
  }

  void RemoveRow(int y) {
    for (auto& column : m_data) column.erase(Position(column, y, 0));
  }

  void InsertRow(int y, const T& initialValue) {
    for (auto& column : m_data) column.insert(Position(column, y, 1), initialValue);
  }

  void RemoveColumn(int x) { m_data.erase(Position(m_data, x, 0)); }

  void InsertColumn(int x, const T& initialValue) {
    m_data.insert(Position(m_data, x, 1), std::vector<T>(Height(), initialValue));
  }

 private:
  /// The checked position `index`, which may lie up to `slack` places past the last element.
  static auto Position(auto& list, int index, int slack) {
    if (index < 0 || index >= static_cast<int>(list.size()) + slack) {
      throw std::out_of_range("Array2D index out of range");
    }
    return list.begin() + index;
  }

  std::vector<std::vector<T>> m_data;
};

}  // namespace quillmoor
