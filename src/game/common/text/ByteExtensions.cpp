/*
 * Tests and changes single bits of a byte through one shared mask, which throws for a position
 * outside 0 to 7.
 */
#include "game/common/text/ByteExtensions.h"

#include <bitset>

namespace quillmoor::ByteExtensions {
namespace {

std::uint8_t Mask(int pos) {
  if (pos < 0 || pos > 7) throw std::out_of_range("pos: Index must be in the range of 0-7.");
  // Position 3 gives 1 << 3 = 8, in binary 00001000.
  return static_cast<std::uint8_t>(1 << pos);
}

}  // namespace

bool IsBitSet(std::uint8_t b, int pos) { return (b & Mask(pos)) != 0; }
std::uint8_t SetBit(std::uint8_t b, int pos) { return b | Mask(pos); }
std::uint8_t UnsetBit(std::uint8_t b, int pos) { return b & ~Mask(pos); }
std::uint8_t ToggleBit(std::uint8_t b, int pos) { return b ^ Mask(pos); }
std::string ToBinaryString(std::uint8_t b) { return std::bitset<8>(b).to_string(); }

}  // namespace quillmoor::ByteExtensions
