#pragma once
// The document writers of the VAT-7 family and their sections.
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/wersje/Wersje.h"

namespace vatxml {

// The whole document of a VAT-7, VAT-7K or VAT-7D (its version record decides everything that differs).
Krok DeklaracjaVAT7(KontekstEksportu& k);
// The header under WezelNaglowek.
Byte NaglowekVAT7(KontekstEksportu& k, const wersje::WersjaDokumentu& w);
// The subject section under WezelPodmiot1 (VAT-7 family member).
Byte Podmiot1VAT7(KontekstEksportu& k, const wersje::WersjaDokumentu& w);

// The subject section of the members fed by DanePodmiotu (VAT-UE and VAT-UEK, VAT-27, PIT): what
// differs between them.
struct RegulyPodmiotu {
    enum class Regon : Byte { Brak, DziewiecZnakow, Wymagany };
    bool etd = false;                  // element names prefixed "etd:"
    Regon regon = Regon::Brak;         // DziewiecZnakow: left out when blank, else 9 characters or the missing line
    const char* poBraku = ". ";        // ends the fixed part of a missing line
    const char* poBrakuNazwy = ". ";   // the same for PelnaNazwa
    const char* poBledzie = ": ";      // between the name and the failure of an error line
    bool dwukropekKraju = false;       // KodKraju and a foreign Miejscowosc take ": " whatever poBledzie is
    bool pustaDataKonczy = false;      // a missing birth date ends the member after its line
    bool stopPoIdentyfikacji = false;  // the member stops after an identification element once the flag is set
    bool adres = false;
    int ponownie = 0;                  // Podmiot1 appended again to the root this many times first
    int poleRodzaju = 0;               // the declaration's item of the kind of taxpayer (named when it is missing)
};
Byte Podmiot1Dane(KontekstEksportu& k, const RegulyPodmiotu& r);
// The length of the type library's full name (TNazwaPelna), which every form's PelnaNazwa has.
inline constexpr std::size_t DlugoscPelnejNazwy = 240;
// A taxpayer's full name for PelnaNazwa: trimmed, made fit for XML and cut to the type's length;
// a name cut is reported by a warning line naming the element.
std::string pelnaNazwa(KontekstEksportu& k, std::string_view tekst);
// The birth date of DanePodmiotu (a day number, or DD-MM-YYYY / YYYY-MM-DD text) as YYYY-MM-DD; "" for none.
std::string dataUrodzenia(const DanePodmiotu& d);
// A VAT number as the files want it: every "-" and blank removed, 20 characters at most.
std::string numerVat(std::string_view t);

// The attachment sections under WezelZalaczniki, by the main declaration's version record.
Byte ZapiszZalacznikiXML(KontekstEksportu& k, const wersje::WersjaDokumentu& w);

}  // namespace vatxml
