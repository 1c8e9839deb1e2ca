/*
 * Copies win and lose conditions through their base types and fetches the payload members that a
 * condition can't do without.
 */
#include "game/match3/levels/goals/ConditionSerializers.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractWinConditionSerializer) {}
ENGINE_DESCRIBE(AbstractLoseConditionSerializer) {}

Shared<AbstractWinConditionSerializer> AbstractWinConditionSerializer::Clone() const {
  return CloneObject(*this).As<Self>();
}

Shared<AbstractLoseConditionSerializer> AbstractLoseConditionSerializer::Clone() const {
  return CloneObject(*this).As<Self>();
}

// The result refers into `payload`, so it is valid only while that lives. A missing key throws and
// is named in the message.
const Json& RequiredMember(const Json& payload, std::string_view key) {
  const Json* member = payload.Find(key);
  if (!member) throw JsonError(fmt::format("a condition lacks \"{}\"", key));
  return *member;
}

}  // namespace quillmoor
