#pragma once

#include "engine/assets/Asset.h"
#include "engine/time/DateTime.h"
#include "game/Game.h"
#include "game/match3/config/DifficultyCategory.h"
#include "game/startup/time/TimeConstraint.h"

namespace quillmoor {

/// One yes-or-no question about the player or the level at hand, asked anew at every check.
class Constraint : public Asset {
  ENGINE_TYPE(Constraint, Asset)

 public:
  virtual bool ConstraintSatisfied() const = 0;

  /// Whether every constraint of the list holds; the check stops at the first that does not.
  static bool AllSatisfied(const std::vector<Shared<Constraint>>& constraints);
};

/// Holds once the game was installed at least that many whole days ago.
class DaysSinceInstallConstraint : public Constraint {
  ENGINE_TYPE(DaysSinceInstallConstraint, Constraint)

 public:
  bool ConstraintSatisfied() const override;

  int minimumDaysSinceInstall = 0;
};

/// Holds for a player who installed the game at or after the date.
class InstallAfterDateConstraint : public Constraint {
  ENGINE_TYPE(InstallAfterDateConstraint, Constraint)

 public:
  bool ConstraintSatisfied() const override;

  DateConstraint _dateToInstallAfter;
};

/// Holds while the level at hand was designed at one of the categories, or outside a level.
class InternalDifficultyCategoryConstraint : public Constraint {
  ENGINE_TYPE(InternalDifficultyCategoryConstraint, Constraint)

 public:
  bool ConstraintSatisfied() const override;

  std::vector<InternalDifficultyCategory> acceptableCategories;
};

/// Holds while the level at hand is numbered within the bounds, both included.
class LevelRangeConstraint : public Constraint {
  ENGINE_TYPE(LevelRangeConstraint, Constraint)

 public:
  bool ConstraintSatisfied() const override;

  int startingLevel = 0;
  int endingLevel = 0;
};

/// Holds when the player's having paid is as asked.
class PayerConstraint : public Constraint {
  ENGINE_TYPE(PayerConstraint, Constraint)

 public:
  bool ConstraintSatisfied() const override;

  bool isPayer = false;
};

}  // namespace quillmoor
