/*
 * Builds a self-signed root certificate in memory with OpenSSL, and server certificates signed by
 * it. Both take the same path: newKey makes a P-256 key, newCertificate fills in the fields,
 * addExtension appends what the certificate may be used for, and sign closes it. Signing comes
 * last because the signature covers the fields and extensions before it. A missing key, a rejected
 * extension or a failed signature throws, while a failed PEM write is returned as false.
 */
#include "TestCertificateAuthority.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace fakes {

namespace {
PrivateKey newKey()
{
    PrivateKey key(EVP_EC_gen("P-256"));
    if (!key)
        throw std::runtime_error("no test key");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    // Extension text that refers to the issuer or subject is resolved through this context; for
    // the root both are the same certificate.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        throw std::runtime_error(std::string("bad test certificate extension ") + value);
    // X509_add_ext stores a copy, so the extension made here still has to be freed; -1 appends it
    // after those present.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Valid from an hour ago for a day; issued by the issuer, or by itself when there is none.
Certificate newCertificate(const char* commonName, long serial, EVP_PKEY* key, X509* issuer)
{
    Certificate certificate(X509_new());
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 86400);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name);
    return certificate;
}

void sign(X509* certificate, EVP_PKEY* key)
{
    if (!X509_sign(certificate, key, EVP_sha256()))
        throw std::runtime_error("test certificate not signed");
}
} // namespace

TestCertificateAuthority::TestCertificateAuthority()
    : m_key(newKey())
{
    m_certificate = newCertificate("Scorvane test authority", 1, m_key.get(), nullptr);
    addExtension(m_certificate.get(), m_certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(m_certificate.get(), m_certificate.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    sign(m_certificate.get(), m_key.get());
}

ServerIdentity TestCertificateAuthority::issue(const std::string& subjectAltNames) const
{
    // Shared by all authorities in the process. The increment comes before use, so the first
    // identity gets 2 and the root's 1 is not reused.
    static long serial = 1;
    ServerIdentity identity{nullptr, newKey()};
    identity.certificate = newCertificate("Scorvane test service", ++serial, identity.key.get(), m_certificate.get());
    addExtension(identity.certificate.get(), m_certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(identity.certificate.get(), m_certificate.get(), NID_ext_key_usage, "serverAuth");
    addExtension(identity.certificate.get(), m_certificate.get(), NID_subject_alt_name, subjectAltNames.c_str());
    sign(identity.certificate.get(), m_key.get());
    return identity;
}

bool TestCertificateAuthority::writeCertificate(const std::string& path) const
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    const bool written = PEM_write_X509(file, m_certificate.get()) == 1;
    // fclose comes first so that the file is closed even after a failed write; its result counts
    // because buffered bytes may reach the file only then.
    return std::fclose(file) == 0 && written;
}

} // namespace fakes
