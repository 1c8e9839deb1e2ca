#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

/// The components that a frame system steps, in the order they joined. Idle ones drop out, so they
/// cost nothing. `T` befriends this class and has a `bool _listed`.
template <class T>
class RunningList {
 public:
  void Add(T& member) {
    if (!std::exchange(member._listed, true)) _members.emplace_back(&member);
  }

  /// Steps each member for which `isRunning` holds, including any that join meanwhile.
  void Step(bool (*isRunning)(const T&), void (*step)(T&)) {
    size_t kept = 0;
    for (size_t i = 0; i < _members.size(); ++i) {
      const Ref<T> member = _members[i];
      if (!member) continue;
      if (!isRunning(*member)) {
        member->_listed = false;
        continue;
      }
      _members[kept++] = member;
      // Guarded, but the name is looked up only for an error: most members run every frame.
      try {
        step(*member);
      } catch (...) {
        Log::Exception(std::current_exception(),
                       member.IsReadable() ? std::string_view(member->Name()) : std::string_view());
      }
    }
    _members.resize(kept);
  }

 private:
  std::vector<Ref<T>> _members;
};

}  // namespace engine
