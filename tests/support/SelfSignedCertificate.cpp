#include "tests/support/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace test {
namespace {

template <auto Free>
struct Freer {
    template <typename T>
    void operator()(T* held) const { Free(held); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freer<X509_EXTENSION_free>>;
using File = std::unique_ptr<FILE, Freer<fclose>>;

void Require(bool held, const char* what) {
    if (!held) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()));
    Require(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "extension");
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::filesystem::path& folder, const std::string& names)
    : certificate(folder / "server-certificate.pem"), key(folder / "server-key.pem") {
    const Key pair(EVP_EC_gen("P-256"));
    Require(pair != nullptr, "key");
    const Certificate made(X509_new());
    X509* cert = made.get();
    Require(cert && X509_set_version(cert, 2) == 1, "certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 60 * 60);
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("curbside test"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, subject);
    X509_set_pubkey(cert, pair.get());
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_subject_alt_name, names);
    Require(X509_sign(cert, pair.get(), EVP_sha256()) > 0, "signature");

    const File certificateOut(std::fopen(certificate.c_str(), "w"));
    const File keyOut(std::fopen(key.c_str(), "w"));
    Require(certificateOut && PEM_write_X509(certificateOut.get(), cert) == 1, "certificate file");
    Require(keyOut && PEM_write_PrivateKey(keyOut.get(), pair.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "key file");
}

}  // namespace test
