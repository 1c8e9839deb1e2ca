#pragma once

#include "game/ui/screens/NivoraWindowLogic.h"

namespace quillmoor {

class AbstractSignInWithAppleService;
class DUROVIHelpshiftDelegates;
class IFacebookWrapper;

/// The first of the popups that delete the account.
class DUROVIAreYouSurePopup : public NivoraWindowLogic {
  ENGINE_TYPE(DUROVIAreYouSurePopup, NivoraWindowLogic)

 public:
  void OnBackButtonPressed() { ExitButton(); }
  void OnNextButtonPressed();
};

/// Says what deleting the account means.
class DUROVIMoreInfoPopup : public NivoraWindowLogic {
  ENGINE_TYPE(DUROVIMoreInfoPopup, NivoraWindowLogic)

 public:
  void OnYesButtonPressed();
  void OnNoButtonPressed() { ExitButton(); }
};

/// Asks the player to type a four-digit number before the deletion starts.
class DUROVIDeleteAccountPopup : public NivoraWindowLogic {
  ENGINE_TYPE(DUROVIDeleteAccountPopup, NivoraWindowLogic)

 public:
  void WindowPreShow(Ref<Window> window, bool forward) override;
  void OnYesButtonPressed();
  void OnInputFieldTextChanged(const std::string& text);
  const std::string& RandomNumber() const { return randomNumber; }

 private:
  Ref<InputField> inputField;
  Ref<Text> randomNumberField;
  Ref<Button> acceptButton;
  std::string randomNumber;
};

/// Runs the deletion: withdraws the Apple authorisation or logs the social network out, has the
/// player confirm at the support desk, and wipes the game's data on the device.
class DUROVILoadingPopUp : public NivoraWindowLogic {
  ENGINE_TYPE(DUROVILoadingPopUp, NivoraWindowLogic)

 public:
  static constexpr char SAVE_FILE[] = "SaveGame.json";

  void Init(Ref<Window> window) override;
  void ResetData();
  void AuthSiwaAccount();
  void OnLoginSuccess();
  Task<int> MakeHttpRevokeSiwaAccountRequest();
  void LogOutFacebookAccount();
  void CreateHelpshiftAccountDeletionTicket();
  void DeleteAccount();
  void CancelDeleteAccount();
  /// False when a save file is still there.
  bool ResetLocalData();
  static void DeleteJson();
  void NavigateToFailurePopup();
  void NavigateToSuccessPopup();
  void OnAuthFailure() { NavigateToFailurePopup(); }

 protected:
  void Start() override;

 private:
  Task<> RevokeAndGoOn();
  void StopFollowingTheSupportDesk();
  void Finish(std::string_view windowId);

  Shared<MemoryCard> _memoryCard;
  Shared<AbstractSignInWithAppleService> _siwaService;
  Shared<IFacebookWrapper> _facebookService;
  Ref<DUROVIHelpshiftDelegates> _helpshiftDelegates;
};

/// Says that the account is gone; its button leaves the game, which starts afresh next time.
class DUROVISuccessPopUp : public NivoraWindowLogic {
  ENGINE_TYPE(DUROVISuccessPopUp, NivoraWindowLogic)

 public:
  void QuitGame();
  void AndroidEscapeButtonPressed() override { QuitGame(); }
};

/// The device can reach the services through a local network; carrier data does not count.
bool HasDeletionConnection();

}  // namespace quillmoor
