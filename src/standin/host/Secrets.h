#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

namespace standin {

/// Decimal digits that cannot be guessed.
std::string RandomDigits(int count);

/// A fresh self-signed certificate for the loopback address. Its key never leaves memory.
struct Certificate {
    Certificate();

    std::string Pem() const;

    std::shared_ptr<EVP_PKEY> Key;
    std::shared_ptr<X509> Signed;
};

}  // namespace standin
