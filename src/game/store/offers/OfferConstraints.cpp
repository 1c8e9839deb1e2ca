/*
 * Answers whether an offer may start, with one handler for each kind of constraint. A constraint
 * asset holds the authored values and creates its handler; Offer::Setup initializes the handler,
 * and Offer::SatisfiesConstraints then asks it until one handler refuses. Offer::Activate calls
 * MarkShown, and Offer::Cleanup lets handlers drop their subscriptions. The answers come from
 * current events, save data, device and story progress, so they can change from one tick to the
 * next. Event checks refuse when the event service is missing.
 */
#include "game/store/offers/OfferConstraints.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/events/instance/EventInstance.h"
#include "game/meta/progression/RoomProgressionManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/chapters/ChapterList.h"
#include "game/save/areas/player/StoreArea.h"
#include "game/save/container/MemoryCard.h"
#include "game/startup/boot/Service.h"
#include "game/startup/time/TimeService.h"
#include "game/store/offers/OffersService.h"
#include "platform/device/Device.h"

namespace quillmoor {

ENGINE_DESCRIBE(OfferConstraintHandler) {}

ENGINE_DESCRIBE(DateOfferConstraint) { ENGINE_FIELDS(timeConstraint, useUtcNow); }
ENGINE_DESCRIBE(EventEntireDateRangeOfferConstraint) { ENGINE_FIELDS(trackedEventId); }
ENGINE_DESCRIBE(EventIdRootOfferConstraint) { ENGINE_FIELDS(eventIdRoot); }
ENGINE_DESCRIBE(EventInstanceConstraint) { ENGINE_FIELDS(trackedEventId); }
ENGINE_DESCRIBE(EventProgressOfferConstraint) {
  ENGINE_FIELDS(trackedEventId, eventProgress, operation);
}
ENGINE_DESCRIBE(ExclusionOfferConstraint) { ENGINE_FIELDS(exclusionOffers); }
ENGINE_DESCRIBE(LastDayOfEventOfferConstraint) { ENGINE_FIELDS(trackedEventId); }
ENGINE_DESCRIBE(LastDayOfEventTypeOfferConstraint) { ENGINE_FIELDS(eventIdRoot); }
ENGINE_DESCRIBE(LocationOfferConstraint) { ENGINE_FIELDS(allowedCountries); }
ENGINE_DESCRIBE(Match3LevelProgressOfferConstraint) {
  ENGINE_FIELDS(whichLevelNumberToBeatToDisplay);
}
ENGINE_DESCRIBE(PlatformOfferConstraint) { ENGINE_FIELDS(supportedPlatforms); }
ENGINE_DESCRIBE(RoomOfferConstraint) { ENGINE_FIELDS(roomId, roomProgress); }

// Handlers describe no fields: they are made at run time, and their authored values stay in the
// constraint they hold.
ENGINE_DESCRIBE(DateOfferConstraintHandler) {}
ENGINE_DESCRIBE(EventEntireDateRangeOfferConstraintHandler) {}
ENGINE_DESCRIBE(EventIdRootOfferConstraintHandler) {}
ENGINE_DESCRIBE(EventInstanceConstraintHandler) {}
ENGINE_DESCRIBE(EventProgressOfferConstraintHandler) {}
ENGINE_DESCRIBE(ExclusionOfferConstraintHandler) {}
ENGINE_DESCRIBE(LastDayOfEventOfferConstraintHandler) {}
ENGINE_DESCRIBE(LastDayOfEventTypeOfferConstraintHandler) {}
ENGINE_DESCRIBE(LocationOfferConstraintHandler) {}
ENGINE_DESCRIBE(Match3LevelProgressOfferConstraintHandler) {}
ENGINE_DESCRIBE(PlatformOfferConstraintHandler) {}
ENGINE_DESCRIBE(RoomOfferConstraintHandler) {}

// Each constraint asset names the check that asks it.
#define QUILLMOOR_CREATES(Constraint)                                                \
  Shared<OfferConstraintHandler> Constraint::CreateHandler() const {                 \
    return MakeShared<Constraint##Handler>(SharedFrom(this).As<const Constraint>()); \
  }
// The macro appends Handler to the name, so DateOfferConstraint creates a
// DateOfferConstraintHandler. A new constraint needs a handler class named that way, with a
// constructor that takes the shared constraint.
QUILLMOOR_CREATES(DateOfferConstraint)
QUILLMOOR_CREATES(EventEntireDateRangeOfferConstraint)
QUILLMOOR_CREATES(EventIdRootOfferConstraint)
QUILLMOOR_CREATES(EventInstanceConstraint)
QUILLMOOR_CREATES(EventProgressOfferConstraint)
QUILLMOOR_CREATES(ExclusionOfferConstraint)
QUILLMOOR_CREATES(LastDayOfEventOfferConstraint)
QUILLMOOR_CREATES(LastDayOfEventTypeOfferConstraint)
QUILLMOOR_CREATES(LocationOfferConstraint)
QUILLMOOR_CREATES(Match3LevelProgressOfferConstraint)
QUILLMOOR_CREATES(PlatformOfferConstraint)
QUILLMOOR_CREATES(RoomOfferConstraint)
#undef QUILLMOOR_CREATES

namespace {

/// Ends more than 0 and less than 24 hours after now.
bool EndsWithinADay(const Shared<EventInstance>& event, DateTime now) {
  // Both bounds are exclusive: 23 hours and 59 minutes left passes, exactly 24 hours does not, and
  // neither does an event that ends right now. A missing event or configuration also refuses.
  if (!event || !event->config) return false;
  const TimeSpan left = event->config->activeDateTime.endTime - now;
  return left > TimeSpan::Zero() && left < TimeSpan::FromHours(24);
}

}  // namespace

// The offer owns its handlers, so the handler keeps a reference that must be locked before use and
// does not keep the offer alive. Overrides await this first, because UtcNow and MarkShown depend
// on it.
Task<> OfferConstraintHandler::Initialize(Shared<Offer> offer) {
  _offer = offer;
  co_return;
}

Shared<EventService> OfferConstraintHandler::Events() { return Service::Get<EventService>(); }

// Prefers the offer's clock, so that the check and the offer's remaining time agree. The time
// service and then the device clock stand in once the offer is gone.
DateTime OfferConstraintHandler::UtcNow() const {
  if (const auto offer = _offer.Lock()) return offer->UtcNow();
  const auto time = Service::Get<TimeService>();
  return time ? time->UtcNow() : DateTime::UtcNow();
}

// --- Dates ---

Task<> DateOfferConstraintHandler::Initialize(Shared<Offer> offer) {
  co_await OfferConstraintHandler::Initialize(offer);
  _timeService = Service::Get<TimeService>();
}

bool DateOfferConstraintHandler::IsConstraintSatisfied() {
  // The window is compared as clock readings: local ones when it is not meant as UTC.
  DateTime now = _timeService ? _timeService->UtcNow() : DateTime::UtcNow();
  // With useUtcNow set, a window from 09:00 opens at the same moment everywhere; otherwise it
  // opens when the player's own clock reads 09:00.
  if (!_constraint->useUtcNow) now = _timeService ? _timeService->Now() : DateTime::Now();
  return _constraint->timeConstraint.IsInRange(now);
}

// Runs when the offer is activated and records the start of the window, not the moment of showing.
void DateOfferConstraintHandler::MarkShown() {
  if (const auto offer = _offer.Lock())
    offer->GetMemoryCardInformation()->SavePromotionAsShown(_constraint->timeConstraint.startTime);
}

// --- Live events ---

bool EventEntireDateRangeOfferConstraintHandler::IsConstraintSatisfied() {
  // Needs both an active instance and a current time inside its configured dates.
  // EventInstanceConstraintHandler below is content with the instance alone.
  const auto events = Events();
  const auto event = events ? events->GetActiveEventInstance(_constraint->trackedEventId) : nullptr;
  return event && event->config && event->config->activeDateTime.IsInRange(UtcNow());
}

// One activated event with the right root is enough; its dates are not looked at.
bool EventIdRootOfferConstraintHandler::IsConstraintSatisfied() {
  const auto events = Events();
  if (!events) return false;
  for (const auto& event : events->activatedEvents())
    if (event && event->config && event->config->idRoot == _constraint->eventIdRoot) return true;
  return false;
}

bool EventInstanceConstraintHandler::IsConstraintSatisfied() {
  const auto events = Events();
  return events && events->GetActiveEventInstance(_constraint->trackedEventId);
}

// Chooses the comparison once, so that each later question only calls it. The event's progress is
// the first operand and the authored value the second: with Less, a progress of 40 passes against
// 50, and 50 does not.
EventProgressOfferConstraintHandler::EventProgressOfferConstraintHandler(
    Shared<const EventProgressOfferConstraint> c)
    : OfferConstraintHandlerOf(std::move(c)) {
  using Operation = EventProgressOfferConstraint::EventProgressComparisionOperation;
  switch (_constraint ? _constraint->operation : Operation::GreaterThanOrEqual) {
    case Operation::LessThanOrEqual:
      operationFunctionPointer = [](float a, float b) { return a <= b; };
      break;
    case Operation::Less:
      operationFunctionPointer = [](float a, float b) { return a < b; };
      break;
    case Operation::Greater:
      operationFunctionPointer = [](float a, float b) { return a > b; };
      break;
    // Covers GreaterThanOrEqual, a missing constraint and values not listed above.
    default:
      operationFunctionPointer = [](float a, float b) { return a >= b; };
  }
}

bool EventProgressOfferConstraintHandler::IsConstraintSatisfied() {
  const auto events = Events();
  const auto event = events ? events->GetActiveEventInstance(_constraint->trackedEventId) : nullptr;
  return event &&
         operationFunctionPointer(event->GetHolisticProgress(), _constraint->eventProgress);
}

// An event that is not active arrives as null, which EndsWithinADay refuses.
bool LastDayOfEventOfferConstraintHandler::IsConstraintSatisfied() {
  const auto events = Events();
  return events &&
         EndsWithinADay(events->GetActiveEventInstance(_constraint->trackedEventId), UtcNow());
}

bool LastDayOfEventTypeOfferConstraintHandler::IsConstraintSatisfied() {
  const auto events = Events();
  if (!events) return false;
  // Only the first event of the root is looked at.
  for (const auto& event : events->activatedEvents())
    if (event && event->config && event->config->idRoot == _constraint->eventIdRoot)
      return EndsWithinADay(event, UtcNow());
  return false;
}

// EventOffer::GetTimeLeftForOffer asks this about each activated event. Here every event of the
// root is judged by itself, while IsConstraintSatisfied stops at the first.
bool LastDayOfEventTypeOfferConstraintHandler::IsEventLinked(
    const Shared<EventInstance>& eventInstance) const {
  return eventInstance && eventInstance->config &&
         eventInstance->config->idRoot == _constraint->eventIdRoot &&
         EndsWithinADay(eventInstance, UtcNow());
}

// --- Other offers ---

Task<> ExclusionOfferConstraintHandler::Initialize(Shared<Offer> offer) {
  co_await OfferConstraintHandler::Initialize(offer);
  _memoryCard = Service::Get<MemoryCard>();
}

bool ExclusionOfferConstraintHandler::IsConstraintSatisfied() {
  // Without save data no other offer can be known to block this one, so the check passes.
  if (!_memoryCard || !_memoryCard->store) return true;
  for (const auto& other : _constraint->exclusionOffers) {
    if (!other) continue;
    // Looks the record up without creating one, so asking leaves no trace of offers that were not
    // used. A record that is NonActive or Expired does not block; an offer that is running or
    // bought to its limit does.
    const auto info = _memoryCard->store->GetPromotionShownInfo(other->UID());
    if (info && (info->storeState == NonStoreSaleState::Active ||
                 info->storeState == NonStoreSaleState::Completed))
      return false;
  }
  return true;
}

// --- The player ---

Task<> LocationOfferConstraintHandler::Initialize(Shared<Offer> offer) {
  co_await OfferConstraintHandler::Initialize(offer);
  _playFabRequestService = Service::Get<PlayFabRequestService>();
}

bool LocationOfferConstraintHandler::IsConstraintSatisfied() {
  const std::string country =
      _playFabRequestService ? _playFabRequestService->playerCountryCode.value_or("") : "";
  const auto& allowed = _constraint->allowedCountries;
  // The code must match an entry exactly, including upper and lower case. An empty list admits no
  // country.
  return std::find(allowed.begin(), allowed.end(), country) != allowed.end();
}

Task<> Match3LevelProgressOfferConstraintHandler::Initialize(Shared<Offer> offer) {
  co_await OfferConstraintHandler::Initialize(offer);
  _concreteOffer = offer;
}

bool Match3LevelProgressOfferConstraintHandler::IsConstraintSatisfied() {
  const auto offer = _concreteOffer.Lock();
  if (!offer) return false;
  // A running offer must pass before the checks below: the scan would find the offer itself among
  // the active ones, and its level condition fails as soon as the player moves on.
  if (offer->IsOfferActive()) return true;
  const auto offers = Service::Get<OffersService>();
  if (!offers) return false;
  // One level offer at a time.
  for (const auto& active : offers->GetActiveOffers())
    if (active->GetConstraint<Match3LevelProgressOfferConstraintHandler>()) return false;
  // The level must be equal, not just reached: a value of 20 passes at level 20 and refuses at 21.
  return offer->PlayerLevel() == _constraint->whichLevelNumberToBeatToDisplay;
}

// The supported platforms are bits, so a value with both set passes on either kind. A device that
// is not Apple's is judged by the Android bit.
bool PlatformOfferConstraintHandler::IsConstraintSatisfied() {
  const int wanted = int(_constraint->supportedPlatforms);
  const bool apple = platform::Device::Profile().IsApple();
  return apple ? (wanted & int(SupportedPlatforms::iOS)) != 0
               : (wanted & int(SupportedPlatforms::Android)) != 0;
}

// --- The story ---

Task<> RoomOfferConstraintHandler::Initialize(Shared<Offer> offer) {
  // Subscribes and also looks at once: the controller may exist already, in which case waiting for
  // the next event would leave the check refusing.
  co_await OfferConstraintHandler::Initialize(offer);
  MetaGameController::MetaGameControllerPreInitialize.Add(
      this, &RoomOfferConstraintHandler::InitializeMetaGameController);
  InitializeMetaGameController();
}

// The static event holds a pointer to this handler, so the entry must go before the handler does.
// Offer::Cleanup sees to that order.
void RoomOfferConstraintHandler::Cleanup() {
  MetaGameController::MetaGameControllerPreInitialize.RemoveAll(this);
}

// Runs again whenever a controller announces itself, so the handler follows a replaced controller
// instead of holding on to the former one.
void RoomOfferConstraintHandler::InitializeMetaGameController() {
  _metaGameController = MetaGameController::Find();
}

// Compares positions in the chapter list, so the order of that list decides what counts as
// earlier. Without a controller or a list the check refuses.
bool RoomOfferConstraintHandler::IsConstraintSatisfied() {
  const auto controller = _metaGameController.Lock();
  if (!controller || !controller->chapterList()) return false;
  const auto& chapters = controller->chapterList()->chapters;
  const auto indexOf = [&](const std::string& name) {
    for (size_t i = 0; i < chapters.size(); ++i)
      if (chapters[i] && chapters[i]->name == name) return int(i);
    return -1;
  };
  const int current = indexOf(controller->inProgressChapterId);
  const int wanted = indexOf(_constraint->roomId);
  // With chapter 4 in progress, a wanted chapter 2 is already behind the player and passes
  // whatever its percentage; chapter 5 is still ahead and refuses.
  if (wanted < current) return true;
  if (wanted != current) return false;
  const auto quests = controller->questManager.Lock();
  const auto progression = quests ? quests->progressionManager() : nullptr;
  // Only the chapter in progress is measured by percentage, and reaching the authored value
  // exactly is enough. Missing quest data refuses.
  return progression &&
         progression->GetMetaRoomProgressionPercentage() >= _constraint->roomProgress;
}

}  // namespace quillmoor
