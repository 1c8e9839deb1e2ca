#pragma once

#include <map>

#include "game/startup/boot/Singleton.h"

namespace quillmoor {

class SceneReferenceManager;

/// Gives its object a fixed id by which cinematics find it once its scene is loaded.
class SceneReferenceObject : public Component {
  ENGINE_TYPE(SceneReferenceObject, Component)

 public:
  /// Usually, do not edit this as it needs to be unique. Exception: deco choices can share a
  /// guid, as long as only one exists.
  const std::string& guid() const { return _guid; }
  bool IsGuidValid() const { return !_guid.empty(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string _guid;
};

/// The scene objects by their scene-reference ids; the last one registered under an id wins.
class SceneReferenceManager : public DesignPatterns::Singleton<SceneReferenceManager> {
  ENGINE_TYPE(SceneReferenceManager, Component)

 public:
  Ref<SceneObject> Find(const std::string& guid) const;
  void RegisterObject(Ref<SceneReferenceObject> obj);
  /// Only while the entry is still this object's.
  bool DeregisterObject(Ref<SceneReferenceObject> obj);

 private:
  std::map<std::string, Ref<SceneObject>> _lookupTable;
};

}  // namespace quillmoor
