#pragma once

#include "engine/tween/Tween.h"
#include "game/match3/board/BoardTypes.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"

namespace quillmoor {

class ScrimCanvas;
struct Finger;
struct InputFingerEventArgs;

/// The board's input: the held tile follows the finger, and swaps once it is dragged far and
/// straight enough. A double tap sets a power piece off.
class ZRTileSwitchInput : public AbstractTileSwitchInput {
  ENGINE_TYPE(ZRTileSwitchInput, AbstractTileSwitchInput)

 public:
  static constexpr float TIME_SINCE_TAPPED_LIMIT = 1.5f;

  static inline Event<Ref<AbstractTile>, Vec2> OnTileDragged;  ///< With the drag in pixels.
  static inline Event<Ref<AbstractTile>> OnTileTapped;         ///< With nothing beside a tile.
  static inline Event<Ref<AbstractTile>> OnTileDoubleTapped;
  Event<> OnBoardTilePressed;

  float minAngle = 5;   ///< Degrees off the axis within which a swap is at its fastest.
  float maxAngle = 18;  ///< Degrees off the axis beyond which a drag swaps nothing.
  float nearDistance = 0.1f;
  float farDistance = 0.15f;  ///< World units that a drag must exceed.
  float followInputAnimDuration = 0.05f;
  float deltaTimeAllowed = 0.3f;  ///< Seconds between the releases of a double tap.

  void InitComponent() override;

 private:
  void OnFingerDown(const InputFingerEventArgs& args);
  void OnFingerUp(const InputFingerEventArgs& args);
  void OnShuffleRequired();
  void OnShuffleFinished() { isBoardShuffling = false; }

  Routine Drag(Ref<SceneObject> selection, Shared<Finger> finger);
  void PickUp(Ref<AbstractTile> tile);
  void DragStep(const Finger& finger);
  /// Sets `moveDirection`, and answers how many degrees the drag is off it.
  float FindDirection(Vec2 drag);
  float ToleranceAt(float distance) const;
  void FollowFinger(Vec3 target);
  void ReturnModelToRest();
  void LetGo();
  void DropTile();
  void UnblockShuffle();
  void HandleTap(Ref<AbstractTile> tile);
  bool IsTappableInTutorial(Ref<AbstractTile> tile);

  bool isDragging = false;
  float angleTolerance = 0;
  Ref<AbstractTile> dragSelectedTile;
  TileMoveDirection moveDirection = TileMoveDirection::Left;
  tween::Tween followInputTween;
  bool isBoardShuffling = false;
  bool isBlockingShuffle = false;
  Vec2 initialFingerPosition{};
  Ref<AbstractTile> prevTappedTile;
  float prevTappedTime = 0;
  float _tappedTime = 0;
  Ref<ScrimCanvas> _scrimCanvas;
};

}  // namespace quillmoor
