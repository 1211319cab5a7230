#pragma once
// The summary declarations VAT-UE and VAT-UEK: readers of their position rows, the summing of
// VAT-UE sections, the before/after pairing of VAT-UEK sections, the group writers and the
// document writers.
#include <string>
#include <vector>

#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/wersje/WersjeUE.h"

namespace vatxml {

// The readers of a version's rows (subject, office code, no-rounding flags, sections); the
// summing or pairing of (3B) and later runs inside them.
void WczytajPozycjeVATUE1(KontekstEksportu& k);
void WczytajPozycjeVATUE2(KontekstEksportu& k);
void WczytajPozycjeVATUE3B(KontekstEksportu& k);
void WczytajPozycjeVATUE5(KontekstEksportu& k);
void WczytajPozycjeVATUEK1(KontekstEksportu& k);
void WczytajPozycjeVATUEK2(KontekstEksportu& k);
void WczytajPozycjeVATUEK3B(KontekstEksportu& k);
void WczytajPozycjeVATUEK5(KontekstEksportu& k);

// One group per contractor, country and triangular flag, sorted by them; a zero sum drops out.
void SumujPozycje(const std::vector<Transakcja>& robocza, std::vector<SumaTransakcji>& cel);
// The was/is rows of a VAT-UEK section merged into before/after pairs, sorted by the after side.
// An odd last row has no partner: it is left out with a warning naming `sekcja` (when k is given).
void ParujKorekty(const std::vector<Transakcja>& robocza, std::vector<ParaKorekty>& cel,
                  KontekstEksportu* k = nullptr, const char* sekcja = "");

// The group writers under WezelPozycje.
void GrupyVATUE1(KontekstEksportu& k);
void GrupyVATUE2(KontekstEksportu& k);
void GrupyVATUE3B(KontekstEksportu& k);
void GrupyVATUE5(KontekstEksportu& k);
void GrupyVATUEK1(KontekstEksportu& k);
void GrupyVATUEK2(KontekstEksportu& k);
void GrupyVATUEK3B(KontekstEksportu& k);
void GrupyVATUEK5(KontekstEksportu& k);

// The document writers (the reader of the version runs first) and their headers.
Krok DokumentVATUE(KontekstEksportu& k);
Krok DokumentVATUEK(KontekstEksportu& k);
Byte NaglowekVATUE(KontekstEksportu& k, const wersje::WersjaUE& w);
Byte NaglowekVATUEK(KontekstEksportu& k, const wersje::WersjaUE& w);

}  // namespace vatxml

namespace vatxml {

// VAT-27 and VAT-27K: the plain and the grouped reader, the grouping of one section, the names
// agreed between the sections, the document writer with its header and positions.
void WczytajPozycjeVAT27(KontekstEksportu& k);
void WczytajPozycjeVAT27Grp(KontekstEksportu& k);
// One group per contractor (country and VAT number, blanks around them ignored), sorted by country,
// VAT number and name; a zero sum drops out unless `korekta`.
void GrupujPozycjeVAT27(const std::vector<PozycjaVAT27>& robocza, std::vector<GrupaVAT27>& cel, bool korekta);
void UzgodnijNazwyVAT27(std::vector<GrupaVAT27>& dostawy, std::vector<GrupaVAT27>& uslugi);
Krok DokumentVAT27(KontekstEksportu& k);

}  // namespace vatxml
