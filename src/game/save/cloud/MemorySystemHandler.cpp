/*
 * Compares a local container with its cloud copy and, where the two differ, lets the player's pick
 * decide which one stays. One flow runs after a login and raises the events that let that login
 * finish; the other follows saves and pauses and raises none of them when the copies agree. Unless
 * the read fails or the copy comes from a newer client, each flow leads to an upload or to a
 * resolver. The resolver member doubles as the sign of an open conflict, during which a save event
 * asks the cloud nothing.
 */
#include "game/save/cloud/MemorySystemHandler.h"

#include "game/backend/client/PlayFabRequestService.h"
#include "game/save/areas/player/User.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemoryCard.h"
#include "game/services/version/AbstractVersionUpdateService.h"
#include "game/startup/states/StateMachine.h"
#include "game/ui/screens/update/UpdateVersionStates.h"

namespace quillmoor {

MemorySystemHandlerBase::MemorySystemHandlerBase(
    Shared<IMemorySystem> localMemorySystem, Ref<SocialService> socialService,
    Shared<PlayFabRequestService> playFabRequestService,
    IMemorySystemController* memorySystemController)
    : _memorySystem(std::move(localMemorySystem)),
      _socialService(socialService),
      _playFabRequestService(std::move(playFabRequestService)),
      _memorySystemController(memorySystemController) {}

MemorySystemHandlerBase::~MemorySystemHandlerBase() {
  // The container is shared and can outlive this handler, so its event must not keep a pointer to
  // it.
  if (_memorySystem) _memorySystem->OnSendMemoryCardToCloud.RemoveAll(this);
}

void MemorySystemHandlerBase::Init() {
  _memorySystem->OnSendMemoryCardToCloud.Add(this,
                                             &MemorySystemHandlerBase::OnSendMemoryCardToCloud);
}

bool MemorySystemHandlerBase::IsRemotelyLoggedIn() const {
  return _socialService && _socialService->GetRemoteLoginStatus() != RemoteLoginStatus::NotLoggedIn;
}

void MemorySystemHandlerBase::OnSendMemoryCardToCloud() {
  // With a conflict open, another read could replace the resolver the player is still answering,
  // so the save waits for the pick.
  if (_socialService && _socialService->IsSocialServiceLoggedIn() && !HasConflict())
    RequestMemoryCardFromPlayfabNonLogInFlow(true);
}

Shared<IMemorySystem> MemorySystemHandlerBase::ConstructMemorySystemFromPlayFabProfile(
    const std::string& text) {
  if (text.empty()) return nullptr;
  // The download goes into a container of its own, so the live one stays untouched until a copy is
  // picked.
  const Shared<IMemorySystem> copy = _memorySystemController->CreateNewMemory();
  copy->Initialize(text);
  return copy;
}

void MemorySystemHandlerBase::RequestMemoryCardDataFromPlayFab() {
  // The flag is set only at the end of OnStandardAnswer, so a failed read leaves the way open for
  // another request.
  if (hasRequestedMemoryCardData || !IsRemotelyLoggedIn() || !_playFabRequestService ||
      !_playFabRequestService->playFabAuthenticator->IsAuthenticated())
    return;
  _playFabRequestService->GetPlayFabUserData(
      _memorySystemController->GetRemoteMemoryLocation(),
      Bind(this, &MemorySystemHandlerBase::OnStandardAnswer));
}

Shared<IMemorySystem> MemorySystemHandlerBase::ReadCloudCopy(const std::string& text,
                                                             const std::string& flow) {
  try {
    return ConstructMemorySystemFromPlayFabProfile(text);
  } catch (const std::exception&) {
    // Only text that fails to load is reported. The caller gets a null copy and goes on as if the
    // cloud held nothing usable.
    OnRetrieveOnlineMemoryException(std::current_exception(), text, flow);
    return nullptr;
  }
}

// A failed read says nothing of the stored copy, so nothing is uploaded over it; the next trigger
// asks again.
void MemorySystemHandlerBase::OnStandardAnswer(const UserDataRead& read) {
  if (read.failed) return Log::Warning("[MemorySystemHandler] The cloud copy could not be read");
  const std::string text = read.value.value_or("");
  // Nothing is stored yet, so there is nothing to compare and the device's record becomes the
  // first cloud copy.
  if (text.empty()) return NoMemorySystemSynchronizationIssue();
  const Shared<IMemorySystem> copy = ReadCloudCopy(text, STANDARD_REQUEST_FLOW);
  // This test comes before the comparison: a copy written by a newer client is neither offered to
  // the player nor uploaded over, and the player is sent to the update window instead.
  if (copy && AbstractVersionUpdateService::IsTargetVersionNewerThanCurrent(
                  copy->GetClientVersionSavedWithoutRevision())) {
    _versionStateMachine = MakeShared<StateMachine>();
    _versionStateMachine->PushState(MakeShared<UpdateVersionRequiredState>());
    return;
  }
  // The null test must stay first, as the comparison dereferences the copy.
  if (!copy || !_memorySystemController->AreMemoryCardsOutOfSync(
                   *_memorySystem, *copy, _memorySystemController->ShouldCheckDeviceUidOnly())) {
    NoMemorySystemSynchronizationIssue();
  } else {
    _collisionBetweenMemoryCardResolver =
        _memorySystemController->GetCollisionResolver(copy, _memorySystem);
    // Both listeners are added before Start, which opens the chooser at once; a pick made before
    // they were in place would be lost.
    _collisionBetweenMemoryCardResolver->OnCollisionBetweenMemoryCardChosen.Add(
        this, &MemorySystemHandlerBase::OnStandardChoice);
    _collisionBetweenMemoryCardResolver->OnCollisionBetweenMemoryCardResolvedSuccess.Add(
        this, &MemorySystemHandlerBase::OnStandardResolved);
    _collisionBetweenMemoryCardResolver->Start();
  }
  // Set even while the conflict is still open, so the same login does not ask twice. A new login
  // or a logout clears it.
  hasRequestedMemoryCardData = true;
}

void MemorySystemHandlerBase::NoMemorySystemSynchronizationIssue() {
  // This event must come before OnMemorySynchronized: SocialService looks for its pending login
  // action on the first and erases it on the second.
  OnNoMemorySynchronizationIssues();
  SocialServiceMemoryCardSynchronized();
}

void MemorySystemHandlerBase::SocialServiceMemoryCardSynchronized() {
  OnMemorySynchronized();
  _memorySystem->SaveGame(false);
  SendMemoryCardDataToPlayFab();
}

// The device keeps its own Apple login: the cloud copy carries no token.
void MemorySystemHandlerBase::ApplyCloudCopy(const Shared<IMemorySystem>& chosen) {
  // Dropping the device's record for a copy that holds none would leave no record at all, and
  // every later save would write nothing.
  if (chosen->rawDictionary().IsNull()) {
    return Log::Warning("[MemorySystemHandler] The cloud copy holds no record; the device's stays");
  }
  // Null for a container of another type, which then simply skips the login steps below.
  const auto card = std::dynamic_pointer_cast<MemoryCard>(_memorySystem);
  std::string userId, token;
  if (card && card->user) {
    // Taken before the reset, because ForCloud blanked the token in the uploaded record and
    // loading that record would lose the device's.
    userId = card->user->GetSIWAUserId();
    token = card->user->GetSIWAToken();
  }
  _memorySystem->ResetData();
  // The same object is refilled, not replaced, so everyone who shares the container sees the
  // picked record.
  _memorySystem->Reset(chosen->rawExternalFileContent);
  if (card && card->user) {
    card->user->SetSIWAUserId(userId);
    card->user->SetSIWAToken(token);
  }
  OnMemoryUpdated();
}

void MemorySystemHandlerBase::OnStandardChoice(Shared<IMemorySystem> chosen) {
  // This reference keeps the resolver alive until its last call below returns, even if
  // OnStandardResolved clears the member meanwhile.
  const auto resolver = _collisionBetweenMemoryCardResolver;
  resolver->OnCollisionBetweenMemoryCardChosen.RemoveAll(this);
  // The pick is recognised by object identity, not by content, so two equal records are still told
  // apart.
  if (chosen == resolver->GetCloudMemoryCard()) {
    ApplyCloudCopy(chosen);
    _memorySystem->SaveGame(false);
  }
  if (chosen->ShouldSendToRemote()) SendMemoryCardDataToPlayFab();
  // The live container is passed, not the pick: a picked cloud copy is a separate object whose
  // content was loaded above.
  resolver->CollisionResolutionComplete(_memorySystem);
}

void MemorySystemHandlerBase::OnStandardResolved() {
  // The member is emptied before the save and upload below, so HasConflict is already false when
  // they run.
  if (const auto resolver = std::exchange(_collisionBetweenMemoryCardResolver, nullptr))
    resolver->OnCollisionBetweenMemoryCardResolvedSuccess.RemoveAll(this);
  SocialServiceMemoryCardSynchronized();
}

void MemorySystemHandlerBase::RequestMemoryCardFromPlayfabNonLogInFlow(bool doDeviceUIDOnlyCheck) {
  // Kept in a member because the answer comes later, in a callback that receives only the read.
  _doMemoryCardDeviceUIDOnlyCheck = doDeviceUIDOnlyCheck;
  if (!IsRemotelyLoggedIn() || !_playFabRequestService) return;
  _playFabRequestService->GetPlayFabUserData(
      _memorySystemController->GetRemoteMemoryLocation(),
      Bind(this, &MemorySystemHandlerBase::OnNonLoginAnswer));
}

void MemorySystemHandlerBase::OnNonLoginAnswer(const UserDataRead& read) {
  if (read.failed) return Log::Warning("[MemorySystemHandler] The cloud copy could not be read");
  const std::string text = read.value.value_or("");
  if (text.empty()) return SendMemoryCardDataToPlayFab();
  const Shared<IMemorySystem> copy = ReadCloudCopy(text, NON_LOGIN_REQUEST_FLOW);
  // ReadCloudCopy has already reported the unreadable text; the device's record now replaces it.
  if (!copy) return SendMemoryCardDataToPlayFab();
  if (!_memorySystemController->AreMemoryCardsOutOfSync(*_memorySystem, *copy,
                                                        _doMemoryCardDeviceUIDOnlyCheck))
    return SendMemoryCardDataToPlayFab();
  _collisionBetweenMemoryCardResolver =
      _memorySystemController->GetCollisionResolver(copy, _memorySystem);
  // Only the pick is followed here. OnNonLoginChoice finishes the work itself and never calls
  // CollisionResolutionComplete, so this flow shows no login confirmation.
  _collisionBetweenMemoryCardResolver->OnCollisionBetweenMemoryCardChosen.Add(
      this, &MemorySystemHandlerBase::OnNonLoginChoice);
  _collisionBetweenMemoryCardResolver->Start();
}

// Once the pick is in place the resolver is forgotten, so that later saves reach the cloud again.
void MemorySystemHandlerBase::OnNonLoginChoice(Shared<IMemorySystem> chosen) {
  const auto resolver = std::exchange(_collisionBetweenMemoryCardResolver, nullptr);
  resolver->OnCollisionBetweenMemoryCardChosen.RemoveAll(this);
  if (chosen == resolver->GetCloudMemoryCard()) ApplyCloudCopy(chosen);
  // Saved and sent for either pick, so the device and the cloud end with the same record apart
  // from the token.
  _memorySystem->SaveGame(false);
  SendMemoryCardDataToPlayFab();
}

std::string MemorySystemHandlerBase::ForCloud(const std::string& serializedRecord) {
  Json record = Json::Parse(serializedRecord, "the save record");
  // The key is blanked, not removed, and a record without it does not gain one:
  // {"siwaToken":"abc"} becomes {"siwaToken":""}. Only the top level is looked at. Text that is no
  // record throws, which the upload below catches.
  if (record.Contains("siwaToken")) record.Set("siwaToken", "");
  return record.Dump();
}

void MemorySystemHandlerBase::SendMemoryCardDataToPlayFab(
    const std::string& memorySystemSlotOverride) {
  if (!_playFabRequestService) return;
  const std::string key = memorySystemSlotOverride.empty()
                              ? _memorySystemController->GetRemoteMemoryLocation()
                              : memorySystemSlotOverride;
  const std::string text = _memorySystem->GetSerializedMemoryCardSlot();
  std::string copy;
  try {
    copy = ForCloud(text);
  } catch (const std::exception&) {
    // Nothing is uploaded in this case. The listener gets the text as it was, token included, so
    // it must mask it before logging.
    return OnSendOnlineMemoryException(std::current_exception(), text);
  }
  _playFabRequestService->SetPlayFabUserData(
      {{key, copy}},
      {.onSuccess = Bind(this, [this](const PlayFabResult&) { OnSendMemoryCardToServerSuccess(); }),
       .onError = Bind(this, [this](const PlayFabError&) { OnSendMemoryCardToServerFailure(); })});
}

}  // namespace quillmoor
