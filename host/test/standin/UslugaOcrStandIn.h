#pragma once
// A stand-in of the OCR service on loopback, for tests and the demo: it answers the consent
// question as told and "recognises" the scans it was given, by their exact content, with the
// result XML (or HTTP status) set for each; any other file gets 422, as a scan with no document.
// It listens on 127.0.0.1 on a port the system picks, in a thread of its own, from construction
// to destruction.
#include <memory>
#include <string>
#include <vector>

namespace host::standin {

class UslugaOcrStandIn {
public:
    UslugaOcrStandIn();
    ~UslugaOcrStandIn();
    UslugaOcrStandIn(const UslugaOcrStandIn&) = delete;
    UslugaOcrStandIn& operator=(const UslugaOcrStandIn&) = delete;

    // "http://127.0.0.1:PORT"
    std::string adres() const;

    void zgoda(bool zaakceptowano);
    // The answer to a scan of this content: the body with status 200, or another status.
    void dodaj(const std::string& tresc, const std::string& wynikXml, int status = 200);
    // The requests so far, in order: "GET /ocr/zgoda" or "POST /ocr/rozpoznaj?rejestr=X <n> B <type>".
    std::vector<std::string> zapytania() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host::standin
