#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <set>
#include <string>

#include "engine/core/LastingMemory.h"
#include "platform/crypto/Encoding.h"
#include "platform/crypto/Rijndael.h"
#include "platform/crypto/RsaKey.h"
#include "platform/crypto/RsaPrimes.h"

namespace platform::crypto {
namespace {

std::string EncryptBlock(const std::string& key, std::string block) {
  Rijndael(key, static_cast<int>(block.size())).Encrypt(reinterpret_cast<uint8_t*>(block.data()));
  return block;
}

TEST(Crypto, KnownAnswers) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToBase64(Sha256("")), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  EXPECT_EQ(ToHex(Pbkdf2Sha1("password", "salt", 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  EXPECT_EQ(ToHex(EncryptBlock(std::string(32, '\0'), std::string(32, '\0'))),
            "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
}

// The vectors of RFC 6070 and, past one block of SHA-1 in pass phrase and key, of another
// implementation.
TEST(Crypto, Pbkdf2Sha1GivesTheStandardsKeys) {
  struct Case {
    std::string passPhrase, salt;
    int iterations;
    std::size_t length;
    const char* key;
  };
  const Case cases[] = {
      {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
      {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
       "56fa6aa75548099dcc37d7f03425e0c3"},
      {std::string(100, 'p'), "salt", 1000, 41,
       "ae69d2a92f4c4457f58cc91b78d609945574ba1978e9dca47d8924e7c47d4ee167ac9622332d0ad85f"},
      {std::string(64, 'p'), "", 3, 32,
       "73401af11b513852daf4b6662e226f79bd9b71cc714cc9316416f8cd84e4b9d2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToHex(Pbkdf2Sha1(c.passPhrase, c.salt, c.iterations, c.length)), c.key)
        << c.passPhrase.size() << " bytes, " << c.iterations << " rounds";
  }
  EXPECT_ANY_THROW(Pbkdf2Sha1("password", "salt", 0, 20));
}

std::string DecryptBlock(const std::string& key, std::string block) {
  Rijndael(key, static_cast<int>(block.size())).Decrypt(reinterpret_cast<uint8_t*>(block.data()));
  return block;
}

TEST(Crypto, RijndaelWithTheNarrowBlockIsAes) {
  for (int trial = 0; trial < 8; ++trial) {
    const std::string key = RandomBytes(32);
    const std::string block = RandomBytes(16);
    const std::string cipher = AesCbcEncrypt(key, std::string(16, '\0'), block).substr(0, 16);
    EXPECT_EQ(EncryptBlock(key, block), cipher);
    EXPECT_EQ(DecryptBlock(key, cipher), block);
  }
}

TEST(Crypto, RijndaelWideBlocksComeBack) {
  EXPECT_EQ(
      ToHex(DecryptBlock(std::string(32, '\0'), *FromHex("c6227e7740b7e53b5cb77865278eab07"
                                                         "26f62366d9aabad908936123a1fc8af3"))),
      std::string(64, '0'));
  for (int trial = 0; trial < 8; ++trial) {
    const std::string key = RandomBytes(32);
    const std::string block = RandomBytes(32);
    EXPECT_EQ(DecryptBlock(key, EncryptBlock(key, block)), block);
  }
}

TEST(Crypto, Rijndael256PadsChainsAndRefusesDamage) {
  const std::string key(32, 'k');
  const std::string iv(32, 'i');
  for (const std::size_t length : {0, 31, 32, 100}) {
    const std::string plain(length, 'p');
    const std::string cipher = Rijndael256Encrypt(key, iv, plain);
    EXPECT_EQ(cipher.size(), length / 32 * 32 + 32);
    EXPECT_EQ(Rijndael256Decrypt(key, iv, cipher), plain);
  }
  const std::string cipher = Rijndael256Encrypt(key, iv, std::string(64, 'p'));
  EXPECT_NE(cipher.substr(0, 32), cipher.substr(32, 32));
  EXPECT_THROW(Rijndael256Decrypt(iv, iv, cipher), CryptoError);
  EXPECT_THROW(Rijndael256Decrypt(key, iv, cipher.substr(1)), CryptoError);
  EXPECT_THROW(Rijndael256Decrypt(key, iv, ""), CryptoError);
}

/// OpenSSL's own full check of a private key: each factor prime by 64 rounds, their product the
/// modulus, the exponents and the coefficients right.
bool OpenSslFindsSound(const std::string& pem, int primes) {
  BIO* input = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(input, nullptr, nullptr, nullptr);
  BIO_free(input);
  if (key == nullptr) return false;
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
  int factors = 0;
  for (const char* name : {"rsa-factor1", "rsa-factor2", "rsa-factor3", "rsa-factor4"}) {
    BIGNUM* factor = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &factor) == 1) ++factors;
    BN_free(factor);
  }
  const bool sound = EVP_PKEY_check(context) == 1 && factors == primes;
  EVP_PKEY_CTX_free(context);
  EVP_PKEY_free(key);
  return sound;
}

TEST(Crypto, MillerRabinTellsPrimesFromComposites) {
  const std::unique_ptr<BN_CTX, void (*)(BN_CTX*)> context(BN_CTX_new(), BN_CTX_free);
  const auto test = [&](const char* decimal, int rounds) {
    BIGNUM* number = nullptr;
    BN_dec2bn(&number, decimal);
    const bool passes = detail::PassesMillerRabin(number, rounds, context.get());
    BN_free(number);
    return passes;
  };
  // Mersenne primes; a Carmichael number; a strong pseudoprime to the bases 2, 3, 5 and 7; the
  // product of two primes of 64 bits.
  EXPECT_TRUE(test("170141183460469231731687303715884105727", 20));
  EXPECT_TRUE(test("2305843009213693951", 20));
  EXPECT_FALSE(test("561", 20));
  EXPECT_FALSE(test("3215031751", 20));
  EXPECT_FALSE(test("340282366920938460843936948965011886881", 20));

  EXPECT_EQ(detail::MillerRabinRounds(683), 9);
  EXPECT_EQ(detail::MillerRabinRounds(1024), 6);
  EXPECT_EQ(detail::MillerRabinRounds(256), 64);
  for (const int bits : {256, 683}) {
    const detail::OwnedNumber prime = detail::RandomPrime(bits, 65537, context.get());
    EXPECT_EQ(BN_num_bits(prime.get()), bits);
    EXPECT_TRUE(BN_is_bit_set(prime.get(), bits - 2));
    EXPECT_EQ(BN_check_prime(prime.get(), context.get(), nullptr), 1);
    EXPECT_NE(BN_mod_word(prime.get(), 65537), 1u);
  }
}

TEST(Crypto, RsaKeysSurviveTheirBlobAndPem) {
  struct Kind {
    int bits;
    int primes;
    const char* blobStart;
  };
  for (const Kind kind : {Kind{1024, 2, "0602000000a40000525341310004000001000100"},
                          Kind{2048, 3, "0602000000a40000525341310008000001000100"}}) {
    SCOPED_TRACE(kind.primes);
    const RsaKey pair =
        RsaKey::FromPrivatePem(RsaKey::Generate(kind.bits, kind.primes).ToPrivatePem());
    const std::string blob = pair.ToPublicBlob();
    EXPECT_EQ(ToHex(blob.substr(0, 20)), kind.blobStart);

    EXPECT_TRUE(static_cast<unsigned char>(blob.back()) & 0x80) << "the modulus is short";
    EXPECT_TRUE(OpenSslFindsSound(pair.ToPrivatePem(), kind.primes));

    const RsaKey open = RsaKey::FromPublicBlob(blob);
    EXPECT_EQ(pair.Decrypt(open.Encrypt("secret")), "secret");
    const RsaKey padded = RsaKey::FromPrivatePem(pair.ToPrivatePem() + std::string(700, '\n'));
    EXPECT_EQ(padded.Decrypt(open.Encrypt("padded")), "padded") << "a stored key's text is padded";
    EXPECT_TRUE(open.VerifySha256("receipt", pair.SignSha256("receipt")));
    EXPECT_FALSE(open.VerifySha256("forged", pair.SignSha256("receipt")));
    const std::string longest(kind.bits / 8 - 11, 'x');
    EXPECT_EQ(pair.Decrypt(open.Encrypt(longest)), longest);
    EXPECT_THROW(open.Encrypt(longest + 'x'), CryptoError);
    for (const std::size_t length : {0, 10, 20, 100}) {
      EXPECT_THROW(RsaKey::FromPublicBlob(blob.substr(0, length)), CryptoError);
    }
  }
  EXPECT_THROW(RsaKey::Generate(512, 3), CryptoError);
}

TEST(Crypto, TheTextsOfKeysOfOneSizeTakeBlocksOfOneSize) {
  // A text's length differs by a few bytes from key to key. Its room must not, or the new title key
  // of each run would lay out the heap's later blocks otherwise, and no two runs would hold the
  // same pages.
  std::set<std::size_t> lengths, rooms;
  for (int key = 0; key < 32 && lengths.size() < 2; ++key) {
    const std::string pem = RsaKey::Generate(1024, 2).ToPrivatePem();
    lengths.insert(pem.size());
    rooms.insert(pem.capacity());
  }
  ASSERT_GE(lengths.size(), 2u) << "32 keys had texts of one length";
  EXPECT_EQ(rooms.size(), 1u);
}

TEST(Crypto, OpenSslsBlocksComeFromMemoryApart) {
  if (!engine::LastingMemory::kApart) GTEST_SKIP() << "The address sanitizer sees every block";
  void* block = OPENSSL_malloc(100);
  EXPECT_TRUE(engine::MemoryApart::Holds(block));
  OPENSSL_free(block);
  const std::size_t before = engine::MemoryApart::InUse();
  {
    const RsaKey pair = RsaKey::Generate(1024, 2);
    EXPECT_GT(engine::MemoryApart::InUse(), before) << "the key's numbers lie apart";
  }
}

TEST(Encoding, MalformedInputIsRefused) {
  for (const std::size_t length : {0, 1, 2, 3, 100'000}) {
    const std::string bytes = RandomBytes(length);
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    EXPECT_EQ(Gunzip(Gzip(bytes)), bytes);
  }
  for (const char* bad : {"QQ", "Q===", "QQ=Q", "Q!==", "QQ==QQ=="}) EXPECT_FALSE(FromBase64(bad));
  EXPECT_FALSE(FromHex("0g"));

  const std::string packed = Gzip(std::string(1 << 20, 'x'));
  EXPECT_FALSE(Gunzip(packed, 1000));
  EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
}

}  // namespace
}  // namespace platform::crypto
