#pragma once

#include "game/match3/specials/combinations/AbstractTriggersCombined.h"

namespace quillmoor {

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

class CombinedColorBombWithBomb : public ColorBombCombination {
  ENGINE_TYPE(CombinedColorBombWithBomb, ColorBombCombination)

 public:
  void Initialize() override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
};

class CombinedColorBombWithColorBomb : public ColorBombCombination {
  ENGINE_TYPE(CombinedColorBombWithColorBomb, ColorBombCombination)

 public:
  void Initialize() override;
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
  void LaunchTriggerTilesCombinedLogic(Tile mainTile, Tile combinedTile) override;
};

class CombinedColorBombWithCrystalBomb : public ColorBombCombination {
  ENGINE_TYPE(CombinedColorBombWithCrystalBomb, ColorBombCombination)

 public:
  void Initialize() override;
};

class CombinedColorBombWithDirectional : public ColorBombCombination {
  ENGINE_TYPE(CombinedColorBombWithDirectional, ColorBombCombination)

 public:
  void Initialize() override;
};

/// A crystal bomb carries its partner off to a target.
class CrystalBombCombination : public AbstractTriggersCombined {
  ENGINE_TYPE(CrystalBombCombination, AbstractTriggersCombined)

 public:
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;

 protected:
  void CarryOff(Tile crystalBomb, Tile cargo, const ValueList& parameters = {});
};

class CombinedCrystalBombWithBomb : public CrystalBombCombination {
  ENGINE_TYPE(CombinedCrystalBombWithBomb, CrystalBombCombination)

 public:
  void Initialize() override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
};

class CombinedCrystalBombWithCrystalBomb : public CrystalBombCombination {
  ENGINE_TYPE(CombinedCrystalBombWithCrystalBomb, CrystalBombCombination)

 public:
  void Initialize() override;
  void PrepareTriggerTilesForCombination(Tile mainTile, Tile combinedTile) override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
};

/// Its effect is told, as a bool, whether the line is a column.
class CombinedCrystalBombWithDirectional : public CrystalBombCombination {
  ENGINE_TYPE(CombinedCrystalBombWithDirectional, CrystalBombCombination)

 public:
  void Initialize() override;
  void StartTriggerTilesDestruction(Tile mainTile, Tile combinedTile) override;
};

}  // namespace quillmoor
