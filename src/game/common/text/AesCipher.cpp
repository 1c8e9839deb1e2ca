/*
 * Encrypts text with AES in CBC mode, using keys derived from a pass phrase by PBKDF2. AesCipher
 * draws a new salt for each call, derives key and IV from it, and returns Base64 text holding the
 * salt and then the ciphertext. ManagedAesCipher derives its key once, on construction, and
 * returns raw bytes holding a random IV and then the ciphertext. The layouts differ, so each class
 * reads only its own output.
 */
#include "game/common/text/AesCipher.h"

#include "game/common/text/StringHelper.h"
#include "platform/crypto/Crypto.h"

namespace quillmoor {

namespace crypto = platform::crypto;

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kIvSize = 16;
// Data already encrypted by AesCipher can be read only while this count and both sizes stay the
// same.
constexpr int kIterations = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Require(bool holds, const char* message) {
  if (!holds) throw std::invalid_argument(message);
}

/// Splits off the first `size` bytes.
std::string_view Take(std::string_view& bytes, std::size_t size) {
  if (bytes.size() < size) throw crypto::CryptoError("The encrypted data is too short");
  const std::string_view head = bytes.substr(0, size);
  // The caller's view is moved forward, so after the call it holds just what follows the part
  // taken.
  bytes.remove_prefix(size);
  return head;
}

std::pair<std::string, std::string> DeriveKeyAndIv(std::string_view passPhrase,
                                                   std::string_view salt) {
  // One derivation yields 48 bytes: the first 32 are the key, the last 16 the IV.
  const std::string derived = crypto::Pbkdf2Sha1(passPhrase, salt, kIterations, kKeySize + kIvSize);
  return {derived.substr(0, kKeySize), derived.substr(kKeySize)};
}

}  // namespace

std::string AesCipher::Encrypt(std::string_view text, std::string_view key) {
  Require(!text.empty(), "text");
  Require(!key.empty(), "key");
  const std::string salt = crypto::RandomBytes(SaltSize);
  const auto [aesKey, iv] = DeriveKeyAndIv(key, salt);
  // The salt travels unencrypted in front, because Decrypt needs it to derive the same key and IV.
  return EncodeHelper::Base64Encode(salt + crypto::AesCbcEncrypt(aesKey, iv, text));
}

std::string AesCipher::Decrypt(std::string_view text, std::string_view key) {
  Require(!text.empty(), "text");
  Require(!key.empty(), "key");
  const std::string decoded = EncodeHelper::Base64Decode(text);
  std::string_view bytes = decoded;
  // Take must run before the decryption below, which expects `bytes` to start after the salt. The
  // view points into `decoded`, which has to outlive it.
  const auto [aesKey, iv] = DeriveKeyAndIv(key, Take(bytes, SaltSize));
  const std::string plain = crypto::AesCbcDecrypt(aesKey, iv, bytes);
  // A leading UTF-8 byte order mark is dropped, even if it was part of the text given to Encrypt.
  return plain.starts_with(kByteOrderMark) ? plain.substr(kByteOrderMark.size()) : plain;
}

ManagedAesCipher::ManagedAesCipher(std::string_view password, std::string_view salt,
                                   int iterations) {
  Require(!password.empty(), "A password must be provided!");
  Require(salt.size() == m_saltSize, "Salt must be 32 bytes long, invalid length provided!");
  Require(iterations > 0, "iterations must be a positive integer!");
  // Password, salt and iteration count are not written to the output, so reading it later takes an
  // instance built with the same three.
  m_keyBytes = crypto::Pbkdf2Sha1(password, salt, iterations, kKeySize);
}

std::string ManagedAesCipher::Encrypt(std::string_view unencryptedText) const {
  Require(!unencryptedText.empty(), "unencryptedText");
  // A new IV for each message makes equal texts encrypt differently under the one key.
  const std::string iv = crypto::RandomBytes(kIvSize);
  return iv + crypto::AesCbcEncrypt(m_keyBytes, iv, unencryptedText);
}

std::string ManagedAesCipher::Decrypt(std::string_view encryptedData) const {
  Require(!encryptedData.empty(), "encryptedData");
  // Input shorter than 16 bytes throws a CryptoError, while empty input has already thrown
  // invalid_argument.
  const std::string_view iv = Take(encryptedData, kIvSize);
  return crypto::AesCbcDecrypt(m_keyBytes, iv, encryptedData);
}

}  // namespace quillmoor
