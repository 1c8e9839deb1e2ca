#pragma once

#include "game/match3/board/pieces/Match3BoardPiece.h"

namespace quillmoor {

class LayeredBoardPieceRenderer;

/// A cell with layers, of which every tile destroyed on it takes one.
class LayeredBoardPiece : public Match3BoardPiece {
  ENGINE_TYPE(LayeredBoardPiece, Match3BoardPiece)

 public:
  static constexpr float FORCE_REMOVE_ALL_LAYERS_DELAY = 0.1f;

  static inline Event<Ref<Match3BoardPiece>> OnLayeredBoardPieceHit;
  /// Raised once in a piece's life.
  static inline Event<Ref<Match3BoardPiece>> OnLayeredBoardPieceHasNoLayersLeft;

  int NumLayers = 0;
  int InitialNumLayers = 0;
  bool isIlluminable = false;

  void InitComponent(Ref<AbstractBoardRenderer> boardRenderer) override;
  /// Only the last layer scores.
  void LaunchAddScore() override;
  void UpdatePieceRendererSortingOrder(BoardCoord boardCoord) override;
  void HitPiece() override;
  bool HasLayers() const override { return true; }
  int GetLayersLeft() const override { return NumLayers; }

  virtual void UpdateGraphics();
  virtual void ForceDestroy();
  virtual void TileDestroyed(Ref<AbstractTile> tile);
  virtual void RemoveLayer();
  virtual void RaiseOnLayeredBoardPieceHasNoLayersLeft();
  virtual void RaiseOnLayeredBoardPieceHit();
  void ManualSetLayers(int newLayers);
  /// Removes the layers one after another, starting now.
  void ForceRemoveAllLayers();

 protected:
  void ListenToDestroyedTiles(bool listen);

 private:
  void HandleOnAnyTileDestroyed(Ref<AbstractTile> tile);
  void ShowLayersLeft();
  Routine RemoveAllLayers();

  bool _raisedHasNoLayers = false;
};

}  // namespace quillmoor
