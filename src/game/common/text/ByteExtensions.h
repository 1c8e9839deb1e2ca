#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// Bit operations on a byte; positions count from the least significant bit, 0 to 7.
namespace quillmoor::ByteExtensions {

bool IsBitSet(std::uint8_t b, int pos);
std::uint8_t SetBit(std::uint8_t b, int pos);
std::uint8_t UnsetBit(std::uint8_t b, int pos);
std::uint8_t ToggleBit(std::uint8_t b, int pos);

/// Eight binary digits, most significant first.
std::string ToBinaryString(std::uint8_t b);

/// A copy of `length` elements from `index` on.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
  if (index < 0 || length < 0 || static_cast<std::size_t>(index) + length > data.size()) {
    throw std::out_of_range("SubArray reaches outside the data");
  }
  return {data.begin() + index, data.begin() + index + length};
}

}  // namespace quillmoor::ByteExtensions
