// The codecs of the most common field types, compiled once.

#include "engine/reflect/Codec.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace {

/// How many floats a type is made of; 0 when it is not made of floats.
template <class T>
constexpr int kFloats = 0;
template <int N>
constexpr int kFloats<glm::vec<N, float>> = N;
template <>
constexpr int kFloats<Color> = 4;
template <>
constexpr int kFloats<Rect> = 4;

/// A list fills the first floats and leaves the rest; one number fills all.
void ReadFloats(const Json& json, float* floats, size_t count) {
  if (json.IsNumber()) return void(std::fill_n(floats, count, json.AsFloat()));
  // An absent axis keeps the float already there: {"y": 2} read into a Vec3 changes only the
  // second number. The axis names allow for at most four floats, so no caller may pass a larger
  // count. A colour or a rectangle written as an object uses these same names.
  if (json.IsObject()) {
    constexpr const char* kAxes[] = {"x", "y", "z", "w"};
    for (size_t i = 0; i < count; ++i) floats[i] = json[kAxes[i]].FloatOr(floats[i]);
    return;
  }
  // The length is checked before the first write, so a list that is too long throws with the value
  // still whole.
  if (json.Items().size() > count) throw JsonError(fmt::format("expected {} numbers", count));
  for (size_t i = 0; i < json.Size(); ++i) floats[i] = json[i].AsFloat();
}

// Integers are asked for before floats, so 3 is held as an int and 3.5 as a float. A list or an
// object is held as the Json itself.
Value Unwrap(const Json& json) {
  if (json.IsNull()) return {};
  if (json.IsBool()) return json.AsBool();
  if (json.IsInt()) return json.AsInt();
  if (json.IsFloat()) return json.AsFloat();
  if (json.IsString()) return json.AsString();
  return json;
}

// Replaces reading, writing and float access for the listed types; copying, boxing and the
// visiting of references stay those of CodecFor. In each chain of cases the first match wins, so a
// special type must stand before a general one that also fits it.
template <class T>
class BuiltInCodec final : public detail::CodecFor<T> {
  using General = detail::CodecFor<T>;
  template <class U>
  static constexpr bool kIs = std::is_same_v<T, U>;

 public:
  void Read(void* address, const Json& json, ReadContext& context) const override {
    T& value = *static_cast<T*>(address);
    if constexpr (kIs<Json>) {
      value = json.DeepCopy();
    } else if constexpr (kIs<Value>) {
      value = Unwrap(json);
    } else if constexpr (kIs<std::string>) {
      value = json.IsArray() || json.IsObject() ? json.AsString() : json.ToString();
    } else if (json.IsNull()) {
      // Null leaves the value as it was, and a list is not even cleared. Only the three types
      // above take null as a value to store.
      return;
    } else if constexpr (kIs<bool>) {
      value = json.AsBool();
    } else if constexpr (kIs<int>) {
      value = json.AsInt();
    } else if constexpr (std::is_integral_v<T>) {
      // bool and int are integral too, so their cases must come before this one.
      value = static_cast<T>(json.AsInt64());
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(json.AsDouble());
    } else if constexpr (kIs<Color>) {
      // Color is also made of floats, so this case must precede the general one, or text would
      // never be parsed. Text that does not parse throws before the old colour is overwritten.
      if (!json.IsString()) return ReadFloats(json, static_cast<float*>(address), 4);
      const auto color = Color::Parse(json.AsString());
      if (!color) throw JsonError(fmt::format("\"{}\" is no colour", json.AsString()));
      value = *color;
    } else if constexpr (kFloats<T> > 0) {
      ReadFloats(json, static_cast<float*>(address), kFloats<T>);
    } else if constexpr (kIs<Vec2Int>) {
      // The numbers go through a fresh Vec2, so what is left out becomes zero instead of keeping
      // its value: [3] gives (3, 0).
      value = Vec2Int(FromJson<Vec2>(json));
    } else if constexpr (kIs<Quat>) {
      // A single number turns about kForward alone. Read as a Vec3 it would fill all three angles,
      // so 90 would mean (90, 90, 90).
      value = Euler(json.IsNumber() ? kForward * json.AsFloat() : FromJson<Vec3>(json));
    } else if constexpr (kIs<Bounds>) {
      value = {FromJson<Vec3>(json["center"]), FromJson<Vec3>(json["size"])};
    } else if constexpr (kIs<DateTime> || kIs<TimeSpan>) {
      value = ReadTime(json.AsString());
    } else {
      General::Read(address, json, context);
    }
  }

  Json Write(const void* address) const override {
    const T& value = *static_cast<const T*>(address);
    if constexpr (std::is_arithmetic_v<T> || kIs<std::string> || kIs<Json>) {
      return value;
    } else if constexpr (kFloats<T> > 0) {
      // Relies on the type being laid out as that many floats in a row, as do Read, GetFloats and
      // SetFloats.
      return Json::ArrayOf(std::span(static_cast<const float*>(address), kFloats<T>));
    } else if constexpr (kIs<Vec2Int>) {
      return Json::Array({value.x, value.y});
    } else if constexpr (kIs<Quat>) {
      return ToJson(EulerAngles(value));
    } else if constexpr (kIs<Bounds>) {
      return Json::Object({{"center", ToJson(value.center)}, {"size", ToJson(value.size)}});
    } else if constexpr (kIs<DateTime>) {
      // ReadTime parses this same format with the matching round-trip style, so the two must
      // change together.
      return value.ToString("O");
    } else if constexpr (kIs<TimeSpan>) {
      return value.ToString();
    } else {
      return General::Write(address);
    }
  }

  int FloatCount() const override { return std::is_arithmetic_v<T> ? 1 : kFloats<T>; }

  void GetFloats(const void* value, float* floats) const override {
    if constexpr (std::is_arithmetic_v<T>)
      *floats = static_cast<float>(*static_cast<const T*>(value));
    // Runs for arithmetic types too, but their kFloats is 0, so nothing more is copied.
    std::copy_n(static_cast<const float*>(value), kFloats<T>, floats);
  }

  void SetFloats(void* address, const float* floats) const override {
    // Integers are rounded, not cut off: 2.6 becomes 3.
    if constexpr (std::is_arithmetic_v<T>) {
      *static_cast<T*>(address) = std::is_integral_v<T> ? RoundToInt(*floats) : *floats;
    }
    std::copy_n(floats, kFloats<T>, static_cast<float*>(address));
  }

 private:
  static T ReadTime(const std::string& text) {
    if constexpr (kIs<DateTime>) {
      return DateTime::Parse(text, DateTimeStyle::RoundTrip);
    } else {
      return TimeSpan::Parse(text);
    }
  }
};

}  // namespace

// The header declares these specialisations from the same list, so users link to the one
// definition here instead of instantiating the general template. A type added to the list is both
// declared and defined.
#define ENGINE_DEFINE_CODEC(T)              \
  template <>                               \
  const Codec& CodecOf<T>() {               \
    static constexpr BuiltInCodec<T> codec; \
    return codec;                           \
  }
ENGINE_BUILT_IN_CODECS(ENGINE_DEFINE_CODEC)

}  // namespace engine
