// A live event's configuration as a download delivers it: an entry of the content, read into its
// class, prepared and asked what the event service asks of it.

#include "engine/json/Json.h"
#include "engine/loop/FrameLoop.h"
#include "engine/time/DateTime.h"
#include "fuzz/support/CatalogueInput.h"
#include "fuzz/support/Fuzzing.h"
#include "game/events/EventService.h"
#include "game/events/config/EventData.h"
#include "game/events/instance/EventInstance.h"

namespace quillmoor {
namespace {

constexpr char kName[] = "Event_Downloaded";

/// The input's members become those of a downloaded entry; its name and labels are the target's,
/// so that every run reads a fresh entry.
Json AsDownloadedEntry(const Json& input) {
  Json entry = fuzz::AsCatalogueEntry(input, kName);
  entry.Set("labels", Json::Array({Json(EventService::EVENT_DATA_TAG)}));
  return entry;
}

void ReadEventConfig(std::string_view input) {
  const fuzz::LogWatch watch({kName});
  const std::optional<Json> document = Json::TryParse(input);
  if (!document || !document->IsObject()) return;  // The content reader refuses it outright.
  const Shared<EventData> data = fuzz::LoadCatalogueEntry<EventData>(
      AsDownloadedEntry(*document), "downloaded.json", "The downloaded event");
  if (!data) return;  // Not an event: the event service's label load passes over it.

  data->Init();
  const std::string id = data->Id();
  const DateTime start = data->activeDateTime.startTime;
  const DateTime end = data->activeDateTime.endTime;
  data->Init();  // The service prepares an event again when its variants change.
  fuzz::Require(data->Id() == id && data->activeDateTime.startTime == start &&
                    data->activeDateTime.endTime == end,
                "Preparing an event again moved its dates");
  fuzz::Require(data->warnTimeSpans().size() <= data->warnTimes.size(),
                "An event has more warning spans than warning times");
  for (const DateTime now : {start, end, DateTime(2027, 2, 10, 9, 0, 0, DateTimeKind::Utc)}) {
    data->IsEventStarted(now);
    data->IsEventEnded(now);
    for (int warning = 0; warning <= int(data->warnTimeSpans().size()); ++warning)
      data->IsEventInWarningPeriod(now, warning);
    data->HasEventCompleted(now, nullptr);
  }
  if (const Shared<EventInstance> instance = data->CreateInstance()) instance.get();
  FrameLoop::Step();
}

}  // namespace
}  // namespace quillmoor

QUILLMOOR_FUZZ_TARGET(EventConfig, quillmoor::ReadEventConfig)
