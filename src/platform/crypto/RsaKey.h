#pragma once

#include <memory>

#include "platform/crypto/Crypto.h"

struct evp_pkey_st;

namespace platform::crypto {

/// An RSA public key or key pair, used with PKCS #1 v1.5 padding. Failures throw CryptoError.
class RsaKey {
 public:
  /// More than two primes make a multi-prime key: a modulus of the same length and the same public
  /// half, found in a fraction of the time; three are allowed from 1024 bits and four from 4096.
  /// The public exponent is 65537. Each prime is a random one whose chance of being composite is
  /// below 2^-128 (see RsaPrimes.h), and the pair is tried once before it is handed out.
  static RsaKey Generate(int bits = 2048, int primes = 2);
  static RsaKey FromPrivatePem(std::string_view pem);
  /// Reads a key blob: a header, "RSA1", the bit length, the exponent and the modulus, all
  /// little-endian.
  static RsaKey FromPublicBlob(std::string_view blob);

  std::string ToPrivatePem() const;
  std::string ToPublicBlob() const;

  /// One block: at most the key's length less 11 bytes.
  std::string Encrypt(std::string_view plain) const;
  std::string Decrypt(std::string_view cipher) const;
  std::string SignSha256(std::string_view data) const;
  bool VerifySha256(std::string_view data, std::string_view signature) const;

 private:
  explicit RsaKey(evp_pkey_st* key);

  std::shared_ptr<evp_pkey_st> _key;
};

}  // namespace platform::crypto
