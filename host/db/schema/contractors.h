#pragma once
// Contractor cards, their addresses and the VAT-status history of the addresses.
// Each record struct is named as its table and holds the columns without their prefix; its
// table() gives the declaration (columns, keys, identity) from which DDL and binding follow.
#include <string>

#include "host/db/table.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

// Contractor card (GID type 32).
struct KntKarty {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; std::string Akronim;
    std::string Nazwa1; std::string Nazwa2; std::string Nazwa3; std::string NipPrefiks; std::string Nip;
    std::string NipE; std::string Regon; std::string Pesel; Byte OsobaFizyczna = 0; Byte PlatnikVat = 0;
    Byte StanPostep = 0; Long KnANumer = 0; std::string Kraj; std::string Miasto; std::string KodP;
    std::string Ulica; std::string Adres; std::string Telefon; std::string Email; Byte FormaNr = 0;
    Short TerminPlat = 0; Byte Archiwalny = 0;
    // VAT dates of the taxpayer register, copied from the address checked last.
    Long DataRejestracjiVat = 0; Long DataOdmowyVat = 0; Long DataPrzywroceniaVat = 0; Long DataWykresleniaVat = 0;
    static const host::db::TableDef<KntKarty>& table();
};

// Contractor address (GID type 864); documents point at the address valid when they were issued.
struct KntAdresy {
    Short GIDTyp = 0; Long GIDFirma = 0; Long GIDNumer = 0; Short GIDLp = 0; Short KntTyp = 0;
    Long KntFirma = 0; Long KntNumer = 0; Short KntLp = 0; Long KnAPierwotny = 0; std::string Akronim;
    std::string Nazwa1; std::string Nazwa2; std::string Nazwa3; std::string Kraj; std::string Wojewodztwo;
    std::string Powiat; std::string Gmina; std::string Miasto; std::string KodP; std::string Ulica;
    std::string Adres; std::string NipPrefiks; std::string Nip; std::string NipE; std::string Regon;
    std::string Pesel; std::string Telefon; std::string Email; Long DataArc = 0;
    // VAT dates of the taxpayer register (registration, registration denial, restoration,
    // removal), as the register gave them at the last check of the address.
    Long DataRejestracjiVat = 0; Long DataOdmowyVat = 0; Long DataPrzywroceniaVat = 0; Long DataWykresleniaVat = 0;
    static const host::db::TableDef<KntAdresy>& table();
};

// Result of a VAT-status check of an address on a day (0 not registered, 1 active, 2 exempt, 3/4 VIES, 9 invalid
// NIP).
struct KntVat {
    Short KNATyp = 0; Long KNANumer = 0; Long Data = 0; Byte VatWynik = 0;
    static const host::db::TableDef<KntVat>& table();
};
