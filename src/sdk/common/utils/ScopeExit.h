#pragma once

#include <utility>

namespace sdk {

/// Runs a clean-up when the block is left, by whatever way.
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F cleanUp) : _cleanUp(std::move(cleanUp)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { _cleanUp(); }

 private:
  F _cleanUp;
};

}  // namespace sdk
