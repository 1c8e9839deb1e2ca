/*
 * Turns content into tracks of placed clips and computes their timing. `TrackAsset::ReadFrom`
 * takes out the members it handles itself, reads the rest as fields, then adds the clips, blends
 * their overlaps and finally reads the markers. Both lists end up sorted, which `End` and
 * `BlendOverlaps` rely on. The graph later asks `WeightAt` for a clip's fade.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

constexpr double kShortestClip = 0.001;

/// Takes a member out of an object, so that the rest can be read as fields.
Json Take(Json& object, std::string_view key) {
  Json member = object[key];
  object.Remove(key);
  return member;
}

Shared<Marker> ReadMarker(const Json& json, ReadContext& context) {
  if (!json.IsArray()) {
    Shared<Marker> marker;
    context.Read(json, marker);
    return marker;
  }
  // `[0.5, "Step", 3]` is a signal at 0.5 seconds that calls `Step` with 3.
  auto signal = MakeShared<Signal>();
  signal->time = json.At(0).AsDouble();
  signal->call = json.At(1).AsString();
  if (json.Size() > 2) signal->argument = json.At(2);
  return signal;
}

// Compares neighbours in order of start. Clips at 0 to 2 and 1.5 to 3 both ease for 0.5, in place
// of the eases they were given there. The cap at the later clip's duration is for one that lies
// inside its neighbour.
void BlendOverlaps(std::vector<TimelineClip>& clips) {
  for (size_t i = 1; i < clips.size(); ++i) {
    const double overlap = std::min(clips[i - 1].End() - clips[i].start, clips[i].duration);
    if (overlap > kShortestClip) clips[i - 1].easeOut = clips[i].easeIn = overlap;
  }
}

}  // namespace

ENGINE_DESCRIBE(PlayableBehaviour) {}
ENGINE_DESCRIBE(PlayableAsset) {}
ENGINE_DESCRIBE(MarkerTrack) {}

ENGINE_DESCRIBE(BehaviourClip) { ENGINE_FIELDS(behaviourTemplate); }

Shared<PlayableBehaviour> BehaviourClip::CreatePlayable(Ref<PlayableDirector>) {
  return Clone(behaviourTemplate);
}

void BehaviourClip::ReadFrom(const Json& json, ReadContext& context) {
  Json own = Json::Object();
  // Members of `template` come first, so a field written directly in the clip replaces the same
  // one there.
  Json forBehaviour = Json::ObjectOf(json["template"].Members());
  for (const auto& [key, value] : json.Members()) {
    if (key == "template" || key == "type") continue;
    (GetType().FindField(key) ? own : forBehaviour).Set(key, value);
  }
  Base::ReadFrom(own, context);
  context.Read(forBehaviour, *behaviourTemplate);
}

float TimelineClip::WeightAt(double time) const {
  const auto ramp = [](double into, double length) {
    // A length of 0 means no ease, and must not be divided by.
    return length > 0.0 ? SmoothStep(0.f, 1.f, Clamp01(static_cast<float>(into / length))) : 1.f;
  };
  return ramp(time - start, easeIn) * ramp(End() - time, easeOut);
}

ENGINE_DESCRIBE(TrackAsset) { ENGINE_FIELDS(bind, muted); }

void TrackAsset::AddClip(TimelineClip clip) {
  clip.duration = std::max(clip.duration, kShortestClip);
  // Clips with the same start keep the order in which they were added.
  const auto place = std::ranges::upper_bound(clips, clip.start, {}, &TimelineClip::start);
  clips.insert(place, std::move(clip));
}

double TrackAsset::End() const {
  double end = markers.empty() ? 0.0 : markers.back()->time;
  for (const TimelineClip& clip : clips) end = std::max(end, clip.End());
  return end;
}

void TrackAsset::ReadFrom(const Json& json, ReadContext& context) {
  Json fields = Json::ObjectOf(json.Members());
  name = Take(fields, "name").StringOr();
  const Json clipList = Take(fields, "clips");
  const Json markerList = Take(fields, "markers");
  Base::ReadFrom(fields, context);

  for (const Json& item : clipList.Items()) {
    TimelineClip clip = ReadClip(item, context);
    if (clip.asset) AddClip(std::move(clip));
  }
  BlendOverlaps(clips);
  for (const Json& item : markerList.Items()) {
    if (Shared<Marker> marker = ReadMarker(item, context)) markers.push_back(marker);
  }
  std::ranges::stable_sort(markers, {}, [](const Shared<Marker>& marker) { return marker->time; });
}

TimelineClip TrackAsset::ReadClip(const Json& json, ReadContext& context) const {
  Json fields = Json::ObjectOf(json.Members());
  TimelineClip clip;
  clip.displayName = Take(fields, "name").StringOr();
  // Without "at" a clip follows those already added: two clips of 1 and 2 seconds start at 0 and
  // 1. Markers do not count yet, as they are read after the clips.
  clip.start = Take(fields, "at").DoubleOr(End());
  clip.easeIn = Take(fields, "easeIn").DoubleOr();
  clip.easeOut = Take(fields, "easeOut").DoubleOr();
  clip.clipIn = Take(fields, "clipIn").DoubleOr();
  clip.timeScale = Take(fields, "timeScale").DoubleOr(1.0);
  const Json duration = Take(fields, "for");

  if (!fields.Contains("type") && ClipType()) fields.Set("type", ClipType()->Name());
  context.Read(fields, clip.asset);
  if (!clip.asset) return clip;
  clip.asset->name = clip.displayName;
  // The default is in the clip's own time: 3 seconds at a time scale of 2 take 1.5 on the track.
  clip.duration = duration.DoubleOr(clip.asset->DefaultDuration() / clip.timeScale);
  return clip;
}

ENGINE_DESCRIBE(TimelineAsset) {
  ENGINE_FIELDS(tracks);
  type.Field("duration", &TimelineAsset::fixedDuration);
}

double TimelineAsset::Duration() const {
  if (fixedDuration) return *fixedDuration;
  double end = 0.0;
  for (const Shared<TrackAsset>& track : tracks) end = std::max(end, track->End());
  return end;
}

Shared<TrackAsset> TimelineAsset::FindTrack(std::string_view trackName) const {
  for (const Shared<TrackAsset>& track : tracks) {
    if (track->name == trackName) return track;
  }
  return nullptr;
}

}  // namespace engine
