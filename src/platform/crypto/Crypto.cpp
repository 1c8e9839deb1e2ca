#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "engine/core/LastingMemory.h"
#include "engine/system/Guid.h"
#include "platform/crypto/OpenSsl.h"

namespace platform::crypto {
namespace {

using namespace detail;

constexpr std::size_t kAesBlockSize = 16;

void* AllocateApart(std::size_t bytes, const char*, int) {
  return engine::MemoryApart::Allocate(bytes);
}
void* ReallocateApart(void* block, std::size_t bytes, const char*, int) {
  return engine::MemoryApart::Reallocate(block, bytes);
}
void FreeApart(void* block, const char*, int) { engine::MemoryApart::Free(block); }

// OpenSSL's blocks come from memory apart, from before its first: the search for a new key's
// primes and the blinding of each use of a private key take a different number of blocks in every
// run, and from the heap they would lay out all that comes after differently each time. Set before
// the libraries start, since the local server's HTTP library sets OpenSSL up as it loads, and
// OpenSSL's allocator can no longer be changed after its first block.
void TakeOpenSslsBlocksApart(int, char**, char**) {
  if (engine::LastingMemory::kApart)
    CRYPTO_set_mem_functions(AllocateApart, ReallocateApart, FreeApart);
}
[[gnu::section(".preinit_array"),
  gnu::used]] void (*const kTakeBlocksApart)(int, char**, char**) = TakeOpenSslsBlocksApart;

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

// The rounds of HMAC run on copies of the hash's state after the padded key, two blocks of SHA-1
// a round, as the standard's own description allows: a third of the time of OpenSSL's derivation,
// and none of the 4 ms that its first derivation in a process takes to set up.
std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations,
                       std::size_t length) {
  Require(iterations >= 1, "Cannot derive the key");
  constexpr std::size_t kBlock = SHA_CBLOCK;
  constexpr std::size_t kDigest = SHA_DIGEST_LENGTH;
  std::array<unsigned char, kBlock> key{}, pad{};
  if (passPhrase.size() > kBlock) {
    SHA1(In(passPhrase), passPhrase.size(), key.data());
  } else {
    std::ranges::copy(passPhrase, key.begin());
  }
  SHA_CTX inner, outer;
  std::ranges::transform(key, pad.begin(), [](unsigned char byte) { return byte ^ 0x36; });
  SHA1_Init(&inner);
  SHA1_Update(&inner, pad.data(), kBlock);
  std::ranges::transform(key, pad.begin(), [](unsigned char byte) { return byte ^ 0x5c; });
  SHA1_Init(&outer);
  SHA1_Update(&outer, pad.data(), kBlock);
  OPENSSL_cleanse(key.data(), kBlock);
  OPENSSL_cleanse(pad.data(), kBlock);

  // One round: `code` becomes the HMAC of `size` bytes of `data`, which may be `code` itself.
  const auto round = [&](const void* data, std::size_t size, unsigned char* code) {
    SHA_CTX context = inner;
    SHA1_Update(&context, data, size);
    SHA1_Final(code, &context);
    context = outer;
    SHA1_Update(&context, code, kDigest);
    SHA1_Final(code, &context);
  };
  std::string derived;
  for (std::uint32_t block = 1; derived.size() < length; ++block) {
    std::string first(salt);
    for (const int shift : {24, 16, 8, 0}) first += static_cast<char>(block >> shift);
    std::array<unsigned char, kDigest> code{}, sum{};
    round(first.data(), first.size(), code.data());
    sum = code;
    for (int i = 1; i < iterations; ++i) {
      round(code.data(), kDigest, code.data());
      for (std::size_t j = 0; j < kDigest; ++j) sum[j] ^= code[j];
    }
    derived.append(reinterpret_cast<const char*>(sum.data()), kDigest);
  }
  derived.resize(length);
  return derived;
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
