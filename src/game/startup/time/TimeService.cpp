/*
 * Tells the time and fires named timers. A server answer is stored together with the local real
 * time at which it arrived, and `UtcNow` adds the seconds passed since. Timers sit in a queue
 * sorted by deadline, with a map from id to queue entry; both must change together. Once the game
 * manager is ready, a coroutine fires the due timers, raises `OnRealtimeUpdate` and waits.
 */
#include "game/startup/time/TimeService.h"

#include "game/backend/client/PlayFabRequestService.h"
#include "game/startup/boot/GameManager.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManager.h"

namespace quillmoor {

void TimeService::Init(Shared<PlayFabRequestService> playFabService, bool useServerTime) {
  _playFabService = std::move(playFabService);
  _useServerTime = useServerTime;
  hasServerTime = false;
  if (useServerTime) InitServerTime();
  GameManager::OnGameManagerReady.Add(this, &TimeService::InitialProcessTimers);
}

void TimeService::SetServerInstance(Shared<PlayFabRequestService> playFabService) {
  _playFabService = std::move(playFabService);
  // With the server's time already known, there is no need to wait for a login.
  if (hasServerTime) return;
  _playFabService->playFabAuthenticator->OnLoginSuccess.Add(this, &TimeService::HandleLoginSuccess);
}

void TimeService::HandleLoginSuccess() {
  // Unsubscribes first, so later logins do not ask again.
  _playFabService->playFabAuthenticator->OnLoginSuccess.Remove(this,
                                                               &TimeService::HandleLoginSuccess);
  InitServerTime();
}

void TimeService::InitServerTime() {
  // Until the new answer arrives, `UtcNow` falls back to the device's clock.
  hasServerTime = false;
  UpdateServerTime();
}

bool TimeService::IsConnectedToInternet() {
  if (!_playFabService) _playFabService = Service::Get<PlayFabRequestService>();
  return _playFabService && _playFabService->playFabAuthenticator->IsAuthenticated() &&
         EnvironmentManager::hasInternetConnection();
}

void TimeService::UpdateServerTime() {
  if (!IsConnectedToInternet()) return;
  _playFabService->GetTime(
      Bind(this, [this](const GetTimeResult& result) { SetServerTime(result.Time); }));
}

void TimeService::SetServerTime(DateTime serverUtc) {
  _serverTime = serverUtc.WithKind(DateTimeKind::Utc);
  // Taken when the answer is handled, not when it was requested. An answer of 12:00:00 stored at
  // second 50 makes `UtcNow` return 12:00:30 at second 80.
  _realtimeSecondsFromStartupWhenServerTimeRequested = Time::PreciseUnscaledNow();
  hasServerTime = true;
}

DateTime TimeService::UtcNow() const {
  if (!_useServerTime || !hasServerTime) return DateTime::UtcNow();
  return _serverTime.AddSeconds(Time::PreciseUnscaledNow() -
                                _realtimeSecondsFromStartupWhenServerTimeRequested);
}

void TimeService::AddTimer(const std::string& id, DateTime deadline, TimerCompleteDelegate callback,
                           Value userData) {
  if (_idToTimerDataDictionary.contains(id)) return;
  // The map can hold iterators because a multimap keeps them valid while other entries come and
  // go.
  _idToTimerDataDictionary[id] =
      _timerQueue.emplace(deadline, TimerData{id, std::move(callback), userData});
}

void TimeService::AddTimer(const std::string& id, TimeSpan duration, TimerCompleteDelegate callback,
                           Value userData) {
  // The deadline is fixed here; if the server's time arrives later and differs from the device's,
  // the real wait changes by that difference.
  AddTimer(id, UtcNow() + duration, std::move(callback), userData);
}

void TimeService::RemoveTimer(const std::string& id) {
  if (const auto entry = _idToTimerDataDictionary.extract(id)) _timerQueue.erase(entry.mapped());
}

void TimeService::ChangeTimer(const std::string& id, DateTime deadline) {
  const auto found = _idToTimerDataDictionary.find(id);
  if (found == _idToTimerDataDictionary.end()) return;
  // Keys in a multimap are constant, so the entry is taken out, given its new deadline and put
  // back with its callback and data intact.
  auto timer = _timerQueue.extract(found->second);
  timer.key() = deadline;
  found->second = _timerQueue.insert(std::move(timer));
}

void TimeService::ClearTimers() {
  _idToTimerDataDictionary.clear();
  _timerQueue.clear();
}

TimeSpan TimeService::GetTimerRemainingTime(const std::string& id, bool useUTC) const {
  const auto found = _idToTimerDataDictionary.find(id);
  if (found == _idToTimerDataDictionary.end()) return TimeSpan::MinValue();
  // With a deadline of 12:00:10, the result at 12:00:00 is minus 10 seconds.
  return (useUTC ? UtcNow() : Now()) - found->second->first;
}

void TimeService::InitialProcessTimers() {
  GameManager::OnGameManagerReady.Remove(this, &TimeService::InitialProcessTimers);
  ProcessTimers();
}

void TimeService::ProcessTimers() {
  const Ref<GameManager> host = GameManager::Instance();
  // The old loop is stopped first, so that two never run side by side.
  host->StopExternalCoroutine(_processTimerCoroutine);
  _processTimerCoroutine = host->StartExternalCoroutine(ProcessTimersInternal());
}

void TimeService::OnGameFocus(bool focused) {
  // The restarted loop checks the timers before its first wait, so those that came due in the
  // meantime need not wait out the old period.
  if (focused) ProcessTimers();
}

Routine TimeService::ProcessTimersInternal() {
  while (true) {
    FireDueTimers();
    for (const auto& handler : OnRealtimeUpdate.Handlers())
      Guarded("TimeService.OnRealtimeUpdate", handler);
    co_await RealSeconds(TIMER_UPDATE_PERIOD);
  }
}

void TimeService::FireDueTimers() {
  // The earliest deadline comes first, so the loop can stop at one that is not due. The queue and
  // the clock are read again on each pass, because a callback may add, remove or clear timers.
  while (!_timerQueue.empty() && _timerQueue.begin()->first.ToUniversalTime() <= UtcNow()) {
    // It is gone before its callback runs, which may add a timer with the same id.
    const TimerData timer = _timerQueue.begin()->second;
    // This destroys the queue's entry, which is why `timer` is a copy and not a reference.
    RemoveTimer(timer.id);
    timer.ExecuteCallback();
  }
}

void TimeService::TimerData::ExecuteCallback() const {
  // A timer without a callback simply expires.
  if (_completeCallback) Guarded("timer " + id, [this] { _completeCallback(_userData); });
}

}  // namespace quillmoor
