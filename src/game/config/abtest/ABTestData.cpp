/*
 * Describes the experiment assets to reflection and decides, from the class names that an override
 * kind declares, whether it accepts an object.
 */
#include "game/config/abtest/ABTestData.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "game/config/abtest/constraints/Constraint.h"

namespace quillmoor {

ENGINE_DESCRIBE(ABTestOverrideData) { ENGINE_FIELDS(constraints); }
ENGINE_DESCRIBE(ABTestVariantData) { ENGINE_FIELDS(overrides, zuraId); }
ENGINE_DESCRIBE(ABTestData::IdAndEnvironment) { ENGINE_FIELDS(environment, id); }
ENGINE_DESCRIBE(ABTestData) { ENGINE_FIELDS(ids, variantData, constraints, enabled, zuraId); }

bool ABTestOverrideData::DoesOverrideData(Ref<Object> data) const {
  const Object* object = data.Peek();
  if (!object) return false;
  const Value accepted = GetType().Attribute(OverridesType);
  if (!accepted.Is<std::string>()) return false;
  const Type& exact = object->GetType();
  for (const std::string& name : strings::Split(accepted.As<std::string>(), ',')) {
    // Compares the object's own class, so a subclass of an accepted class doesn't match by
    // descent. With "LevelInfo,LevelNodeInfo", a LevelNodeInfo matches on the second name.
    if (name == exact.Name() || name == exact.FullName()) return true;
  }
  return false;
}

}  // namespace quillmoor
