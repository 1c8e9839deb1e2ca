#pragma once

#include "game/match3/flow/stable/EventPriority.h"

namespace quillmoor {

struct StableBoardPriorityClass {
  ENGINE_STRUCT(StableBoardPriorityClass)

  std::string name;  ///< The full name of the mechanic's class.
  EventPriority priority;
};

/// Priorities that replace the usual ones while the game flow names this case.
struct SpecialCaseStableBoardPriorityClass {
  ENGINE_STRUCT(SpecialCaseStableBoardPriorityClass)

  std::string name;
  std::vector<StableBoardPriorityClass> cases;
};

/// The order in which the mechanics that act between moves take their turns.
class StableBoardPrioritySystem : public Asset {
  ENGINE_TYPE(StableBoardPrioritySystem, Asset)

 public:
  /// The attribute of the classes that take their priority from here.
  static constexpr const char* PriorizedStableBoard = "PriorizedStableBoard";

  std::vector<StableBoardPriorityClass> mechanics;
  std::vector<SpecialCaseStableBoardPriorityClass> specialCases;

  /// That of the special case in force, else the usual one, else the default priority.
  EventPriority GetPriority(std::string_view typeName) const;
  /// The same from the level's own table; the default priority outside a level or without one.
  static EventPriority OfTheLevel(std::string_view typeName);
  std::optional<EventPriority> GetSpecialCasePriority(std::string_view specialCaseName,
                                                      std::string_view typeName) const;
  std::optional<EventPriority> GetDefaultPriority(std::string_view typeName) const;
  bool Contains(std::string_view mechanicTypeName) const;
  bool ContainsSpecialCase(std::string_view typeName) const;
  /// Null when there is none.
  const SpecialCaseStableBoardPriorityClass* GetSpecialCase(std::string_view caseName) const;
};

}  // namespace quillmoor
