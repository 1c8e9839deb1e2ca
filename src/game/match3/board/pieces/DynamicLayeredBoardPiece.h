#pragma once

#include "game/match3/board/pieces/LayeredBoardPiece.h"
#include "game/match3/board/pieces/LayeredBoardPieceData.h"

namespace quillmoor {

/// A cell with a stack of named layers from the level document. Hits act on the top one.
class DynamicLayeredBoardPiece : public LayeredBoardPiece {
  ENGINE_TYPE(DynamicLayeredBoardPiece, LayeredBoardPiece)

 public:
  static constexpr const char* DYNAMIC_LAYERED_BOARD_PIECE = "ZRDynamicLayeredBoardPiece";

  static inline Event<Ref<Match3BoardPiece>, const std::string&> OnFullLayerCleared;
  static inline Event<Ref<Match3BoardPiece>, const std::string&> OnLayerAdded;
  /// With the layer's name and the hits it had left before this one.
  static inline Event<Ref<Match3BoardPiece>, const std::string&, int> OnIndividualLayerCleared;
  /// A swap ended on a piece with a portal; the second piece is the other tile's.
  static inline Event<Ref<Match3BoardPiece>, Ref<Match3BoardPiece>>
      HandleAnimationEndingOnDynamcialBoardPiece;

  LayeredBoardPieceData Layers;
  /// Whether a tile must stand in for the layers, so that effects can hit them under a coverer.
  bool NeedsAnAuxiliarTile = false;

  void InitComponent(Ref<AbstractBoardRenderer> boardRenderer) override;
  void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) override;
  void UpdatePieceRendererSortingOrder(BoardCoord boardCoord) override;
  bool HasLayers() const override { return !Layers.Layers.empty(); }
  int GetLayersLeft() const override;
  void RemoveLayer() override;

  /// Puts a layer on top of the stack.
  void AddLayer(LayerData layerData);
  void RemoveLayerType(int index);
  void RemoveCompletedLayer(std::string layerName);
  /// Whether a layer or behaviour has the name of one of these `BoardPieceTypes` numbers.
  bool DoesDynamicLayeredBoardPieceContainSpecificItem(
      const std::vector<int>& boardPieceTypes) const;
  void RemoveDynamicAuxiliarTileFromDynamicLayeredBoardPiece();

 protected:
  void InitBehaviors() override;

 private:
  void InitLayer(LayerData& layer);
  void SetRendererForLayer(LayerData& layer);
  void PlaceAuxiliarTile();

  Ref<SceneObject> _dynamicAuxiliarTilePrefab;
};

}  // namespace quillmoor
