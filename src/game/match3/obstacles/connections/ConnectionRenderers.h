#pragma once

#include "game/match3/render/tiles/ZRNormalRenderer.h"

namespace quillmoor {

/// Draws a connection piece with a link towards each neighbour it is linked with, and remembers
/// the partner behind each link, so that breaking one link undoes the whole linked group.
class ZRConnectionRenderer : public ZRNormalRenderer {
  ENGINE_TYPE(ZRConnectionRenderer, ZRNormalRenderer)

 public:
  Ref<SceneObject> leftConn, topLeftConn, topConn, topRightConn, rightConn, bottomRightConn,
      bottomConn, bottomLeftConn;
  std::map<int, Ref<ZRConnectionRenderer>> connectedTiles;

  Ref<SceneObject> GetConnection(int sense) const;
  static int GetOppositeSense(int sense);
  int GetNumConnections() const;
  virtual void EnableConnection(int sense, Ref<ZRConnectionRenderer> partner, bool enabled);
  void ResetConnections();
  void DisableConnectionWithOther(Ref<SceneObject> piece, int sense);

  virtual void DoConnectAnim() {}
  virtual void DoDisconnectAnim() {}
  virtual void DoEffectBeforeExitAnim() {}
  virtual void DoEffectOnExitAnim() {}
};

/// A coin: it glows while linked, and flips and spins away as its group leaves.
class ZRCoinRenderer : public ZRConnectionRenderer {
  ENGINE_TYPE(ZRCoinRenderer, ZRConnectionRenderer)

 public:
  Ref<SceneObject> glowEffect;

  void Init(const ValueList& parameters) override;
  void DoConnectAnim() override;
  void DoDisconnectAnim() override;
  void DoEffectOnExitAnim() override;
  void DoEffectBeforeExitAnim() override {}

 private:
  Ref<Animator> _myAnim;
};

}  // namespace quillmoor
