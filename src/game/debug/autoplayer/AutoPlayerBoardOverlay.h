#pragma once

#include "game/debug/autoplayer/AutoPlayerBoardInterface.h"

namespace quillmoor {

/// Draws the automatic player's view of the board over the game.
class AutoPlayerBoardOverlay : public Component {
  ENGINE_TYPE(AutoPlayerBoardOverlay, Component)

 public:
  void HighlightObjectiveContributors(const std::vector<ObjectiveContributingNode>& nodes);
  /// Without a move it only clears the markers.
  void HighlightPotentialMatch(const std::optional<AutoPlayerBoardMatch>& match);
  static Vec2 GetBoardPositionForUIObject(BoardCoord cell);

 protected:
  void Start() override;

 private:
  using Markers = std::vector<Ref<SceneObject>>;

  void Mark(Markers& markers, Ref<SceneObject> marker, const std::vector<BoardCoord>& cells);

  Ref<SceneObject> _objectiveContributorOverlay, _matchNodeOverlay;
  Markers _objectiveOverlays, _matchNodeOverlays;
};

}  // namespace quillmoor
