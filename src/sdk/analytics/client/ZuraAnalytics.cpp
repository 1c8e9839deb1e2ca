/*
 * Runs sessions and the app's lifecycle and sends their events. Each event goes through SendEvent,
 * which gives it an id, lets Stamp fill the common fields, runs the caller's completion,
 * serializes, and hands the bytes to the sender and the observers. Foreground and background calls
 * share _backgrounded, _onBackgroundTime and _appInitialized, and CheckSession decides from the
 * background time whether a session goes on. Keep remembers item actions for later events, and
 * sender errors are queued and sent as events after another event.
 */
#include "sdk/analytics/client/ZuraAnalytics.h"

#include "engine/core/Log.h"
#include "engine/system/Guid.h"
#include "engine/text/Strings.h"
#include "platform/crypto/Crypto.h"
#include "sdk/analytics/events/AnalyticsSerializer.h"

namespace sdk::analytics {
namespace {

const Logger& Log() { return LoggerManager::GetLogger(AnalyticsPrefs::EventLogCategory); }

template <class T>
bool IsA(const event::ISpecificRecord& record) {
  // Compares addresses, so it matches the exact record type and relies on one schema object per
  // type; the static_cast in Keep depends on it.
  return &record.Schema() == &T::StaticSchema();
}

}  // namespace

ZuraAnalytics::ZuraAnalytics(Parts parts, LibraryBuildInfo& libraries, IExecutor& executor)
    : _parts(std::move(parts)),
      _tzOffsetMinutes(
          static_cast<int>(_parts.settings->CommonSettings->TimezoneOffset.TotalMinutes())),
      _legacyAppInit(_parts.settings->LegacyAppInit) {
  _libraryVersions.CopyFrom(_parts.settings->LibraryVersions);
  for (const BuildInfo& library : libraries.Get()) {
    (*_libraryVersions)[engine::strings::Replace(library.Name, ".", "_")] = library.Version;
  }
  _parts.ids->RefreshIdentifiers();
  _parts.sender->OnMessageBoxQueued.Add(_parts.ids, &AnalyticsIdentifiers::RefreshIdentifiers);
  _parts.sender->OnSenderError.Add(this, &ZuraAnalytics::OnSenderError);
  // Stamp copies _sessionUuid into each record, so the session has to exist before the first event
  // below.
  CheckSession();

  if (!_legacyAppInit) {
    SendAppInit(event::AppInitTimeline::LoadStart);
    return;
  }
  // Deferred, with a Ref because this object may be gone by then. In legacy mode Initialize is
  // reached from here, and AppInitialize does nothing.
  executor.Execute(1, [self = engine::Ref(this)] {
    if (self) self->Initialize();
  });
}

void ZuraAnalytics::CheckSession() {
  const auto since = std::exchange(_onBackgroundTime, std::nullopt);
  // Restarted even when the session goes on, so the duration in AppBackground counts from the last
  // return to the foreground.
  _startSessionMs = Now();
  // With a timeout of 30,000 ms, an absence of 30,000 keeps the session and 30,001 ends it; with
  // no background time an existing session is kept.
  if (_sessionUuid && (!since || Now() - *since <= _parts.settings->SessionTimeoutMs)) return;

  if (_sessionUuid) Log().Debug("Ending session " + _sessionUuid->ToString());
  const bool first = !std::exchange(_sessionUuid, event::UUID::Create());
  _parts.status->SetSession(first ? AnalyticsStatusSession::Initial
                                  : AnalyticsStatusSession::Changed);
  Log().Debug("Starting session " + _sessionUuid->ToString());
}

void ZuraAnalytics::AppInitialize() {
  if (!_legacyAppInit) Initialize();
}

void ZuraAnalytics::Initialize() {
  // Set before AppForeground, which returns at once while the flag is false; the exchange also
  // makes a second call do nothing.
  if (std::exchange(_appInitialized, true)) return;
  _parts.ids->RefreshIdentifiers();
  AppForeground();

  event::ItemAction balancesAtStart;
  // Keep stores the id of this event, so later events have an item action to refer to from the
  // start.
  SendEvent(balancesAtStart, [&] {
    balancesAtStart.appBuild.reset();
    balancesAtStart.action = event::Action::NoChange;
    balancesAtStart.playerState = playerState();
    balancesAtStart.balances = balances();
  });
  if (!_legacyAppInit) SendAppInit(event::AppInitTimeline::LoadEnd);
}

void ZuraAnalytics::SendAppInit(event::AppInitTimeline timeline) {
  engine::Log::Info("[ZuraAnalytics]: Send AppInit Hook");
  event::AppInit record;
  SendEvent(record, [&] {
    if (timeline == event::AppInitTimeline::LoadEnd) record.appBuild.reset();
    record.customData = _parts.callbacks.SessionStartCustomData();
    record.timeline = timeline;
    record.identifiers = identifiers();
  });
}

// Must run in a completion, after Stamp, or the appBuild cleared here would be filled in again.
void ZuraAnalytics::DescribeDevice(auto& record) {
  const CommonSettings& common = *_parts.settings->CommonSettings;
  record.appBuild.reset();
  record.identifiers = identifiers();
  record.currentTZOffsetMinutes = _tzOffsetMinutes;
  record.deviceFamily = common.DeviceFamily;
  record.deviceModel = common.DeviceModel;
  record.os = common.OsVersion;
  record.locale = common.ApplicationLocale().name;
  record.libraryVersions = _libraryVersions;
}

void ZuraAnalytics::AppForeground() {
  // The order of the tests matters: before initialization _backgrounded isn't touched, so the
  // AppForeground call in Initialize can still find it set.
  if (!_appInitialized || !std::exchange(_backgrounded, false)) return;
  CheckSession();
  engine::Log::Info("[ZuraAnalytics]: Send AppForegroundedAndInit Hook");
  event::AppForegroundedAndInit record;
  SendEvent(record, [&] {
    DescribeDevice(record);
    record.balances = balances();
    record.connection = _parts.callbacks.ConnectionType();
    record.customData = _parts.callbacks.SessionStartCustomData();
    record.openMethod = openMethod();
    record.playerState = playerState();
    record.openInfo = openInfo();
    record.pushNotificationToken = pushNotificationToken();
  });
}

void ZuraAnalytics::AppBackground() {
  // Once initialized, a repeated call is ignored; before that, each call sends its event and moves
  // the background time.
  if (std::exchange(_backgrounded, true) && _appInitialized) return;
  _onBackgroundTime = Now();
  if (!_appInitialized) {
    Log().Warn(
        "App was backgrounded before AppInitialized() was called! This can happen under normal "
        "circumstances but also could be an indication that the game is not calling "
        "AppInialized().");
  }
  event::AppBackgrounded record;
  SendEvent(record, [&] {
    DescribeDevice(record);
    // A clock set back gives 0, and more than 2,147,483,647 ms, nearly 25 days, is cut to that
    // before the cast.
    record.sessionDurationMS =
        static_cast<int>(std::clamp<int64_t>(Now() - _startSessionMs, 0, INT32_MAX));
    if (!_appInitialized) {  // The host may not be able to answer yet.
      record.balances = std::make_shared<event::GameBalances>(
          event::UUID::Create(), decltype(event::GameBalances::allBalances)::Empty());
      record.connection = event::ConnectionType::Offline;
      return;
    }
    record.customData = _parts.callbacks.SessionEndCustomData();
    record.balances = balances();
    record.playerState = playerState();
    record.connection = _parts.callbacks.ConnectionType();
  });
}

event::Text ZuraAnalytics::pushNotificationToken() {
  return _pushNotificationsRestricted ? std::nullopt : _parts.callbacks.DeviceToken();
}

void ZuraAnalytics::SendAgeGateResult(event::AgeClass ageClass,
                                      std::optional<event::AgeClass> previous) {
  event::AgeGateResult record;
  SendEvent(record, [&] {
    record.customData = _parts.callbacks.SessionStartCustomData();
    record.reportedAgeClass = ageClass;
    record.previousAgeClass = previous;
  });
}

void ZuraAnalytics::SetAgeState(std::optional<event::AgeClass> ageClass,
                                std::optional<event::AgeClass> previous) {
  if (ageClass) SendAgeGateResult(*ageClass, previous);
  if (ageClass == event::AgeClass::Child) _parts.ids->EnforceAgeRestrictedIds();
  _parts.sender->MaskIpAddress = ageClass == event::AgeClass::Child;
}

void ZuraAnalytics::SetRestrictedDeviceId(const event::Text& restrictedDeviceId,
                                          std::optional<event::AgeClass> ageClass,
                                          std::optional<event::AgeClass> previous) {
  if (!_backgrounded && ageClass) SendAgeGateResult(*ageClass, previous);
  if (!_backgrounded && restrictedDeviceId) {
    // Sends the background event under the old identifiers, so it must come before
    // SetRestrictedDeviceId. It leaves _backgrounded set, and once initialized the next
    // AppForeground opens a new session.
    AppBackground();
    _onBackgroundTime = 0;  // The restricted id gets a session of its own.
  }
  _parts.ids->SetRestrictedDeviceId(restrictedDeviceId);
  _parts.sender->MaskIpAddress = restrictedDeviceId.has_value();
}

void ZuraAnalytics::ComplianceEvent(
    event::List<std::shared_ptr<event::ComplianceOptionChoice>> choices) {
  event::Compliance record;
  SendEvent(record, [&] {
    record.customData = _parts.callbacks.SessionStartCustomData();
    record.choices = choices;
  });
}

event::UUID ZuraAnalytics::SendBuilt(event::EventRecord& record, Fill fill) {
  if (IsA<event::AppInit>(record)) engine::Log::Info("[IanalyricsServiceGen]: Send AppInit Hook");
  if (IsA<event::AppForegroundedAndInit>(record))
    engine::Log::Info("[IAnalyticsServiceGen]: Send AppForegroundedAndInit Hook");
  // An id means that the record went through SendEvent before, so a second call returns that id
  // and sends nothing; SendOneShot sends each time, with a new id.
  return record.eventUUID ? *record.eventUUID : SendEvent(record, [&] { fill(record, *this); });
}

event::UUID ZuraAnalytics::SendOneShot(event::EventRecord& record, Fill fill) {
  if (IsA<event::AppForegroundedAndInit>(record))
    engine::Log::Info("[AnalyticsService]: Send AppForegroundedAndInit Hook");
  return SendEvent(record, [&] { fill(record, *this); });
}

void ZuraAnalytics::Stamp(event::EventRecord& record) {
  record.game = _parts.settings->Game();
  record.deviceId = _parts.ids->DeviceId();
  record.userId = _parts.ids->UserId();
  record.appVersion = _parts.settings->CommonSettings->ApplicationVersion;
  record.optimizationEvaluationUUID = _parts.ids->OptimizationEvaluationUuid();
  record.configFingerprint = _parts.ids->ConfigFingerprint();
  record.clientEpochMs = Now();
  record.sessionUUID = _sessionUuid;
  record.appBuild = _parts.settings->AppBuild;
}

event::UUID ZuraAnalytics::SendEvent(event::EventRecord& record,
                                     const std::function<void()>& complete) {
  // Not a seeded id: the collector keeps an event once by its id, so a run repeated from the same
  // seed must not send its events under the ids of an earlier run.
  const event::UUID uuid =
      event::UUID::Create(*engine::Guid::TryParse(platform::crypto::RandomGuid()));
  record.eventUUID = uuid;
  // An exception from a host callback or the serializer is logged and the event may be lost, but
  // the caller still receives its id.
  try {
    // Chosen before the completion runs, so that it can use the value. After action A, a round
    // start and action B, a round end gets A and other events get B.
    _preBalanceUuid =
        IsA<event::RoundEnd>(record) ? _lastItemActionBeforeRoundStartUuid : _lastItemActionUuid;
    // Comes before the completion, which may clear or replace the common fields.
    Stamp(record);
    complete();
    if (Log().IsDebugEnabled()) {
      Log().Debug(fmt::format("{}\n{}", record.Schema().name,
                              AnalyticsSerializer::SerializeToJson(record)));
    }
    const std::string bytes = AnalyticsSerializer::Serialize(record);
    _parts.sender->SendEvent(uuid, bytes, record.Schema());
    // Follows the sender call, so an urgent event is already with the sender when
    // PrepareMessageBox runs.
    Keep(record);
    Observers(record, bytes);
    SendClientErrors();
  } catch (const std::exception&) {
    Log().Error(Error::Current(),
                fmt::format("An error occurred serializing a {} event", record.Schema().name));
  }
  return uuid;
}

// Remembers the item actions that later events refer to, and sends the urgent events at once.
void ZuraAnalytics::Keep(const event::ISpecificRecord& record) {
  if (IsA<event::ItemAction>(record)) {
    _lastItemActionUuid = static_cast<const event::ItemAction&>(record).eventUUID;
    // While this is empty the next item action fills it, so a round end after that has an id even
    // with no round start.
    if (!_lastItemActionBeforeRoundStartUuid)
      _lastItemActionBeforeRoundStartUuid = _lastItemActionUuid;
  }
  if (IsA<event::RoundStart>(record)) _lastItemActionBeforeRoundStartUuid = _lastItemActionUuid;
  // Legacy start-up sends no AppInit of its own, so the foreground event takes that part.
  const bool startsApp =
      _legacyAppInit ? IsA<event::AppForegroundedAndInit>(record) : IsA<event::AppInit>(record);
  if (startsApp || IsA<event::Transaction>(record) || IsA<event::AppBackgrounded>(record)) {
    _parts.sender->PrepareMessageBox(false);
  }
}

void ZuraAnalytics::OnSenderError(const Error& error, const std::string& message) {
  if (_sendingClientErrors) return;  // Or an error about an error could go round for ever.
  event::AnalyticsClientError& record = _clientErrors.emplace_back();
  record.clientEpochMs = Now();
  record.errorDescription = message;
  if (error) record.stackTrace = error.StackTrace();
}

void ZuraAnalytics::SendClientErrors() {
  // The empty test comes first, since a flag raised with nothing to send would stay true and
  // silence later errors. The SendEvent calls below come back here and return at once, because the
  // flag is up or the queue is empty.
  if (_clientErrors.empty() || std::exchange(_sendingClientErrors, true)) return;
  for (event::AnalyticsClientError& record : std::exchange(_clientErrors, {})) {
    // Stamp overwrites clientEpochMs with the sending time, so the time of the error is copied
    // first and put back by the completion.
    SendEvent(record,
              [&record, reportedAt = record.clientEpochMs] { record.clientEpochMs = reportedAt; });
  }
  _sendingClientErrors = false;
}

}  // namespace sdk::analytics
