#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/system/Guid.h"

namespace qv::analytics::event {

// Anything but a number or symbol may be null while a record is built. Whether it may stay so is
// decided when the record is encoded.
using Text = std::optional<std::string>;

/// Raw bytes.
struct Blob : std::optional<std::string> {
  using optional::optional;
};

/// A collection that may be null, and that its copies share.
template <class Items>
class SharedItems {
 public:
  SharedItems() = default;
  SharedItems(std::nullptr_t) {}
  SharedItems(Items items) : _items(new Items(std::move(items))) {}
  SharedItems(std::initializer_list<typename Items::value_type> items)
      : SharedItems(Items(items)) {}
  static SharedItems Empty() { return Items(); }

  explicit operator bool() const { return _items != nullptr; }
  Items& operator*() const { return *operator->(); }
  Items* operator->() const {
    if (!_items) throw std::logic_error("The collection is null");
    return _items.get();
  }

  /// Takes the other's items into its own collection; a null one changes nothing.
  void CopyFrom(const SharedItems& other) {
    if (other) **this = Items(*other);
  }

 private:
  std::shared_ptr<Items> _items;
};

template <class T>
using List = SharedItems<std::vector<T>>;
template <class T>
using Map = SharedItems<engine::OrderedMap<std::string, T>>;

/// Sixteen bytes, encoded as they are.
struct Fixed16 {
  static constexpr size_t FixedSize = 16;
  std::array<uint8_t, FixedSize> Value{};

  std::string ToBytes() const { return {Value.begin(), Value.end()}; }
  /// 32 upper-case hexadecimal digits.
  std::string ToString() const;
  bool operator==(const Fixed16&) const = default;
};

struct UUID : Fixed16 {
  /// These hold a GUID in the order of its text, as every id on the wire does.
  static UUID Create() { return Create(engine::Guid::NewGuid()); }
  static UUID Create(const engine::Guid& guid) { return {{guid.bytes}}; }
  /// Throws unless there are sixteen.
  static UUID Create(std::string_view bytes);
  /// The first three groups with their least significant byte first.
  static UUID InNativeLayout(const engine::Guid& guid);
};

struct TestUUID : Fixed16 {};

inline UUID ToUUID(const engine::Guid& guid) { return UUID::Create(guid); }

struct RecordSchema {
  std::string_view name;
  int id;                    ///< 0 for a record that never travels alone.
  std::string_view subject;  ///< Empty for a nested record.
  std::string_view text;     ///< JSON.
};

/// A record that cannot be encoded, or a field position that it does not have.
class ZuraException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FieldCodec;

/// One field of one record.
struct FieldSlot {
  std::string_view name;
  void* value;
  const FieldCodec* codec;
  bool nullable;
  bool nullableItems;
};

/// The base of the records that are generated from ../schemas.
struct ISpecificRecord {
  virtual ~ISpecificRecord() = default;

  virtual const RecordSchema& Schema() const = 0;
  /// In the order of the schema.
  virtual std::vector<FieldSlot> Fields() = 0;

  /// Empty for null; otherwise the value without its `std::optional`.
  std::any Get(int fieldPos) const;
  /// Takes what `Get` gives. Another kind throws `std::bad_any_cast` and changes nothing.
  void Put(int fieldPos, const std::any& fieldValue);
};

struct ZuraSchemaIdMap {
  /// Throws `std::out_of_range` for a record without an id.
  static int Get(const RecordSchema& schema);
};

/// An empty record of every type.
std::vector<std::shared_ptr<ISpecificRecord>> OneOfEachRecord();

}  // namespace qv::analytics::event
