/*
 * Ranks gates by the digit that starts their names and answers with positions in the given list.
 */
#include "game/save/areas/progress/AbstractProgression.h"

#include <algorithm>

namespace quillmoor::save {

namespace {

int OrderOf(const std::string& gate) {
  // One digit is read: "3_bridge" gives 3, "12_bridge" gives 1, and a name without a leading digit
  // -1.
  return !gate.empty() && gate[0] >= '0' && gate[0] <= '9' ? gate[0] - '0' : -1;
}

}  // namespace

int GateOrder::GetIndexGateFromOrder(const std::vector<std::string>& gates, int order) {
  const auto found = std::ranges::find_if(gates, [&](auto& gate) { return OrderOf(gate) > order; });
  return found == gates.end() ? -1 : static_cast<int>(found - gates.begin());
}

int GateOrder::GetLastIndexGate(const std::vector<std::string>& gates) {
  return static_cast<int>(std::ranges::max_element(gates, {}, OrderOf) - gates.begin());
}

}  // namespace quillmoor::save
