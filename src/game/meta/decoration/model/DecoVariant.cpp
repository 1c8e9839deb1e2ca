/*
 * Applies the on and off flags of one named set of nodes, at start for the default set and later
 * on request.
 */
#include "game/meta/decoration/model/DecoVariant.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(DecoVariant::VariantNode) { ENGINE_FIELDS(node, enabled); }
ENGINE_DESCRIBE(DecoVariant::VariantSet) { ENGINE_FIELDS(name, parts); }
ENGINE_DESCRIBE(DecoVariant) {
  ENGINE_FIELDS(_defaultSet, _variants);
  ENGINE_METHODS(ShowSet);
}

void DecoVariant::Awake() {
  if (!_defaultSet.empty()) ShowSet(_defaultSet);
}

void DecoVariant::ShowSet(std::string_view name) {
  for (const VariantSet& set : _variants) {
    if (set.name != name) continue;
    // A node that an earlier set turned on stays on unless this set lists it with enabled false.
    for (const VariantNode& part : set.parts)
      if (part.node) part.node->SetActive(part.enabled);
    return;
  }
}

}  // namespace quillmoor
