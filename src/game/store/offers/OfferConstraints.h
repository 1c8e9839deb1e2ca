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

/// The check of a constraint of the kind `Constraint`, which it holds.
template <class Constraint>
class OfferConstraintHandlerOf : public OfferConstraintHandler {
 public:
  explicit OfferConstraintHandlerOf(Shared<const Constraint> constraint = {})
      : _constraint(std::move(constraint)) {}

 protected:
  Shared<const Constraint> _constraint;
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

class DateOfferConstraintHandler : public OfferConstraintHandlerOf<DateOfferConstraint> {
  ENGINE_TYPE(DateOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  Task<> Initialize(Shared<Offer> offer) override;
  bool IsConstraintSatisfied() override;
  /// Records the window's start as the activation time, until the activation completes.
  void MarkShown() override;
  DateTime GetEndDate() const { return _constraint->timeConstraint.endTime; }
  bool useUtcNow() const { return _constraint->useUtcNow; }

 private:
  Shared<TimeService> _timeService;
};

class EventEntireDateRangeOfferConstraintHandler
    : public OfferConstraintHandlerOf<EventEntireDateRangeOfferConstraint> {
  ENGINE_TYPE(EventEntireDateRangeOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  bool IsConstraintSatisfied() override;
  std::string GetEventId() const { return _constraint->trackedEventId; }
};

class EventIdRootOfferConstraintHandler
    : public OfferConstraintHandlerOf<EventIdRootOfferConstraint> {
  ENGINE_TYPE(EventIdRootOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  bool IsConstraintSatisfied() override;
};

class EventInstanceConstraintHandler : public OfferConstraintHandlerOf<EventInstanceConstraint> {
  ENGINE_TYPE(EventInstanceConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  bool IsConstraintSatisfied() override;
  std::string GetEventId() const { return _constraint->trackedEventId; }
};

class EventProgressOfferConstraintHandler
    : public OfferConstraintHandlerOf<EventProgressOfferConstraint> {
  ENGINE_TYPE(EventProgressOfferConstraintHandler, OfferConstraintHandler)

 public:
  explicit EventProgressOfferConstraintHandler(Shared<const EventProgressOfferConstraint> c = {});
  bool IsConstraintSatisfied() override;

 private:
  bool (*operationFunctionPointer)(float progress, float wanted) = nullptr;
};

class ExclusionOfferConstraintHandler : public OfferConstraintHandlerOf<ExclusionOfferConstraint> {
  ENGINE_TYPE(ExclusionOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  Task<> Initialize(Shared<Offer> offer) override;
  bool IsConstraintSatisfied() override;

 private:
  Shared<MemoryCard> _memoryCard;
};

class LastDayOfEventOfferConstraintHandler
    : public OfferConstraintHandlerOf<LastDayOfEventOfferConstraint> {
  ENGINE_TYPE(LastDayOfEventOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  bool IsConstraintSatisfied() override;
};

class LastDayOfEventTypeOfferConstraintHandler
    : public OfferConstraintHandlerOf<LastDayOfEventTypeOfferConstraint> {
  ENGINE_TYPE(LastDayOfEventTypeOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  bool IsConstraintSatisfied() override;
  std::string EventIdRoot() const { return _constraint->eventIdRoot; }
  /// Of the root, and ending within the next 24 hours.
  bool IsEventLinked(const Shared<EventInstance>& eventInstance) const;
};

class LocationOfferConstraintHandler : public OfferConstraintHandlerOf<LocationOfferConstraint> {
  ENGINE_TYPE(LocationOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  Task<> Initialize(Shared<Offer> offer) override;
  bool IsConstraintSatisfied() override;

 private:
  Shared<PlayFabRequestService> _playFabRequestService;
};

class Match3LevelProgressOfferConstraintHandler
    : public OfferConstraintHandlerOf<Match3LevelProgressOfferConstraint> {
  ENGINE_TYPE(Match3LevelProgressOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  Task<> Initialize(Shared<Offer> offer) override;
  bool IsConstraintSatisfied() override;

 private:
  Ref<Offer> _concreteOffer;
};

class PlatformOfferConstraintHandler : public OfferConstraintHandlerOf<PlatformOfferConstraint> {
  ENGINE_TYPE(PlatformOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  bool IsConstraintSatisfied() override;
};

class RoomOfferConstraintHandler : public OfferConstraintHandlerOf<RoomOfferConstraint> {
  ENGINE_TYPE(RoomOfferConstraintHandler, OfferConstraintHandler)

 public:
  using OfferConstraintHandlerOf::OfferConstraintHandlerOf;
  Task<> Initialize(Shared<Offer> offer) override;
  void Cleanup() override;
  bool IsConstraintSatisfied() override;
  /// Follows the controller that is about to start.
  void InitializeMetaGameController();

 private:
  Ref<MetaGameController> _metaGameController;
};

}  // namespace quillmoor
