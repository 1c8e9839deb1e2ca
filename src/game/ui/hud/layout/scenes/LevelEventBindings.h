#pragma once

#include "engine/scene/CallList.h"
#include "game/Game.h"

namespace quillmoor {

/// Passes the level's events to the operations of a layout's scenery that content names, for the
/// scenes whose reactions no code subscribes: the win, the end of a board, the board's showing, a
/// still board, and each destroyed piece (the piece is the call's argument). `beforeObjectivePanel`
/// starts an entrance that the level waits for before it shows its goals: the bound call's clip
/// ends it (`EndDoEnter`, once for each call bound).
class LevelEventBindings : public Component {
  ENGINE_TYPE(LevelEventBindings, Component)

 public:
  CallList<> onWin;
  CallList<> onEndBoard;
  CallList<> onShowBoard;
  CallList<> onStableBoard;
  CallList<Ref<AbstractTile>> onAnyTileDestroyed;
  CallList<> beforeObjectivePanel;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile) { onAnyTileDestroyed(tile); }
  bool StartEntrance();
};

}  // namespace quillmoor
