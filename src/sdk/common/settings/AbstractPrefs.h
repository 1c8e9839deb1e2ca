#pragma once

#include "engine/core/Event.h"
#include "sdk/common/json/JsonExtensions.h"

namespace sdk {

/// The preference texts that ship with the app, one for each SDK key.
struct OrvanePrefs {
  static constexpr const char* ResourceFolder = "qv-settings";

  /// Null when there is no text for the key. Malformed text throws.
  static Json Get(const std::string& key);
  /// A member of the editor's own document of every preference. The app has no such document,
  /// so this is always null here.
  static Json Root(const std::string& key);
};

/// An SDK's defaults, which the text resource "qv-settings/<key>" can override without code.
class AbstractPrefs {
 public:
  virtual ~AbstractPrefs() = default;

  /// The app never writes its resources, so in effect this discards changes made in memory.
  void Save();
  void Reload() { Load(); }
  virtual bool Validate() const { return true; }
  virtual void DoSave() {}
  virtual void DescribeJson(JsonTable& table) = 0;

  engine::Event<> PreSave;
  engine::Event<> PostSave;

 protected:
  explicit AbstractPrefs(std::string prefsKey) : _prefsKey(std::move(prefsKey)) {}

  template <class T>
  static T Create() {
    T prefs;
    prefs.Reload();
    return prefs;
  }

  virtual void Load();
  virtual void SetDefaults() = 0;

 private:
  std::string _prefsKey;
  bool _inSave = false;
};

}  // namespace sdk
