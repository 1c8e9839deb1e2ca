/*
 * Both functions scale the value by a power of ten, round to a whole number and scale back.
 */
#include "engine/text/Rounding.h"

#include <cmath>

namespace engine {

double RoundHalfToEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // std::nearbyint follows the current floating-point rounding mode, which is to nearest even by
  // default.
  return std::nearbyint(value * scale) / scale;
}

double RoundHalfAwayFromZero(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace engine
