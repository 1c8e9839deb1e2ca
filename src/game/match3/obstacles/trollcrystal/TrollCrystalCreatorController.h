#pragma once

#include "game/match3/board/AbstractBoardController.h"
#include "game/match3/obstacles/trollcrystal/TrollCrystal.h"

namespace quillmoor {

/// Sets a level's troll crystals on its board, and lets only one of them burst at a time.
class TrollCrystalCreatorController : public AbstractBoardController {
  ENGINE_TYPE(TrollCrystalCreatorController, AbstractBoardController)

 public:
  Ref<TrollCrystal> trollCrystalPrefab;

  void InitComponent() override;
  void AddTrollCrystalConfiguration(const TrollCrystalConfiguration& configuration) {
    _trollCrystalConfigurations.push_back(configuration);
  }

  /// A crystal is bursting, or its blast has not yet let the board come to rest.
  bool trollCrystalIsLaunching() const { return _trollCrystalIsLaunching; }
  void SetTrollCrystalIsLaunching(bool value) { _trollCrystalIsLaunching = value; }
  /// A crystal's blast has not finished.
  bool trollCrystalIsExploding() const { return _trollCrystalIsExploding; }
  void SetTrollCrystalIsExploding(bool value) { _trollCrystalIsExploding = value; }

 protected:
  void OnDisable() override;

 private:
  void HandleOnStableBoard();
  void HandleOnTrollCrystalBombExploded() { _trollCrystalIsExploding = false; }

  std::vector<TrollCrystalConfiguration> _trollCrystalConfigurations;
  std::vector<Ref<TrollCrystal>> _trollCrystalInstances;
  bool _trollCrystalIsLaunching = false;
  bool _trollCrystalIsExploding = false;
};

}  // namespace quillmoor
