#pragma once

#include <exception>

#include "game/save/cloud/MemorySystemCollisionResolver.h"

namespace quillmoor {

struct UserDataRead;

/// The rules of one kind of container, for its cloud handler.
class IMemorySystemController {
 public:
  virtual ~IMemorySystemController() = default;
  /// An empty container, for a downloaded copy.
  virtual Shared<IMemorySystem> CreateNewMemory() = 0;
  virtual bool ShouldCheckDeviceUidOnly() = 0;
  /// A new resolver, not yet started.
  virtual Shared<MemorySystemCollisionResolver> GetCollisionResolver(
      Shared<IMemorySystem> onlineMemorySystem, Shared<IMemorySystem> localMemorySystem) = 0;
  virtual std::string GetRemoteMemoryLocation() = 0;
  virtual bool AreMemoryCardsOutOfSync(const IMemorySystem& a, const IMemorySystem& b,
                                       bool deviceUIDOnlyCheck) = 0;
};

/// Keeps one container in step with its copy in the backend's player data, while the player is
/// logged in through the social network or Apple. When the two differ, the player picks one.
class MemorySystemHandlerBase : public Object {
 public:
  static constexpr char STANDARD_REQUEST_FLOW[] = "StandardRequestMemoryFlow";
  static constexpr char NON_LOGIN_REQUEST_FLOW[] = "NonLoginRequestMemoryFlow";

  /// Call `Init` before use.
  MemorySystemHandlerBase(Shared<IMemorySystem> localMemorySystem, Ref<SocialService> socialService,
                          Shared<PlayFabRequestService> playFabRequestService,
                          IMemorySystemController* memorySystemController);
  ~MemorySystemHandlerBase() override;
  void Init();

  /// After a login that the player started: compares levels and coins too.
  void RequestMemoryCardDataFromPlayFab();
  /// After saves and on returning from a pause.
  void RequestMemoryCardFromPlayfabNonLogInFlow(bool doDeviceUIDOnlyCheck);
  /// Under the given key, or the controller's. The device's Apple token stays on the device.
  void SendMemoryCardDataToPlayFab(const std::string& memorySystemSlotOverride = {});
  bool HasConflict() const { return _collisionBetweenMemoryCardResolver != nullptr; }
  /// The resolver of the conflict in progress, if any.
  Shared<MemorySystemCollisionResolver> PendingResolver() const {
    return _collisionBetweenMemoryCardResolver;
  }
  void ResetMemorySystemRequestedStatus() { hasRequestedMemoryCardData = false; }
  /// The record as the cloud copy carries it.
  static std::string ForCloud(const std::string& serializedRecord);

  Event<const std::exception_ptr&, const std::string& /*memoryCardJson*/,
        const std::string& /*actionTaken*/>
      OnRetrieveOnlineMemoryException;
  Event<const std::exception_ptr&, const std::string& /*memoryCardJson*/>
      OnSendOnlineMemoryException;
  Event<> OnSendMemoryCardToServerSuccess;
  Event<> OnSendMemoryCardToServerFailure;
  Event<> OnNoMemorySynchronizationIssues;
  Event<> OnMemoryUpdated;
  Event<> OnMemorySynchronized;

  bool hasRequestedMemoryCardData = false;

 private:
  bool IsRemotelyLoggedIn() const;
  /// None for an empty text; throws for one that is not a record.
  Shared<IMemorySystem> ConstructMemorySystemFromPlayFabProfile(const std::string& text);
  /// The cloud copy in a read's text or, when the text is no record, none, reported for the flow.
  Shared<IMemorySystem> ReadCloudCopy(const std::string& text, const std::string& flow);
  void OnStandardAnswer(const UserDataRead& read);
  void OnNonLoginAnswer(const UserDataRead& read);
  void NoMemorySystemSynchronizationIssue();
  void SocialServiceMemoryCardSynchronized();
  void ApplyCloudCopy(const Shared<IMemorySystem>& chosen);
  void OnStandardChoice(Shared<IMemorySystem> chosen);
  void OnStandardResolved();
  void OnNonLoginChoice(Shared<IMemorySystem> chosen);
  void OnSendMemoryCardToCloud();

  Shared<IMemorySystem> _memorySystem;
  Ref<SocialService> _socialService;
  Shared<PlayFabRequestService> _playFabRequestService;
  IMemorySystemController* _memorySystemController;
  Shared<MemorySystemCollisionResolver> _collisionBetweenMemoryCardResolver;
  Shared<StateMachine> _versionStateMachine;  ///< Holds the update window's state while it is up.
  bool _doMemoryCardDeviceUIDOnlyCheck = false;
};

/// The handler of a container of type `T`.
template <class T>
class MemorySystemHandler : public MemorySystemHandlerBase {
 public:
  using MemorySystemHandlerBase::MemorySystemHandlerBase;
};

}  // namespace quillmoor
