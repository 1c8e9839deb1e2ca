#include "sdk/compliance/ComplianceService.h"

#include "engine/core/Log.h"

namespace sdk::compliance {
namespace {

class PendingComplianceService final : public IComplianceService {
 public:
  void SetAge(int) override { engine::NotBuiltYet("compliance"); }
};

}  // namespace

void ComplianceService::Init(std::shared_ptr<IComplianceLocalPersister>) {
  engine::NotBuiltYet("compliance");
}

std::shared_ptr<IComplianceService> ComplianceService::Service() {
  static const auto service = std::make_shared<PendingComplianceService>();
  return service;
}

}  // namespace sdk::compliance
