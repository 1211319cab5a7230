#pragma once
// A stand-in of the public VAT taxpayer register on loopback, for tests and the demo: it speaks
// the register's request and answer shapes (see host/erp/vat_status.h) from a table of subjects
// given to it. It listens on 127.0.0.1 on a port the system picks, in a thread of its own,
// from construction to destruction.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace host::standin {

struct PodmiotVat {
    std::string nazwa;
    std::string statusVat = "Czynny";  // "Czynny", "Zwolniony", anything else: not a VAT payer
    std::string rejestracja, odmowa, przywrocenie, wykreslenie;  // YYYY-MM-DD or "" (null)
};

class RejestrVatStandIn {
public:
    RejestrVatStandIn();
    ~RejestrVatStandIn();
    RejestrVatStandIn(const RejestrVatStandIn&) = delete;
    RejestrVatStandIn& operator=(const RejestrVatStandIn&) = delete;

    // "http://127.0.0.1:PORT"
    std::string adres() const;

    // Subjects by their ten-digit NIP; a NIP that is not ten digits with a valid check digit is
    // refused with 400, as the register does.
    void dodaj(const std::string& nip, PodmiotVat p);
    // Every answer from now on has this HTTP status and body (0: answer normally).
    void psuj(int status, std::string body = "{}");
    // The paths asked so far (with their query), in order.
    std::vector<std::string> zapytania() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host::standin
