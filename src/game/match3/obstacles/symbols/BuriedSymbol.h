#pragma once

#include "engine/animation/Curve.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// One symbol of a layout: its top left cell and how many cells it spans.
struct SymbolCreation {
  int row = 0;
  int col = 0;
  int rowSize = 1;
  int colSize = 1;
  int variant = 0;
};

/// The picture for one size of symbol.
struct RendererRatio {
  ENGINE_STRUCT(RendererRatio)

  Vec2 ratio{};  ///< Columns and rows.
  Shared<Sprite> hiddenObjectSprite = nullptr;
  bool rotated = false;
};

/// The timing of one step of a symbol's release.
struct AnimationSymbol {
  ENGINE_STRUCT(AnimationSymbol)

  float delay = 0;
  float time = 0;
  Curve curve;
};

/// A symbol that lies under layered cells until they are all cleared, and then flies to its goal.
class BuriedSymbol : public Component {
  ENGINE_TYPE(BuriedSymbol, Component)

 public:
  static inline Event<> OnBuriedSymbolFound;
  /// Its flight to the goal panel has ended.
  static inline Event<Ref<BuriedSymbol>> OnBuriedSymbolReleased;

  std::vector<RendererRatio> rendererRatios;
  Ref<Transform> pivot;
  Ref<SpriteRenderer> spriteRenderer;

  /// A symbol of a size that has no picture stays unplaced, and cannot be found.
  void InitComponent(const SymbolCreation& symbolData);
  const PieceList& coveredPieces() const { return _piecesCoveredBy; }
  /// Those of its cells that still have layers.
  PieceList pendingPieces() const;
  void Release();

 private:
  void SetPosition();
  void HandleLayeredPieceHit(Ref<Match3BoardPiece> piece);
  void StopListening();
  Routine RiseFromTheBoard();
  Routine FlyAwayToUI();
  void EndFlyAwayAndResumeGame();

  AnimationSymbol _rotateToVertical, _moveToUI;
  Curve _punchAnimationCurve;
  float _shakeStrength = 40;
  int _shakeVibro = 6;
  float _arcOffset = 2;
  float _rotationAmount = 180;
  Ref<Transform> _flyingEffectPrefab, _reachHUDEffectPrefab;
  std::string _collectAudio;

  SymbolCreation _symbolCreationData;
  PieceList _piecesCoveredBy;
};

}  // namespace quillmoor
