/*
 * RSA keys are made, read, written and used here through OpenSSL's EVP interface. Generate,
 * FromPrivatePem and FromPublicBlob all end in the private constructor, which takes over the
 * OpenSSL key and refuses a null or non-RSA one, so the other methods use _key without checking
 * it. Copies of an RsaKey share that one key. Encrypt and Decrypt differ just in the functions
 * they hand to Transform. A public key serves for Encrypt, VerifySha256 and ToPublicBlob, while
 * the rest need the private half.
 */
#include "platform/crypto/RsaKey.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/crypto/OpenSsl.h"
#include "platform/crypto/RsaPrimes.h"

namespace platform::crypto {
namespace {

using namespace detail;

/// A public key, format 2, for RSA key exchange; then the magic text.
constexpr std::string_view kBlobHeader("\x06\x02\x00\x00\x00\xA4\x00\x00RSA1", 12);
// After the 12 header bytes come the bit length at 12, the exponent at 16 and the modulus from 20
// to the end.
constexpr std::size_t kMagicOffset = 8;
constexpr std::size_t kFieldSize = 4;
constexpr std::size_t kExponentOffset = kBlobHeader.size() + kFieldSize;
constexpr std::size_t kModulusOffset = kExponentOffset + kFieldSize;

auto ReadNumber(std::string_view littleEndian) {
  return Own(BN_lebin2bn(In(littleEndian), Length(littleEndian), nullptr), BN_free);
}

// The number is padded with zero bytes at its high end to exactly `size` bytes: 65537 in four
// bytes is 01 00 01 00. One that needs more bytes makes the call fail, and so throws.
std::string WriteNumber(const EVP_PKEY* key, const char* name, std::size_t size) {
  // OpenSSL allocates the number when given a null pointer, and the caller frees it. If the key
  // lacks it, the pointer stays null and Own throws.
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
  // The length goes in as the room in output and comes back as the bytes written. Decrypting
  // writes fewer than the key's size, so the string is cut to fit at the end.
  std::size_t length = EVP_PKEY_get_size(key);
  std::string output(length, '\0');
  Require(begin(context.get()) == 1 &&
              EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1 &&
              apply(context.get(), Out(output), &length, In(input), input.size()) == 1,
          failure);
  output.resize(length);
  return output;
}

constexpr BN_ULONG kPublicExponent = 65537;
constexpr int kShortestKey = 512;

/// As many primes as a key of that length may have and keep its strength, the cap that OpenSSL
/// sets too.
int MostPrimes(int bits) { return bits < 1024 ? 2 : bits < 4096 ? 3 : bits < 8192 ? 4 : 5; }

/// A key pair from its numbers.
EVP_PKEY* FromParts(const BIGNUM* modulus, const BIGNUM* exponent, const BIGNUM* privateExponent,
                    const std::vector<OwnedNumber>& factors,
                    const std::vector<OwnedNumber>& exponents,
                    const std::vector<OwnedNumber>& coefficients) {
  // Five names match the highest count MostPrimes allows. There is one coefficient fewer, since
  // the first prime has none: coefficient index - 1 goes with factor index.
  static constexpr const char* kFactors[] = {
      OSSL_PKEY_PARAM_RSA_FACTOR1, OSSL_PKEY_PARAM_RSA_FACTOR2, OSSL_PKEY_PARAM_RSA_FACTOR3,
      OSSL_PKEY_PARAM_RSA_FACTOR4, OSSL_PKEY_PARAM_RSA_FACTOR5};
  static constexpr const char* kExponents[] = {
      OSSL_PKEY_PARAM_RSA_EXPONENT1, OSSL_PKEY_PARAM_RSA_EXPONENT2, OSSL_PKEY_PARAM_RSA_EXPONENT3,
      OSSL_PKEY_PARAM_RSA_EXPONENT4, OSSL_PKEY_PARAM_RSA_EXPONENT5};
  static constexpr const char* kCoefficients[] = {
      OSSL_PKEY_PARAM_RSA_COEFFICIENT1, OSSL_PKEY_PARAM_RSA_COEFFICIENT2,
      OSSL_PKEY_PARAM_RSA_COEFFICIENT3, OSSL_PKEY_PARAM_RSA_COEFFICIENT4};
  const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  bool built = OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus) == 1 &&
               OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent) == 1 &&
               OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_D, privateExponent) == 1;
  for (std::size_t index = 0; index < factors.size(); ++index) {
    built = built &&
            OSSL_PARAM_BLD_push_BN(builder.get(), kFactors[index], factors[index].get()) == 1 &&
            OSSL_PARAM_BLD_push_BN(builder.get(), kExponents[index], exponents[index].get()) == 1 &&
            (index == 0 || OSSL_PARAM_BLD_push_BN(builder.get(), kCoefficients[index - 1],
                                                  coefficients[index - 1].get()) == 1);
  }
  Require(built, "Cannot make an RSA key");
  // The builder keeps references to the numbers pushed, and they are copied here, so they must
  // live until this call is done.
  const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  // The pointer is returned bare, and the caller must hand it to an RsaKey, which frees it.
  EVP_PKEY* key = nullptr;
  Require(EVP_PKEY_fromdata_init(context.get()) == 1 &&
              EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) == 1,
          "Cannot make an RSA key");
  return key;
}

}  // namespace

// The member takes the key over before the check, so a refused key is still freed when the body
// throws.
RsaKey::RsaKey(evp_pkey_st* key) : _key(key, EVP_PKEY_free) {
  Require(key != nullptr && EVP_PKEY_is_a(key, "RSA") == 1, "Not a usable RSA key");
}

RsaKey RsaKey::Generate(int bits, int primes) {
  Require(bits >= kShortestKey && primes >= 2 && primes <= MostPrimes(bits),
          "Cannot make an RSA key of that length and number of primes");
  // This context takes its scratch numbers from OpenSSL's secure heap where one is set up, as they
  // hold parts of the private key.
  const auto context = Own(BN_CTX_secure_new(), BN_CTX_free);
  const auto exponent = NewNumber(), one = NewNumber();
  Require(BN_set_word(exponent.get(), kPublicExponent) == 1 && BN_one(one.get()) == 1,
          "Cannot make an RSA key");

  // The primes share the length out as evenly as they can, the first ones a bit longer; the last
  // is drawn again until the modulus has the whole length.
  std::vector<OwnedNumber> factors;
  const auto modulus = NewNumber();
  for (int index = 0; index < primes; ++index) {
    // For 2048 bits and three primes, 2048 / 3 is 682 with 2 left over, so the lengths are 683,
    // 683 and 682.
    const int length = bits / primes + (index < bits % primes ? 1 : 0);
    for (;;) {
      OwnedNumber prime = RandomPrime(length, kPublicExponent, context.get());
      const bool repeated = std::ranges::any_of(factors, [&](const OwnedNumber& factor) {
        return BN_cmp(factor.get(), prime.get()) == 0;
      });
      const auto product = NewNumber();
      // The modulus is still zero at the first prime, so that one is multiplied by one instead.
      Require(BN_mul(product.get(), index == 0 ? one.get() : modulus.get(), prime.get(),
                     context.get()) == 1,
              "Cannot make an RSA key");
      // A repeated prime would have no inverse modulo itself for the coefficients. Three primes
      // with their top two bits set can still give a product one bit short, as 0.75 cubed is below
      // a half. Either way just the current prime is drawn again.
      if (repeated || (index == primes - 1 && BN_num_bits(product.get()) != bits)) continue;
      // The modulus changes only once a prime is accepted, so a rejected draw leaves the product
      // of the earlier ones intact.
      Require(BN_copy(modulus.get(), product.get()) != nullptr, "Cannot make an RSA key");
      factors.push_back(std::move(prime));
      break;
    }
  }

  // The private exponent is the public one's inverse modulo the lowest common multiple of each
  // prime less one; each prime's own exponent is it modulo that prime less one, and the
  // coefficients are those of the Chinese remainder theorem: the second prime's inverse modulo the
  // first, then the product of the primes before each later one, inverse modulo that one.
  const auto multiple = NewNumber(), lessOne = NewNumber(), divisor = NewNumber(),
             product = NewNumber(), quotient = NewNumber();
  std::vector<OwnedNumber> exponents, coefficients;
  // The flag asks OpenSSL for its constant-time routes, so that timing tells less about the secret
  // number; it must be set before the number is used.
  BN_set_flags(multiple.get(), BN_FLG_CONSTTIME);
  Require(BN_one(multiple.get()) == 1, "Cannot make an RSA key");
  // Each pass takes multiple * lessOne / gcd. With primes 5 and 11 it goes from 1 to 4, then 4 *
  // 10 / 2 = 20; a public exponent of 3 would then have the private exponent 7, as 21 is 1 modulo
  // 20.
  for (const OwnedNumber& factor : factors) {
    Require(BN_sub(lessOne.get(), factor.get(), one.get()) == 1 &&
                BN_gcd(divisor.get(), multiple.get(), lessOne.get(), context.get()) == 1 &&
                BN_mul(product.get(), multiple.get(), lessOne.get(), context.get()) == 1 &&
                BN_div(multiple.get(), nullptr, product.get(), divisor.get(), context.get()) == 1,
            "Cannot make an RSA key");
  }
  const auto privateExponent = NewNumber();
  BN_set_flags(privateExponent.get(), BN_FLG_CONSTTIME);
  // The inverse exists because RandomPrime passes over numbers that are 1 modulo the public
  // exponent, which is itself prime and so shares no factor with any prime less one.
  Require(BN_mod_inverse(privateExponent.get(), exponent.get(), multiple.get(), context.get()) !=
              nullptr,
          "Cannot make an RSA key");
  // From here on, product holds the primes before the current index multiplied together, so it has
  // to start as the first one.
  Require(BN_copy(product.get(), factors[0].get()) != nullptr, "Cannot make an RSA key");
  for (std::size_t index = 0; index < factors.size(); ++index) {
    const BIGNUM* factor = factors[index].get();
    OwnedNumber own = NewNumber();
    BN_set_flags(own.get(), BN_FLG_CONSTTIME);
    Require(BN_sub(lessOne.get(), factor, one.get()) == 1 &&
                BN_mod(own.get(), privateExponent.get(), lessOne.get(), context.get()) == 1,
            "Cannot make an RSA key");
    exponents.push_back(std::move(own));
    // The first prime has its exponent stored by now but gets no coefficient, which gives the
    // counts FromParts expects.
    if (index == 0) continue;
    OwnedNumber coefficient = NewNumber();
    BN_set_flags(coefficient.get(), BN_FLG_CONSTTIME);
    const bool second = index == 1;
    // The second prime turns the inverse round: with 5 and 11 it is 11's inverse modulo 5, which
    // is 1. From the third on it is the product's inverse modulo the new prime. The product takes
    // in the current prime only after that.
    Require(BN_mod_inverse(coefficient.get(), second ? factor : product.get(),
                           second ? factors[0].get() : factor, context.get()) != nullptr &&
                BN_mul(quotient.get(), product.get(), factor, context.get()) == 1 &&
                BN_copy(product.get(), quotient.get()) != nullptr,
            "Cannot make an RSA key");
    coefficients.push_back(std::move(coefficient));
  }
  const RsaKey pair(FromParts(modulus.get(), exponent.get(), privateExponent.get(), factors,
                              exponents, coefficients));
  // The pair's own check: what its public half seals, its private half opens.
  const std::string probe = RandomBytes(32);
  Require(pair.Decrypt(pair.Encrypt(probe)) == probe,
          "The RSA key made does not open its own seal");
  return pair;
}

RsaKey RsaKey::FromPrivatePem(std::string_view pem) {
  const auto input = Own(BIO_new_mem_buf(In(pem), Length(pem)), BIO_free);
  // Without a callback OpenSSL would ask for a password at the terminal. Returning -1 makes an
  // encrypted PEM fail instead; the key is then null and the constructor throws.
  const auto noPassword = [](char*, int, int, void*) { return -1; };
  return RsaKey(PEM_read_bio_PrivateKey(input.get(), nullptr, noPassword, nullptr));
}

RsaKey RsaKey::FromPublicBlob(std::string_view blob) {
  // The size is tested first, so the fixed fields can be read and the modulus has at least one
  // byte. Bytes 1 to 7 of the header are not compared and may differ from those that ToPublicBlob
  // writes.
  Require(blob.size() > kModulusOffset && blob[0] == kBlobHeader[0] &&
              blob.substr(kMagicOffset).starts_with(kBlobHeader.substr(kMagicOffset)),
          "Not an RSA public key blob");
  const BN_ULONG bits = BN_get_word(ReadNumber(blob.substr(kBlobHeader.size(), kFieldSize)).get());
  // The bit length is rounded up to whole bytes: 2048 bits call for 256 bytes of modulus, a blob
  // of 276 in all.
  Require(blob.size() - kModulusOffset == (bits + 7) / 8, "The key blob has the wrong length");
  const auto exponent = ReadNumber(blob.substr(kExponentOffset, kFieldSize));
  const auto modulus = ReadNumber(blob.substr(kModulusOffset));
  // An even exponent, zero included, has no inverse to decrypt with, and an exponent of one would
  // leave the text as it is.
  Require(BN_is_odd(exponent.get()) && !BN_is_one(exponent.get()),
          "The key's exponent is unusable");

  const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
  const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  // It stays null when OpenSSL refuses the numbers, which the constructor turns into a
  // CryptoError.
  EVP_PKEY* key = nullptr;
  EVP_PKEY_fromdata_init(context.get());
  EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
  return RsaKey(key);
}

std::string RsaKey::ToPrivatePem() const {
  const auto output = Own(BIO_new(BIO_s_mem()), BIO_free);
  // No cipher or password is given, so the text holds the private key unencrypted.
  Require(PEM_write_bio_PrivateKey(output.get(), _key.get(), nullptr, nullptr, 0, nullptr,
                                   nullptr) == 1,
          "The key has no private part");
  // Room to a power of two: the texts of keys of one size differ by a few bytes from key to key,
  // and a block of another size in each run would lay out every later block of the heap otherwise.
  const std::size_t length = BIO_ctrl_pending(output.get());
  std::string pem;
  // The reserve must come before the resize, which would otherwise pick the block's size: a text
  // of 1704 bytes gets room for 2048.
  pem.reserve(std::bit_ceil(length));
  pem.resize(length);
  BIO_read(output.get(), pem.data(), Length(pem));
  return pem;
}

std::string RsaKey::ToPublicBlob() const {
  const std::size_t size = EVP_PKEY_get_size(_key.get());
  std::string blob(kBlobHeader);
  for (std::size_t byte = 0; byte < kFieldSize; ++byte) {
    // The length written is that of whole bytes, lowest byte first: 256 bytes make 2048 bits,
    // written 00 08 00 00. FromPublicBlob rounds up the same way, so the two agree on the size of
    // the modulus.
    blob += static_cast<char>(size * 8 >> (8 * byte));
  }
  return blob + WriteNumber(_key.get(), OSSL_PKEY_PARAM_RSA_E, kFieldSize) +
         WriteNumber(_key.get(), OSSL_PKEY_PARAM_RSA_N, size);
}

// The result has the full size of the modulus however short the text, and differs from call to
// call because the padding is random.
std::string RsaKey::Encrypt(std::string_view plain) const {
  return Transform(_key.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, plain,
                   "The text does not fit one RSA block");
}

std::string RsaKey::Decrypt(std::string_view cipher) const {
  return Transform(_key.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, cipher,
                   "The key is wrong or the data is damaged");
}

// The text is hashed here, so callers pass the data itself and not its digest. An RSA signature is
// as long as the modulus, which is why the string needs no trimming.
std::string RsaKey::SignSha256(std::string_view data) const {
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::size_t length = EVP_PKEY_get_size(_key.get());
  std::string signature(length, '\0');
  Require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, _key.get()) == 1 &&
              EVP_DigestSign(context.get(), Out(signature), &length, In(data), data.size()) == 1,
          "Cannot sign with this key");
  return signature;
}

// OpenSSL answers 1 for a match and zero or a negative number otherwise, so comparing with 1 makes
// a bad signature and a failed operation alike come back as false.
bool RsaKey::VerifySha256(std::string_view data, std::string_view signature) const {
  const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, _key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(data), data.size()) ==
             1;
}

}  // namespace platform::crypto
