/*
 * Reads processor time and peak memory from the system, and sums up a list of times by its median,
 * 99th percentile and worst value.
 */
#include "apps/shared/ProcessorTime.h"

#include <sys/resource.h>

#include <ctime>

namespace apps {
namespace {

double MillisecondsOf(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

}  // namespace

double ProcessMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return MillisecondsOf(usage.ru_utime) + MillisecondsOf(usage.ru_stime);
}

double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes.
  return Rounded(usage.ru_maxrss / 1024.0);
}

double Rounded(double value) { return std::round(value * 100) / 100; }

engine::Json Spread(std::vector<double> milliseconds) {
  // Without this, `size() - 1` would wrap around for an empty list.
  if (milliseconds.empty()) return engine::Json();
  std::ranges::sort(milliseconds);
  const auto at = [&](double fraction) {
    // The index is cut down to a whole number: of 10 sorted times the median is at index 4, and
    // p99 at 8 (from 8.91), not the worst.
    return Rounded(milliseconds[static_cast<size_t>(fraction * (milliseconds.size() - 1))]);
  };
  return engine::Json::Object({{"median", at(0.5)}, {"p99", at(0.99)}, {"worst", at(1)}});
}

}  // namespace apps
