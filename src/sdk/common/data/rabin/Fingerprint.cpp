/*
 * Builds one prototype on first use, and starts each default fingerprint as a copy that shares its
 * push table.
 */
#include "sdk/common/data/rabin/Fingerprint.h"

namespace sdk::data {

namespace {

const rabin::RabinFingerprintLong& Prototype() {
  static const rabin::RabinFingerprintLong prototype(
      rabin::Polynomial::createFromLong(0x25668C2632E6DD));
  return prototype;
}

}  // namespace

Fingerprint::Fingerprint() : _rabin(Prototype()) {}

}  // namespace sdk::data
