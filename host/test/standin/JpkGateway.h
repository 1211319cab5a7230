#pragma once
// Tests and `hyk demo` only: a stand-in JPK gateway on 127.0.0.1 (an ephemeral port), in the
// caller's process, with an RSA key pair made for it. It takes InitUploadSigned, the PUT of the
// part and FinishUpload; it decrypts the key and the part, checks the MD5 and size of the part,
// unzips it, checks the SHA-256 and size of the file, and keeps what it received. A test can make one step answer an HTTP error.
// The stand-in gateway program (hyk-gateway --jpk) mounts the same on its own server.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace host::test {

class JpkGateway {
public:
    struct Odbior {
        std::string reference, formCode, systemCode, schemaVersion, fileName, plik;   // plik: the decrypted, unzipped file
        bool onDemand = false;
        std::string werdykt;   // "" when every check passed, else why not
    };

    // `pemPublic`: where the gateway's public key is written for the client's setting.
    explicit JpkGateway(const std::string& pemPublic);
    // On `server`, a server of the caller's that serves at `address` once it listens; `przyjety` is
    // called at FinishUpload with what the sending delivered whole and unchanged.
    JpkGateway(const std::string& pemPublic, httplib::Server& server, std::function<std::string()> address,
               std::function<void(const Odbior&)> przyjety);
    ~JpkGateway();
    JpkGateway(const JpkGateway&) = delete;
    JpkGateway& operator=(const JpkGateway&) = delete;

    std::string address() const;
    // The step ("InitUpload", "PUT", "FinishUpload") answers this HTTP status from now on.
    void fail(const std::string& step, int status);
    std::vector<Odbior> received() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host::test
