#pragma once
// The payroll transfer of the host: the cipher of stored transfer passwords
// (`SzyfrowanieDTSClass`), the registry of linked servers (`AKTUALIZUJLINKSERVERS`) and the
// staging procedure `HYK.ImportListPlacLumeno` (set id, 2), registered with the SQL layer.
//
// The payroll database behind a linked server is a stand-in: the SQLite file
// "<data source>.db" in the folder of the configuration's `FolderPlace`, opened read-only. Its
// layout (ours): Deklaracje(DkNid, TypDeklar, Okres, Identyfikator, Wersja), Wartosci(DkNid,
// Pozycja, Kwota, Ilosc, Nazwa, Opis) and Uzytkownicy(Login, Sol, Skrot) with Skrot the hex
// SHA-256 of salt + password. The staging procedure checks the linked server's login and
// password against it and stages the declarations not staged yet (DDN_DkNid, DDN_ProgramId 2)
// with DDN_VT 0. A declaration holding a value that is no number its staging column can hold is
// left out whole; the others are staged, and the procedure then fails naming each one left out
// with its item and field.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"

struct sqlite3;

namespace host::erp {

// AES-256-GCM under the user's key file (transfer_key.h): base64 of nonce, cipher text and tag.
class SzyfrowanieDTSClass {
public:
    // The cipher text; empty when there is no key to encipher with (blad() says why). Makes the
    // key file when there is none.
    std::string SzyfrujDTS(std::string_view jawny) const;
    // The readable text; false (and an empty text) when the text does not decipher: no key file,
    // a key file refused, a text made under another key or no cipher text at all.
    bool OdszyfrujDTS(std::string_view szyfr, std::string& jawny) const;
    // Why the last call failed.
    const std::string& blad() const { return blad_; }

private:
    mutable std::string blad_;
};

// An older database keeps the key among the configuration group's settings (`KluczDTS`). It
// moves to the key file (made from it when the user has none) and leaves the database in one
// transaction; when the user's file holds another key, the passwords the database stores are
// enciphered again under that one. True when the database holds no key (any more); false with
// `blad`, the database left as it was. Runs when a database is opened and before a password is
// enciphered or read.
bool przeniesKluczZBazy(sqlite3* db, std::string& blad);

// One linked server as recorded: name, data source, login. The password is kept in memory only.
struct LinkedServer {
    std::string nazwa, zrodlo, login;
};
void AKTUALIZUJLINKSERVERS(std::string_view nazwa, std::string_view zrodlo, std::string_view login,
                           std::string_view haslo);
std::vector<LinkedServer> linkedServers();
void resetLinkedServers();

// A value as a DECIMAL(precyzja, skala) column of the staging holds it, rounded to the scale;
// nullopt for null, a text that is no number, and a number beyond the column or the exact range,
// which would otherwise be kept as zero, wrapped or inexact.
std::optional<Decimal> liczbaKolumny(const host::Value& v, int precyzja, int skala);

// The salted password digest of the stand-in's user table (hex).
std::string skrotHasla(std::string_view sol, std::string_view haslo);
// A data source name that may name a file: letters, digits, '_', '-', '.', not empty, no "..".
bool poprawneZrodlo(std::string_view zrodlo);

}  // namespace host::erp
