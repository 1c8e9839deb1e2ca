#include "sdk/common/config/Config.h"

namespace sdk::config {

void ConfigRecord::Dispose() {
  if (std::exchange(_disposed, true)) return;
  ClearContents();
  Hash.reset();
  FromCache = false;
  OnDispose(*this);
}

std::string ConfigRecord::ToString() const { return StoredDocument(*this, WriteContents()).Dump(); }

void ConfigRecord::ReadHead(const Json& document) {
  JsonTable(JsonTable::Mode::Read, document, {})
      .Member("root", Root)
      .Member("token", Token)
      .Member("hash", Hash)
      .Member("fingerprint", Fingerprint);
}

Json StoredDocument(const ConfigRecord& config, const Json& contents) {
  return Json::Object({{"root", ToJsonTree(config.Root)},
                       {"token", ToJsonTree(config.Token)},
                       {"hash", ToJsonTree(config.Hash)},
                       {"fingerprint", ToJsonTree(config.Fingerprint)},
                       {"contents", nullptr},
                       {"_contents", contents}});
}

}  // namespace sdk::config
