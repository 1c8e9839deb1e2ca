#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// The parts of a small counter, which starts hidden.
class GenericCounter : public Component {
  ENGINE_TYPE(GenericCounter, Component)

 public:
  Ref<Text> uiText;
  Ref<Image> lockedImage, iconImage;

  void SetShown(bool shown);

 protected:
  void Awake() override { SetShown(false); }
};

/// Counts the moves for which matched pipes hold the walls back; each pipe also gives a move.
class PipeCounterController : public Component {
  ENGINE_TYPE(PipeCounterController, Component)

 public:
  static inline bool instanced = false;

  int WallsDelayed() const { return wallsDelayed; }

 protected:
  void Awake() override;
  void OnDestroy() override { instanced = false; }

 private:
  void HandleOnPipesMatch(const TileList& tiles);
  void HandleOnLoseConditionUpdated();
  void ShowCount(int count);

  Ref<GenericCounter> genericCounter;
  Vec3 originalLocalScale = kOne;
  int wallsDelayed = 0;
  bool ignoreNextUpdateOnMove = false;
};

}  // namespace quillmoor
