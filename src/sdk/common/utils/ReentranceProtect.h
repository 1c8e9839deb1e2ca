#pragma once

#include <atomic>
#include <type_traits>
#include "sdk/common/utils/ScopeExit.h"

namespace sdk {

/// Lets one caller at a time into a section. Others, on any thread, are turned away at once.
class ReentranceProtect {
 public:
  /// Runs the section, or answers `fallback` (a value, or a function giving one) when it is taken.
  template <class F, class Fallback>
  std::invoke_result_t<F> Execute(F&& section, Fallback&& fallback) {
    if (_inSection.exchange(true)) {
      if constexpr (std::is_invocable_v<Fallback>) {
        return fallback();
      } else {
        return fallback;
      }
    }
    const ScopeExit leave([this] { _inSection = false; });
    return section();
  }

  template <class F>
  void Execute(F&& section) {
    Execute(section, [] {});
  }

  bool InSection() const { return _inSection; }

 private:
  std::atomic<bool> _inSection = false;
};

}  // namespace sdk
