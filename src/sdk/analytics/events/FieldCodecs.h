/*
 * Encodes, prints, reads and writes a record's fields for callers that do not know their C++
 * types. Slot pairs a field's address with the one CodecFor of its type, and the templates in
 * detail pick the format at compile time. Encode and WriteRecord call each other for nested
 * records and append to the same ZuraEncoder; ToJson and DebugJson do likewise for JSON. The bytes
 * carry no field names, so the order of the fields is part of the format.
 */
#pragma once

#include "engine/reflect/Enum.h"
#include "sdk/analytics/events/RecordModel.h"

namespace qv::analytics::event {

/// Appends values in the Zura binary encoding.
class ZuraEncoder {
 public:
  /// Zig-zag, base 128: also for lengths, symbols and union branches.
  void WriteLong(int64_t value);
  void WriteRaw(const void* data, size_t size) {
    bytes.append(static_cast<const char*>(data), size);
  }
  void WriteText(std::string_view text);
  void WriteRecord(const ISpecificRecord& record);
  /// The union's branch where null is allowed; throws for a null where it is not.
  bool WritePresence(bool present, bool nullable);

  std::string bytes;
};

engine::Json DebugJson(const ISpecificRecord& record);
engine::Json Base64Json(std::string_view bytes);

/// What can be done with a field of one C++ type.
class FieldCodec {
 public:
  virtual void Encode(const FieldSlot& slot, ZuraEncoder& out) const = 0;
  virtual engine::Json ToJson(const void* value) const = 0;
  virtual std::any Get(const void* value) const = 0;
  virtual void Put(void* value, const std::any& given) const = 0;

 protected:
  ~FieldCodec() = default;
};

namespace detail {

// The class test keeps out nullptr_t and raw pointers; optionals, shared pointers and SharedItems
// pass.
template <class T>
concept Nullable = std::is_class_v<T> && requires(T value) { *value; };
template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Keyed = requires { typename T::mapped_type; };

// The flag nullable speaks for the value itself, nullableItems for what a collection holds. One
// level down the items' flag takes the first place, and anything deeper must not be null.
template <class T>
void Encode(const T& value, bool nullable, bool nullableItems, ZuraEncoder& out) {
  if constexpr (Nullable<T>) {
    if (out.WritePresence(static_cast<bool>(value), nullable))
      Encode(*value, false, nullableItems, out);
  } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
    static_assert(std::endian::native == std::endian::little);
    out.WriteRaw(&value, sizeof value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    out.WriteLong(static_cast<int64_t>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.WriteText(value);
  } else if constexpr (std::is_base_of_v<Fixed16, T>) {
    out.WriteRaw(value.Value.data(), value.Value.size());
  } else if constexpr (std::is_base_of_v<ISpecificRecord, T>) {
    out.WriteRecord(value);
  } else if constexpr (!std::is_null_pointer_v<T>) {
    // The count goes before the items and a count of 0 ends the list. Two items give the byte 04,
    // the items, then 00; an empty list is just 00, so its own count must not be written too.
    if (!value.empty()) out.WriteLong(value.size());
    for (const auto& item : value) {
      if constexpr (Keyed<T>) {
        out.WriteText(item.first);
        Encode(item.second, nullableItems, false, out);
      } else {
        Encode(item, nullableItems, false, out);
      }
    }
    out.WriteLong(0);
  }
}

template <class T>
engine::Json ToJson(const T& value) {
  using engine::Json;
  // Blob passes Nullable too, so it has to be tested first, or its raw bytes would be printed as
  // text.
  if constexpr (std::is_same_v<T, Blob>) {
    return value ? Base64Json(*value) : Json();
  } else if constexpr (Nullable<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (std::is_enum_v<T>) {
    return engine::EnumName(value);
  } else if constexpr (std::is_base_of_v<Fixed16, T>) {
    return Json::Object({{"Value", Base64Json(value.ToBytes())}});
  } else if constexpr (std::is_base_of_v<ISpecificRecord, T>) {
    return DebugJson(value);
  } else if constexpr (std::is_constructible_v<Json, T>) {
    return value;
  } else if constexpr (Keyed<T>) {
    Json members = Json::Object();
    for (const auto& [key, item] : value) members.Set(key, ToJson(item));
    return members;
  } else {
    Json items = Json::Array();
    for (const auto& item : value) items.Push(ToJson(item));
    return items;
  }
}

template <class T>
class CodecFor final : public FieldCodec {
 public:
  void Encode(const FieldSlot& slot, ZuraEncoder& out) const override {
    detail::Encode(*static_cast<const T*>(slot.value), slot.nullable, slot.nullableItems, out);
  }

  engine::Json ToJson(const void* value) const override {
    return detail::ToJson(*static_cast<const T*>(value));
  }

  std::any Get(const void* address) const override {
    const T& value = *static_cast<const T*>(address);
    if constexpr (Optional<T>) {
      return value ? std::any(*value) : std::any();
    } else if constexpr (std::is_null_pointer_v<T>) {
      return {};
    } else if constexpr (Nullable<T>) {
      // The pointer itself is given, so a nested record or collection is shared with the caller,
      // not copied.
      return value ? std::any(value) : std::any();
    } else {
      return value;
    }
  }

  void Put(void* address, const std::any& given) const override {
    T& value = *static_cast<T*>(address);
    // An empty any means null. For a type that cannot be null it falls through to any_cast, which
    // throws.
    if ((Nullable<T> || std::is_null_pointer_v<T>) && !given.has_value()) {
      value = T();
    } else if constexpr (Optional<T>) {
      value.emplace(std::any_cast<typename T::value_type>(given));
    } else {
      value = std::any_cast<T>(given);
    }
  }
};

}  // namespace detail

template <class T>
FieldSlot Slot(std::string_view name, T& value, bool nullable, bool nullableItems) {
  // One codec per type, alive for the whole run, so slots may keep its address. The address of the
  // value is good only while its record lives.
  static constexpr detail::CodecFor<T> codec;
  return {name, &value, &codec, nullable, nullableItems};
}

}  // namespace qv::analytics::event
