#pragma once

#include "game/ui/screens/level/NivoraExtenderScreen.h"

namespace quillmoor {

/// An offer of more moves that asks once more before it lets the player go.
class NivoraSecondaryExtenderScreen : public NivoraExtenderScreen {
  ENGINE_TYPE(NivoraSecondaryExtenderScreen, NivoraExtenderScreen)

 public:
  enum class ExtendedExtenderScreenState { Main, AreYouSure };
  static constexpr char SECONDARY_EXTENDER_STRING[] = "secondary_extender";

  void OnPlayButtonPressed() override { Buy(); }
  void OnCloseButtonPressed() override;

 protected:
  void Prepare() override;
  void OnExtenderOffersLoaded(Shared<StackedExtendersConfig> config) override;
  void FormatScreenForOffer() override;
  void OnPurchased() override;
  /// Play goes on at once; the bought boosts land on the running board.
  bool ResumesAfterBoosts() const override { return false; }

 private:
  void ShowAreYouSureWindow();

  Ref<SceneObject> _areYouSureWindow, _areYouSureRosemalingLeft, _areYouSureRosemalingRight,
      _areYouSurePlusSign;
  Ref<Animator> _areYouSureWindowAnimator;
  Ref<ObjectivesViewer> _areYouSureObjectivesViewer;
  Shared<Sprite> _brokenHeartSprite;
  Ref<ObjectiveInfoView> _brokenHeartObjectiveInfoViewPrefab;
  Ref<Text> _areYouSureExtenderButtonText, _areYouSureExtraMovesText;
  ExtendedExtenderScreenState _screenState = ExtendedExtenderScreenState::Main;
};

}  // namespace quillmoor
