#pragma once

namespace engine {

/// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
double RoundHalfToEven(double value, int decimals = 0);
/// Halves go away from zero: 0.5 gives 1, -2.5 gives -3.
double RoundHalfAwayFromZero(double value, int decimals = 0);

}  // namespace engine
