#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

class WinCollectBellNotes;

/// A bell that no hit wears down: each rings out a note, and it goes when the goal has them all.
class BellTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(BellTile, MatchAwareBlockerTile)

 public:
  static inline Event<Ref<BellTile>> BellInstantiated;
  static inline Event<> BellNoteCollected;

  Ref<WinCollectBellNotes> winCollectBellNotes;

  void InitComponent() override;
  void ForceToggleHit(bool hit) override;

 protected:
  void InitRenderer() override;
  void HittingTile() override;

 private:
  void Leave();

  bool _allBellsCollected = false;
};

}  // namespace quillmoor
