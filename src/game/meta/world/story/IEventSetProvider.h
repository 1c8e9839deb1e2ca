#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace quillmoor {

/// A named list of story events or triggers.
struct StringSet {
  ENGINE_STRUCT(StringSet)

  std::string setName;
  std::vector<std::string> strings;
};

/// An owner of story content: a chapter, a location, or the manager that stands for one.
class IEventSetProvider {
 public:
  virtual ~IEventSetProvider() = default;

  /// The location that the provider's blackboard belongs to.
  virtual std::string GetBlackboardLocation() const = 0;
  /// The id under which the save keeps the provider's events.
  virtual std::string GetIdentifier() const = 0;
  /// The provider's own strings of that set, followed by the global ones.
  virtual std::vector<std::string> GetSetStrings(const std::string& setName) const = 0;
  /// The provider's own set, or null.
  virtual const StringSet* GetSet(const std::string& setName) const = 0;
};

}  // namespace quillmoor
