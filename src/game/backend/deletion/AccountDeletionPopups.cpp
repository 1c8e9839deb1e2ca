#include "game/backend/deletion/AccountDeletionPopups.h"

#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "engine/system/Settings.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/InputField.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/save/container/AccountDeletion.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/support/DUROVIHelpshiftDelegates.h"
#include "game/services/support/IHelpShift.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "platform/device/Device.h"
#include "platform/http/Http.h"
#include "platform/storage/Files.h"

namespace quillmoor {
namespace {

constexpr char kFailure[] = "DUROVIFailurePopUp";
constexpr char kSuccess[] = "DUROVISuccessPopUp";

/// The next popup of the chain when the device may go on, else the failure popup.
void GoOnTo(WindowLogic& from, std::string_view next) {
  WindowManager::Instance()->NavigateTo(HasDeletionConnection() ? next : kFailure,
                                        MakeShared<WindowViewConfiguration>());
  from.ExitButton();
}

}  // namespace

bool HasDeletionConnection() {
  return platform::Device::Profile().reachability == platform::Reachability::LocalNetwork;
}

ENGINE_DESCRIBE(DUROVIAreYouSurePopup) { ENGINE_METHODS(OnBackButtonPressed, OnNextButtonPressed); }
ENGINE_DESCRIBE(DUROVIMoreInfoPopup) { ENGINE_METHODS(OnYesButtonPressed, OnNoButtonPressed); }
ENGINE_DESCRIBE(DUROVIDeleteAccountPopup) {
  ENGINE_FIELDS(inputField, randomNumberField, acceptButton);
  ENGINE_METHODS(OnYesButtonPressed, OnInputFieldTextChanged);
}
ENGINE_DESCRIBE(DUROVILoadingPopUp) { ENGINE_METHODS(ResetData); }
ENGINE_DESCRIBE(DUROVISuccessPopUp) { ENGINE_METHODS(QuitGame); }

void DUROVISuccessPopUp::QuitGame() { Application::Quit(); }

void DUROVIAreYouSurePopup::OnNextButtonPressed() { GoOnTo(*this, "DUROVIMoreInfoPopup"); }
void DUROVIMoreInfoPopup::OnYesButtonPressed() { GoOnTo(*this, "DUROVIDeleteAccountPopup"); }

void DUROVIDeleteAccountPopup::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  randomNumber = fmt::format("{:04}", Random::Play().Range(0, 10000));
  randomNumberField->SetText(randomNumber);
  inputField->SetTextWithoutNotify("");
  acceptButton->interactable = false;
}

// Exactly the number shown, leading zeros and all.
void DUROVIDeleteAccountPopup::OnInputFieldTextChanged(const std::string& text) {
  acceptButton->interactable = text == randomNumber;
}

void DUROVIDeleteAccountPopup::OnYesButtonPressed() {
  if (inputField->GetText() != randomNumber) return;
  GoOnTo(*this, "DUROVILoadingPopUp");
}

void DUROVILoadingPopUp::Init(Ref<Window> window) {
  Base::Init(window);
  _memoryCard = Service::Get<MemoryCard>();
  _siwaService = Service::Get<AbstractSignInWithAppleService>();
  _facebookService = Service::Get<IFacebookWrapper>();
}

void DUROVILoadingPopUp::Start() {
  _helpshiftDelegates = GameManager::Instance()->helpshiftDelegates;
  if (!HasDeletionConnection()) return NavigateToFailurePopup();
  ResetData();
}

void DUROVILoadingPopUp::ResetData() {
  if (_siwaService && _siwaService->IsAuthorizedWithToken()) return AuthSiwaAccount();
  if (_facebookService && _facebookService->IsLoggedIn()) return LogOutFacebookAccount();
  DeleteAccount();
}

// A fresh log-in gives a code that the revoke service has not seen yet.
void DUROVILoadingPopUp::AuthSiwaAccount() {
  _siwaService->Logout();
  _siwaService->Login(Bind(
      this, [this](bool succeeded) { succeeded ? OnLoginSuccess() : NavigateToFailurePopup(); }));
}

void DUROVILoadingPopUp::OnLoginSuccess() { RevokeAndGoOn(); }

Task<> DUROVILoadingPopUp::RevokeAndGoOn() {
  const int status = co_await MakeHttpRevokeSiwaAccountRequest();
  status == 200 ? CreateHelpshiftAccountDeletionTicket() : NavigateToFailurePopup();
}

Task<int> DUROVILoadingPopUp::MakeHttpRevokeSiwaAccountRequest() {
  platform::HttpRequest request{
      .method = "POST",
      .url = Settings::GetString("revoke.host", "https://revoke.quillmoor.test") + "/v1/revoke"};
  request.headers.Set("Content-Type", "application/json");
  request.body = Json::Object({{"bundleId", platform::Device::Profile().bundleId},
                               {"authCode", _siwaService->GetAuthCode()}})
                     .Dump();
  const TaskSource<int> answer;
  platform::Http::Send(request, [answer](const platform::HttpResponse& response) {
    answer.SetResult(response.status);
  });
  return answer.AsTask();
}

void DUROVILoadingPopUp::LogOutFacebookAccount() {
  _facebookService->LogOut(false);
  CreateHelpshiftAccountDeletionTicket();
}

void DUROVILoadingPopUp::CreateHelpshiftAccountDeletionTicket() {
  if (_helpshiftDelegates) {
    _helpshiftDelegates->ConfirmedAccountDeletion.Add(this, &DUROVILoadingPopUp::DeleteAccount);
    _helpshiftDelegates->CanceledAccountDeletion.Add(this,
                                                     &DUROVILoadingPopUp::CancelDeleteAccount);
  }
  const std::string prefill = Localized("siwa_delete_account_tap_the_arrow");
  if (const auto desk = Service::Get<IHelpShift>()) {
    desk->CreateAccountDeletionTicket(prefill);
  } else {
    // Without the support desk no ticket can be opened, so the deletion is reported as failed.
    Log::Warning("[AccountDeletion] No support desk to open the deletion ticket");
    CancelDeleteAccount();
  }
}

void DUROVILoadingPopUp::StopFollowingTheSupportDesk() {
  if (!_helpshiftDelegates) return;
  RemoveAll(this, _helpshiftDelegates->ConfirmedAccountDeletion,
            _helpshiftDelegates->CanceledAccountDeletion);
}

void DUROVILoadingPopUp::DeleteAccount() {
  StopFollowingTheSupportDesk();
  ResetLocalData() ? NavigateToSuccessPopup() : NavigateToFailurePopup();
}

void DUROVILoadingPopUp::CancelDeleteAccount() {
  StopFollowingTheSupportDesk();
  NavigateToFailurePopup();
}

// The whole wipe happens even when a file cannot go; the player then hears that it failed.
bool DUROVILoadingPopUp::ResetLocalData() {
  AccountDeletion::ResetLocalData(*_memoryCard);
  const std::string folder = QuillmoorConstants::JSON_PERSISTENT_FULL_PATH();
  return !platform::files::Exists(folder + SAVE_FILE) &&
         !platform::files::Exists(folder + MemoryCard::SAVEGAME_B_KEY +
                                  QuillmoorConstants::JSON_EXTENSION);
}

void DUROVILoadingPopUp::DeleteJson() { AccountDeletion::DeleteJson(); }

void DUROVILoadingPopUp::Finish(std::string_view windowId) {
  StopFollowingTheSupportDesk();
  WindowManager::Instance()->NavigateTo(windowId, MakeShared<WindowViewConfiguration>());
  ExitButton();
}

void DUROVILoadingPopUp::NavigateToFailurePopup() { Finish(kFailure); }
void DUROVILoadingPopUp::NavigateToSuccessPopup() { Finish(kSuccess); }

}  // namespace quillmoor
