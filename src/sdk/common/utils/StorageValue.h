#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace sdk {

enum class DecimalStorageUnits { B, KB, MB, GB, TB };
enum class BinaryStorageUnits { B, KiB, MiB, GiB, TiB };

/// A count of bytes and the unit it is shown in; each unit is `Step` times the one before.
template <class Units, int Step>
struct StorageValue {
  uint64_t unsignedBytes = 0;
  Units units = Units::B;

  int64_t Bytes() const { return static_cast<int64_t>(unsignedBytes); }
  double Value() const { return As(units); }
  void SetValue(double value) { unsignedBytes = From(units, value); }
  std::string ToString() const { return std::to_string(unsignedBytes); }

  double As(Units unit) const { return static_cast<double>(unsignedBytes) / BytesPer(unit); }
  static uint64_t From(Units unit, double value) {
    const double bytes = value * BytesPer(unit);
    if (bytes < 0) return static_cast<uint64_t>(static_cast<int64_t>(bytes));
    return static_cast<uint64_t>(bytes);
  }

 private:
  static double BytesPer(Units unit) { return std::pow(Step, static_cast<int>(unit)); }
};

using DecimalStorageValue = StorageValue<DecimalStorageUnits, 1000>;
using BinaryStorageValue = StorageValue<BinaryStorageUnits, 1024>;

}  // namespace sdk
