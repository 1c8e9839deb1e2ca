#pragma once

#include "game/startup/states/StateMachine.h"
#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class RateMeServiceConfig;

/// "NivoraRateMe": an unseen host that asks its questions one after another in the two-button
/// popup "NivoraRateMeGeneric": whether the player enjoys the game, then whether they would rate
/// it or help to improve it.
class NivoraRateMe : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraRateMe, NivoraWindowLogic)

 public:
  static constexpr char HEADER_TEXT[] = "headerText";
  static constexpr char LEFT_BUTTON_TEXT[] = "leftButtonText";
  static constexpr char RIGHT_BUTTON_TEXT[] = "rightButtonText";
  static constexpr char LEFT_BUTTON_FUNC[] = "leftButtonFunc";
  static constexpr char RIGHT_BUTTON_FUNC[] = "rightButtonFunc";
  static constexpr char SPRITE[] = "sprite";
  static constexpr char FRAME[] = "frame";
  static constexpr char GENERIC_POPUP[] = "NivoraRateMeGeneric";

  void WindowPreShow(Ref<Window> window, bool forward) override;
  void WindowHidden(Ref<Window> window) override;
  void AndroidEscapeButtonPressed() override {}

  /// Closes the host and tells whoever opened it.
  void QuitNivoraRateMeFlow();
  StateMachine& stateMachine() { return *_stateMachine; }

 protected:
  void OnDestroy() override;

 private:
  void HandleWindowHidden(Ref<Window> hidden);
  void StopListening();

  Shared<StateMachine> _stateMachine = MakeShared<StateMachine>();
  Action<bool> _onNivoraRateMeFlowCompleted;
};

/// "NivoraRateMeGeneric": a question with a picture in a frame and two answers.
class NivoraRateMeGeneric : public NivoraWindowLogic {
  ENGINE_TYPE(NivoraRateMeGeneric, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  /// The back key answers as the left button does.
  void AndroidEscapeButtonPressed() override;

 private:
  Ref<Text> _headerTextComponent;
  Ref<Text> _leftButtonTextComponent;
  Ref<Text> _rightButtonTextComponent;
  Ref<Button> _leftButton;
  Ref<Button> _rightButton;
  Ref<Image> _centerImage;
  Ref<Image> _frameImage;
};

/// One question of the flow.
class RateMeState : public State {
 public:
  RateMeState(Ref<NivoraRateMe> host, Shared<RateMeServiceConfig> config);

  void Enter() override;
  void Exit() override;

  virtual void OnRightButtonPressed() = 0;
  virtual Shared<Sprite> GetImageAssetReferenceSprite() const = 0;
  virtual std::string GetHeader() const = 0;
  virtual std::string GetLeftButtonText() const;
  virtual std::string GetRightButtonText() const;
  /// Shows the question in the generic popup.
  void LoadImagesAndDisplay();
  virtual void OnLeftButtonPressed();
  /// Once the popup has closed: ends the flow, unless the state leads on.
  virtual void OnNivoraRateMeGenericClosed();

 protected:
  virtual const char* SubFeature() const = 0;
  void SendInteraction(const std::string& interactionType) const;
  static void ClosePopup();

  Ref<NivoraRateMe> _nivoraRateMe;
  Shared<RateMeServiceConfig> _rateMeServiceConfig;
  Shared<ZuraService> _zuraService;
  Shared<Sprite> _loadedSprite;
  Shared<Sprite> _frameSprite;
};

}  // namespace quillmoor
