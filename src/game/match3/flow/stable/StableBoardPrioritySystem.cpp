/*
 * Finds a mechanic's place in the stable-board sequence by its class name. `GetPriority` asks the
 * running game for a special case, searches that case first and the usual mechanics second, and
 * logs which source answered. `OfTheLevel` sends the same question to the table of the current
 * `Match3Manager`, so callers need no table of their own.
 */
#include "game/match3/flow/stable/StableBoardPrioritySystem.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"

namespace quillmoor {
namespace {

std::optional<EventPriority> FindIn(const std::vector<StableBoardPriorityClass>& entries,
                                    std::string_view typeName) {
  // The first entry with the name wins; later duplicates have no effect.
  const auto entry = std::ranges::find(entries, typeName, &StableBoardPriorityClass::name);
  return entry == entries.end() ? std::nullopt : std::optional(entry->priority);
}

std::string SpecialCaseInForce() {
  return ZRGame::IsInstanceValid() ? ZRGame::Instance()->Logic->StableBoardSpecialCase() : "";
}

}  // namespace

ENGINE_DESCRIBE(EventPriority) { ENGINE_FIELDS(moment, priorityType, value); }
ENGINE_DESCRIBE(StableBoardPriorityClass) { ENGINE_FIELDS(name, priority); }
ENGINE_DESCRIBE(SpecialCaseStableBoardPriorityClass) { ENGINE_FIELDS(name, cases); }
ENGINE_DESCRIBE(StableBoardPrioritySystem) { ENGINE_FIELDS(mechanics, specialCases); }

std::string EventPriority::ToString() const {
  return fmt::format("{} - {} - {}", EnumName(moment), EnumName(priorityType), value);
}

EventPriority StableBoardPrioritySystem::OfTheLevel(std::string_view typeName) {
  const auto manager = Match3Manager::Current();
  const auto table = manager ? manager->stableBoardPriorityAsset : nullptr;
  return table ? table->GetPriority(typeName) : EventPriority{};
}

EventPriority StableBoardPrioritySystem::GetPriority(std::string_view typeName) const {
  const auto logged = [&](std::string_view source, EventPriority priority) {
    Log::Info("PRIORITYSYSTEM - {} ({}) -> {}", typeName, source, priority.ToString());
    return priority;
  };
  if (const std::string specialCase = SpecialCaseInForce(); !specialCase.empty()) {
    // A special case need not list each mechanic: one that it leaves out falls through to its
    // usual priority.
    if (const auto priority = GetSpecialCasePriority(specialCase, typeName))
      return logged("SPECIAL CASES", *priority);
  }
  if (const auto priority = GetDefaultPriority(typeName)) return logged("DEFAULT", *priority);
  // The default is Post, Normal, 0, so an unlisted mechanic is placed after the plain
  // `OnStableBoard` event.
  return logged("NOT FOUND", {});
}

std::optional<EventPriority> StableBoardPrioritySystem::GetSpecialCasePriority(
    std::string_view specialCaseName, std::string_view typeName) const {
  for (const auto& specialCase : specialCases) {
    if (specialCase.name != specialCaseName) continue;
    // Several special cases may share a name. When the first lacks the type, the search goes on to
    // the next, whereas `GetSpecialCase` returns just the first.
    if (const auto priority = FindIn(specialCase.cases, typeName)) return priority;
  }
  return std::nullopt;
}

std::optional<EventPriority> StableBoardPrioritySystem::GetDefaultPriority(
    std::string_view typeName) const {
  return FindIn(mechanics, typeName);
}

bool StableBoardPrioritySystem::Contains(std::string_view mechanicTypeName) const {
  return GetDefaultPriority(mechanicTypeName).has_value();
}

bool StableBoardPrioritySystem::ContainsSpecialCase(std::string_view typeName) const {
  // Looks through all the cases, in force or not, so a true result does not mean that
  // `GetPriority` would use that entry now.
  return std::ranges::any_of(specialCases, [&](const auto& specialCase) {
    return FindIn(specialCase.cases, typeName).has_value();
  });
}

const SpecialCaseStableBoardPriorityClass* StableBoardPrioritySystem::GetSpecialCase(
    std::string_view caseName) const {
  const auto found =
      std::ranges::find(specialCases, caseName, &SpecialCaseStableBoardPriorityClass::name);
  // Points into `specialCases`, so the result must not be kept across a change to that vector.
  return found == specialCases.end() ? nullptr : &*found;
}

}  // namespace quillmoor
