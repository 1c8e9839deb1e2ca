/*
 * Fills the slots behind the service templates and lists them, so that they can be emptied in
 * reverse.
 */
#include "game/startup/boot/Service.h"

#include <stdexcept>

namespace quillmoor {

void Service::Register(ServiceWrapper& slot, std::shared_ptr<void> instance) {
  if (slot.instance)
    throw std::logic_error("An instance of this service class has already been set!");
  slot.instance = std::move(instance);
  serviceWrapperList.push_back(&slot);
}

void Service::ResetAll() {
  while (!serviceWrapperList.empty()) {
    ServiceWrapper* newest = serviceWrapperList.back();
    // Taken off before the release, so a service that registers during another's destruction joins
    // the list and is reset too.
    serviceWrapperList.pop_back();
    newest->Unset();
  }
}

}  // namespace quillmoor
