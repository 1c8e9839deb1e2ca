#include "platform/crypto/RsaKey.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "platform/crypto/OpenSsl.h"

namespace platform::crypto {
namespace {

using namespace detail;

/// A public key, format 2, for RSA key exchange; then the magic text.
constexpr std::string_view kBlobHeader("\x06\x02\x00\x00\x00\xA4\x00\x00RSA1", 12);
constexpr std::size_t kMagicOffset = 8;
constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kExponentOffset = kBlobHeader.size() + kFieldSize;
constexpr std::size_t kModulusOffset = kExponentOffset + kFieldSize;

auto ReadNumber(std::string_view littleEndian) {
  return Own(BN_lebin2bn(In(littleEndian), Length(littleEndian), nullptr), BN_free);
}

std::string WriteNumber(const EVP_PKEY* key, const char* name, std::size_t size) {
  BIGNUM* found = nullptr;
  EVP_PKEY_get_bn_param(key, name, &found);
  const auto number = Own(found, BN_free);
  std::string bytes(size, '\0');
  Require(BN_bn2lebinpad(number.get(), Out(bytes), Length(bytes)) > 0, "The key fits no blob");
  return bytes;
}

using Begin = int (*)(EVP_PKEY_CTX*);
using Apply = int (*)(EVP_PKEY_CTX*, unsigned char*, std::size_t*, const unsigned char*,
                      std::size_t);

std::string Transform(EVP_PKEY* key, Begin begin, Apply apply, std::string_view input,
                      const char* failure) {
  const auto context = Own(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
  std::size_t length = EVP_PKEY_get_size(key);
  std::string output(length, '\0');
  Require(begin(context.get()) == 1 &&
              EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1 &&
              apply(context.get(), Out(output), &length, In(input), input.size()) == 1,
          failure);
  output.resize(length);
  return output;
}

}  // namespace

RsaKey::RsaKey(evp_pkey_st* key) : _key(key, EVP_PKEY_free) {
  Require(key != nullptr && EVP_PKEY_is_a(key, "RSA") == 1, "Not a usable RSA key");
}

RsaKey RsaKey::Generate(int bits, int primes) {
  const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  Require(EVP_PKEY_keygen_init(context.get()) == 1 &&
              EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), bits) == 1 &&
              EVP_PKEY_CTX_set_rsa_keygen_primes(context.get(), primes) == 1 &&
              EVP_PKEY_generate(context.get(), &key) == 1,
          "Cannot make an RSA key of that length and number of primes");
  return RsaKey(key);
}

RsaKey RsaKey::FromPrivatePem(std::string_view pem) {
  const auto input = Own(BIO_new_mem_buf(In(pem), Length(pem)), BIO_free);
  const auto noPassword = [](char*, int, int, void*) { return -1; };
  return RsaKey(PEM_read_bio_PrivateKey(input.get(), nullptr, noPassword, nullptr));
}

RsaKey RsaKey::FromPublicBlob(std::string_view blob) {
  Require(blob.size() > kModulusOffset && blob[0] == kBlobHeader[0] &&
              blob.substr(kMagicOffset).starts_with(kBlobHeader.substr(kMagicOffset)),
          "Not an RSA public key blob");
  const BN_ULONG bits = BN_get_word(ReadNumber(blob.substr(kBlobHeader.size(), kFieldSize)).get());
  Require(blob.size() - kModulusOffset == (bits + 7) / 8, "The key blob has the wrong length");
  const auto exponent = ReadNumber(blob.substr(kExponentOffset, kFieldSize));
  const auto modulus = ReadNumber(blob.substr(kModulusOffset));
  Require(BN_is_odd(exponent.get()) && !BN_is_one(exponent.get()),
          "The key's exponent is unusable");

  const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
  const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  EVP_PKEY_fromdata_init(context.get());
  EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
  return RsaKey(key);
}

std::string RsaKey::ToPrivatePem() const {
  const auto output = Own(BIO_new(BIO_s_mem()), BIO_free);
  Require(PEM_write_bio_PrivateKey(output.get(), _key.get(), nullptr, nullptr, 0, nullptr,
                                   nullptr) == 1,
          "The key has no private part");
  std::string pem(BIO_ctrl_pending(output.get()), '\0');
  BIO_read(output.get(), pem.data(), Length(pem));
  return pem;
}

std::string RsaKey::ToPublicBlob() const {
  const std::size_t size = EVP_PKEY_get_size(_key.get());
  std::string blob(kBlobHeader);
  for (std::size_t byte = 0; byte < kFieldSize; ++byte) {
    blob += static_cast<char>(size * 8 >> (8 * byte));
  }
  return blob + WriteNumber(_key.get(), OSSL_PKEY_PARAM_RSA_E, kFieldSize) +
         WriteNumber(_key.get(), OSSL_PKEY_PARAM_RSA_N, size);
}

std::string RsaKey::Encrypt(std::string_view plain) const {
  return Transform(_key.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, plain,
                   "The text does not fit one RSA block");
}

std::string RsaKey::Decrypt(std::string_view cipher) const {
  return Transform(_key.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, cipher,
                   "The key is wrong or the data is damaged");
}

std::string RsaKey::SignSha256(std::string_view data) const {
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::size_t length = EVP_PKEY_get_size(_key.get());
  std::string signature(length, '\0');
  Require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, _key.get()) == 1 &&
              EVP_DigestSign(context.get(), Out(signature), &length, In(data), data.size()) == 1,
          "Cannot sign with this key");
  return signature;
}

bool RsaKey::VerifySha256(std::string_view data, std::string_view signature) const {
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, _key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(data), data.size()) ==
             1;
}

}  // namespace platform::crypto
