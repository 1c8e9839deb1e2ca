#include "game/match3/board/pieces/DynamicLayeredBoardPiece.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match3/board/covers/FogBoardPieceBehavior.h"
#include "game/match3/config/BoardAssets.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/levels/document/EditorLayeredItemInfo.h"
#include "game/match3/obstacles/layers/LayeredBoardPieceRenderer.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(DynamicLayeredBoardPiece) {
  ENGINE_FIELDS(Layers, NeedsAnAuxiliarTile, _dynamicAuxiliarTilePrefab);
}

void DynamicLayeredBoardPiece::InitComponent(Ref<AbstractBoardRenderer> boardRenderer) {
  // Either event may announce the board, so both are joined; the first to arrive ends both
  // subscriptions in `PlaceAuxiliarTile`.
  Match3Logic::OnLevelLoaded.Add(this, &Self::PlaceAuxiliarTile);
  Match3Logic::OnNextBoardLoaded.Add(this, &Self::PlaceAuxiliarTile);
  Base::InitComponent(boardRenderer);
  for (LayerData& layer : Layers.Layers) InitLayer(layer);
  UpdatePieceRendererSortingOrder(BoardPosition);
}

void DynamicLayeredBoardPiece::InitBehaviors() {
  // The fog component is added before the base step, so it is already on the object when that step
  // runs. A template that brings its own fog does not get a second one.
  if (Layers.EnableFog) GetOrAddComponent<FogBoardPieceBehavior>();
  Base::InitBehaviors();
}

void DynamicLayeredBoardPiece::InitLayer(LayerData& layer) {
  SetRendererForLayer(layer);
  NumLayers = layer.NumberOfLayers;
}

// A layer that already has a renderer keeps it. Otherwise the prefab registered under the layer's
// name is used; with no such item the layer stays without a picture but still counts hits.
void DynamicLayeredBoardPiece::SetRendererForLayer(LayerData& layer) {
  const auto item = EditorLayeredItemInfo::GetLayeredInfoByName(layer.Name);
  const Ref<SceneObject> renderer = !layer.Renderer && item ? item->Renderer() : nullptr;
  if (renderer) {
    pieceRendererPrefab = renderer;
    UpdatePieceRenderer();
    layer.Renderer = pieceRenderer.As<LayeredBoardPieceRenderer>();
  }
  // Counts start at 1 and pictures at 0, so a layer with 3 hits left shows picture 2.
  if (layer.Renderer) layer.Renderer->SetLayer(layer.NumberOfLayers - 1, false);
}

void DynamicLayeredBoardPiece::UpdatePieceRendererSortingOrder(BoardCoord boardCoord) {
  int order = PieceRenderer::GetSortingLayerBasedOnBoardPosition(boardCoord);
  // Walks from the bottom to the top so that upper layers are drawn over lower ones: with a base
  // order of 10, three rendered layers get 10, 11 and, for the top, 12.
  for (auto layer = Layers.Layers.rbegin(); layer != Layers.Layers.rend(); ++layer) {
    if (layer->Renderer && layer->Renderer->spriteRenderer) {
      layer->Renderer->spriteRenderer->sortingOrder = order++;
    }
  }
}

int DynamicLayeredBoardPiece::GetLayersLeft() const {
  int hits = 0;
  for (const LayerData& layer : Layers.Layers) hits += layer.NumberOfLayers;
  return hits;
}

// Layers that are already used up are dropped silently before the hit is applied, and an empty
// stack ignores the hit.
void DynamicLayeredBoardPiece::RemoveLayer() {
  auto& stack = Layers.Layers;
  while (!stack.empty() && stack.front().NumberOfLayers <= 0) stack.erase(stack.begin());
  if (stack.empty()) return;

  // An indestructible layer keeps its count and shields those below it, but the hit is still
  // reported at the end.
  if (!stack.front().IsIndestructible) {
    --stack.front().NumberOfLayers;
    const LayerData top = stack.front();
    if (top.NumberOfLayers == 0) {
      RemoveLayerType(0);
    } else {
      if (top.Renderer) top.Renderer->SetLayer(top.NumberOfLayers - 1, true);
      // `NumLayers` is updated after the event because listeners receive the count from before the
      // hit: going from 3 to 2 reports 3.
      OnIndividualLayerCleared(this, top.Name, NumLayers);
      NumLayers = top.NumberOfLayers;
    }
  }
  RaiseOnLayeredBoardPieceHit();
}

void DynamicLayeredBoardPiece::RemoveLayerType(int index) {
  auto& stack = Layers.Layers;
  // A copy, since the events below can erase the element it came from. An index outside the stack
  // makes `at` throw.
  const LayerData layer = stack.at(index);
  OnIndividualLayerCleared(this, layer.Name, NumLayers);
  OnFullLayerCleared(this, layer.Name);
  // A goal that has just been met removes its layers from within those events.
  if (index >= std::ssize(stack) || stack[index].Name != layer.Name) return;

  stack.erase(stack.begin() + index);
  // Works on the copy, as the entry has already left the stack.
  if (layer.Renderer) layer.Renderer->DisableAllLayers();
  // The last layer ends the cell's interest in destroyed tiles; `AddLayer` turns it on again.
  if (stack.empty()) {
    RaiseOnLayeredBoardPieceHasNoLayersLeft();
    ListenToDestroyedTiles(false);
    NumLayers = 0;
  } else if (index == 0) {
    // Only a removal at the top uncovers a new layer to prepare; one further down leaves the
    // current top in place.
    InitLayer(stack.front());
  }
}

void DynamicLayeredBoardPiece::RemoveCompletedLayer(std::string layerName) {
  for (int index = 0; index < std::ssize(Layers.Layers); ++index) {
    if (Layers.Layers[index].Name == layerName) RemoveLayerType(index);
  }
}

void DynamicLayeredBoardPiece::AddLayer(LayerData layerData) {
  // `insert` returns the position of the stored copy, so the renderer is recorded in the stack and
  // not in the parameter.
  InitLayer(*Layers.Layers.insert(Layers.Layers.begin(), layerData));
  ListenToDestroyedTiles(true);
  UpdatePieceRendererSortingOrder(BoardPosition);
  OnLayerAdded(this, layerData.Name);
}

bool DynamicLayeredBoardPiece::DoesDynamicLayeredBoardPieceContainSpecificItem(
    const std::vector<int>& boardPieceTypes) const {
  std::set<std::string> names;
  for (const LayerData& layer : Layers.Layers) names.insert(layer.Name);
  for (const auto& behavior : GetComponents<BoardPieceBehavior>()) {
    names.insert(behavior->GetBoardPieceBehaviorName());
  }
  names.erase("");
  const auto table = Assets::Get<BoardPieceTypes>("BoardPieceTypes");
  // The numbers are turned into names through the table, and a single match is enough; an empty
  // list gives false.
  return std::ranges::any_of(
      boardPieceTypes, [&](int number) { return names.contains(table->GetNameAtIndex(number)); });
}

void DynamicLayeredBoardPiece::RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) {
  if (GetIfBoardPieceHasPortals() && neighborTile && neighborTile->BoardPiece()) {
    HandleAnimationEndingOnDynamcialBoardPiece(this, neighborTile->BoardPiece());
  }
}

// Unsubscribes before testing the conditions, so it runs once per initialisation even when no tile
// is needed. Coverage is read here, after loading, and not during `InitComponent`.
void DynamicLayeredBoardPiece::PlaceAuxiliarTile() {
  Match3Logic::OnLevelLoaded.Remove(this, &Self::PlaceAuxiliarTile);
  Match3Logic::OnNextBoardLoaded.Remove(this, &Self::PlaceAuxiliarTile);
  if (!coveredBy || !NeedsAnAuxiliarTile) return;

  const auto tile = Instantiate(_dynamicAuxiliarTilePrefab, transform)
                        ->GetComponent<DynamicLayeredAuxiliarTile>();
  // The tile is a child of this piece, so zero puts it exactly on the cell.
  tile->transform->SetLocalPosition(kZero);
  tile->dynamicLayeredBoardPiece = this;
  SetTile(tile);
  tile->SetCantBeTarget(false);
}

void DynamicLayeredBoardPiece::RemoveDynamicAuxiliarTileFromDynamicLayeredBoardPiece() {
  // The type test protects an ordinary tile that has taken the cell in the meantime.
  if (!Tile() || !Tile().Is<DynamicLayeredAuxiliarTile>()) return;
  Destroy(Tile()->sceneObject);
  RemoveTile();
}

}  // namespace quillmoor
