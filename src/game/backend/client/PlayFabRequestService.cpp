/*
 * Turns the game's calls into PlayFabApiRequest objects that share one authenticator, and rejects
 * unusable input for several of them before anything is sent. Construction starts the first
 * fetches: the event windows and the player's country are asked for at once if a login has
 * succeeded, otherwise after OnLoginSuccess. Player-data reads wait in a queue whose head is the
 * one in flight. Writes pass the limiter, which refuses a key that is being written or was written
 * moments ago. Catalogue and inventory answers come from the response cache while it holds them.
 */
#include "game/backend/client/PlayFabRequestService.h"

#include <cctype>

#include "engine/tween/Tween.h"
#include "game/backend/login/EncryptedAccountCreationPlayFabAuthenticator.h"

namespace quillmoor {
namespace {

// Runs before the rejected call returns, so a caller's onComplete must not rely on state that is
// set after the call.
void RejectInput(const PlayFabHandlers& handlers) {
  if (handlers.onComplete) handlers.onComplete({false});
}

// An empty string counts as blank too, because the search then finds nothing.
bool IsBlankText(const std::string& text) { return text.find_first_not_of(" \t\r\n") == text.npos; }

// Folds a missing list, a value that is not an array and an empty array into null, so callers need
// one test and may take the last item of what is left.
Json ItemsOrNull(const Json& list) { return list.IsArray() && list.Size() > 0 ? list : Json(); }

}  // namespace

PlayFabRequestService::PlayFabRequestService(Shared<PlayFabAuthenticator> authenticator,
                                             Shared<PlayFabRequestLimitChecker> limitChecker,
                                             Shared<PlayFabResponseCache> responseCache)
    : playFabAuthenticator(std::move(authenticator)),
      playFabResponseCache(std::move(responseCache)),
      _playFabRequestLimitChecker(std::move(limitChecker)) {
  FetchCountryCode();
}

Shared<PlayFabRequestService> PlayFabRequestService::ForThisDevice(
    Shared<IFacebookWrapper> facebook, Shared<ISignInWithAppleService> apple) {
  const auto identity = MakeShared<QuillmoorAuthLocalDataPersistence>();
  // The id and secret are ensured first, so the authenticator receives an identity that already
  // has them.
  identity->EnsurePlayerIdAndSecretGenerated();
  return MakeShared<PlayFabRequestService>(
      MakeShared<EncryptedAccountCreationPlayFabAuthenticator>(identity, std::move(facebook),
                                                               std::move(apple)),
      MakeShared<PlayFabRequestLimitChecker>(MakeShared<DefaultCurrentTime>()),
      MakeShared<PlayFabResponseCache>());
}

// Shared path for requests that need no additional parameters; GetDownloadUrl builds its own
// request because it has some.
void PlayFabRequestService::Send(PlayFabOperation operation, Json request, PlayFabHandlers handlers,
                                 Action<> inLieuOfRetry) {
  MakeShared<PlayFabApiRequest>(playFabAuthenticator, operation, std::move(request),
                                std::move(handlers), std::move(inLieuOfRetry))
      ->Execute();
}

// Entry point for construction, for a login and for each profile retry. Before a login it only
// subscribes, and HandleLoginSuccess leads back here.
void PlayFabRequestService::FetchCountryCode() {
  if (playFabAuthenticator->IsAuthenticated()) {
    // Profile retries come through here as well; the flag keeps them from asking for the windows
    // again.
    if (!_eventWindowsRequested) FetchEventWindows();
    RequestPlayerProfile({Bind(this, &PlayFabRequestService::HandleProfile),
                          Bind(this, &PlayFabRequestService::HandleProfileError)});
  } else {
    playFabAuthenticator->OnLoginSuccess.Add(this, &PlayFabRequestService::HandleLoginSuccess);
  }
}

void PlayFabRequestService::FetchEventWindows() {
  // The pending flag allows one request at a time. It is cleared on completion rather than on
  // success, so a failed request does not block later ones.
  if (_eventWindowsPending || !playFabAuthenticator->IsAuthenticated()) return;
  _eventWindowsRequested = _eventWindowsPending = true;
  // The title data holds the windows as JSON inside a string, hence the second parse. An answer
  // that is unreadable, not an object or equal to the current windows leaves them in place and
  // raises no event.
  const auto keep = [this](const PlayFabResult& result) {
    const std::optional<Json> windows =
        Json::TryParse(result.Data["Data"]["EventConfigs"].StringOr());
    if (!windows || !windows->IsObject() || *windows == eventWindows) return;
    eventWindows = *windows;
    OnEventWindowsChanged();
  };
  const auto done = [this](const RequestCompleteEventArgs&) { _eventWindowsPending = false; };
  Send(PlayFabApiWrapper::GetTitleData, Json::Object({{"Keys", Json::Array({"EventConfigs"})}}),
       {Bind(this, keep), {}, Bind(this, done)});
}

void PlayFabRequestService::HandleLoginSuccess(const PlayFabResult& result) {
  // A login result without a session ticket is passed over, and the subscription stays for the
  // next one.
  if (!result.Data["SessionTicket"].IsString()) return;
  // Unsubscribing comes first because FetchCountryCode subscribes again if the authenticator still
  // reports no login; the other order would remove that new subscription.
  playFabAuthenticator->OnLoginSuccess.Remove(this, &PlayFabRequestService::HandleLoginSuccess);
  FetchCountryCode();
}

// Takes the last location listed and stores its code in capitals, so "gb" becomes "GB". With no
// locations the code is set but empty, which tells readers that an answer came.
void PlayFabRequestService::HandleProfile(const PlayFabResult& result) {
  const Json locations = ItemsOrNull(result.Data["PlayerProfile"]["Locations"]);
  std::string code = locations.IsNull() ? "" : locations.Items().back()["CountryCode"].StringOr();
  for (char& letter : code)
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  playerCountryCode = code;
}

// Allows three retries, half a second apart: failures one to three raise the count to 3, and the
// fourth stops. The count is not reset on success, so the limit holds for the life of the service.
// The empty code is set at once, so readers need not wait for the retries.
void PlayFabRequestService::HandleProfileError(const PlayFabError& /*error*/) {
  playerCountryCode = "";
  if (_fetchCountryCodeRetryCount >= REQUEST_MAX_RETRIES) return;
  ++_fetchCountryCodeRetryCount;
  tween::DelayedCall(this, REQUEST_RETRY_DELAY, [this] { FetchCountryCode(); }).Unscaled();
}

void PlayFabRequestService::GetPlayFabUserData(const std::string& key,
                                               Action<const UserDataRead&> callback) {
  // Nothing is queued and the callback is not run for an empty key.
  if (key.empty() || !callback) return;
  PlayFabHandlers handlers;
  handlers.onSuccess = Bind(this, [this, key, callback](const PlayFabResult& result) {
    // Only an answer that lists the player's data without the key shows it empty: one that cannot
    // be read says nothing of the stored value, and reading it as empty would upload over it.
    const Json& data = result.Data["Data"];
    const Json& entry = data[key];
    UserDataRead read;
    // Three outcomes: {"Value": "x"} under the key gives "x"; an object without the key gives no
    // value and no failure; a missing data object or a value that is not a string gives a failure.
    if (!data.IsObject() || (!entry.IsNull() && !entry["Value"].IsString())) {
      read.failed = true;
    } else if (!entry.IsNull()) {
      read.value = entry["Value"].AsString();
    }
    FinishRead(callback, read);
  });
  handlers.onError =
      Bind(this, [this, callback](const PlayFabError&) { FinishRead(callback, {true, {}}); });
  const auto request = MakeShared<PlayFabApiRequest>(
      playFabAuthenticator, PlayFabApiWrapper::GetUserData,
      Json::Object({{"Keys", Json::Array({key})}}), std::move(handlers));
  // The request joins the queue before the size is tested, so size 1 means that nothing else is in
  // flight. Otherwise FinishRead starts it when its turn comes. Both handlers must end in
  // FinishRead, or the queue stops.
  _getPlayFabUserDataRequests.push_back(request);
  if (_getPlayFabUserDataRequests.size() == 1) request->Execute();
}

void PlayFabRequestService::FinishRead(const Action<const UserDataRead&>& callback,
                                       const UserDataRead& read) {
  // The finished read stays at the head meanwhile, so that one the callback asks for is sent once.
  Guarded("A player-data read", [&] { callback(read); });
  // Popping after the callback matters: a read asked for inside it sees a size of at least 2 and
  // waits, then the line below starts whichever read is now first.
  _getPlayFabUserDataRequests.pop_front();
  if (!_getPlayFabUserDataRequests.empty()) _getPlayFabUserDataRequests.front()->Execute();
}

// Sends the admitted keys in one request and leaves the rest out without a report. With "a" still
// in flight and "b" free, only "b" is sent, and the handlers then speak for "b" alone. The input
// is rejected only when no key is left.
void PlayFabRequestService::UpdateUserData(const UserData& keysToUpdate,
                                           const std::vector<std::string>& keysToRemove,
                                           PlayFabHandlers handlers) {
  const auto limiter = _playFabRequestLimitChecker;
  std::vector<std::string> keys;
  // The limit of 1 refuses a key while an earlier write of it is in flight. Admitted keys are
  // collected so that the handlers release exactly those counted below.
  const auto admit = [&](const std::string& key) {
    if (IsBlankText(key) || !limiter->CanUpdateUserData(key, 1)) return false;
    keys.push_back(key);
    return true;
  };
  Json data = Json::Object();
  Json removals = Json::Array();
  for (const auto& [key, value] : keysToUpdate) {
    if (admit(key)) data.Set(key, value);
  }
  for (const std::string& key : keysToRemove) {
    if (admit(key)) removals.Push(key);
  }
  if (keys.empty()) return RejectInput(handlers);

  // Counting starts once the request is certain to be sent; an earlier return would otherwise
  // leave keys marked as active with nothing to release them.
  for (const std::string& key : keys) limiter->IncrementActiveRequests(key);
  // The handlers hold the limiter and the keys by value, as they run after this method has
  // returned. Only success stamps the time, so a failed write does not start the 1.6 s wait.
  handlers.onSuccess = [limiter, keys, next = handlers.onSuccess](const PlayFabResult& result) {
    for (const std::string& key : keys) limiter->TrackUpdateUserData(key);
    if (next) next(result);
  };
  handlers.onComplete = [limiter, keys,
                         next = handlers.onComplete](RequestCompleteEventArgs outcome) {
    // Keys are released before the caller's handler runs, so after a failure that handler may
    // write the same key again at once.
    for (const std::string& key : keys) limiter->DecrementActiveRequests(key);
    if (next) next(outcome);
  };
  Send(PlayFabApiWrapper::UpdateUserData,
       Json::Object({{"Data", data}, {"KeysToRemove", removals}}), std::move(handlers));
}

void PlayFabRequestService::GetTime(Action<const GetTimeResult&> onSuccess,
                                    PlayFabErrorHandler onError,
                                    Action<RequestCompleteEventArgs> onComplete,
                                    Action<> onErrorAction) {
  // An answer whose time cannot be parsed goes to onError, so a request that succeeded can still
  // reach the caller as an error.
  const auto readTime = [onSuccess, onError](const PlayFabResult& result) {
    const auto time = DateTime::TryParse(result.Data["Time"].StringOr(), DateTimeStyle::Universal);
    if (time && onSuccess) onSuccess({*time});
    if (!time && onError) onError({PlayFabErrorCode::UnknownError, "Unreadable time", {}});
  };
  Send(PlayFabApiWrapper::GetTime, Json::Object(), {readTime, onError, std::move(onComplete)},
       std::move(onErrorAction));
}

void PlayFabRequestService::GetTreatmentAssignment(PlayFabHandlers handlers) {
  Send(PlayFabApiWrapper::GetTreatmentAssignment, Json::Object(), std::move(handlers));
}

void PlayFabRequestService::RequestPlayerProfile(PlayFabHandlers handlers) {
  Send(PlayFabApiWrapper::GetPlayerProfile,
       Json::Object({{"ProfileConstraints", PlayFabAuthenticator::ProfileConstraints()}}),
       std::move(handlers));
}

void PlayFabRequestService::GetPlayFabVyCatalogData(ItemsCallback callback) {
  const std::string key = PlayFabResponseCache::VY_CATALOG_KEY;
  const auto cache = playFabResponseCache;
  // On a cache hit the callback runs before this method returns; otherwise it runs when the answer
  // arrives.
  if (const Json cached = cache->GetCachedCatalogItems(key); !cached.IsNull())
    return callback(cached);
  const auto onSuccess = [cache, key, callback](const PlayFabResult& result) {
    const Json items = ItemsOrNull(result.Data["Catalog"]);
    // An empty catalogue is not cached, so the next call asks the backend again.
    if (!items.IsNull()) cache->SetCachedCatalogItems(key, items);
    callback(items);
  };
  Send(PlayFabApiWrapper::GetCatalogItems, Json::Object({{"CatalogVersion", key}}),
       {onSuccess, [callback](const PlayFabError&) { callback(Json()); }});
}

void PlayFabRequestService::GetPlayFabUserInventoryData(ItemsCallback callback) {
  const auto cache = playFabResponseCache;
  if (const Json cached = cache->CachedUserInventoryItems(); !cached.IsNull())
    return callback(cached);
  const auto onSuccess = [cache, callback](const PlayFabResult& result) {
    const Json items = ItemsOrNull(result.Data["Inventory"]);
    // Unlike the catalogue, an empty answer is cached. This callback receives null, but calls in
    // the next minute receive an empty array. Errors are not cached.
    cache->SetCachedUserInventoryItems(items);
    callback(items);
  };
  Send(PlayFabApiWrapper::GetUserInventory, Json::Object(),
       {onSuccess, [callback](const PlayFabError&) { callback(Json()); }});
}

void PlayFabRequestService::ConsumePlayFabUserInventory(const std::string& itemInstanceId,
                                                        int count, PlayFabHandlers handlers) {
  if (itemInstanceId.empty() || count <= 0) return RejectInput(handlers);
  Send(PlayFabApiWrapper::ConsumeItem,
       Json::Object({{"ItemInstanceId", itemInstanceId}, {"ConsumeCount", count}}),
       std::move(handlers));
}

void PlayFabRequestService::SendPlayerEvent(const std::string& eventName, const Json& body,
                                            PlayFabHandlers handlers) {
  if (IsBlankText(eventName) || body.Size() == 0) return RejectInput(handlers);
  Send(PlayFabApiWrapper::WritePlayerEvent,
       Json::Object({{"EventName", eventName}, {"Body", body}}), std::move(handlers));
}

// Statistics with blank names are dropped and the others still go: {"": 5, "wins": 3} sends "wins"
// alone. The call is rejected only when none remain.
void PlayFabRequestService::SendPlayerStat(const std::map<std::string, int>& statistics,
                                           PlayFabHandlers handlers) {
  Json updates = Json::Array();
  for (const auto& [name, value] : statistics) {
    if (!IsBlankText(name)) updates.Push(Json::Object({{"StatisticName", name}, {"Value", value}}));
  }
  if (updates.Size() == 0) return RejectInput(handlers);
  Send(PlayFabApiWrapper::UpdatePlayerStatistics, Json::Object({{"Statistics", updates}}),
       std::move(handlers));
}

void PlayFabRequestService::GetFriends(PlayFabHandlers handlers) {
  Send(PlayFabApiWrapper::GetFriendsList,
       Json::Object({{"IncludeFacebookFriends", true}, {"IncludeSteamFriends", false}}),
       std::move(handlers));
}

// Ranks the player's friends, not all players, and starts from the top: position 0 with maxEntries
// 10 asks for the first ten.
void PlayFabRequestService::GetLeaderboard(const std::string& statisticName, int maxEntries,
                                           PlayFabHandlers handlers) {
  if (maxEntries <= 0 || statisticName.empty()) return RejectInput(handlers);
  Send(PlayFabApiWrapper::GetFriendLeaderboard,
       Json::Object({{"StatisticName", statisticName},
                     {"StartPosition", 0},
                     {"MaxResultsCount", maxEntries},
                     {"IncludeSteamFriends", false}}),
       std::move(handlers));
}

void PlayFabRequestService::VerifyIAPReceiptGoogle(const std::string& receipt,
                                                   const std::string& signature,
                                                   const std::string& currencyCode,
                                                   std::optional<int> purchasePrice,
                                                   PlayFabHandlers handlers) {
  Send(PlayFabApiWrapper::ValidateGooglePlayPurchase,
       Json::Object({{"ReceiptJson", receipt},
                     {"Signature", signature},
                     {"CurrencyCode", currencyCode},
                     {"PurchasePrice", purchasePrice ? Json(*purchasePrice) : Json()}}),
       std::move(handlers));
}

void PlayFabRequestService::VerifyIAPReceiptIOS(const std::string& receipt,
                                                const std::string& currencyCode, int purchasePrice,
                                                PlayFabHandlers handlers) {
  Send(PlayFabApiWrapper::ValidateIOSReceipt,
       Json::Object({{"ReceiptData", receipt},
                     {"CurrencyCode", currencyCode},
                     {"PurchasePrice", purchasePrice}}),
       std::move(handlers));
}

void PlayFabRequestService::GetDownloadUrl(const std::string& path, PlayFabHandlers handlers,
                                           PlayFabRequestAdditionalParams otherParams) {
  if (IsBlankText(path)) return RejectInput(handlers);
  MakeShared<PlayFabApiRequest>(playFabAuthenticator, PlayFabApiWrapper::GetContentDownloadUrl,
                                Json::Object({{"Key", path}}), std::move(handlers), nullptr,
                                std::move(otherParams))
      ->Execute();
}

}  // namespace quillmoor
