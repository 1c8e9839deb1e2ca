#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/crypto/Crypto.h"

/// What the files that wrap OpenSSL have in common.
namespace platform::crypto::detail {

inline const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data() ? bytes.data() : "");
}

inline unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

inline void Require(bool succeeded, const char* failure) {
  if (!succeeded) throw CryptoError(failure);
}

/// Takes over a new OpenSSL object, with the function that frees it.
template <class Type, class Free>
std::unique_ptr<Type, Free> Own(Type* object, Free free) {
  Require(object != nullptr, "Cannot set up the cryptographic operation");
  return {object, free};
}

}  // namespace platform::crypto::detail
