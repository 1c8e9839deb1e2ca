#pragma once

#include "engine/assets/Assets.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

/// The base of the power pieces, which launch an effect when matched, swapped or tapped.
class TriggerTile : public AbstractTile {
  ENGINE_TYPE(TriggerTile, AbstractTile)

 public:
  /// With the tile types of the two pieces.
  static inline Event<int, int> OnTriggerTilesCombined;
  /// A piece of a combination that has a sound of its own was destroyed.
  static inline Event<Ref<TriggerTile>> OnTriggerTilesCombinedSpecial;
  Event<> OnTriggerTileAbility;

  TriggerTile() { isTrigger = true; }

  AssetReference triggerEffect;            ///< Built ahead once a piece of the kind is made.
  bool triggerMatchesWhenSwitched = true;  ///< A swap alone sets it off.
  bool isPreLevelBoostTriggerTile = false;
  bool isMossTarget = false;       ///< While set, swaps leave the piece alone.
  bool isTriggerCombined = false;  ///< Part of a combination, and so of no colour match.
  bool isCharacterPowerUpTrigger = false;
  int destroyColor = 0;

  void InitComponent() override;
  void RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) override;
  void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) override;

  /// The template of `triggerEffect`, built at the first call; empty when there is none.
  Ref<SceneObject> TriggerEffect() const;
  virtual void TriggerTileAbility() { OnTriggerTileAbility(); }
  virtual void FinishDestruction();

  /// Whether an effect may hit the tile.
  static bool IsValidTarget(Ref<AbstractTile> tile);
  static bool IsValidTarget(Ref<AbstractTile> tile, int color);
  static bool IsNormalOrTriggerTile(Ref<AbstractTile> tile);
  /// Whether the board has a tile of that colour that an effect could still take.
  static bool CheckIfColorInBoard(int color);
  static void CatchTypes(int typeA, int typeB) { OnTriggerTilesCombined(typeA, typeB); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnHideBoard();
  bool SpecialAdditionalAudioChecker() const;
};

}  // namespace quillmoor
