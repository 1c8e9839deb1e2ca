#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/json/Json.h"

namespace engine {

enum class EntryKind { Template, Scene, Asset, Text };

/// Who asks the catalogue for an entry, which decides how long it keeps it.
enum class AskedBy {
  Code,     ///< Kept for good.
  Handle,   ///< Let go of with the asset's last handle.
  Content,  ///< Another entry's or a scene's described field: see `LetGoOfSceneAssets`.
};

struct CatalogueEntry {
  EntryKind kind;
  std::string name;
  std::string type;    ///< An asset's class.
  std::string source;  ///< The file it came from, for error messages.
  std::vector<std::string> addresses;
  std::vector<std::string> labels;
  std::string_view body;
};

/// The index of everything the content build made. It opens itself at first use, from the setting
/// "content.dir", else from "content" beside the program's "bin".
class Catalogue {
 public:
  static const std::string& Folder();
  static std::vector<const CatalogueEntry*> All();
  /// The entry with that address first, then those with that name.
  static std::vector<const CatalogueEntry*> Find(std::string_view key);
  /// Counts the times that what a key finds may have changed: entries added, or forgotten again.
  static uint64_t Renamings();
  static const CatalogueEntry* Find(std::string_view key, EntryKind kind);
  /// Ordered by address.
  static std::vector<const CatalogueEntry*> WithLabel(std::string_view label);

  /// The entry's one object: a template's root, or an asset. Empty for a scene and on failure.
  /// Asked for by code, it stays loaded for good; by handles or content only, it may be let go of.
  static Shared<Object> Load(const CatalogueEntry& entry, AskedBy asker = AskedBy::Code);
  /// The same for a load handle: an asset that only handles have asked for may be let go of.
  static Shared<Object> LoadForHandle(const CatalogueEntry& entry);
  /// Lets go of an asset that only handles have asked for, when the last of them is released. It
  /// stays the entry's object while anything else holds it; once nothing does, it is freed, and
  /// the next load builds it anew. Templates stay, since references to them own nothing.
  static void LetGo(const CatalogueEntry& entry);
  /// Lets go of the templates whose roots were built while objects got ids from `first` up to
  /// `end`, unless something still holds one of their objects, or a described field of an object
  /// outside them refers into them (a template kept so keeps what it refers to in turn). Each is
  /// destroyed, and the next load builds it anew. Gives how many went.
  static int LetGoOfTemplates(uint32_t first, uint32_t end);
  /// Lets go, as `LetGo` does, of the assets that only content has asked for, last while objects
  /// got ids from `first` up to `end`, and whose class may go with a scene (`LetGoWithScenes`).
  /// What a later scene holds stays the same object; what nothing holds is freed with the scene's
  /// own blocks, rather than keeping a page among them. Gives how many were let go of.
  static int LetGoOfSceneAssets(uint32_t first, uint32_t end);
  /// Lets the assets of a class (and its subclasses) go with the scenes that asked for them: what
  /// such an asset holds is its own, and nothing keeps its address.
  static void LetGoWithScenes(const Type& assetClass);

  /// Adds entries written as in a content file; they hide built ones with their name or address.
  /// For tests. Throws `JsonError`, naming `source`, when the text is malformed.
  static void Add(std::string_view json, std::string_view source = "test.json");

  /// Loads every entry and builds every scene without waking it, so that each fault is logged.
  static void CheckAll();
};

}  // namespace engine
