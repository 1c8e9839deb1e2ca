#pragma once

#include "game/match3/characters/actions/StoredSettings.h"
#include "game/match3/specials/targeting/searches/MechanicSearches.h"
#include "game/ui/hud/counters/UICounter.h"

namespace quillmoor {

class CharacterAuxiliarTile;
class CharacterEmptyBoardPiece;
class DestroyEffectDetector;
class NeighbourMatchesListener;

class MatchesListenerActionData : public StoredRecord<MatchesListenerActionData> {
  ENGINE_TYPE(MatchesListenerActionData, StoredRecord<MatchesListenerActionData>)

 public:
  int numMatches = 3;  ///< Hits needed.
  std::string uiPrefab = "UICounter";
  std::string waitForAnimation;  ///< The animator's state to reach before finishing.

  void InitFlags() override { showInLevelEditor = true, needAnimator = false; }
  static const StoredSettings<MatchesListenerActionData> kSettings;
};

/// The character waits to be hit so many times: its cells hold a stand-in tile, and matches beside
/// it, tiles that other characters destroy beside it, effects over it and specials aimed at it
/// each count one hit. Once it has them it holds the level from being lost, and at the next stable
/// board it frees its cells and the script goes on.
class MatchesListenerAction : public ActionOf<MatchesListenerActionData>,
                              public IUICounterOwner,
                              public IBoardCharacterTargets {
  ENGINE_TYPE(MatchesListenerAction, ActionOf<MatchesListenerActionData>)

 public:
  int currentMatches = 0;
  Event<> OnMatchReceived;
  Event<> OnMatchesCompleted;

  Ref<CharacterEmptyBoardPiece> EmptyBoardPiece() const { return emptyBoardPiece; }
  Ref<UICounter> GetUICounter() override { return uiCounter; }
  bool CanReceiveHits() const;
  /// Its stand-in cell, offered to aimed pieces while it still counts hits.
  Ref<Match3BoardPiece> GetPieceToHit() const override;
  void ForceReceiveHit() { CountHit(); }
  void SetTargetCount(int count);
  void FinishAction() { RaiseOnFinishAction(); }
  bool ExistInLastMatch(const TileList& tiles) const;

  void InitComponent() override;
  void DestroyComponent() override;
  void OnEnter() override;
  void OnUpdate() override;

 private:
  void MakeAuxiliarTile();
  void CreateCounter();
  void ShowCount();
  void PrepareArea();
  void ReleaseArea();
  void CountHit();
  void ForgetMove();
  void OnNeighbourDestroyed(Ref<NeighbourMatchesListener>, Ref<Match3BoardPiece>,
                            Ref<AbstractTile> tile);
  void OnEffectEnter(Ref<DestroyEffect> effect);
  void OnFakeDestroy();
  void OnStableBoard();

  std::vector<Ref<NeighbourMatchesListener>> nearListeners;
  std::vector<Ref<DestroyEffectDetector>> nearDetectors;
  TileList tilesAffected;
  std::vector<Ref<DestroyEffect>> destroyEffectAffected;
  std::vector<std::string> charactersAffected;
  Ref<CharacterAuxiliarTile> auxiliarTile;
  Ref<CharacterEmptyBoardPiece> emptyBoardPiece;
  Ref<UICounter> uiCounter;
};

}  // namespace quillmoor
