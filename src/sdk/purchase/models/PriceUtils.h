#pragma once

#include <chrono>
#include <cstdint>

#include "engine/time/DateTime.h"
#include "sdk/purchase/models/StorekitModels.h"

namespace sdk::storekit {

/// The price that is reported for a product.
class PriceUtils {
 public:
  /// "0.00" in a free trial, else the introductory price when there is one, else the price.
  static std::string GetFinalPrice(const StorekitProduct& product);
  static double GetFinalDoublePrice(const StorekitProduct& product);
  /// A price in whole hundredths or thousandths, to the nearest: 19.99 is 1999, not 1998.
  static std::int64_t ToHundredths(double price);
  static std::int64_t ToThousandths(double price);
};

/// Unix time, from 1970-01-01 00:00:00 UTC.
class DateTimeHelper {
 public:
  static std::chrono::milliseconds GetUnixTimeSpan();
  /// Whole seconds, truncated.
  static std::int64_t GetUnixTime();
  /// Whole seconds to `time`, whatever its zone marker says.
  static std::int64_t GetUnixTimeOf(const engine::DateTime& time);
};

}  // namespace sdk::storekit
