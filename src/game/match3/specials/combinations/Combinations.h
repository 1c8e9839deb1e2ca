#pragma once

#include "game/match3/specials/combinations/AbstractTriggersCombined.h"

namespace quillmoor {

/// Declares the combination `Name`, which only says in `Initialize` the kinds of the pair it takes
/// and leaves the rest to `Base`; its file defines `Name::Initialize` and describes the class.
#define QUILLMOOR_COMBINATION(Name, Base) \
  class Name : public Base {              \
    ENGINE_TYPE(Name, Base)               \
                                          \
   public:                                \
    void Initialize() override;           \
  };

/// The same for a combination that also destroys the pair in a way of its own.
#define QUILLMOOR_COMBINATION_DESTROYING(Name, Base)                              \
  class Name : public Base {                                                      \
    ENGINE_TYPE(Name, Base)                                                       \
                                                                                  \
   public:                                                                        \
    void Initialize() override;                                                   \
    void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override; \
  };

class CombinedBombWithBomb : public AbstractTriggersCombined {
  ENGINE_TYPE(CombinedBombWithBomb, AbstractTriggersCombined)

 public:
  void Initialize() override;
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
};

class CombinedDirectionalWithBomb : public AbstractTriggersCombined {
  ENGINE_TYPE(CombinedDirectionalWithBomb, AbstractTriggersCombined)

 public:
  static inline Event<> OnDirectWithBombDestroyed;

  void Initialize() override;
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
};

class CombinedDirectionalWithDirectional : public AbstractTriggersCombined {
  ENGINE_TYPE(CombinedDirectionalWithDirectional, AbstractTriggersCombined)

 public:
  static inline Event<Tile, Tile> OnDirectionalWithDirectionalDestroyed;

  void Initialize() override;
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
};

/// A colour bomb swallows its partner, and launches once it has fired and so knows its colour.
class ColorBombCombination : public AbstractTriggersCombined {
  ENGINE_TYPE(ColorBombCombination, AbstractTriggersCombined)

 public:
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
  void LaunchTriggerTilesCombinedLogic(Tile mainTile, Tile combinedTile) override;
};

QUILLMOOR_COMBINATION_DESTROYING(CombinedColorBombWithBomb, ColorBombCombination)

class CombinedColorBombWithColorBomb : public ColorBombCombination {
  ENGINE_TYPE(CombinedColorBombWithColorBomb, ColorBombCombination)

 public:
  void Initialize() override;
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
  void LaunchTriggerTilesCombinedLogic(Tile mainTile, Tile combinedTile) override;
};

QUILLMOOR_COMBINATION(CombinedColorBombWithCrystalBomb, ColorBombCombination)
QUILLMOOR_COMBINATION(CombinedColorBombWithDirectional, ColorBombCombination)

/// A crystal bomb carries its partner off to a target.
class CrystalBombCombination : public AbstractTriggersCombined {
  ENGINE_TYPE(CrystalBombCombination, AbstractTriggersCombined)

 public:
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;

 protected:
  void CarryOff(Tile crystalBomb, Tile cargo, const ValueList& parameters = {});
};

QUILLMOOR_COMBINATION_DESTROYING(CombinedCrystalBombWithBomb, CrystalBombCombination)

class CombinedCrystalBombWithCrystalBomb : public CrystalBombCombination {
  ENGINE_TYPE(CombinedCrystalBombWithCrystalBomb, CrystalBombCombination)

 public:
  void Initialize() override;
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
};

/// Its effect is told, as a bool, whether the line is a column.
QUILLMOOR_COMBINATION_DESTROYING(CombinedCrystalBombWithDirectional, CrystalBombCombination)

}  // namespace quillmoor
