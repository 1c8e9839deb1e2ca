/*
 * Keeps a persistent record of how far the player has got with each decoration choice, and decides
 * how the local and cloud copies of that record compare. The slot converts the record to and from
 * Json. The container creates its slot on demand and reaches it through record(), so loading,
 * getters and setters work on the same data. States only rise through the setter, and a text key
 * stays as first written until it is removed. The controller wires a cloud handler to the
 * container, requests the cloud copy after a social login, and answers the handler's questions
 * about mismatches and conflicts.
 */
#include "game/meta/decoration/inventory/DecoChoiceInventory.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/container/MemorySystemLogger.h"
#include "game/save/record/RecordValue.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "platform/diagnostics/CrashReporter.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoChoiceInventory) {}
ENGINE_DESCRIBE(DecoChoiceInventoryController) {}

namespace {

/// A state by its name, or by its number as decimal text.
std::optional<DecoChoiceState> ParseState(const Json& value) {
  // A bare Json number is refused here. The numeric form counts only when it is stored as a string
  // of digits.
  if (!value.IsString()) return std::nullopt;
  const std::string text = value.StringOr();
  if (auto state = ParseEnum<DecoChoiceState>(text)) return state;
  // Names were tried first, so this sees just the text that matched none. Signs and decimal points
  // fail the digit test, so "-1" and "1.5" give no state. Empty text is caught separately, because
  // atoi would turn it into 0.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int number = std::atoi(text.c_str());
  // The cast below would take any integer, so the range is checked first. This relies on Locked
  // being the lowest state and Seen the highest; a state added above Seen needs this bound moved,
  // or its number would be dropped on load.
  if (number < int(DecoChoiceState::Locked) || number > int(DecoChoiceState::Seen))
    return std::nullopt;
  return DecoChoiceState(number);
}

// Copies the non-empty strings and skips other members, so one bad entry doesn't cost the rest.
// Leaving out empty text matters to SetTextOnce, which tests whether the key is present: a stored
// empty string would block later writes while reading back as no key.
void ReadTexts(const Json& object, OrderedMap<std::string, std::string>& into) {
  if (!object.IsObject()) return;
  for (const auto& [key, value] : object.Members())
    if (value.IsString() && !value.StringOr().empty()) into[key] = value.StringOr();
}

}  // namespace

// The record.

Json DecoChoiceInventorySlot::ToJson() const {
  // The name decoChoiceInventory occurs at two levels: the outer key holds this object of three
  // maps, and the same key inside it holds the states. Deserialize walks the same path, so a
  // change of nesting has to be made in both.
  const Json inner =
      MakeRecord({{"decoChoiceInventory", decoChoiceInventory.decoChoiceInventory},
                  {"decoSetChoicesOverrideKeys", decoChoiceInventory.decoSetChoicesOverrideKeys},
                  {"decoChoiceObtainInfoKeys", decoChoiceInventory.decoChoiceObtainInfoKeys}});
  return MakeRecord({{"version", version.value_or("")},
                     {"deviceId", deviceId.value_or("")},
                     {"date", date.value_or("")},
                     {"decoChoiceInventory", inner},
                     {"lastSeenDecoSet", lastSeenDecoSet},
                     {"lastWarnedDecoSet", lastWarnedDecoSet},
                     {"lastWarnedLevel", lastWarnedLevel}});
}

// Anything but an object leaves the record as it was. An object replaces the record's own fields
// whole, and those it lacks fall back to defaults, such as level 0.
void DecoChoiceInventorySlot::Deserialize(const Json& rawDictionary) {
  if (!rawDictionary.IsObject()) return;
  lastSeenDecoSet = rawDictionary["lastSeenDecoSet"].StringOr();
  lastWarnedDecoSet = rawDictionary["lastWarnedDecoSet"].StringOr();
  lastWarnedLevel = rawDictionary["lastWarnedLevel"].IntOr(0);
  // The maps are built aside and moved in at the end, so no old entry survives a load. If the
  // inner object is missing, three empty maps are moved in.
  DecoChoiceInventory inner;
  const Json& stored = rawDictionary["decoChoiceInventory"];
  if (stored.IsObject()) {
    // A state that can't be read is left out rather than stored as Locked, so GetDecoChoiceState
    // answers with its caller's default for that uid.
    if (const Json& states = stored["decoChoiceInventory"]; states.IsObject())
      for (const auto& [uid, value] : states.Members())
        if (const auto state = ParseState(value)) inner.decoChoiceInventory[uid] = *state;
    ReadTexts(stored["decoSetChoicesOverrideKeys"], inner.decoSetChoicesOverrideKeys);
    ReadTexts(stored["decoChoiceObtainInfoKeys"], inner.decoChoiceObtainInfoKeys);
  }
  decoChoiceInventory = std::move(inner);
}

// The container.

DecoChoiceInventory::DecoChoiceInventory(Shared<TimeService> timeService)
    : MemorySystem(std::move(timeService)) {}

// The controller's GetRemoteMemoryLocation returns the same constant. The two must stay equal, so
// that container and controller name the same cloud entry.
std::string DecoChoiceInventory::remoteSlotId() const {
  return QuillmoorConstants::MEMORY_DECO_INVENTORY_SYSTEM;
}

std::string DecoChoiceInventory::GetSaveKey(bool getSecondaryKey) const {
  return getSecondaryKey ? SAVE_KEY_B : SAVE_KEY;
}

// record() reads the slot back through the typed slot(), so this has to make a
// DecoChoiceInventorySlot.
Shared<IDataSlot> DecoChoiceInventory::CreateSlot() const {
  return MakeShared<DecoChoiceInventorySlot>();
}

void DecoChoiceInventory::LoadData() {
  MemorySystemLogger::Log("Loading Data For Deco Choice Inventory!!!");
  record().Deserialize(dictSlot);
}

void DecoChoiceInventory::Initialize(const std::string& externalfileContent) {
  MemorySystemBase::Initialize(externalfileContent);
}

// A failed replacement returns before the save, so content that was refused is not followed by a
// write of the record.
bool DecoChoiceInventory::Reset(const std::string& externalfileContent) {
  if (!ReplaceRecord(externalfileContent)) return false;
  SaveGame(false);
  return true;
}

// Creates an empty slot on first use, so getters work before any load. This is also why the
// getters are not const.
DecoChoiceInventorySlot& DecoChoiceInventory::record() {
  if (!_record) _record = CreateSlot();
  return *slot();
}

// Looks up with find, not the index operator, which would add an entry for an unknown uid. Such an
// entry would raise GetSavedDecoChoicesCount, and a mere read could then make two copies look out
// of sync.
DecoChoiceState DecoChoiceInventory::GetDecoChoiceState(const std::string& decoChoiceUid,
                                                        DecoChoiceState defaultState) {
  const auto& states = record().decoChoiceInventory.decoChoiceInventory;
  const auto found = states.find(decoChoiceUid);
  return found == states.end() ? defaultState : found->second;
}

// A null choice gives the default, just as an unknown uid does.
DecoChoiceState DecoChoiceInventory::GetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                                                        DecoChoiceState defaultState) {
  return decoChoice ? GetDecoChoiceState(decoChoice->uid(), defaultState) : defaultState;
}

// An unknown uid counts as Locked here. Setting Locked on it therefore stores nothing, and a
// stored Seen is not lowered by a later Unlocked. Callers may repeat a call without harm.
void DecoChoiceInventory::SetDecoChoiceState(const std::string& decoChoiceUid,
                                             DecoChoiceState decoChoiceState) {
  if (int(GetDecoChoiceState(decoChoiceUid, DecoChoiceState::Locked)) >= int(decoChoiceState))
    return;
  record().decoChoiceInventory.decoChoiceInventory[decoChoiceUid] = decoChoiceState;
}

void DecoChoiceInventory::SetDecoChoiceState(const Shared<DecoChoice>& decoChoice,
                                             DecoChoiceState decoChoiceState) {
  if (decoChoice) SetDecoChoiceState(decoChoice->uid(), decoChoiceState);
}

namespace {

// Returns empty text for a missing key. As neither ReadTexts nor SetTextOnce stores empty text, an
// empty result means that there is no key.
std::string GetText(const OrderedMap<std::string, std::string>& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? "" : found->second;
}

// The first text wins: with "a" stored, a later "b" is ignored, and so is an empty text.
void SetTextOnce(OrderedMap<std::string, std::string>& map, const std::string& key,
                 const std::string& text) {
  if (!text.empty() && !map.contains(key)) map[key] = text;
}

}  // namespace

std::string DecoChoiceInventory::GetDecoSetChoicesOverrideKey(const std::string& decoSetUid) {
  return GetText(record().decoChoiceInventory.decoSetChoicesOverrideKeys, decoSetUid);
}

void DecoChoiceInventory::SetDecoSetChoicesOverrideKey(
    const std::string& decoSetUid, const std::string& decoSetChoicesOverrideKey) {
  SetTextOnce(record().decoChoiceInventory.decoSetChoicesOverrideKeys, decoSetUid,
              decoSetChoicesOverrideKey);
}

// Removing a key is what allows a new one. To change a set's key, call this first and then the
// setter, which otherwise keeps the old text.
void DecoChoiceInventory::RemoveDecoSetChoicesOverrideKey(const std::string& decoSetUid) {
  record().decoChoiceInventory.decoSetChoicesOverrideKeys.erase(decoSetUid);
}

std::string DecoChoiceInventory::GetDecoChoiceObtainInfoKey(const std::string& decoChoiceUid) {
  return GetText(record().decoChoiceInventory.decoChoiceObtainInfoKeys, decoChoiceUid);
}

void DecoChoiceInventory::SetDecoChoiceObtainInfoKey(const std::string& decoChoiceUid,
                                                     const std::string& key) {
  SetTextOnce(record().decoChoiceInventory.decoChoiceObtainInfoKeys, decoChoiceUid, key);
}

void DecoChoiceInventory::RemoveDecoChoiceObtainInfoKey(const std::string& decoChoiceUid) {
  record().decoChoiceInventory.decoChoiceObtainInfoKeys.erase(decoChoiceUid);
}

std::string DecoChoiceInventory::GetLastSeenDecoSet() { return record().lastSeenDecoSet; }
// Overwrites without a check, unlike the states and keys, so an empty uid clears the value. The
// two setters below work the same way.
void DecoChoiceInventory::SetLastSeenDecoSet(const std::string& decoSetUid) {
  record().lastSeenDecoSet = decoSetUid;
}
std::string DecoChoiceInventory::GetLastWarnedDecoSet() { return record().lastWarnedDecoSet; }
void DecoChoiceInventory::SetLastWarnedDecoSet(const std::string& decoSetUid) {
  record().lastWarnedDecoSet = decoSetUid;
}
int DecoChoiceInventory::GetLastWarnedLevel() { return record().lastWarnedLevel; }
void DecoChoiceInventory::SetLastWarnedLevel(int level) { record().lastWarnedLevel = level; }

// Counts entries whatever their state; AreMemoryCardsOutOfSync compares this number between two
// copies.
int DecoChoiceInventory::GetSavedDecoChoicesCount() {
  return static_cast<int>(record().decoChoiceInventory.decoChoiceInventory.size());
}

// The cloud copy's decisions.

DecoChoiceInventoryController::DecoChoiceInventoryController(
    Shared<DecoChoiceInventory> inventory, Shared<SocialService> socialService,
    Shared<TimeService> timeService, Shared<PlayFabRequestService> requestService)
    : _inventory(std::move(inventory)),
      _socialService(std::move(socialService)),
      _timeService(std::move(timeService)),
      _requestService(std::move(requestService)) {
  // The handler receives this controller and may ask it questions that need _socialService or
  // _timeService. The initialiser list has set those before the body runs.
  memorySystemHandler = MakeShared<MemorySystemHandler<DecoChoiceInventory>>(
      _inventory, Ref<SocialService>(_socialService.get()), _requestService, this);
  memorySystemHandler->Init();
  auto& handler = *memorySystemHandler;
  handler.OnRetrieveOnlineMemoryException.Add(this,
                                              &DecoChoiceInventoryController::OnRetrieveFailure);
  // The report shares its wording with OnRetrieveFailure; the ending "Send To Remote" is what
  // tells a failed send apart.
  handler.OnSendOnlineMemoryException.Add(
      this, [](const std::exception_ptr&, const std::string& json) {
        platform::CrashReporter::Log("Memory card that failed to deserialize:\n" + json);
        platform::CrashReporter::RecordException("Retrieve Online Memory Fail: Send To Remote");
      });
  handler.OnSendMemoryCardToServerSuccess.Add(
      this, [this] { OnDecoChoiceInventorySendToServerSuccess(); });
  handler.OnSendMemoryCardToServerFailure.Add(
      this, [this] { OnDecoChoiceInventorySendToServerFailure(); });
  handler.OnMemoryUpdated.Add(this, [this] { OnDecoChoiceInventoryUpdateOccured(); });
  // The social service may be null. Then no login is listened for, and ShouldCheckDeviceUidOnly
  // returns true.
  if (_socialService)
    _socialService->OnSocialServiceLoggedInSuccess.Add(
        this, &DecoChoiceInventoryController::OnSocialLogin);
}

DecoChoiceInventoryController::~DecoChoiceInventoryController() {
  // The social service is shared and can outlive this controller, so the listener must go before
  // the object does.
  if (_socialService) _socialService->OnSocialServiceLoggedInSuccess.RemoveAll(this);
}

// The first social login of the run fetches the cloud copy.
void DecoChoiceInventoryController::OnSocialLogin() {
  // The listener is dropped first, so a later login doesn't repeat the request. No null check is
  // needed, as the method is subscribed only when the service exists.
  _socialService->OnSocialServiceLoggedInSuccess.RemoveAll(this);
  memorySystemHandler->ResetMemorySystemRequestedStatus();
  if (_socialService->IsSocialServiceLoggedIn())
    memorySystemHandler->RequestMemoryCardDataFromPlayFab();
}

void DecoChoiceInventoryController::OnRetrieveFailure(const std::exception_ptr& error,
                                                      const std::string& json,
                                                      const std::string& flow) {
  // The local record is sent in answer to a cloud copy that couldn't be retrieved; the reporting
  // comes after it.
  memorySystemHandler->SendMemoryCardDataToPlayFab();
  platform::CrashReporter::Log("Memory card that failed to deserialize:\n" + json);
  platform::CrashReporter::RecordException("Retrieve Online Memory Fail: " + flow);
  // An exception_ptr gives up its message only by being rethrown and caught. The null check is
  // required, because rethrowing a null pointer is undefined.
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    Log::Warning("[DecoChoiceInventoryController] {}", exception.what());
  }
}

// Makes a separate container on the same time service, so filling it leaves _inventory untouched.
Shared<IMemorySystem> DecoChoiceInventoryController::CreateNewMemory() {
  return MakeShared<DecoChoiceInventory>(_timeService);
}

bool DecoChoiceInventoryController::ShouldCheckDeviceUidOnly() {
  return !_socialService ||
         _socialService->GetRemoteLoginStatus() == RemoteLoginStatus::NotLoggedIn;
}

Shared<MemorySystemCollisionResolver> DecoChoiceInventoryController::GetCollisionResolver(
    Shared<IMemorySystem> onlineMemorySystem, Shared<IMemorySystem> localMemorySystem) {
  // Mind the order: this method takes the online copy first, while the resolver takes the local
  // one first. Both have the same type, so a swap would compile and turn the player's choice
  // round. The member keeps the latest resolver, and each call replaces it.
  collisionBetweenDecoChoiceInventoryResolver =
      MakeShared<CollisionBetweenDecoChoiceInventoryResolver>(localMemorySystem,
                                                              onlineMemorySystem);
  return collisionBetweenDecoChoiceInventoryResolver;
}

std::string DecoChoiceInventoryController::GetRemoteMemoryLocation() {
  return QuillmoorConstants::MEMORY_DECO_INVENTORY_SYSTEM;
}

// Both arguments must be DecoChoiceInventory objects, since a reference dynamic_cast throws
// std::bad_cast on another type. The const_cast is needed because the getters go through the
// non-const record().
bool DecoChoiceInventoryController::AreMemoryCardsOutOfSync(const IMemorySystem& a,
                                                            const IMemorySystem& b,
                                                            bool deviceIdOnly) {
  // The counts are read from the records themselves, which the comparison leaves as they are.
  return AreMemoryCardsOutOfSync(
      const_cast<DecoChoiceInventory&>(dynamic_cast<const DecoChoiceInventory&>(a)),
      const_cast<DecoChoiceInventory&>(dynamic_cast<const DecoChoiceInventory&>(b)), deviceIdOnly);
}

bool DecoChoiceInventoryController::AreMemoryCardsOutOfSync(DecoChoiceInventory& a,
                                                            DecoChoiceInventory& b,
                                                            bool deviceIdOnly) {
  // Different device ids settle the matter, whatever the contents.
  if (a.GetDeviceUIDSavedFrom() != b.GetDeviceUIDSavedFrom()) return true;
  if (deviceIdOnly) return false;
  // On the same device only the number of stored choices is compared: 5 against 6 is out of sync,
  // while 5 against 5 is in sync even if the states differ.
  return a.GetSavedDecoChoicesCount() != b.GetSavedDecoChoicesCount();
}

void DecoChoiceInventoryController::ResolveConflict(bool keepLocal) {
  if (const auto resolver = memorySystemHandler->PendingResolver())
    resolver->MemoryCardCollisionSlotSelected(keepLocal);
}

}  // namespace quillmoor
