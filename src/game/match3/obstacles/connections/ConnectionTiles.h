#pragma once

#include "game/match3/tiles/NormalTile.h"

namespace quillmoor {

class ZRConnectionRenderer;

/// A plain piece that leaves a trail of sparks behind it while the player swaps it.
class ZRNormalTile : public NormalTile {
  ENGINE_TYPE(ZRNormalTile, NormalTile)

 public:
  Ref<SceneObject> travelParticlePrefab;

  void RaiseEventTileSwitchAnimBegan(Ref<AbstractTile> neighborTile) override;
  void RaiseEventTileSwitchAnimEnded(Ref<AbstractTile> neighborTile) override;

 private:
  Ref<SceneObject> _travelParticle;
};

/// A piece that links up with the connection pieces beside it; the connection spawner takes a
/// large enough group off the board.
class ZRConnectionTile : public ZRNormalTile {
  ENGINE_TYPE(ZRConnectionTile, ZRNormalTile)

 public:
  /// Clockwise from the left; the opposite of a sense is four further on.
  enum Sense { Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Count };

  static inline Event<Ref<ZRConnectionTile>> OnCreated, OnDestroyed;
  Event<> OnConnected, OnDisconnected;

  void InitComponent() override;
  Ref<ZRConnectionRenderer> Renderer() const { return _coinTileRenderer; }
  bool IsConnected() const { return _connected; }
  /// The column, then the row.
  Vec2 LogicPos() const;

  /// Whether a neighbour links with this tile.
  virtual bool IsValid(Ref<AbstractTile> tile) const;
  /// `currentList`, this tile, then the rest of its group in the order that a walk from it meets
  /// them; draws the links on the way.
  std::vector<Ref<ZRConnectionTile>> GetNearConnectionTiles(
      bool allowDiagonals, const std::vector<Ref<ZRConnectionTile>>& currentList = {});
  Ref<Match3BoardPiece> GetNearBoardPiece(int sense, bool allowDiagonals) const;

 protected:
  void OnDestroy() override;
  virtual void RaiseOnConnected();
  virtual void RaiseOnDisconnected();

 private:
  void ClearLinksOf(Ref<AbstractTile> tile);
  void HandleOnSwitchStarted(Ref<AbstractTile> first, Ref<AbstractTile> second);

  Ref<ZRConnectionRenderer> _coinTileRenderer;
  bool _connected = false;
  bool _lastConnected = false;
};

/// A coin, which links only where both coins stand on cells in play.
class CoinTile : public ZRConnectionTile {
  ENGINE_TYPE(CoinTile, ZRConnectionTile)

 public:
  bool IsValid(Ref<AbstractTile> tile) const override;
};

}  // namespace quillmoor
