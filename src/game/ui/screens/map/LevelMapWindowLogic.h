#pragma once

#include <functional>

#include "game/ui/screens/NivoraWindowLogic.h"
#include "game/ui/windows/widgets/IconButtonService.h"

namespace quillmoor {

class LevelMapSkinData;

/// The window over the level map: it takes the map's skin, lets the journey's map build itself,
/// and leaves the map by its exit button.
class LevelMapWindowLogic : public NivoraWindowLogic, public ISupportIconButtons {
  ENGINE_TYPE(LevelMapWindowLogic, NivoraWindowLogic)

 public:
  /// Before the map is left by the exit button.
  static inline Event<> OnExitButtonPressed;
  /// Once the journey's map is built, before the player is let onto it.
  Event<Ref<LevelMapWindowLogic>> OnLevelMapReady;
  /// Builds the map under the window, raises `OnLevelMapReady` and lets the player onto it. The
  /// journey answers it; without it the window stands over no map.
  static inline std::function<Task<>(Ref<LevelMapWindowLogic> window)> buildAndEnterMap;

  Ref<RectTransform> LeftIconButtonContainer() override { return _leftIconButtonContainer; }
  Ref<RectTransform> RightIconButtonContainer() override { return _rightIconButtonContainer; }
  Ref<RectTransform> BottomRightNextToPlayButton() override { return _bottomRightNextToPlayButton; }

  Shared<LevelMapSkinData> levelMapSkinData() const { return _levelMapSkinDataData; }

  Task<> LoadLevelMap(Shared<LevelMapSkinData> levelMapSkinData);
  void ExitButton() override;
  HudElement GetHudElementsForWindow() override;

 private:
  Ref<RectTransform> _leftIconButtonContainer;
  Ref<RectTransform> _rightIconButtonContainer;
  Ref<RectTransform> _bottomRightNextToPlayButton;
  Shared<LevelMapSkinData> _levelMapSkinDataData;
};

}  // namespace quillmoor
