#pragma once

#include "engine/render/Renderer.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The component on the object that draws a tile.
class AbstractTileRenderer : public Component {
  ENGINE_TYPE(AbstractTileRenderer, Component)

 public:
  static inline Event<> OnAppearEffectsFinished;
  /// The longest `appearTime` since the level started loading.
  static inline float maxAppearTime = 0;

  bool hasAppearEffect = false;
  float appearTime = 0;
  Ref<AbstractTile> ownerTile;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;

  /// Plain and power pieces pass themselves first, blockers their number of layers.
  virtual void Init(const ValueList& parameters) = 0;
  virtual void ExecuteAppearEffect() = 0;
  /// Appears once the board lets its tiles appear, each after a random delay.
  virtual void DelayedExecuteAppearEffect() = 0;

  /// Collects the sprites on which `ToggleMasking` acts.
  void SetupRenderers();
  void ToggleMasking(SpriteMaskInteraction interaction);

  static int GetSortingLayerBasedOnBoardPosition(BoardCoord coord) {
    return coord.row * 10 + coord.col;
  }
  static void TriggerOnAppearEffectsFinished() { OnAppearEffectsFinished(); }

 protected:
  void Start() override;
  virtual void Reset() = 0;
  /// Takes the owner from the parameters of `Init` and hands it to the object's effects.
  void InitEffectsControllers(const ValueList& parameters);
};

/// The base of the components that animate a tile from its renderer's object.
class AbstractEffectsController : public Component {
  ENGINE_TYPE(AbstractEffectsController, Component)

 public:
  Ref<AbstractTile> ownerTile;

  /// `newDir` counts only with `overrideDir`.
  virtual void InitComponent(Ref<AbstractTile> owner, bool overrideDir = false,
                             Direction newDir = Direction::Horizontal) = 0;
};

}  // namespace quillmoor
