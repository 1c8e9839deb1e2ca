/*
 * Turns the bytes of one binary record into JSON by walking its schema. `Decode` gathers the
 * schema's named types, then reads recursively by the kind of each type, and all input passes
 * through `Take`, which checks the length and moves `_rest` forward. The bytes are read without
 * field names or type marks, so the order of reads must follow the schema exactly. Parsed schemas
 * are shared between calls behind a mutex.
 */
#include "local/analytics/EventDecoder.h"

#include <mutex>

#include "engine/core/LastingMemory.h"
#include "engine/text/Culture.h"
#include "platform/crypto/Encoding.h"

namespace local {

using engine::Json;
using engine::JsonError;

const Json& EventDecoder::SchemaOf(int schemaId) {
  static std::mutex mutex;
  static std::map<int, Json> parsed;
  const std::lock_guard lock(mutex);
  if (const auto found = parsed.find(schemaId); found != parsed.end()) return found->second;
  const auto texts = AnalyticsSchemaTexts();
  const auto text = texts.find(schemaId);
  if (text == texts.end()) throw JsonError(fmt::format("Unknown schema id {}", schemaId));
  // Each as its kind of event first comes, since a start sends few of the sixty kinds. It stays for
  // as long as the process runs, so it is read into lasting memory, apart from any level's blocks.
  const engine::LastingMemory lasting;
  const auto found = parsed.emplace(schemaId, Json::Parse(text->second)).first;
  // The reference stays valid after the lock is released, because map nodes do not move and
  // nothing here removes an entry.
  return found->second;
}

Json EventDecoder::Decode(int schemaId, std::string_view bytes) {
  EventDecoder decoder(bytes);
  decoder.Learn(SchemaOf(schemaId));
  Json record = decoder.Read(SchemaOf(schemaId));
  // A record must use up its bytes exactly; leftovers are a sign that bytes and schema do not
  // match.
  if (!decoder._rest.empty())
    throw JsonError(fmt::format("{} bytes are left over", decoder._rest.size()));
  return record;
}

// A named type is defined at its first use, which may lie in a branch that the bytes do not take.
void EventDecoder::Learn(const Json& type) {
  if (type.IsArray()) {
    for (const Json& branch : type.Items()) Learn(branch);
  } else if (type.IsObject()) {
    if (type.Contains("name")) _named[type["name"].AsString()] = type;
    for (const Json& field : type["fields"].Items()) Learn(field["type"]);
    Learn(type["items"]);
    Learn(type["values"]);
  }
}

Json EventDecoder::Read(const Json& type) {
  if (type.IsString()) return ReadPrimitive(type.AsString());
  // A union is the index of its branch, then the value: with `["null", "string"]`, index 1 goes on
  // to read a string, and index 0 gives null without taking more bytes.
  if (type.IsArray()) return Read(type.At(ReadLong()));

  const std::string& kind = type["type"].AsString();
  if (kind == "enum") return type["symbols"].At(ReadLong());
  if (kind == "fixed")
    return engine::Culture::Invariant().ToUpper(platform::ToHex(Take(type["size"].AsInt())));
  if (kind != "record") return ReadCollection(type);
  Json record = Json::Object();
  for (const Json& field : type["fields"].Items())
    record.Set(field["name"].AsString(), Read(field["type"]));
  return record;
}

Json EventDecoder::ReadPrimitive(const std::string& name) {
  // The argument only fixes the type, and so the size: `0.f` takes four bytes, `0.0` eight.
  // Copying with `memcpy` works at any alignment, but the bytes must be in the host's order.
  const auto real = [this](auto value) {
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return Json(value);
  };
  if (name == "null") return {};
  if (name == "int") return Json(ReadLong()).AsInt();
  if (name == "long") return ReadLong();
  if (name == "float") return real(0.f);
  if (name == "double") return real(0.0);
  if (name == "string" || name == "bytes") return Take(ReadLong());
  // Any other name refers to a type that `Learn` gathered, so a type can be reused or contain
  // itself.
  if (name != "boolean") return Read(_named.at(name));
  const char flag = Take(1)[0];
  if (flag != 0 && flag != 1) throw JsonError("A flag is neither 0 nor 1");
  return flag == 1;
}

Json EventDecoder::ReadCollection(const Json& type) {
  const bool isMap = type.Contains("values");
  Json items = isMap ? Json::Object() : Json::Array();
  // Items come in blocks, each led by its count, and a count of zero ends the list: 2, two items,
  // 1, one item, 0 gives three items.
  while (int64_t count = ReadLong()) {
    if (count < 0 || count > std::ssize(_rest)) throw JsonError("A block has an impossible length");
    for (; count > 0; --count) {
      if (isMap) {
        const std::string_view key = Take(ReadLong());
        items.Set(key, Read(type["values"]));
      } else {
        items.Push(Read(type["items"]));
      }
    }
  }
  return items;
}

// Seven bits come per byte, lowest group first, and a byte below 0x80 is the last. The lowest bit
// of the result then holds the sign: 0xAC 0x02 gives 300, which reads as 150, while 0x03 reads as
// -2.
int64_t EventDecoder::ReadLong() {
  uint64_t zigzag = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const auto byte = static_cast<uint8_t>(Take(1)[0]);
    zigzag |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return static_cast<int64_t>(zigzag % 2 ? ~(zigzag / 2) : zigzag / 2);
  }
  // Reached when ten bytes have gone by without a last one.
  throw JsonError("A number is too long");
}

// The view points into the caller's bytes, so those must outlive its use.
std::string_view EventDecoder::Take(int64_t count) {
  if (count < 0 || count > std::ssize(_rest)) throw JsonError("The bytes end too early");
  const std::string_view taken = _rest.substr(0, count);
  _rest.remove_prefix(count);
  return taken;
}

}  // namespace local
