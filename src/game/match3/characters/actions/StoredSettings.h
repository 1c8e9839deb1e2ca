#pragma once

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "game/common/json/TypedReads.h"
#include "game/match3/characters/actions/AbstractAction.h"

namespace quillmoor {

/// The settings that a kind of record keeps in documents, in one table that both reads and writes
/// them, so that what is written is what is read. Each names its key, its member, and what a
/// document without the key (or with a value of another type) gives, which is not always the
/// member's own default: a walk's speed is 10 as made, but 0 as read from a document without one.
/// Enumerations are stored as their numbers.
template <class Record>
class StoredSettings {
 public:
  class Setting {
   public:
    template <class T>
    Setting(const char* key, T Record::* member, std::type_identity_t<T> absent)
        : _read([key, member, absent](const Json& json, Record& record) {
            using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
            record.*member =
                static_cast<T>(TypedReads::TryGetValue(json, key, static_cast<Stored>(absent)));
          }),
          _write([key, member](Json& json, const Record& record) {
            using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
            json.Set(key, static_cast<Stored>(record.*member));
          }) {}

   private:
    friend class StoredSettings;
    std::function<void(const Json&, Record&)> _read;
    std::function<void(Json&, const Record&)> _write;
  };

  StoredSettings(std::initializer_list<Setting> settings) : _settings(settings) {}

  void Read(const Json& json, Record& record) const {
    for (const Setting& setting : _settings) setting._read(json, record);
  }

  /// `json` with each setting set; a key it already has keeps its place.
  Json Write(Json json, const Record& record) const {
    for (const Setting& setting : _settings) setting._write(json, record);
    return json;
  }

 private:
  std::vector<Setting> _settings;
};

/// A kind of action record whose own settings are the table `Derived::kSettings`, read and
/// written after those of the record it refines.
template <class Derived, class Parent = AbstractActionData>
class StoredRecord : public Parent {
 public:
  Json Serialize() const override {
    return Derived::kSettings.Write(Parent::Serialize(), static_cast<const Derived&>(*this));
  }

  void Deserialize(const Json& jsonData) override {
    Parent::Deserialize(jsonData);
    Derived::kSettings.Read(jsonData, static_cast<Derived&>(*this));
  }
};

}  // namespace quillmoor
