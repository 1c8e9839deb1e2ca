#pragma once

#include <map>
#include <string>

#include "local/server/Service.h"

namespace local {

/// Every LOCAL_SERVICE by name, so that their order does not depend on the linker's.
std::map<std::string, Service::Factory>& RegisteredServices();

}  // namespace local
