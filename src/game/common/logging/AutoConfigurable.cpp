/*
 * Sets an object's fields by name from JSON, using reflection, so that a class only has to
 * describe a field to make it configurable.
 */
#include "game/common/logging/AutoConfigurable.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Strings.h"
#include "game/common/logging/TBLogger.h"

namespace quillmoor {

ENGINE_DESCRIBE(AutoConfigurable) {}

void AutoConfigurable::AutoConfigureObject(Object& objectToBeConfigured, const Json& dictionary) {
  const Type& type = objectToBeConfigured.GetType();
  ReadContext context;
  for (const auto& [key, value] : dictionary["values"].Members()) {
    // Only the first letter is lowered: "ShowTimeStamp" and "showTimeStamp" both give
    // "m_showTimeStamp". The test for an empty key keeps substr from starting past the end, which
    // would throw.
    const std::string member =
        "m_" + strings::ToLower(key.substr(0, 1)) + key.substr(key.empty() ? 0 : 1);
    if (const Field* field = type.FindField(member)) {
      field->Read(&objectToBeConfigured, value, context);
      continue;
    }
    TBLogger::LogFatal(
        &objectToBeConfigured,
        fmt::format("AutoConfiguration failed for class: {} cannot set value on property {} as no "
                    "member variable or property exists in that class. Please verify that the "
                    "variable in the configuration file matches the variable name in the class.",
                    type.FullName(), member));
  }
}

}  // namespace quillmoor
