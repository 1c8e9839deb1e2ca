#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Type.h"

namespace engine {

class DateTime;
class SceneObject;
class TimeSpan;

/// Where a value is being read from.
class ReadContext {
 public:
  /// Outside data: unknown members are skipped, and a wrong value throws `JsonError`.
  ReadContext();
  /// Our own content: every fault is logged with the file's name, and reading goes on.
  explicit ReadContext(std::string source, Ref<SceneObject> anchor = nullptr);
  ~ReadContext();

  bool IsContent() const { return !_source.empty(); }
  const std::string& Source() const { return _source; }
  /// The scene object whose component is being read; references are found from it.
  Ref<SceneObject> Anchor() const { return _anchor; }

  /// Logs a fault in content with its file and field; throws it for outside data.
  void Report(std::string_view message) const;

  /// Reads the members of `json` into described fields; `type` names the member to skip.
  void ReadFields(void* instance, const Type& type, const Json& json);
  /// Reads any value that a field could hold.
  template <class T>
  void Read(const Json& json, T& value);

 private:
  std::string _source;
  Ref<SceneObject> _anchor;
  std::vector<std::string_view> _path;
};

/// Maps the objects being copied to their copies.
class CloneContext {
 public:
  void Add(const Object& original, Object& copy);
  /// The copy of `original`, or null when it is not being copied.
  Object* CopyOf(const ObjectRef& original) const;
  void CopyFields(const void* from, void* to, const Type& type);

 private:
  std::unordered_map<uint32_t, Object*> _copies;
};

/// Shows every object that values refer to, changing nothing: a `Ref`, the object of a `Shared`,
/// and the object that a `Value` holds. What a shared object holds is not entered: it is an object
/// of its own, for a walk of every object to reach.
class ReferenceVisitor {
 public:
  virtual void See(const ObjectRef& reference) = 0;
  /// Every described field of the instance, by its codec.
  void VisitFields(const void* instance, const Type& type);

 protected:
  ~ReferenceVisitor() = default;
};

/// How values of one C++ type are read, written and copied.
///
/// A type of your own takes part by `ENGINE_STRUCT`, or by the members
/// `void ReadFrom(const Json&, ReadContext&)` and, optionally, `Json WriteJson() const` and
/// `void Remap(CloneContext&)`. With both, `ReadFrom` can add a short form. A type that remaps
/// references also shows them, by `void VisitReferences(ReferenceVisitor&) const`.
class Codec {
 public:
  virtual void Read(void* value, const Json& json, ReadContext& context) const;
  virtual Json Write(const void* value) const;
  virtual void Copy(const void* from, void* to, CloneContext& context) const = 0;
  /// Shows the visitor the objects that the value refers to.
  virtual void VisitReferences(const void* value, ReferenceVisitor& visitor) const;
  /// False when no value of the type can refer to an object, so that a walk can pass it by.
  virtual bool MayRefer() const;
  virtual Value Box(const void* value) const = 0;
  /// Takes a value of exactly this type; false for any other.
  virtual bool Unbox(void* value, const Value& boxed) const = 0;
  virtual int FloatCount() const;
  virtual void GetFloats(const void* value, float* floats) const;
  virtual void SetFloats(void* value, const float* floats) const;

  /// `Unbox`, else the conversions of `Read`. An empty value changes nothing.
  void Assign(void* value, const Value& boxed) const;

 protected:
  ~Codec() = default;
};

template <class T>
const Codec& CodecOf();

// clang-format off
#define ENGINE_BUILT_IN_CODECS(X) \
  X(bool) X(int) X(unsigned) X(long) X(long long) X(unsigned long) X(float) X(double) \
  X(std::string) X(Json) X(Value) X(Vec2) X(Vec3) X(Vec4) X(Vec2Int) X(Quat) X(Color) X(Rect) \
  X(Bounds) X(DateTime) X(TimeSpan) X(std::vector<int>) X(std::vector<float>) \
  X(std::vector<std::string>)
// clang-format on
#define ENGINE_DECLARE_CODEC(T) \
  template <>                   \
  const Codec& CodecOf<T>();
ENGINE_BUILT_IN_CODECS(ENGINE_DECLARE_CODEC)
#undef ENGINE_DECLARE_CODEC

namespace detail {

// The parts of the codecs below that need not be templates.
long long ReadEnum(const EnumInfo& info, const Json& json);
Object* ReadReference(const Json& json, ReadContext& context, Caster cast);
/// An asset by name, or an object written in place; `current` is filled in when it can be.
Shared<Object> ReadShared(const Json& json, ReadContext& context, const Type* type, Caster cast);
Json WriteShared(const Object* object, const Type* declared);
Shared<Object> CopyShared(const Object* object, CloneContext& context);
Json WriteFields(const void* instance, const Type& type);
/// A map's key from or to the text of a member name.
void ReadKey(const Codec& codec, void* key, const std::string& text, ReadContext& context);

template <class T>
concept Described = requires { T::StaticType(); };
template <class T>
concept MapLike = requires(T map) {
  typename T::mapped_type;
  map.begin();
};
template <class T>
concept ListLike = requires(T list) { list.push_back(typename T::value_type()); };
template <class T>
concept SetLike = !MapLike<T> && !ListLike<T> && requires(T set) { set.insert(*set.begin()); };
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

template <class T>
const Type* TypeIfDescribed() {
  if constexpr (Described<T>) return &T::StaticType();
  return nullptr;
}

/// What `ReadFields` and `Field` take for an instance.
template <class T>
void* InstanceOf(const T& value) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return const_cast<Object*>(static_cast<const Object*>(&value));
  } else {
    return const_cast<T*>(&value);
  }
}

template <class T>
class CodecFor : public Codec {
 public:
  void Read(void* address, const Json& json, ReadContext& context) const override {
    T& value = *static_cast<T*>(address);
    if constexpr (kIsRef<T>) {
      using Target = typename T::Target;
      value = dynamic_cast<Target*>(ReadReference(json, context, &CastTo<Target>));
    } else if constexpr (kIsShared<T> || kIsOptional<T>) {
      ReadNullable(value, json, context);
    } else if constexpr (requires { value.ReadFrom(json, context); }) {
      value.ReadFrom(json, context);
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadEnum(EnumInfoOf<T>(), json));
    } else if constexpr (Described<T>) {
      context.ReadFields(&value, T::StaticType(), json);
    } else if constexpr (MapLike<T>) {
      value.clear();
      for (const auto& [name, member] : json.Members()) {
        typename T::key_type key{};
        ReadKey(CodecOf<typename T::key_type>(), &key, name, context);
        context.Read(member, value[key]);
      }
    } else if constexpr (ListLike<T> || SetLike<T>) {
      value.clear();
      for (const Json& member : json.Items()) {
        typename T::value_type item{};
        context.Read(member, item);
        if constexpr (ListLike<T>) {
          value.push_back(std::move(item));
        } else {
          value.insert(std::move(item));
        }
      }
    } else if constexpr (kIsArray<T>) {
      for (size_t i = 0; i < value.size() && i < json.Size(); ++i) context.Read(json[i], value[i]);
    } else {
      Codec::Read(address, json, context);
    }
  }

  Json Write(const void* address) const override {
    const T& value = *static_cast<const T*>(address);
    if constexpr (requires { value.WriteJson(); }) {
      return value.WriteJson();
    } else if constexpr (kIsShared<T> || kIsOptional<T>) {
      using Item = std::remove_cvref_t<decltype(*value)>;
      if constexpr (kIsShared<T> && std::is_polymorphic_v<Item>) {
        return WriteShared(ObjectOf(value.get()), TypeIfDescribed<Item>());
      } else {
        return value ? CodecOf<Item>().Write(&*value) : Json();
      }
    } else if constexpr (std::is_enum_v<T>) {
      return EnumName(value);
    } else if constexpr (Described<T>) {
      return WriteFields(InstanceOf(value), T::StaticType());
    } else if constexpr (MapLike<T>) {
      Json members = Json::Object();
      for (const auto& [key, item] : value) {
        members.Set(CodecOf<typename T::key_type>().Write(&key).ToString(),
                    CodecOf<typename T::mapped_type>().Write(&item));
      }
      return members;
    } else if constexpr (ListLike<T> || SetLike<T> || kIsArray<T>) {
      using Item = typename T::value_type;
      Json items = Json::Array();
      for (const Item& item : value) items.Push(CodecOf<Item>().Write(&item));
      return items;
    } else {
      return Codec::Write(address);
    }
  }

  /// `from` and `to` may be the same value: a container copies itself, then remaps its items so.
  void Copy(const void* from, void* to, CloneContext& context) const override {
    T& value = *static_cast<T*>(to);
    if (from != to) value = *static_cast<const T*>(from);
    if constexpr (kIsRef<T>) {
      if (Object* copy = context.CopyOf(value)) value = dynamic_cast<typename T::Target*>(copy);
    } else if constexpr (kIsShared<T>) {
      using Item = typename T::element_type;
      if constexpr (std::is_polymorphic_v<Item>) {
        if (auto copy = CopyShared(ObjectOf(value.get()), context))
          value = copy.template As<Item>();
      } else if (value) {
        value = MakeShared<Item>(*value);
        Remap(*value, context);
      }
    } else if constexpr (requires { value.Remap(context); }) {
      value.Remap(context);
    } else if constexpr (Described<T>) {
      context.CopyFields(InstanceOf(value), InstanceOf(value), T::StaticType());
    } else if constexpr (kIsOptional<T>) {
      if (value) Remap(*value, context);
    } else if constexpr (MapLike<T>) {
      for (auto& entry : value) Remap(entry.second, context);
    } else if constexpr (ListLike<T> || kIsArray<T>) {
      if constexpr (std::is_class_v<typename T::value_type>) {
        for (auto& item : value) Remap(item, context);
      }
    }
  }

  void VisitReferences(const void* address, ReferenceVisitor& visitor) const override {
    const T& value = *static_cast<const T*>(address);
    if constexpr (kIsRef<T>) {
      visitor.See(value);
    } else if constexpr (std::is_same_v<T, Value>) {
      visitor.See(value.HeldObject());
    } else if constexpr (kIsShared<T>) {
      using Item = typename T::element_type;
      if constexpr (std::is_polymorphic_v<Item>) {
        visitor.See(ObjectOf(value.get()));
      } else if (value) {
        CodecOf<Item>().VisitReferences(value.get(), visitor);
      }
    } else if constexpr (requires { value.VisitReferences(visitor); }) {
      value.VisitReferences(visitor);
    } else if constexpr (requires(T& copy, CloneContext& context) { copy.Remap(context); }) {
      static_assert(sizeof(T) == 0,
                    "a type that remaps references must show them by VisitReferences");
    } else if constexpr (Described<T>) {
      visitor.VisitFields(InstanceOf(value), T::StaticType());
    } else if constexpr (kIsOptional<T>) {
      if (value) CodecOf<typename T::value_type>().VisitReferences(&*value, visitor);
    } else if constexpr (MapLike<T>) {
      for (const auto& [key, item] : value) {
        CodecOf<typename T::key_type>().VisitReferences(&key, visitor);
        CodecOf<typename T::mapped_type>().VisitReferences(&item, visitor);
      }
    } else if constexpr (ListLike<T> || SetLike<T> || kIsArray<T>) {
      if constexpr (std::is_class_v<typename T::value_type>) {
        for (const auto& item : value) {
          CodecOf<typename T::value_type>().VisitReferences(&item, visitor);
        }
      }
    }
  }

  bool MayRefer() const override {
    // The same cases as VisitReferences, in the same order.
    if constexpr (kIsRef<T> || std::is_same_v<T, Value> || kIsShared<T>) {
      return true;
    } else if constexpr (requires(const T& value, ReferenceVisitor& visitor) {
                           value.VisitReferences(visitor);
                         }) {
      return true;
    } else if constexpr (Described<T>) {
      return T::StaticType().MayRefer();
    } else if constexpr (kIsOptional<T>) {
      return CodecOf<typename T::value_type>().MayRefer();
    } else if constexpr (MapLike<T>) {
      return CodecOf<typename T::key_type>().MayRefer() ||
             CodecOf<typename T::mapped_type>().MayRefer();
    } else if constexpr (ListLike<T> || SetLike<T> || kIsArray<T>) {
      if constexpr (std::is_class_v<typename T::value_type>) {
        return CodecOf<typename T::value_type>().MayRefer();
      } else {
        return false;
      }
    } else {
      return false;
    }
  }

  Value Box(const void* value) const override { return *static_cast<const T*>(value); }

  bool Unbox(void* value, const Value& boxed) const override {
    if constexpr (kIsRef<T> || kIsShared<T>) {
      if (!boxed.Is<T>()) return false;
      *static_cast<T*>(value) = boxed.As<T>();
    } else {
      const T* exact = std::any_cast<T>(&boxed.HeldAny());
      if (!exact) return false;
      *static_cast<T*>(value) = *exact;
    }
    return true;
  }

  int FloatCount() const override { return std::is_enum_v<T> ? 1 : 0; }
  void GetFloats(const void* value, float* floats) const override {
    if constexpr (std::is_enum_v<T>) *floats = static_cast<int>(*static_cast<const T*>(value));
  }
  void SetFloats(void* value, const float* floats) const override {
    if constexpr (std::is_enum_v<T>) *static_cast<T*>(value) = static_cast<T>(RoundToInt(*floats));
  }

 private:
  template <class Item>
  static void Remap(Item& item, CloneContext& context) {
    CodecOf<Item>().Copy(&item, &item, context);
  }

  static void ReadNullable(T& value, const Json& json, ReadContext& context) {
    using Item = std::remove_cvref_t<decltype(*value)>;
    if (json.IsNull()) {
      value = T();
    } else if constexpr (kIsOptional<T>) {
      context.Read(json, value ? *value : value.emplace());
    } else if constexpr (std::is_polymorphic_v<Item>) {
      value = ReadShared(json, context, TypeIfDescribed<Item>(), &CastTo<Item>).template As<Item>();
    } else {
      value = MakeShared<Item>();
      context.Read(json, *value);
    }
  }
};

}  // namespace detail

template <class T>
const Codec& CodecOf() {
  static constexpr detail::CodecFor<T> codec;
  return codec;
}

template <class T>
void ReadContext::Read(const Json& json, T& value) {
  if constexpr (std::is_base_of_v<Object, T>) {
    value.ReadFrom(json, *this);
    value.OnFieldsChanged();
  } else {
    CodecOf<T>().Read(&value, json, *this);
  }
}

/// Fills `value` from outside data: absent members keep their values, unknown ones are skipped, and
/// a member of the wrong kind throws `JsonError`.
template <class T>
void ReadJson(const Json& json, T& value) {
  ReadContext().Read(json, value);
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

/// Described fields by their names; enumerations by name.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return detail::WriteFields(detail::InstanceOf(value), value.GetType());
  } else {
    return CodecOf<T>().Write(&value);
  }
}

}  // namespace engine
