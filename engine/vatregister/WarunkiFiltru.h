#pragma once
// The register's filter conditions: the filter panel's state turned into the three condition
// texts of the register query (`WarunekTraNag` on trade headers, `WarunekSadNag` on customs
// headers, `WarunekGlowny` on every row) and their join `WarunekRejestru`.
//
// The texts are built from fixed pieces and numbers; the only text of the user that reaches them
// is the register symbol, as a VTQUOTE literal, and the owner's units are the host's integer ids.
// The user's filter line (`FiltrUzytkownika`) is checked before it is stored (PanelFiltrow).
#include <optional>
#include <string>
#include <vector>

#include "host/rt/types.h"

namespace vatregister {

inline constexpr const char* WszystkieZakupu = "<-Z->";
inline constexpr const char* WszystkieSprzedazy = "<-S->";

// The filter panel's values (meanings in the panel); defaults are the neutral values.
struct StanFiltru {
    Long Wlasciciel = 0;
    std::vector<Long> CentraWspolne;  // units whose documents the owner shares (the owner when empty)
    std::string Rejestr;
    Long lZakupSprzedaz = 1;
    Byte bPokazArchiwalne = 0;
    Byte NrZakladki = 0;  // 0 number, 1 tax-obligation date, 2 deduction date, 3 VAT-7, 4 summary
    Long FirmaNumer = 0;  // company part of the GIDs (the host configuration's)
    Byte MiesiacCzyKwartal = 0;  // 0 month, 1 quarter, 2 range
    Short VATRok = 0;
    Byte VATMiesiac = 0, VATKwartal = 0;
    Long VATOkresOd = 0, VATOkresDo = 0;
    Byte DokBezVAT = 0;
    Byte Platnosc = 0, PlatnoscRodzaj = 0, PlatnoscPrezentacja = 0;
    Long DataRozliczenia = 0;
    Byte Przeterminowane = 0, TerminWg = 0, Skorygowane = 1;
    Byte TypyDokumentow = 0;
    Byte Zaksiegowano = 1;
    Byte KorektaPodOdlicz = 1;
    Byte ChkPokazOCR = 0, StatusOCR = 0;
    Byte PlatnikVAT = 0, PlatnikVATLikwUpadlCheck = 0, PlatnikVATLikwUpadl = 0;
    Byte StatusVATCheck = 0;
    Short StatusVAT = 0;
    Byte StatusVATWgDatyWyst = 0;
    Byte lKrajoweZagraniczne = 0, KrajoweRodzaj = 0;
    Byte MetodaKasowa = 0, MetodaKasowaPozycje = 0, MPP = 0;
    Byte DeklVat7 = 1, DeklVatUE = 1;
    Byte DataVATZD = 0;
    Byte DataVATZDMc = 0;
    Short DataVATZDRok = 0;
    Byte DeklVatZD = 1;
    Byte OdliczenieVAT = 0;
    Byte RodzajZakupu = 0;
    Byte KategoriaDatyOPCheck = 0, KategoriaDatyOP = 0;
    Byte KwalifikacjaDoDeklaracji = 0;
    Byte UjetoNaZakladce = 1, UjetoNaZakladceZ = 0, UjetoNaZakladceS = 0, WariantUjetoNaZakladce = 0;
    Long KwalifikacjaDataVATOd = 0, KwalifikacjaDataVATDo = 0;
    Byte KwalifikacjaDataVATOption = 0;
    Short KwalifikacjaDataVATRok = 0;
    Byte KwalifikacjaDataVATMc = 0, KwalifikacjaDataVATKwartal = 0;
    // Which controls are shown.
    bool KorektaPodOdliczWidoczna = false, KategoriaDatyOPWidoczna = false, PlatnoscPrezentacjaWidoczna = false,
         PrzeterminowaneWidoczne = false, DeklVatZDWidoczna = false;
    // The VAT-7 tab of sales: the switch of the pre-2014 tax-obligation date, shown, and its value.
    bool Przed2014Widoczny = false;
    Byte Przed2014 = 0;
};

struct WarunkiFiltru {
    std::string WarunekTraNag, WarunekSadNag, WarunekGlowny;
    std::string KntAdresTraNag, KntAdresSadNag;
};

WarunkiFiltru ZbudujWarunkiFiltru(const StanFiltru& f);
// The three texts and the user's (checked) filter joined, each part in parentheses.
std::string ZbudujWarunekRejestru(const WarunkiFiltru& w, const std::string& filtrUzytkownika);
void UstawKolumnyAdresuKontrahenta(const StanFiltru& f, WarunkiFiltru& w);
// The filter's condition that the register of a document (its column `kolumna`) is not archived,
// and the same condition as a set the statement reads once (for a walk that passes many documents).
std::string WarunekRejestruNiearchiwalnego(const std::string& kolumna);
std::string ZbiorRejestrowNiearchiwalnych(const std::string& kolumna);
// Whether a condition of the list over the lines (the main filter's texts joined by AND, in
// parentheses) holds for every line: made only of the document kinds' terms that carry no
// condition of their own.
bool WarunekKazdejLinii(const std::string& warunek);
// Whether it holds for every line but those of a purchase kind other than the eight the list names
// (the kinds filter's "all kinds", whose term it is, besides terms of the kind above), and the
// condition of the lines it leaves out.
bool WarunekWszystkichRodzajow(const std::string& warunek);
extern const char* const LinieInnychRodzajow;
// The deduction filter's default term (deductions 1-3, every line of the kinds that carry none),
// as a condition over the lines ...
extern const std::string TerminOdliczenDomyslny;
// ... and `warunek` without it, when it holds it.
std::optional<std::string> BezOdliczenDomyslnych(const std::string& warunek);

}  // namespace vatregister
