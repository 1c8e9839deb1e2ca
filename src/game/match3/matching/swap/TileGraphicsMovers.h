#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Draws a whole tile above or below its neighbours for a while, then puts it back as it was.
class TileGraphicsSortingMover {
 public:
  explicit TileGraphicsSortingMover(Ref<AbstractTile> tile);

  Ref<AbstractTile> tile;

  void ChangeSortingLayerOnSprites(std::string_view layer);
  void ChangeSortingLayerOnMeshes(std::string_view layer);
  void ChangeSortingLayerOnParticles(std::string_view layer);
  void PushSortingOrdersOnSprites(int amount);
  void PushSortingOrdersOnMeshes(int amount);
  void PushSortingOrdersOnParticles(int amount);
  void PushAllSortingOrders(int amount);
  /// Moves everything to `layer` and raises it, as for a tile in the player's hand.
  void Lift(std::string_view layer);
  void ResetGraphicsSortings();

 private:
  struct Saved {
    Ref<Renderer> renderer;
    std::string layer;
    int order = 0;
  };
  using Group = std::vector<Saved>;

  static void ChangeLayer(const Group& group, std::string_view layer);
  static void Push(const Group& group, int amount);

  Group _sprites, _meshes, _particles;
};

/// Hands everything that an object draws to another camera layer for a while.
class GameObjectGraphicsLayerMover {
 public:
  explicit GameObjectGraphicsLayerMover(Ref<SceneObject> obj);

  Ref<SceneObject> obj;

  void ChangeLayers(std::string_view layer);
  void ResetLayers();

 private:
  std::vector<std::pair<Ref<SceneObject>, int>> _originalLayers;
};

/// The same for a tile.
class TileGraphicsLayerMover : public GameObjectGraphicsLayerMover {
 public:
  explicit TileGraphicsLayerMover(Ref<AbstractTile> tile);

  Ref<AbstractTile> tile;
};

}  // namespace quillmoor
