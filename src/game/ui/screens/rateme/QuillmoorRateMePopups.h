#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class RateMeService;
class RateMeServiceConfig;

/// What every window of the chain reports: a game interaction of the rate-me flow, first its view
/// as it shows.
class QuillmoorRateMeWindow : public NivoraWindowLogic {
  ENGINE_TYPE(QuillmoorRateMeWindow, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;

 protected:
  virtual const char* SubFeature() const = 0;
  void Send(const std::string& interactionType, const std::string& description = {}) const;
  static void ShowHardPrompt();

  Shared<ZuraService> _zuraService;
};

/// "QuillmoorRateMePopup": does the player enjoy the game?
class QuillmoorRateMePopupWindow : public QuillmoorRateMeWindow {
  ENGINE_TYPE(QuillmoorRateMePopupWindow, QuillmoorRateMeWindow)

 public:
  void ExecuteAcceptRateMe();
  void ExecuteNegateRateMe();
  void ExecuteClosePopup() { ExitButton(); }

 protected:
  const char* SubFeature() const override { return "enjoying_game"; }
};

/// "QuillmoorRateMeHelpUsPopup": a short survey, a review, or later.
class QuillmoorRateMeHelpUsPopupWindow : public QuillmoorRateMeWindow {
  ENGINE_TYPE(QuillmoorRateMeHelpUsPopupWindow, QuillmoorRateMeWindow)

 public:
  void ExecuteHelpUs();
  void ExecuteLeaveAReview();
  void ExecuteLater();
  void ExecuteClosePopup();

 protected:
  const char* SubFeature() const override { return "help_us_improve"; }
};

/// One reason of the survey that the player may tick.
class RateMeSurveyElement : public Component {
  ENGINE_TYPE(RateMeSurveyElement, Component)

 public:
  std::string zuraID;
  Ref<Toggle> toggle;
  Event<Ref<RateMeSurveyElement>> changeValueAction;

  const std::string& GetZuraID() const { return zuraID; }
  bool ToggleIsOn() const;
  void ToggleIsEnabled(bool enabled);

 protected:
  void Awake() override;
};

/// "QuillmoorRateMeSurveyElementsPopup": the player ticks between a least and a most number of
/// reasons, and submits them.
class QuillmoorRateMeSurveyElementsWindow : public QuillmoorRateMeWindow {
  ENGINE_TYPE(QuillmoorRateMeSurveyElementsWindow, QuillmoorRateMeWindow)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void ExecuteSubmit();
  void ExecuteBack();
  void ExecuteClosePopup();
  void AndroidEscapeButtonPressed() override { ExecuteClosePopup(); }

  /// The ticked reasons, in the order they were ticked.
  const std::vector<Ref<RateMeSurveyElement>>& accepted() const { return _acceptedSurveyElements; }

 protected:
  const char* SubFeature() const override { return "survey"; }

 private:
  void HandleElementChanged(Ref<RateMeSurveyElement> element);
  void UpdateSubmitButton();
  void StopListening();
  void Leave();

  Ref<Text> descriptionText;
  Ref<Text> descriptionSecondPartText;
  std::string descriptionLocalizeKey = "app.rater_survey.body.1";
  std::string descriptionSecondPartLocalizeKey = "app.rater_survey.body.2";
  Ref<Text> rewardText;
  Ref<Button> submitButton;
  Ref<Button> backButton;
  std::vector<Ref<RateMeSurveyElement>> surveyElements;
  Ref<RateMeSurveyElement> specialSurveyElement;
  std::vector<Ref<RateMeSurveyElement>> _acceptedSurveyElements;
  std::vector<Ref<RateMeSurveyElement>> _elements;  ///< The template's, and the special one.
  int _maxSelected = 3;
  int _minSelected = 2;
};

/// "QuillmoorRateMeRewardPopup": the survey's thanks, granted through the prize popup.
class QuillmoorRateMeRewardPopupWindow : public QuillmoorRateMeWindow {
  ENGINE_TYPE(QuillmoorRateMeRewardPopupWindow, QuillmoorRateMeWindow)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void ExecuteClaimReward();
  void ExecuteClosePopup() { Claim(); }
  /// The back key claims too: the player has answered the survey already.
  void AndroidEscapeButtonPressed() override { Claim(); }

 protected:
  const char* SubFeature() const override { return "claim"; }

 private:
  void Claim();
  void HandleGrantPopupClosed();

  Ref<Text> rewardAmount;
  Ref<Text> descriptionText;
  std::string descriptionUnderageKey = "rate_me_reward_body_underage";
  std::string descriptionHelpshiftKey = "rate_me_reward_body";
  std::string rewardPopupMessageKey = "rate_me_reward_title";
  Shared<RewardData> _rewardData;
  Shared<CaptureGrantRewardPopupEvents> _captureGrantRewardEvents;
  bool _claimed = false;
};

}  // namespace quillmoor
