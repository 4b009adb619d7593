#pragma once

#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

/// A throw-away self-signed certificate for 127.0.0.1 (an EC P-256 key), made in memory.
class TestCertificate {
 public:
  /// hostIp is the address the certificate names.
  explicit TestCertificate(const std::string& hostIp = "127.0.0.1");
  ~TestCertificate();
  TestCertificate(const TestCertificate&) = delete;
  TestCertificate& operator=(const TestCertificate&) = delete;

  X509* x509() const { return cert_; }
  EVP_PKEY* key() const { return key_; }
  /// The certificate in PEM form (what a client trusts).
  std::string pem() const;

 private:
  X509* cert_ = nullptr;
  EVP_PKEY* key_ = nullptr;
};
