/*
 * Feeds bytes into a running remainder over one fixed polynomial, and reads it out as an integer.
 * Pushing a text in pieces gives the same value as pushing it whole.
 */
#pragma once

#include "sdk/common/data/rabin/RabinFingerprintLong.h"

namespace sdk::data {

/// The SDKs' 64-bit fingerprint of a byte string.
class Fingerprint {
 public:
  Fingerprint();
  explicit Fingerprint(std::string_view bytes) : Fingerprint() { PushBytes(bytes); }
  Fingerprint(std::string_view bytes, int index, int count) : Fingerprint() {
    PushBytes(bytes, index, count);
  }

  void PushBytes(std::string_view bytes) { _rabin.pushBytes(bytes); }
  void PushBytes(std::string_view bytes, int index, int count) {
    _rabin.pushBytes(bytes, index, count);
  }
  // A zero byte leaves a zero fingerprint at zero, so leading zero bytes do not show.
  void PushByte(uint8_t byte) { _rabin.pushByte(byte); }
  void Reset() { _rabin.reset(); }
  int64_t ToLong() const { return _rabin.getFingerprintLong(); }

 private:
  rabin::RabinFingerprintLong _rabin;
};

}  // namespace sdk::data
