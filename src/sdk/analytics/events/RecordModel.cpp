/*
 * Walks records through the slots from Fields() to read or write by position, to encode, and to
 * make JSON. It also holds the encoder's rules for numbers, text and nulls, and the two byte
 * orders in which a GUID becomes a UUID. A null in a required field ends the encoding with a
 * ZuraException that names the path to it.
 */
#include "sdk/analytics/events/RecordModel.h"

#include <fmt/format.h>

#include "platform/crypto/Encoding.h"
#include "sdk/analytics/events/FieldCodecs.h"

namespace qv::analytics::event {
namespace {

std::vector<FieldSlot> FieldsOf(const ISpecificRecord& record) {
  // Fields() is not const, as it hands out writable addresses. Only Put writes through them, and
  // it starts from a record that is not const.
  return const_cast<ISpecificRecord&>(record).Fields();
}

FieldSlot FieldAt(const ISpecificRecord& record, int position, std::string_view operation) {
  const std::vector<FieldSlot> fields = FieldsOf(record);
  if (position >= 0 && position < std::ssize(fields)) return fields[position];
  throw ZuraException(fmt::format("Bad index {} in {}()", position, operation));
}

}  // namespace

std::string Fixed16::ToString() const { return fmt::format("{:02X}", fmt::join(Value, "")); }

UUID UUID::Create(std::string_view bytes) {
  if (bytes.size() != FixedSize) throw ZuraException("A UUID has 16 bytes");
  UUID uuid;
  std::ranges::copy(bytes, uuid.Value.begin());
  return uuid;
}

UUID UUID::InNativeLayout(const engine::Guid& guid) {
  UUID uuid = Create(guid);
  // Reverses bytes 0 to 3, 4 to 5 and 6 to 7: 00112233-4455-6677 is stored as 33 22 11 00 55 44 77
  // 66.
  for (const auto [a, b] : {std::pair(0, 3), {1, 2}, {4, 5}, {6, 7}})
    std::swap(uuid.Value[a], uuid.Value[b]);
  return uuid;
}

std::any ISpecificRecord::Get(int fieldPos) const {
  const FieldSlot slot = FieldAt(*this, fieldPos, "Get");
  return slot.codec->Get(slot.value);
}

void ISpecificRecord::Put(int fieldPos, const std::any& fieldValue) {
  const FieldSlot slot = FieldAt(*this, fieldPos, "Put");
  slot.codec->Put(slot.value, fieldValue);
}

int ZuraSchemaIdMap::Get(const RecordSchema& schema) {
  if (schema.id == 0) throw std::out_of_range(fmt::format("{} has no schema id", schema.name));
  return schema.id;
}

void ZuraEncoder::WriteLong(int64_t value) {
  // Zig-zag puts the sign in the lowest bit, so small negatives stay short: -3 becomes 5. Seven
  // bits then go out at a time, lowest first, with the top bit set on all but the last byte: 300
  // becomes 600, then D8 04.
  uint64_t rest = (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
  for (; rest >= 0x80; rest >>= 7) bytes.push_back(static_cast<char>(rest | 0x80));
  bytes.push_back(static_cast<char>(rest));
}

void ZuraEncoder::WriteText(std::string_view text) {
  WriteLong(text.size());
  bytes += text;
}

bool ZuraEncoder::WritePresence(bool present, bool nullable) {
  if (!present && !nullable) throw ZuraException("a required value is null");
  if (nullable) WriteLong(present ? 1 : 0);
  return present;
}

void ZuraEncoder::WriteRecord(const ISpecificRecord& record) {
  for (const FieldSlot& slot : FieldsOf(record)) {
    try {
      slot.codec->Encode(slot, *this);
    } catch (const ZuraException& error) {
      // Each level of nesting adds its own prefix, as in "Outer.field: Inner.field: a required
      // value is null".
      throw ZuraException(fmt::format("{}.{}: {}", record.Schema().name, slot.name, error.what()));
    }
  }
}

engine::Json Base64Json(std::string_view bytes) { return platform::ToBase64(bytes); }

engine::Json DebugJson(const ISpecificRecord& record) {
  engine::Json json = engine::Json::Object();
  for (const FieldSlot& slot : FieldsOf(record))
    json.Set(slot.name, slot.codec->ToJson(slot.value));
  return json;
}

}  // namespace qv::analytics::event
