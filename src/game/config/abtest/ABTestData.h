#pragma once

#include "engine/assets/Asset.h"
#include "game/Game.h"

namespace quillmoor {

class Constraint;

/// A configuration object that owns further objects that experiments may change.
class IABTestable {
 public:
  virtual ~IABTestable() = default;

  /// A new list.
  virtual std::vector<Shared<Object>> GetTestableObjects() const = 0;
};

/// One change that a variant makes to configuration objects of the classes its kind accepts.
/// A kind names them in its description: `type.Attribute(ABTestOverrideData::OverridesType,
/// "LevelInfo,LevelNodeInfo")`, which `QUILLMOOR_OVERRIDE_KIND` below writes with the fields.
class ABTestOverrideData : public Asset {
  ENGINE_TYPE(ABTestOverrideData, Asset)

 public:
  static constexpr char OverridesType[] = "ABTestOverridesType";

  /// By default, whether the object is of exactly one of the accepted classes.
  virtual bool DoesOverrideData(Ref<Object> data) const;
  /// Rewrites the object in place.
  virtual void PerformOverrides(Ref<Object> data) const = 0;

  std::vector<Shared<Constraint>> constraints;
};

/// Describes an override kind: the classes it accepts (as the attribute above), then its fields.
#define QUILLMOOR_OVERRIDE_KIND(Class, accepts, ...)                         \
  ENGINE_DESCRIBE(Class) {                                                   \
    type.Attribute(::quillmoor::ABTestOverrideData::OverridesType, accepts); \
    ENGINE_FIELDS(__VA_ARGS__);                                              \
  }

/// Whether `object` is the very asset that `asset` holds: overrides that name an asset match so.
template <class T>
bool SameAsset(const Shared<T>& asset, const Object* object) {
  return asset && asset.get() == object;
}

/// One variant of a test: its overrides, applied in order.
class ABTestVariantData : public Asset {
  ENGINE_TYPE(ABTestVariantData, Asset)

 public:
  std::vector<Shared<ABTestOverrideData>> overrides;
  std::string zuraId;
};

/// One experiment, with its variants.
class ABTestData : public Asset {
  ENGINE_TYPE(ABTestData, Asset)

 public:
  /// The backend's name for the test in one of its environments.
  struct IdAndEnvironment {
    ENGINE_STRUCT(IdAndEnvironment)

    int environment = 0;  ///< As `ServerEnvironmentManager::Environment`.
    std::string id;
  };

  std::vector<IdAndEnvironment> ids;
  std::vector<Shared<ABTestVariantData>> variantData;
  std::vector<Shared<Constraint>> constraints;
  bool enabled = true;
  std::string zuraId;  ///< The backend's variable that carries the player's variant.
};

}  // namespace quillmoor
