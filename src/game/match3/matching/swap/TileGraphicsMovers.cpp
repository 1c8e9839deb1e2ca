/*
 * Takes a snapshot of how a tile or object is drawn when a mover is constructed, lets callers
 * change it, and writes the snapshot back on reset. The sorting mover keeps sprites, meshes and
 * particles in separate lists, which can be changed alone or together; the layer mover does the
 * same for the layers of scene objects. Renderers added after construction are in no list, so they
 * stay untouched.
 */
#include "game/match3/matching/swap/TileGraphicsMovers.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {
namespace {

constexpr int kSpriteLift = 5;
constexpr int kEffectLift = 20;

}  // namespace

TileGraphicsSortingMover::TileGraphicsSortingMover(Ref<AbstractTile> tile) : tile(tile) {
  // Inactive renderers are included, so a child switched on while the tile is lifted is sorted
  // with the rest.
  for (const auto& renderer : tile->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    const Saved saved{renderer, renderer->sortingLayer.Name(), renderer->sortingOrder};
    if (renderer.Is<SpriteRenderer>()) _sprites.push_back(saved);
    if (renderer.Is<MeshRenderer>()) _meshes.push_back(saved);
    if (renderer.Is<ParticleSystem>()) _particles.push_back(saved);
  }
}

void TileGraphicsSortingMover::ChangeLayer(const Group& group, std::string_view layer) {
  for (const Saved& saved : group) {
    if (saved.renderer) saved.renderer->sortingLayer = layer;
  }
}

// Adds to the current order, so pushes add up: 5 twice on an order of 3 gives 13.
void TileGraphicsSortingMover::Push(const Group& group, int amount) {
  for (const Saved& saved : group) {
    if (saved.renderer) saved.renderer->sortingOrder += amount;
  }
}

void TileGraphicsSortingMover::ChangeSortingLayerOnSprites(std::string_view layer) {
  ChangeLayer(_sprites, layer);
}

void TileGraphicsSortingMover::ChangeSortingLayerOnMeshes(std::string_view layer) {
  ChangeLayer(_meshes, layer);
}

void TileGraphicsSortingMover::ChangeSortingLayerOnParticles(std::string_view layer) {
  ChangeLayer(_particles, layer);
}

void TileGraphicsSortingMover::PushSortingOrdersOnSprites(int amount) { Push(_sprites, amount); }
void TileGraphicsSortingMover::PushSortingOrdersOnMeshes(int amount) { Push(_meshes, amount); }
void TileGraphicsSortingMover::PushSortingOrdersOnParticles(int amount) {
  Push(_particles, amount);
}

void TileGraphicsSortingMover::PushAllSortingOrders(int amount) {
  for (const Group* group : {&_sprites, &_meshes, &_particles}) Push(*group, amount);
}

void TileGraphicsSortingMover::Lift(std::string_view layer) {
  for (const Group* group : {&_sprites, &_meshes, &_particles}) {
    ChangeLayer(*group, layer);
    // Equal orders are split here: from 3, a sprite goes to 8 and a mesh to 23, which puts the
    // mesh in front.
    Push(*group, group == &_sprites ? kSpriteLift : kEffectLift);
  }
}

void TileGraphicsSortingMover::ResetGraphicsSortings() {
  for (const Group* group : {&_sprites, &_meshes, &_particles}) {
    for (const Saved& saved : *group) {
      if (!saved.renderer) continue;
      // Writing the saved values, not subtracting a push, undoes any number of changes, and a
      // second reset does no harm.
      saved.renderer->sortingLayer = saved.layer;
      saved.renderer->sortingOrder = saved.order;
    }
  }
}

GameObjectGraphicsLayerMover::GameObjectGraphicsLayerMover(Ref<SceneObject> obj) : obj(obj) {
  for (const auto& renderer : obj->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    // An object with two renderers is listed twice, both times with the same original layer, so
    // the reset still holds.
    _originalLayers.emplace_back(renderer->sceneObject, renderer->sceneObject->Layer());
  }
}

void GameObjectGraphicsLayerMover::ChangeLayers(std::string_view layer) {
  for (const auto& [object, original] : _originalLayers) {
    if (object) object->SetLayer(layer);
  }
}

void GameObjectGraphicsLayerMover::ResetLayers() {
  for (const auto& [object, original] : _originalLayers) {
    if (object) object->SetLayer(original);
  }
}

TileGraphicsLayerMover::TileGraphicsLayerMover(Ref<AbstractTile> tile)
    : GameObjectGraphicsLayerMover(tile->sceneObject), tile(tile) {}

}  // namespace quillmoor
