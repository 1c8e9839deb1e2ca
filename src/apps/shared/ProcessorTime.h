#pragma once

#include <vector>

#include "engine/json/Json.h"

namespace apps {

/// Processor time, user and system, that this process has used, in milliseconds. A forked child
/// starts again from nothing.
double ProcessMilliseconds();
/// The same for the calling thread alone.
double ThreadMilliseconds();
/// The most memory that this process has held at once, in megabytes.
double PeakMegabytes();

/// The median, 99th percentile and worst of some times, in milliseconds to two places.
engine::Json Spread(std::vector<double> milliseconds);
/// To two places.
double Rounded(double value);

}  // namespace apps
