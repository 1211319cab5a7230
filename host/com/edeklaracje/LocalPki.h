#pragma once
// Certificates and a gateway for tests and the demo, never for the component itself: a local CA
// made with the OpenSSL API and certificates it issues, written as an e-declaration store (NAME.crt
// beside NAME.key, the key readable by its owner only); and the stand-in gateway program run on
// loopback with an ephemeral port.
#include <string>
#include <vector>

namespace host::com::edekl {

struct LocalPki {
    // Makes a CA in `folder` (ca.pem, ca.key): RSA 2048, valid ten years; an existing one is
    // read back.
    explicit LocalPki(std::string folder, std::string caName = "Test CA");
    ~LocalPki();
    LocalPki(const LocalPki&) = delete;
    LocalPki& operator=(const LocalPki&) = delete;

    // Issues a certificate for `subjectCn` into `store` as NAME.crt / NAME.key; validity from
    // `fromDays` to `toDays` relative to now (negative: in the past); `ec` for a P-256 key.
    // Returns the SHA-256 fingerprint (the component's certificate id).
    std::string issue(const std::string& store, const std::string& name, const std::string& subjectCn,
                      long fromDays = -1, long toDays = 365, bool ec = false, const std::string& organisation = "");
    std::string caFile() const { return folder_ + "/ca.pem"; }

private:
    std::string folder_;
    void* caCert_ = nullptr;
    void* caKey_ = nullptr;
};

// Runs hyk-gateway (beside the running program) on 127.0.0.1 with an ephemeral port until the
// guard ends it (by its pid).
class GatewayProcess {
public:
    explicit GatewayProcess(std::vector<std::string> args);
    ~GatewayProcess();
    GatewayProcess(const GatewayProcess&) = delete;
    GatewayProcess& operator=(const GatewayProcess&) = delete;
    const std::string& address() const { return address_; }   // "" when it did not start
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    std::string address_;
};

// The gateway program beside the running binary.
std::string gatewayProgram();

}  // namespace host::com::edekl
