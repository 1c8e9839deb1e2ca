#pragma once

#include <vector>

#include "game/Game.h"

namespace quillmoor {

class Board;

/// A place in a level's layout where a board actor stands: the actor whose record gives this
/// `position` is made here, beside the board, instead of in a hole of it. It is shown only while
/// its own board is the one being played, as if it stood on that board.
class ActorSpot : public Component {
  ENGINE_TYPE(ActorSpot, Component)

 public:
  int position = 0;
  /// Keeps the spot at `viewportPosition` of the camera it stands under, whatever the shape of the
  /// screen and the camera's zoom, as a spot beside the screen's edge must.
  bool keepInView = false;
  Vec2 viewportPosition{};

  /// The spot of that number in the scene, if any.
  static Ref<ActorSpot> Find(int position);
  /// Takes the actor made here for `board`: it wears the spot's layer, so the layout's camera
  /// draws it.
  void Hold(Ref<SceneObject> actor, Ref<Board> board);

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void HandleOnActiveBoardChange(Ref<Board> board);

  struct Held {
    Ref<SceneObject> actor;
    Ref<Board> board;
  };
  std::vector<Held> _held;
};

}  // namespace quillmoor
