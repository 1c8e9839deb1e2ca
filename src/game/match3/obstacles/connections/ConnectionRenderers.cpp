/*
 * Shows and hides the eight link pieces around a tile and breaks up linked groups.
 * EnableConnection shows a piece and records the partner behind it; hiding one resets that
 * partner, whose own links do the same to theirs, so the break runs through the group.
 * ZRCoinRenderer adds animator triggers and a glow on top.
 */
#include "game/match3/obstacles/connections/ConnectionRenderers.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/match3/obstacles/connections/ConnectionTiles.h"

namespace quillmoor {

ENGINE_DESCRIBE(ZRConnectionRenderer) {
  ENGINE_FIELDS(leftConn, topLeftConn, topConn, topRightConn, rightConn, bottomRightConn,
                bottomConn, bottomLeftConn);
}
ENGINE_DESCRIBE(ZRCoinRenderer) { ENGINE_FIELDS(glowEffect); }

Ref<SceneObject> ZRConnectionRenderer::GetConnection(int sense) const {
  using enum ZRConnectionTile::Sense;
  switch (sense) {
    case Left:
      return leftConn;
    case TopLeft:
      return topLeftConn;
    case Top:
      return topConn;
    case TopRight:
      return topRightConn;
    case Right:
      return rightConn;
    case BottomRight:
      return bottomRightConn;
    case Bottom:
      return bottomConn;
    case BottomLeft:
      return bottomLeftConn;
    default:
      return nullptr;
  }
}

int ZRConnectionRenderer::GetOppositeSense(int sense) {
  // Half a turn is four of the eight senses: Left, 0, gives 4, Right, and BottomRight, 5, gives 9
  // % 8 = 1, TopLeft. Anything out of range gives Count, for which GetConnection has no piece.
  const int count = ZRConnectionTile::Count;
  return sense >= 0 && sense < count ? (sense + count / 2) % count : count;
}

int ZRConnectionRenderer::GetNumConnections() const {
  int shown = 0;
  for (int sense = 0; sense < ZRConnectionTile::Count; ++sense) {
    const auto piece = GetConnection(sense);
    if (piece && piece->ActiveSelf()) ++shown;
  }
  return shown;
}

void ZRConnectionRenderer::EnableConnection(int sense, Ref<ZRConnectionRenderer> partner,
                                            bool enabled) {
  if (const auto piece = GetConnection(sense)) piece->SetActive(enabled);
  if (enabled) {
    // A sense that already has a partner keeps it until its link is broken.
    connectedTiles.try_emplace(sense, partner);
    return;
  }
  const auto found = connectedTiles.find(sense);
  if (found == connectedTiles.end() || !found->second) return;
  const auto other = found->second;
  other->ResetConnections();
  // The reset can come back to this renderer and erase other entries, hence the copy of the
  // partner and the erase by key.
  connectedTiles.erase(sense);
}

void ZRConnectionRenderer::ResetConnections() {
  for (int sense = 0; sense < ZRConnectionTile::Count; ++sense)
    DisableConnectionWithOther(GetConnection(sense), sense);
}

void ZRConnectionRenderer::DisableConnectionWithOther(Ref<SceneObject> piece, int sense) {
  // Ends the recursion: EnableConnection hides the piece before it resets the partner, so when the
  // reset comes back round, this link is already inactive and is passed over.
  if (!piece || !piece->ActiveSelf()) return;
  EnableConnection(sense, nullptr, false);
  const auto found = connectedTiles.find(sense);
  if (found != connectedTiles.end() && found->second)
    found->second->EnableConnection(GetOppositeSense(sense), nullptr, false);
}

void ZRCoinRenderer::Init(const ValueList& parameters) {
  Base::Init(parameters);
  _myAnim = GetComponentInChildren<Animator>(Inactive::Include);
  if (glowEffect) glowEffect->SetActive(false);
}

void ZRCoinRenderer::DoConnectAnim() {
  // Without an animator the glow is left alone too.
  if (!_myAnim) return;
  _myAnim->SetTrigger("Connected");
  if (glowEffect) glowEffect->SetActive(true);
}

void ZRCoinRenderer::DoDisconnectAnim() {
  if (!_myAnim) return;
  _myAnim->SetTrigger("Disconnect");
  if (glowEffect) glowEffect->SetActive(false);
}

void ZRCoinRenderer::DoEffectOnExitAnim() {
  if (_myAnim) _myAnim->SetTrigger("Traveling");
}

}  // namespace quillmoor
