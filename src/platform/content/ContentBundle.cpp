/*
 * Joins a label's catalogue entries into one text and hashes it, so a changed entry gives the
 * bundle another name.
 */
#include "platform/content/ContentBundle.h"

#include <fmt/format.h>

#include "engine/assets/Catalogue.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Encoding.h"

namespace platform {

ContentBundle ContentBundle::ForLabel(std::string_view label) {
  ContentBundle bundle;
  for (const engine::CatalogueEntry* entry : engine::Catalogue::WithLabel(label)) {
    // The size marks where a body ends, even one with line breaks: "a" holding "hi" becomes
    // "a\t2\nhi\n".
    bundle.bytes += fmt::format("{}\t{}\n{}\n", entry->name, entry->body.size(), entry->body);
  }
  bundle.hash = ToHex(crypto::Sha256(bundle.bytes));
  return bundle;
}

}  // namespace platform
