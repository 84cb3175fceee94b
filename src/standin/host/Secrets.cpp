/*
 * Makes random digits, SHA-256 fingerprints and a self-signed certificate with OpenSSL. The
 * certificate is completed in its constructor, which throws if a step fails, and it draws its
 * serial number from the random digits.
 */
#include "standin/host/Secrets.h"

#include <fmt/format.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <array>
#include <random>
#include <stdexcept>

#include "standin/rules/Calendar.h"

namespace standin {
namespace {

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

// The certificate takes a copy of the extension, so this one is freed here; -1 appends it at the
// end.
void Extend(X509* certificate, int extensionId, const char* value) {
    const std::shared_ptr<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, value),
                                                    X509_EXTENSION_free);
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

std::string RandomDigits(int count) {
    std::random_device entropy;
    std::string digits(count, '0');
    // Both ends of the range count, and each digit is drawn straight from the system's entropy,
    // without a seeded generator.
    for (char& digit : digits) digit = static_cast<char>(std::uniform_int_distribution<int>('0', '9')(entropy));
    return digits;
}

std::string Fingerprint(std::string_view secret) {
    std::array<unsigned char, 32> digest{};
    if (!EVP_Digest(secret.data(), secret.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    // Two digits for each byte, so 10 becomes 0a and the text is 64 characters long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Certificate::Certificate() : Key(EVP_EC_gen("P-256"), EVP_PKEY_free), Signed(X509_new(), X509_free) {
    Check(Key && Signed);
    X509* certificate = Signed.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Mossvale stand-in");
    // Stops at the first step that fails. The leading 1 and 17 digits make an 18-digit serial
    // number, which is positive and fits into 64 bits. Validity starts a day back, so a clock that
    // is somewhat behind still accepts it. The same name as subject and issuer marks it as
    // self-signed.
    Check(X509_set_version(certificate, X509_VERSION_3) &&
          ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate), std::stoll("1" + RandomDigits(17))) &&
          X509_gmtime_adj(X509_getm_notBefore(certificate), -Day) &&
          X509_gmtime_adj(X509_getm_notAfter(certificate), 365 * Day) &&
          X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
          X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, Key.get()));
    // Has to come before the signature, which covers the extensions.
    Extend(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // Gives the size of the signature, or 0 on failure.
    Check(X509_sign(certificate, Key.get(), EVP_sha256()) > 0);
}

std::string Certificate::Pem() const {
    const std::shared_ptr<BIO> buffer(BIO_new(BIO_s_mem()), BIO_free);
    Check(buffer && PEM_write_bio_X509(buffer.get(), Signed.get()));
    char* text = nullptr;
    // The text still belongs to the buffer and has no closing zero, so it is copied by length
    // before the buffer goes.
    const long length = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<size_t>(length)};
}

}  // namespace standin
