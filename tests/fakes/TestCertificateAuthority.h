#pragma once
// A certificate authority made on the spot for TLS fakes: its certificate as a PEM file for the
// client to trust, and server identities it signs.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace fakes {

struct X509Free
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Certificate = std::unique_ptr<X509, X509Free>;
using PrivateKey = std::unique_ptr<EVP_PKEY, KeyFree>;

struct ServerIdentity
{
    Certificate certificate;
    PrivateKey key;
};

class TestCertificateAuthority
{
public:
    TestCertificateAuthority();

    // A server certificate for the subject alternative names, e.g. "IP:127.0.0.1" or "DNS:a.test".
    ServerIdentity issue(const std::string& subjectAltNames) const;
    // The authority's certificate, PEM.
    bool writeCertificate(const std::string& path) const;

private:
    Certificate m_certificate;
    PrivateKey m_key;
};

} // namespace fakes
