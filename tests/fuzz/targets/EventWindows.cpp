// The windows of the downloadable events as the backend serves them: the title data's text, read by
// the client, and applied by the event service before it admits, starts and ends its events.

#include "engine/assets/Catalogue.h"
#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/DateTime.h"
#include "fuzz/support/Device.h"
#include "fuzz/support/Fuzzing.h"
#include "game/backend/client/PlayFabRequestService.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/startup/time/TimeService.h"
#include "local/LocalServices.h"
#include "platform/Sandbox.h"

namespace quillmoor {
namespace {

/// Months after the shipped dates of the downloaded events, so that only served windows run them.
constexpr char kNow[] = "2027-06-16T10:00:00Z";

class Client {
 public:
  Client() {
    WallClock::Set(DateTime::Parse(kNow, DateTimeStyle::Universal));
    backend = PlayFabRequestService::ForThisDevice(MakeShared<NoFacebookWrapper>(), nullptr);
    PlayFabApiWrapper::titleId = "quillmoor";
  }
  ~Client() {
    Settle();
    RestoreShippedWindows();
  }

  /// Until no request is left, also none that an answer sends on.
  static void Settle() {
    for (int round = 0; round < 3; ++round) {
      fuzz::SettleRequests();
      for (int frame = 0; frame < 30; ++frame) FrameLoop::Step();
    }
    fuzz::SettleRequests();
  }
  /// The event configurations are loaded once for the process: each run starts from their own.
  static void RestoreShippedWindows() {
    for (const CatalogueEntry* entry : Catalogue::WithLabel(EventService::EVENT_DATA_TAG)) {
      const Json shipped = Json::Parse(entry->body)["activeDateTime"];
      if (const auto data = Assets::Find<EventData>(entry->name))
        data->activeDateTime = {shipped["start"].AsString(), shipped["end"].AsString()};
    }
  }
  local::Server& Server() { return _services.GetServer(); }

  Shared<PlayFabRequestService> backend;

 private:
  platform::Sandbox _sandbox;
  local::LocalServices _services{local::LocalServices::Mode::Direct};
};

/// The window that a served entry gives an event, if it gives one.
std::optional<TimeConstraint> ServedWindow(const Json& windows, const std::string& name) {
  const Json& window = windows[name];
  if (!window["start"].IsString() || !window["end"].IsString()) return std::nullopt;
  return TimeConstraint(window["start"].AsString(), window["end"].AsString());
}

void ReadEventWindows(std::string_view input) {
  const fuzz::LogWatch watch;
  Client client;
  client.backend->playFabAuthenticator->Login();
  Client::Settle();
  fuzz::Require(client.backend->playFabAuthenticator->IsAuthenticated(), "The sound login failed");

  // The login asked for the windows already: an answer that does not read leaves those.
  const Json earlier = client.backend->eventWindows;
  const Json answer = Json::Object(
      {{"data", Json::Object({{"Data", Json::Object({{"EventConfigs", std::string(input)}})}})}});
  client.Server().InjectFault("*/GetTitleData", local::Fault::Status(200, answer.Dump()), 1);
  client.backend->FetchEventWindows();
  Client::Settle();
  // The text as it arrives, after the answer's own encoding (which mends bytes that are no UTF-8).
  const std::string text = Json::Parse(answer.Dump())["data"]["Data"]["EventConfigs"].StringOr();
  const std::optional<Json> served = Json::TryParse(text);
  const Json kept = client.backend->eventWindows;
  if (served && served->IsObject()) {
    fuzz::Require(kept == *served, "The served windows were not kept as the backend sent them");
  } else {
    fuzz::Require(kept == earlier, "Windows that are no object replaced those served before");
  }

  const auto time = MakeShared<TimeService>();
  time->Init(client.backend, false);
  const auto events = MakeShared<EventService>();
  Task<> init = events->Init(time, nullptr, nullptr, nullptr, nullptr, client.backend, nullptr,
                             nullptr, nullptr, nullptr);
  for (int frame = 0; frame < 600 && !init.IsDone(); ++frame) FrameLoop::Step();
  fuzz::Require(init.IsDone(), "The event service did not load its events within ten seconds");

  std::vector<std::pair<Shared<EventData>, TimeConstraint>> before;
  for (const CatalogueEntry* entry : Catalogue::WithLabel(EventService::EVENT_DATA_TAG))
    if (const auto data = Assets::Find<EventData>(entry->name))
      before.emplace_back(data, data->activeDateTime);
  events->UpdateEvents();
  for (int frame = 0; frame < 60; ++frame) FrameLoop::Step();
  events->UpdateEvents();

  for (const auto& [data, was] : before) {
    const TimeConstraint now = data->activeDateTime;
    const bool moved = now.startTime != was.startTime || now.endTime != was.endTime;
    // A window that is over makes the service ask the backend again, which may serve others.
    const auto servedThis = [&](const Json& windows) {
      const std::optional<TimeConstraint> window = ServedWindow(windows, data->name);
      return window && now.startTime == window->startTime && now.endTime == window->endTime;
    };
    fuzz::Require(!moved || servedThis(kept) || servedThis(client.backend->eventWindows),
                  "An event was given a window that the backend did not serve");
    if (const Shared<EventInstance> running = events->GetActiveEventInstance(data->Id()))
      fuzz::Require(running->config == data, "A running event lost its configuration");
  }
  // The sorted list holds every event once.
  const auto& list = events->eventList();
  for (std::size_t index = 0; index < list.size(); ++index)
    for (std::size_t other = index + 1; other < list.size(); ++other)
      fuzz::Require(list[index] != list[other], "An event is twice in the event list");
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(EventWindows, quillmoor::ReadEventWindows)
