#pragma once

#include "game/match3/actors/AbstractBaseBehaviour.h"

namespace quillmoor {

class DropTile;
class SaelDropperAnimController;

/// An actor at the board's side that takes the drop items arriving near it and destroys them; the
/// level cannot be lost while one is on its way.
class DropperDestroyer : public AbstractBaseBehaviour {
  ENGINE_TYPE(DropperDestroyer, AbstractBaseBehaviour)

 public:
  Ref<SaelDropperAnimController> animController;
  Ref<SceneObject> collectPrefab;  ///< Where a drop is destroyed.
  float xRadius = 0.1f;            ///< Reach along the screen, in viewport units.
  Ref<Transform> destroyerPositionReference;
  std::vector<Ref<DropTile>> currentTilesToDestroy;

  void InitComponent(Shared<AbstractCharacterSerializer> jsonData, int boardNumber) override;
  void DoAction() override;
  bool GetDrop(Ref<DropTile> drop);
  void AskForDestruction(Ref<DropTile> drop);
  /// From the clip, at the end of the act.
  void OnSaelDestroy();
  void EnterActionState(const ValueMap& parameters) override;
  void ExitActionState(Shared<FSMState> nextState) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnTileCreated(Ref<AbstractTile> tile);
  void HandleOnWinGame();
  Routine ActRoutine();
  void ReleaseLoseLock();

  int _loseLocks = 0;
};

}  // namespace quillmoor
