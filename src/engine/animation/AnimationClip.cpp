/*
 * Reads animation clips from JSON and answers questions of time about them. Each member that is
 * not a known key becomes a track, whose address SplitAddress divides into path and property and
 * whose keys AddKey spreads over one curve per number. The length is settled after the tracks, and
 * the events come last because they depend on it. For playback, TimeAfter maps elapsed time into
 * the clip, VisitEvents finds the events in a span of time, and Dispatch sends one to its
 * receiver.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Pose.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Sums of frame times fall just short of round times; that must not cost a frame.
constexpr double kTolerance = 1e-5;

constexpr std::string_view kOwnKeys[] = {"length", "loop",  "ease",    "events", "type",
                                         "name",   "asset", "address", "labels", "base"};

bool IsAmong(std::string_view key, std::span<const std::string_view> keys) {
  return std::ranges::find(keys, key) != keys.end();
}

// Text that starts with '#' or '$' is read as a colour; other text cannot be blended and becomes a
// choice.
bool IsColor(const Json& value) {
  return value.IsString() &&
         (value.AsString().starts_with('#') || value.AsString().starts_with('$'));
}

/// The numbers that a key's value stands for; none for a value that cannot be blended.
std::vector<float> NumbersOf(const Json& value, ReadContext& context) {
  std::vector<float> numbers;
  if (value.IsBool()) {
    numbers = {value.AsBool() ? 1.f : 0.f};
  } else if (value.IsNumber()) {
    numbers = {value.AsFloat()};
  } else if (value.IsArray()) {
    context.Read(value, numbers);
  } else if (IsColor(value)) {
    Color color;
    context.Read(value, color);
    numbers = {color.r, color.g, color.b, color.a};
  }
  return numbers;
}

void AddKey(PropertyTrack& track, const Json& key, Ease ease, ReadContext& context) {
  const float time = key.At(0).AsFloat();
  const Json& value = key.At(1);
  // A third element replaces the clip's ease for this key alone.
  if (key.Size() > 2) context.Read(key.At(2), ease);
  std::vector<float> numbers = NumbersOf(value, context);
  // Switches and choices have nothing in between, so they step whatever ease was asked for.
  if (numbers.empty() || value.IsBool()) ease = Ease::Step;
  if (numbers.empty()) {
    // The curve holds the place of the value in the track's choices: the first is 0, the next 1.
    numbers = {static_cast<float>(track.choices.size())};
    track.choices.push_back(value);
  }
  // One number among vectors stands for all of their numbers.
  if (numbers.size() == 1)
    numbers.resize(std::max<size_t>(track.curves.size(), 1), numbers.front());
  // A wider key adds curves that start as copies of the first. With key 1 followed by key [2, 3],
  // curve 0 holds 1 and 2, and curve 1 holds 1 and 3.
  if (track.curves.size() < numbers.size()) {
    track.curves.resize(numbers.size(),
                        track.curves.empty() ? Curve() : Curve(track.curves.front()));
  }
  for (size_t i = 0; i < numbers.size(); ++i) track.curves[i].AddKey({time, numbers[i], ease});
}

PropertyTrack ReadTrack(std::string_view address, const Json& keys, Ease ease,
                        ReadContext& context) {
  PropertyTrack track;
  // A leading '?' marks a track whose target may be missing; it is cut off before the address is
  // split.
  track.optional = address.starts_with('?');
  std::tie(track.path, track.property) = SplitAddress(address.substr(track.optional ? 1 : 0));
  // A list of lists holds keys, such as [[0, 1], [0.5, 2]]. Anything else, [1, 2, 3] included, is
  // one constant value with a key at time 0.
  if (keys.IsArray() && keys.At(0).IsArray()) {
    for (const Json& key : keys.Items()) AddKey(track, key, ease, context);
  } else {
    AddKey(track, Json::Array({0, keys}), ease, context);
  }
  return track;
}

AnimationEvent ReadEvent(const Json& json, float clipLength) {
  AnimationEvent event;
  // "end" needs the final length, so events can only be read once that is known.
  event.time = json.At(0).StringOr() == "end" ? clipLength : json.At(0).AsFloat();
  std::tie(event.path, event.method) = SplitAddress(json.At(1).AsString());
  if (json.Size() > 2) event.argument = json.At(2);
  return event;
}

}  // namespace

ENGINE_DESCRIBE(AnimationClip) { ENGINE_FIELDS(length, loop, tracks, events); }

void AnimationClip::ReadFrom(const Json& json, ReadContext& context) { Read(json, context, {}); }

// Members named in foreignKeys are left for the caller to read. Tracks and events are added to
// those already there, so a clip should be read once.
void AnimationClip::Read(const Json& json, ReadContext& context,
                         std::span<const std::string_view> foreignKeys) {
  Ease ease = Ease::Linear;
  if (json.Contains("ease")) context.Read(json["ease"], ease);
  loop = json["loop"].BoolOr();

  float end = 0.f;
  for (const auto& [key, keys] : json.Members()) {
    if (keys.IsNull() || IsAmong(key, kOwnKeys) || IsAmong(key, foreignKeys)) continue;
    try {
      tracks.push_back(ReadTrack(key, keys, ease, context));
      // The first curve gets a number from every key, so its duration stands for the whole track.
      end = std::max(end, tracks.back().curves.front().GetDuration());
    } catch (const std::exception& error) {
      // One malformed track is reported and left out, and the rest of the clip still loads.
      context.Report(fmt::format("the keys of \"{}\" are malformed: {}", key, error.what()));
    }
  }
  for (const Json& event : json["events"].Items()) end = std::max(end, event.At(0).FloatOr());
  // A length that is given wins, even over later keys; otherwise the last key or event decides.
  length = json["length"].FloatOr(end);

  for (const Json& item : json["events"].Items()) {
    events.push_back(ReadEvent(item, length));
    // An event at 1.5 in a clip of length 1 moves to 1, where playback can still reach it.
    events.back().time = std::min(events.back().time, length);
  }
  // Events at the same time keep the order in which the clip lists them.
  std::ranges::stable_sort(events, {}, &AnimationEvent::time);
}

void AnimationClip::SampleAnimation(Ref<SceneObject> object, float time) {
  Pose pose(object);
  pose.Add(SharedFrom(this), time, 1.f);
  pose.EndLayer();
  pose.Apply();
}

float AnimationClip::TimeAfter(double elapsed) const {
  // At 2.5 seconds, a looping clip of length 1 is at 0.5. A length of 0 would make fmod give no
  // number, hence the test.
  if (loop && length > 0.f) return static_cast<float>(std::fmod(elapsed, length));
  // Within the tolerance of the end, the time becomes exactly the length.
  return elapsed + kTolerance >= length ? length : static_cast<float>(elapsed);
}

void AnimationClip::VisitEvents(double from, double to, bool includeStart,
                                const std::function<void(const AnimationEvent&)>& visit) const {
  const bool repeats = loop && length > 0.f;
  // Taken before the start is shifted: with includeStart, a start of 0 would otherwise fall into
  // pass -1, whose event at the very end would fire too.
  const int firstPass = repeats ? FloorToInt(from / length) : 0;
  // Both ends shift by the same amount, so spans that follow on from each other neither repeat nor
  // miss an event. The last pass is taken after the shift, so a span ending just short of the loop
  // point still reaches an event at 0.
  from += includeStart ? -kTolerance : kTolerance;
  to += kTolerance;
  const int lastPass = repeats ? FloorToInt(to / length) : 0;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const AnimationEvent& event : events) {
      // Over 0.9 to 1.3 of a looping clip of length 1, an event at 0.25 is tried at 0.25 and 1.25,
      // and only the second lies within.
      const double time = static_cast<double>(pass) * length + event.time;
      if (time > from && time <= to) visit(event);
    }
  }
}

Ref<SceneObject> FindAnimated(Ref<SceneObject> root, std::string_view path) {
  if (path.empty() || path == ".") return root;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // Each step goes up for ".." or searches below the current object: "../Door" looks for Door from
  // the parent. A step that leads nowhere gives null for the whole path.
  const Ref<Transform> next =
      first == ".." ? root->transform->Parent() : root->transform->FindDeep(first);
  if (!next) return nullptr;
  return FindAnimated(next->sceneObject, slash == path.npos ? "" : path.substr(slash + 1));
}

std::pair<std::string, std::string> SplitAddress(std::string_view address) {
  // The last colon splits, so a path may hold colons of its own. Without one the path is empty,
  // which means the root itself.
  const size_t colon = address.rfind(':');
  if (colon == address.npos) return {"", std::string(address)};
  return {std::string(address.substr(0, colon)), std::string(address.substr(colon + 1))};
}

void Dispatch(const AnimationEvent& event, Ref<SceneObject> root) {
  const Ref<SceneObject> receiver = FindAnimated(root, event.path);
  const Value argument = event.argument.IsNull() ? Value() : Value(event.argument);
  Guarded(event.method, [&] {
    // A missing object and a method that nothing takes end alike, in a log line and not an error.
    if (receiver && receiver->SendMessage(event.method, argument)) return;
    Log::Info("The clip event \"{}\" on \"{}\" has no receiver", event.method, root->Name());
  });
}

}  // namespace engine
