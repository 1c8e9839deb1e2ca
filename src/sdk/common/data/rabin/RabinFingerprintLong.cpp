/*
 * Keeps the remainder of the bytes pushed so far: each byte shifts it up by 8 bits, and one table
 * entry folds the bits that overflow back in.
 */
#include "sdk/common/data/rabin/RabinFingerprintLong.h"

#include <stdexcept>

namespace sdk::rabin {

void AbstractFingerprint::pushBytes(std::string_view bytes) {
  for (const char byte : bytes) pushByte(static_cast<uint8_t>(byte));
}

void AbstractFingerprint::pushBytes(std::string_view bytes, int offset, int length) {
  for (int i = 0; i < length; ++i) pushByte(static_cast<uint8_t>(bytes.at(offset + i)));
}

RabinFingerprintLong::RabinFingerprintLong(const Polynomial& poly, PushTable pushTable)
    : _pushTable(std::move(pushTable)), _shift(static_cast<int>(poly.degree()) - 8) {
  // Below 8 the shift would be negative; above 56 a remainder moved up by 8 bits would not fit 64
  // bits.
  if (poly.degree() < 8 || poly.degree() > 56) {
    throw std::invalid_argument("A fingerprint needs a polynomial of degree 8 to 56");
  }
  if (!_pushTable) _pushTable = precomputePushTable(poly);
}

RabinFingerprintLong::RabinFingerprintLong(const RabinFingerprintLong& that)
    : _pushTable(that._pushTable), _shift(that._shift) {}

RabinFingerprintLong::PushTable RabinFingerprintLong::precomputePushTable(const Polynomial& poly) {
  auto table = std::make_shared<std::array<int64_t, 512>>();
  for (int i = 0; i < std::ssize(*table); ++i) {
    // The entry holds the overflowing bits, which cancel themselves, and their remainder, which
    // takes their place.
    const Polynomial overflow = Polynomial::createFromLong(i).shiftLeft(poly.degree());
    (*table)[i] = (overflow ^ overflow.mod(poly)).toLong();
  }
  return table;
}

void RabinFingerprintLong::pushByte(uint8_t byte) {
  // With the polynomial 0x11B, degree 8, the shift is 0. Pushing 0x02 onto 0x01 gives 0x102; entry
  // 1 is 0x11B, and the XOR leaves 0x19.
  const int64_t overflow = (_fingerprint >> _shift) & 0x1FF;
  _fingerprint = ((_fingerprint << 8) | byte) ^ (*_pushTable)[overflow];
}

}  // namespace sdk::rabin
