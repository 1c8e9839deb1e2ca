#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Hashes, keys and ciphers. Bytes travel in a std::string.
namespace platform::crypto {

/// A bad key, damaged cipher text or wrong padding.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// From the system's secure source; never repeated by a seed.
std::string RandomBytes(std::size_t count);
/// A random GUID's text, fit to be a secret.
std::string RandomGuid();

// Raw digests; see Encoding.h for hex and Base64.
std::string Md5(std::string_view data);
std::string Sha1(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha1(std::string_view key, std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations,
                       std::size_t length);
/// The slow salted hash to keep a password by.
std::string Pbkdf2Sha256(std::string_view passPhrase, std::string_view salt, int iterations,
                         std::size_t length);
/// Compares secrets in a time that does not depend on where they differ.
bool SecretsEqual(std::string_view left, std::string_view right);

/// AES in CBC mode with PKCS #7 padding; a key of 16, 24 or 32 bytes and an IV of 16.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

/// Rijndael with 256-bit blocks in CBC mode with PKCS #7 padding; key and IV are 32 bytes each.
std::string Rijndael256Encrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string Rijndael256Decrypt(std::string_view key, std::string_view iv, std::string_view cipher);

}  // namespace platform::crypto
