#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>
#include <string_view>

namespace standin {

/// Decimal digits that cannot be guessed.
std::string RandomDigits(int count);
/// What is kept of a secret, so that it can be checked but not read back.
std::string Fingerprint(std::string_view secret);

/// A fresh self-signed certificate for the loopback address. Its key never leaves memory.
struct Certificate {
    Certificate();

    std::string Pem() const;

    std::shared_ptr<EVP_PKEY> Key;
    std::shared_ptr<X509> Signed;
};

}  // namespace standin
