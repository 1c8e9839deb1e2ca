/*
 * Answers the yes-or-no conditions that can be put on a player or a level, reading the save, the
 * clock and the BlackBoard anew at each call and keeping no result. AllSatisfied() joins a list of
 * them with a logical and. The classes differ in what they answer when their source is absent: the
 * two install rules say no, the difficulty rule says yes, and the level and payer rules go on with
 * a substitute value.
 */
#include "game/config/abtest/constraints/Constraint.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/levels/document/LevelInfo.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/areas/player/User.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"

namespace quillmoor {

ENGINE_DESCRIBE(Constraint) {}
ENGINE_DESCRIBE(DaysSinceInstallConstraint) { ENGINE_FIELDS(minimumDaysSinceInstall); }
ENGINE_DESCRIBE(InstallAfterDateConstraint) { ENGINE_FIELDS(_dateToInstallAfter); }
ENGINE_DESCRIBE(InternalDifficultyCategoryConstraint) { ENGINE_FIELDS(acceptableCategories); }
ENGINE_DESCRIBE(LevelRangeConstraint) { ENGINE_FIELDS(startingLevel, endingLevel); }
ENGINE_DESCRIBE(PayerConstraint) { ENGINE_FIELDS(isPayer); }

bool Constraint::AllSatisfied(const std::vector<Shared<Constraint>>& constraints) {
  // An empty list is satisfied, and a null entry counts as satisfied, so an unset slot in the list
  // does not block the rest.
  return std::ranges::all_of(constraints, [](const Shared<Constraint>& constraint) {
    return !constraint || constraint->ConstraintSatisfied();
  });
}

bool DaysSinceInstallConstraint::ConstraintSatisfied() const {
  try {
    const auto time = Service::Get<TimeService>();
    const auto memoryCard = Service::Get<MemoryCard>();
    // Thrown inside the try block so that a missing service ends like any other failure here: a
    // warning and the answer no.
    if (!time || !memoryCard) throw std::runtime_error("the time service or the save is missing");
    // The install time is taken with the UTC clock, so it is compared with the UTC time.
    const DateTime installed = memoryCard->user->GetTimeOfInitialGameInstall();
    // Days() drops the part of a day that is not complete: 2 days and 23 hours count as 2, which
    // fails a minimum of 3.
    return TimeSpan(time->UtcNow().Ticks() - installed.Ticks()).Days() >= minimumDaysSinceInstall;
  } catch (const std::exception& error) {
    Log::Warning("The days since installation are unknown: {}", error.what());
    return false;
  }
}

bool InstallAfterDateConstraint::ConstraintSatisfied() const {
  const auto memoryCard = Service::Get<MemoryCard>();
  if (!memoryCard) return false;
  return memoryCard->user->GetTimeOfInitialGameInstall().Ticks() >=
         _dateToInstallAfter.startTime.Ticks();
}

bool InternalDifficultyCategoryConstraint::ConstraintSatisfied() const {
  // Without a BlackBoard, or with one that holds no level, this stays null and the constraint
  // holds whatever the categories are.
  const Shared<LevelInfo> level =
      BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->levelInfo() : nullptr;
  return !level || std::ranges::find(acceptableCategories, level->internalDifficultyCategory) !=
                       acceptableCategories.end();
}

bool LevelRangeConstraint::ConstraintSatisfied() const {
  // Level 0 stands in when there is no BlackBoard. A range of 1 to 10 then fails, while one of 0
  // to 10 holds.
  const int level = BlackBoard::IsInstanceValid() ? BlackBoard::Instance()->levelNumber : 0;
  return startingLevel <= level && level <= endingLevel;
}

bool PayerConstraint::ConstraintSatisfied() const {
  const auto memoryCard = Service::Get<MemoryCard>();
  // A missing save counts as not having paid, so a constraint that asks for non-payers holds in
  // that case and one that asks for payers does not.
  const bool payer = memoryCard && memoryCard->store->GetPayerStatus() == PayerStatus::Payer;
  return payer == isPayer;
}

}  // namespace quillmoor
