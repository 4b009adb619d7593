/*
 * Builds an X.509 certificate that is its own issuer and serves it as OpenSSL objects or PEM text.
 * The constructor makes the key, fills in the fields and signs; the destructor frees both objects,
 * so pointers handed out last no longer than the instance.
 */
#include "support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

void addExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  // X509_add_ext stores a copy, so the extension made here still has to be freed.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

TestCertificate::TestCertificate(const std::string& hostIp) {
  key_ = EVP_EC_gen("P-256");
  cert_ = X509_new();
  // X.509 versions count from zero: 2 means v3, the version that allows extensions.
  X509_set_version(cert_, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
  X509_set_pubkey(cert_, key_);
  X509_NAME* name = X509_get_subject_name(cert_);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(hostIp.c_str()),
                             -1, -1, 0);
  X509_set_issuer_name(cert_, name);
  addExtension(cert_, NID_basic_constraints, "critical,CA:TRUE");
  addExtension(cert_, NID_subject_alt_name, ("IP:" + hostIp).c_str());
  // The signature covers the fields set above, so it has to come last.
  X509_sign(cert_, key_, EVP_sha256());
}

TestCertificate::~TestCertificate() {
  X509_free(cert_);
  EVP_PKEY_free(key_);
}

std::string TestCertificate::pem() const {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert_);
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  // data points into the BIO's own buffer, so the text is copied out before BIO_free.
  std::string out(data, static_cast<std::size_t>(n));
  BIO_free(bio);
  return out;
}
