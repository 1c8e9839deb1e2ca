#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/assets/Catalogue.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "fuzz/support/Fuzzing.h"

/// What the targets of content readers share: an input that arrives as an entry of the content,
/// under the target's own name, read into its class as the catalogue reads a download.
namespace fuzz {

/// The input's members as the entry `name` of the type `type` (or of the input's own type when
/// none is given), leaving out the members that would name, place or label it elsewhere.
inline engine::Json AsCatalogueEntry(const engine::Json& input, std::string_view name,
                                     std::string_view type = {}) {
  engine::Json entry = engine::Json::Object({{"asset", std::string(name)}});
  if (!type.empty()) entry.Set("type", engine::Json(std::string(type)));
  for (const auto& [key, value] : input.Members()) {
    if (key == "asset" || key == "template" || key == "scene" || key == "text" ||
        key == "address" || key == "labels" || (key == "type" && !type.empty()))
      continue;
    entry.Set(key, value);
  }
  return entry;
}

/// Adds `entry` to the catalogue as the file `source` and loads it back by its name: null when
/// the reader refused it with an error that says what is wrong, or when it is not a `T`.
template <class T>
engine::Shared<T> LoadCatalogueEntry(const engine::Json& entry, std::string_view source,
                                     std::string_view reader) {
  try {
    engine::Catalogue::Add(entry.Dump(), source);
  } catch (const engine::JsonError& error) {
    RequireClear(error, reader);
    return {};
  }
  const engine::CatalogueEntry* found =
      engine::Catalogue::Find(entry["asset"].StringOr(), engine::EntryKind::Asset);
  Require(found != nullptr, std::string(reader) + " could not be found by its name");
  return std::dynamic_pointer_cast<T>(engine::Catalogue::Load(*found));
}

}  // namespace fuzz
