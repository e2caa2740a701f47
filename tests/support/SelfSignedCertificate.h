#pragma once
// A certificate and its key, made for one test and written as PEM files into a folder: a TLS test
// server presents it, and a client trusts it by being given the certificate file as its root.
#include <filesystem>
#include <string>

namespace test {

class SelfSignedCertificate {
public:
    // Valid for `names`, in the form of a subjectAltName ("DNS:localhost,IP:127.0.0.1").
    SelfSignedCertificate(const std::filesystem::path& folder, const std::string& names);

    const std::filesystem::path& CertificateFile() const { return certificate; }
    const std::filesystem::path& KeyFile() const { return key; }

private:
    std::filesystem::path certificate;
    std::filesystem::path key;
};

}  // namespace test
