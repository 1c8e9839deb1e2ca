/*
 * Declares the stored forms of the collect goals. The abstract class owns the entries and does the
 * reading, the shared preview and the cloning; each concrete class adds a title key, its GetData
 * and its UpdateWinCondition. The concrete type also matters after loading, because running goals
 * look up the serializers of their own type on the remaining boards to add up totals.
 */
#pragma once

#include "game/match3/levels/goals/ConditionSerializers.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"

namespace quillmoor {

/// A goal whose payload is a list of collect entries, "destroyTiles".
class AbstractCollectSerializer : public AbstractWinConditionSerializer {
  ENGINE_TYPE(AbstractCollectSerializer, AbstractWinConditionSerializer)

 public:
  DestroyTilesList destroyTiles;

  void Deserialize(const Json& payload) override;

 protected:
  // Fills in the title, quantities and thumbnails; text, icon and showQuantity are left to the
  // caller.
  WinConditionData Preview(std::string title) const;
  DestroyTilesList CloneEntries() const;
};

class WinCollectSerializer : public AbstractCollectSerializer {
  ENGINE_TYPE(WinCollectSerializer, AbstractCollectSerializer)

 public:
  static constexpr const char* COLLECT_WIN_CONDITION_TITLE = "win_cond_title_collect";

  WinConditionData GetData() const override;
  void UpdateWinCondition(MultipleWinConditions& root) const override;

 private:
  std::string Description() const;
};

class WinCollectSequentialSerializer : public AbstractCollectSerializer {
  ENGINE_TYPE(WinCollectSequentialSerializer, AbstractCollectSerializer)

 public:
  static constexpr const char* COLLECT_SEQUENTIAL_WIN_CONDITION_TITLE =
      "win_cond_title_collect_sequential";

  WinConditionData GetData() const override;
  void UpdateWinCondition(MultipleWinConditions& root) const override;
};

class ZRDropWinSerializer : public AbstractCollectSerializer {
  ENGINE_TYPE(ZRDropWinSerializer, AbstractCollectSerializer)

 public:
  static constexpr const char* DROP_ITEM_WIN_CONDITION_TITLE = "win_cond_title_drop";

  WinConditionData GetData() const override;
  void UpdateWinCondition(MultipleWinConditions& root) const override;
};

}  // namespace quillmoor
