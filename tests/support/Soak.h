#pragma once

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

/// The size of a test that has "Soak" in its name: `brief` in `./check`, `full` in
/// `./check --soak`.
inline bool Soaking() { return std::getenv("QUILLMOOR_SOAK") != nullptr; }
inline int SoakSize(int brief, int full) { return Soaking() ? full : brief; }

/// Names the cases of a soak run once for each seed by their seed: `Seeds/...Soak.Case/Seed5`.
inline std::string SeedName(const testing::TestParamInfo<int>& seed) {
  return "Seed" + std::to_string(seed.param);
}

/// Prints what a soak did and checked, after the name of its test, and keeps the line in the file
/// that QUILLMOOR_SOAK_REPORT names, if it is set (`./check --soak` sets it): nothing else keeps
/// the output of a test that passes.
[[gnu::format(printf, 1, 2)]] inline void SoakReport(const char* format, ...) {
  char what[512];
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(what, sizeof what, format, values);
  va_end(values);
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string line = test ? std::string(test->test_suite_name()) + "." + test->name() : "soak";
  line += std::string(": ") + what + (testing::Test::HasFailure() ? ", FAILED" : "") + "\n";
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
  if (const char* path = std::getenv("QUILLMOOR_SOAK_REPORT")) {
    // One write of a whole line in append mode: the soaks run side by side.
    if (std::FILE* file = std::fopen(path, "a")) {
      std::fputs(line.c_str(), file);
      std::fclose(file);
    }
  }
}
