// The fetch over TLS, against local servers with certificates made for the test: the peer and its
// name are checked, and an https fetch never ends on a plain connection.
#include "sdk/remoteconfig/ConfigFetch.h"

#include "tests/engine/data/TempDir.h"
#include "tests/support/ConfigServer.h"
#include "tests/support/SelfSignedCertificate.h"

#include <gtest/gtest.h>

#include <string>

namespace sdk {
namespace {

using ::test::ConfigServer;
using ::test::SelfSignedCertificate;

constexpr const char* kGoodBody = R"({"EnableAds": true})";

// Fills in the fields by name and leaves the rest at their defaults. An empty trusted path means
// the system's own roots decide.
ConfigFetchResult Fetch(const std::string& url, const std::filesystem::path& trusted) {
    ConfigFetchRequest request;
    request.url = url;
    request.timeoutSeconds = 2;
    request.trustedCertificates = trusted;
    return FetchConfigText(request);
}

TEST(SecureConfigFetch, TakesTheConfigurationOnlyFromTheServerTheAddressNames) {
    engine::test::TempDir folder;
    std::filesystem::create_directories(folder / "right");
    std::filesystem::create_directories(folder / "other");
    const SelfSignedCertificate right(folder / "right", "DNS:localhost,IP:127.0.0.1");
    // This certificate is itself the trusted one in its case, so the chain is accepted and only
    // the check of the name can refuse it.
    const SelfSignedCertificate otherName(folder / "other", "DNS:elsewhere.test");
    struct Case {
        const char* what;
        // A reference, so both certificates have to outlive the table and the servers that present
        // them.
        const SelfSignedCertificate& presented;
        std::filesystem::path trusted;  // empty: the system's roots
        bool ok;
    };
    const Case cases[] = {
        {"a trusted certificate for the address", right, right.CertificateFile(), true},
        {"a certificate no trusted root signed", right, {}, false},
        {"a trusted certificate for another name", otherName, otherName.CertificateFile(), false},
    };
    for (const Case& c : cases) {
        ConfigServer server({200, kGoodBody}, &c.presented);
        const ConfigFetchResult result = Fetch(server.Url(), c.trusted);
        EXPECT_EQ(result.ok, c.ok) << c.what << ": " << result.failure;
        // The prefix shows that the refusal came from the TLS check and not from a timeout or a
        // refused connection.
        if (c.ok) EXPECT_EQ(result.body, kGoodBody) << c.what;
        else EXPECT_TRUE(result.failure.starts_with("secure connection failed")) << c.what << ": " << result.failure;
    }
}

TEST(SecureConfigFetch, FollowsRedirectsOnlyWhileTheyStayOnHttps) {
    engine::test::TempDir folder;
    const SelfSignedCertificate certificate(folder.Path(), "IP:127.0.0.1");
    // Both targets serve a good body, so a redirect followed by mistake would end in success and
    // be noticed, not hidden by some other error.
    ConfigServer plainTarget({200, kGoodBody});
    ConfigServer secureTarget({200, kGoodBody}, &certificate);
    struct Case {
        const char* what;
        std::string target;
        bool ok;
    };
    const Case cases[] = {
        {"to https", secureTarget.Url(), true},
        {"down to http", plainTarget.Url(), false},
        {"to a file", "file:///etc/hostname", false},
    };
    for (const Case& c : cases) {
        // The first hop is always https with a trusted certificate, so the cases differ only in
        // where the 302 points.
        ConfigServer moved({302, "", false, c.target}, &certificate);
        const ConfigFetchResult result = Fetch(moved.Url(), certificate.CertificateFile());
        EXPECT_EQ(result.ok, c.ok) << c.what << ": " << result.failure;
        if (c.ok) EXPECT_EQ(result.body, kGoodBody) << c.what;
        else EXPECT_EQ(result.failure, "the answer redirects off https") << c.what;
    }
}

}  // namespace
}  // namespace sdk
