#pragma once

#include "game/startup/time/TimeConstraint.h"
#include "game/store/offers/Offer.h"

namespace quillmoor {

class EventService;

/// The check an offer makes of one of its constraints.
class OfferConstraintHandler : public Object {
  ENGINE_TYPE(OfferConstraintHandler, Object)

 public:
  virtual Task<> Initialize(Shared<Offer> offer);
  virtual void Cleanup() {}
  virtual bool IsConstraintSatisfied() = 0;
  /// When the offer starts its activation.
  virtual void MarkShown() {}

 protected:
  /// The live events, when there are any.
  static Shared<EventService> Events();
  DateTime UtcNow() const;

  Ref<Offer> _offer;
};

/// Within a window of dates, by the UTC or the local clock.
class DateOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(DateOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  TimeConstraint timeConstraint{DateTime::UtcNow(), DateTime::UtcNow()};
  bool useUtcNow = true;
};

/// While the event runs and now lies within its dates.
class EventEntireDateRangeOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(EventEntireDateRangeOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  std::string trackedEventId;
};

/// While any event of that id root runs.
class EventIdRootOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(EventIdRootOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  std::string eventIdRoot;
};

/// While the event runs.
class EventInstanceConstraint : public OfferConstraint {
  ENGINE_TYPE(EventInstanceConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  std::string trackedEventId;
};

/// While the event runs and its progress compares so with the value.
class EventProgressOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(EventProgressOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  enum class EventProgressComparisionOperation {
    LessThanOrEqual,
    Less,
    Greater,
    GreaterThanOrEqual
  };
  std::string trackedEventId;
  float eventProgress = 0;
  EventProgressComparisionOperation operation =
      EventProgressComparisionOperation::GreaterThanOrEqual;
};

/// While none of these offers runs or has been completed.
class ExclusionOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(ExclusionOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  std::vector<Shared<OfferConfig>> exclusionOffers;
};

/// In the last 24 hours of the event.
class LastDayOfEventOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(LastDayOfEventOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  std::string trackedEventId;
};

/// In the last 24 hours of the first running event of that id root.
class LastDayOfEventTypeOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(LastDayOfEventTypeOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  std::string eventIdRoot;
};

/// For players of these countries.
class LocationOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(LocationOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  std::vector<std::string> allowedCountries{"US"};
};

/// Right after that level was beaten, and only one such offer at a time.
class Match3LevelProgressOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(Match3LevelProgressOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  int whichLevelNumberToBeatToDisplay = 0;
};

/// The phone platforms, as flags.
enum class SupportedPlatforms { None = 0, iOS = 1, Android = 2 };

/// On these phone platforms.
class PlatformOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(PlatformOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  SupportedPlatforms supportedPlatforms = SupportedPlatforms::None;
};

/// Once the story is past that chapter, or far enough into it.
class RoomOfferConstraint : public OfferConstraint {
  ENGINE_TYPE(RoomOfferConstraint, OfferConstraint)

 public:
  Shared<OfferConstraintHandler> CreateHandler() const override;

  std::string roomId;
  float roomProgress = 0;
};

class DateOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(DateOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit DateOfferConstraintHandler(Shared<const DateOfferConstraint> constraint = {})
      : _dateOfferConstraint(std::move(constraint)) {}
  Task<> Initialize(Shared<Offer> offer) override;
  bool IsConstraintSatisfied() override;
  /// Records the window's start as the activation time, until the activation completes.
  void MarkShown() override;
  DateTime GetEndDate() const { return _dateOfferConstraint->timeConstraint.endTime; }
  bool useUtcNow() const { return _dateOfferConstraint->useUtcNow; }

 private:
  Shared<const DateOfferConstraint> _dateOfferConstraint;
  Shared<TimeService> _timeService;
};

class EventEntireDateRangeOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(EventEntireDateRangeOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit EventEntireDateRangeOfferConstraintHandler(
      Shared<const EventEntireDateRangeOfferConstraint> constraint = {})
      : _constraint(std::move(constraint)) {}
  bool IsConstraintSatisfied() override;
  std::string GetEventId() const { return _constraint->trackedEventId; }

 private:
  Shared<const EventEntireDateRangeOfferConstraint> _constraint;
};

class EventIdRootOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(EventIdRootOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit EventIdRootOfferConstraintHandler(Shared<const EventIdRootOfferConstraint> c = {})
      : _constraint(std::move(c)) {}
  bool IsConstraintSatisfied() override;

 private:
  Shared<const EventIdRootOfferConstraint> _constraint;
};

class EventInstanceConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(EventInstanceConstraintHandler, OfferConstraintHandler)

 public:
  explicit EventInstanceConstraintHandler(Shared<const EventInstanceConstraint> c = {})
      : _constraint(std::move(c)) {}
  bool IsConstraintSatisfied() override;
  std::string GetEventId() const { return _constraint->trackedEventId; }

 private:
  Shared<const EventInstanceConstraint> _constraint;
};

class EventProgressOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(EventProgressOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit EventProgressOfferConstraintHandler(Shared<const EventProgressOfferConstraint> c = {});
  bool IsConstraintSatisfied() override;

 private:
  Shared<const EventProgressOfferConstraint> _baseConstraint;
  bool (*operationFunctionPointer)(float progress, float wanted) = nullptr;
};

class ExclusionOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(ExclusionOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit ExclusionOfferConstraintHandler(Shared<const ExclusionOfferConstraint> c = {})
      : _exclusionOfferConstraint(std::move(c)) {}
  Task<> Initialize(Shared<Offer> offer) override;
  bool IsConstraintSatisfied() override;

 private:
  Shared<MemoryCard> _memoryCard;
  Shared<const ExclusionOfferConstraint> _exclusionOfferConstraint;
};

class LastDayOfEventOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(LastDayOfEventOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit LastDayOfEventOfferConstraintHandler(Shared<const LastDayOfEventOfferConstraint> c = {})
      : _constraint(std::move(c)) {}
  bool IsConstraintSatisfied() override;

 private:
  Shared<const LastDayOfEventOfferConstraint> _constraint;
};

class LastDayOfEventTypeOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(LastDayOfEventTypeOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit LastDayOfEventTypeOfferConstraintHandler(
      Shared<const LastDayOfEventTypeOfferConstraint> c = {})
      : _constraint(std::move(c)) {}
  bool IsConstraintSatisfied() override;
  std::string EventIdRoot() const { return _constraint->eventIdRoot; }
  /// Of the root, and ending within the next 24 hours.
  bool IsEventLinked(const Shared<EventInstance>& eventInstance) const;

 private:
  Shared<const LastDayOfEventTypeOfferConstraint> _constraint;
};

class LocationOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(LocationOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit LocationOfferConstraintHandler(Shared<const LocationOfferConstraint> c = {})
      : _locationOfferConstraint(std::move(c)) {}
  Task<> Initialize(Shared<Offer> offer) override;
  bool IsConstraintSatisfied() override;

 private:
  Shared<const LocationOfferConstraint> _locationOfferConstraint;
  Shared<PlayFabRequestService> _playFabRequestService;
};

class Match3LevelProgressOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(Match3LevelProgressOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit Match3LevelProgressOfferConstraintHandler(
      Shared<const Match3LevelProgressOfferConstraint> c = {})
      : _constraint(std::move(c)) {}
  Task<> Initialize(Shared<Offer> offer) override;
  bool IsConstraintSatisfied() override;

 private:
  Shared<const Match3LevelProgressOfferConstraint> _constraint;
  Ref<Offer> _concreteOffer;
};

class PlatformOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(PlatformOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit PlatformOfferConstraintHandler(Shared<const PlatformOfferConstraint> c = {})
      : _platformOfferConstraint(std::move(c)) {}
  bool IsConstraintSatisfied() override;

 private:
  Shared<const PlatformOfferConstraint> _platformOfferConstraint;
};

class RoomOfferConstraintHandler : public OfferConstraintHandler {
  ENGINE_TYPE(RoomOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit RoomOfferConstraintHandler(Shared<const RoomOfferConstraint> c = {})
      : _roomOfferConstraint(std::move(c)) {}
  Task<> Initialize(Shared<Offer> offer) override;
  void Cleanup() override;
  bool IsConstraintSatisfied() override;
  /// Follows the controller that is about to start.
  void InitializeMetaGameController();

 private:
  Shared<const RoomOfferConstraint> _roomOfferConstraint;
  Ref<MetaGameController> _metaGameController;
};

}  // namespace quillmoor
