#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>

#include "engine/system/Guid.h"
#include "platform/crypto/OpenSsl.h"

namespace platform::crypto {
namespace {

using namespace detail;

constexpr std::size_t kAesBlockSize = 16;

std::string Digest(const EVP_MD* kind, std::string_view data) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Require(EVP_Digest(In(data), data.size(), Out(digest), nullptr, kind, nullptr) == 1,
          "Cannot compute the digest");
  return digest;
}

std::string Hmac(const EVP_MD* kind, std::string_view key, std::string_view data) {
  std::string code(EVP_MD_get_size(kind), '\0');
  Require(HMAC(kind, In(key), Length(key), In(data), data.size(), Out(code), nullptr) != nullptr,
          "Cannot compute the authentication code");
  return code;
}

const EVP_CIPHER* AesFor(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_cbc();
  if (key.size() == 24) return EVP_aes_192_cbc();
  Require(key.size() == 32, "An AES key has 16, 24 or 32 bytes");
  return EVP_aes_256_cbc();
}

std::string RunAes(std::string_view key, std::string_view iv, std::string_view input,
                   bool encrypt) {
  Require(iv.size() == kAesBlockSize, "An AES IV has 16 bytes");
  const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  Require(EVP_CipherInit(context.get(), AesFor(key), In(key), In(iv), encrypt ? 1 : 0) == 1 &&
              EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) == 1 &&
              EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
          "The key is wrong or the data is damaged");
  output.resize(body + tail);
  return output;
}

}  // namespace

// From the kernel's generator, which OpenSSL's own is seeded from: a process that needs no other
// randomness of OpenSSL, as a returning player's start, so never sets that one up (some 1 ms).
std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t done = 0; done < count;) {
    const ssize_t got = getrandom(bytes.data() + done, count - done, 0);
    if (got < 0 && errno == EINTR) continue;
    Require(got > 0, "No secure randomness is available");
    done += static_cast<std::size_t>(got);
  }
  return bytes;
}

std::string RandomGuid() {
  engine::Guid guid;
  std::ranges::copy(RandomBytes(guid.bytes.size()), guid.bytes.begin());
  guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;  // Version 4: random.
  guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
  return guid.ToString();
}

std::string Md5(std::string_view data) { return Digest(EVP_md5(), data); }
std::string Sha1(std::string_view data) { return Digest(EVP_sha1(), data); }
std::string Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }

std::string HmacSha1(std::string_view key, std::string_view data) {
  return Hmac(EVP_sha1(), key, data);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
  return Hmac(EVP_sha256(), key, data);
}

std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations,
                       std::size_t length) {
  std::string key(length, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), In(salt), Length(salt),
                                 iterations, Length(key), Out(key)) == 1,
          "Cannot derive the key");
  return key;
}

std::string Pbkdf2Sha256(std::string_view passPhrase, std::string_view salt, int iterations,
                         std::size_t length) {
  std::string key(length, '\0');
  Require(PKCS5_PBKDF2_HMAC(passPhrase.data(), Length(passPhrase), In(salt), Length(salt),
                            iterations, EVP_sha256(), Length(key), Out(key)) == 1,
          "Cannot derive the key");
  return key;
}

bool SecretsEqual(std::string_view left, std::string_view right) {
  return left.size() == right.size() && CRYPTO_memcmp(In(left), In(right), left.size()) == 0;
}

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  return RunAes(key, iv, plain, true);
}

std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  return RunAes(key, iv, cipher, false);
}

}  // namespace platform::crypto
