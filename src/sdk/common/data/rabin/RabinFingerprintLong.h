#pragma once

#include <array>
#include <memory>
#include <string_view>
#include "sdk/common/data/rabin/Polynomial.h"

namespace sdk::rabin {

/// A running fingerprint of a byte string.
class AbstractFingerprint {
 public:
  virtual ~AbstractFingerprint() = default;

  virtual void pushByte(uint8_t byte) = 0;
  virtual void reset() = 0;
  virtual Polynomial getFingerprint() const = 0;

  void pushBytes(std::string_view bytes);
  void pushBytes(std::string_view bytes, int offset, int length);
  std::string ToString() const { return getFingerprint().toHexString(); }
};

/// The remainder of a byte string modulo a polynomial of degree 8 to 56, kept in one integer and
/// advanced with one table look-up for each byte.
class RabinFingerprintLong final : public AbstractFingerprint {
 public:
  using PushTable = std::shared_ptr<const std::array<int64_t, 512>>;

  /// Computes the table unless it is given one to share.
  explicit RabinFingerprintLong(const Polynomial& poly, PushTable pushTable = nullptr);
  /// A new fingerprint, at zero, that shares the table of `that`.
  RabinFingerprintLong(const RabinFingerprintLong& that);
  RabinFingerprintLong& operator=(const RabinFingerprintLong&) = delete;

  static PushTable precomputePushTable(const Polynomial& poly);

  void pushByte(uint8_t byte) override;
  void reset() override { _fingerprint = 0; }
  Polynomial getFingerprint() const override { return Polynomial::createFromLong(_fingerprint); }
  int64_t getFingerprintLong() const { return _fingerprint; }

 private:
  PushTable _pushTable;
  int _shift;
  int64_t _fingerprint = 0;
};

}  // namespace sdk::rabin
