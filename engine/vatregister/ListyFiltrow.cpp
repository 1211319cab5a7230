#include "engine/vatregister/ListyFiltrow.h"

#include <algorithm>
#include <array>

#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/ZapytanieRejestru.h"
#include "host/svc/translator.h"
#include "host/ui/window.h"

namespace vatregister {

namespace {

struct PozycjaFiltru {
    Long wartosc;
    const char* tekst;
};

using Pozycje = std::vector<PozycjaFiltru>;

const Pozycje TakNie = {{1, "Nieistotne"}, {2, "Tak"}, {3, "Nie"}};
const Pozycje NieistotneTakNie = {{0, "Nieistotne"}, {1, "Tak"}, {2, "Nie"}};

std::vector<WpisListy> przetlumacz(const Pozycje& p) {
    std::vector<WpisListy> out;
    for (const auto& [v, t] : p) out.push_back({v, host::OTLUMACZ().TlumaczTekst(t)});
    return out;
}

// The filled lists in the order the opening fills them.
constexpr std::array ListyFiltrow = {
    "?DeklVat7", "?DeklVatUE", "?OdliczenieVAT", "?Zaksiegowano", "?DeklVatZD:Drop", "?RodzajZakupu",
    "?KorektaPodOdlicz", "?UjetoNaZakladce:Drop", "?KrajoweZagraniczne:Krajowe:Drop", "?KategoriaDatyOP:Drop",
    "?OCR:Drop", "?Lista:Flt:PlatnoscRodzaj:Drop", "?Lista:Flt:PlatnoscPrezentacja:Drop",
    "?Lista:Flt:Przeterminowane:Drop", "?Lista:Flt:Przeterminowane:TerminPlatnosci:Drop",
    "?Lista:Flt:Skorygowane:Drop", "?Lista:Flt:TypKnt:StatusVAT:Drop", "?KrajoweZagraniczne:MetodaKasowa:Drop",
    "?KrajoweZagraniczne:MetodaKasowaPozycje:Drop", "?KrajoweZagraniczne:MPP:Drop", "?TypyDokumentow:Drop"};

}  // namespace

// Entry texts are kept whole: "Fa fiskalne i do paragon." is longer than the twenty characters the
// document-type list was designed with, and cut it would end in mid-word.
std::vector<WpisListy> WpisyListyFiltru(std::string_view k, Long strona, Byte zakladka, Byte wariant) {
    const bool sprzedaz = strona != 1;
    if (k == "?DeklVat7" || k == "?DeklVatUE" || k == "?DeklVatZD:Drop") return przetlumacz(TakNie);
    if (k == "?OdliczenieVAT")
        return przetlumacz({{1, "Nieistotne"}, {2, "Tak"}, {3, "Nie"}, {4, "Warunkowo"}, {5, "Tak/Warunkowo"}});
    if (k == "?Zaksiegowano") return przetlumacz({{1, "Nieistotne"}, {2, "Tak"}, {3, "Nie"}, {6, "Nie księgować"}});
    if (k == "?RodzajZakupu")
        return przetlumacz({{1, "Wszystkie"}, {2, "Towar"}, {3, "Koszty"}, {4, "Usługi"}, {5, "Usługi r.o."},
                            {6, "Paliwo"}, {7, "Inwestycyjny"}, {8, "Nieruchomości"}, {9, "Śr. transportu"},
                            {10, "T+K+P"}, {11, "T+K+P+U"}, {12, "T+K+P+U+U r.o."}, {13, "I+N"}, {14, "I+N+ŚT"}});
    if (k == "?KorektaPodOdlicz")
        return przetlumacz({{1, "Nieistotne"}, {2, "Tak"}, {3, "Nie"}, {4, "Środki trwałe"}, {5, "Pozostałe nabycia"},
                            {6, "Nieuregul. zobow."}});
    if (k == "?UjetoNaZakladce:Drop") {
        // Variant 0 shows list 0, variant 1 list 2, variant 2 list 1.
        const char* druga = wariant == 0 ? "VAT-7" : wariant == 1 ? "Wg daty P.O." : "Wg daty O.P.";
        return przetlumacz({{0, "Wg numeru"}, {1, druga}});
    }
    if (k == "?KrajoweZagraniczne:Krajowe:Drop") {
        if (sprzedaz && zakladka == Tab_VATUE) return przetlumacz({{2, "Podatnikiem jest nabywca"}});
        Pozycje p = {{0, "Wszystkie"}, {1, "Kraj"}, {2, "Podatnikiem jest nabywca"}};
        if (sprzedaz) p.push_back({3, "Tax Free"});
        return przetlumacz(p);
    }
    if (k == "?KategoriaDatyOP:Drop")
        return przetlumacz({{0, "Nieistotne"}, {1, "Inna"}, {2, "Wystawienie"}, {3, "Sprzedaż"}, {4, "Odprawa"},
                            {5, "VAT"}, {6, "Odbiór"}, {7, "Korekta"}, {8, "Wydanie"}, {9, "Przyjęcie"}, {10, "Zakup"}});
    if (k == "?OCR:Drop") return przetlumacz({{0, "Wszystkie"}, {1, "Niezweryfikowany"}, {2, "Zweryfikowany"}});
    if (k == "?Lista:Flt:PlatnoscRodzaj:Drop")
        return przetlumacz({{0, "Wszystkie"}, {1, "Nierozliczone"}, {2, "Rozliczone"}, {3, "Nie podlegające rozliczeniu"}});
    if (k == "?Lista:Flt:PlatnoscPrezentacja:Drop") return przetlumacz({{0, "Płatności"}, {1, "Dokumentów"}});
    if (k == "?Lista:Flt:Przeterminowane:Drop" || k == "?KrajoweZagraniczne:MetodaKasowa:Drop" ||
        k == "?KrajoweZagraniczne:MPP:Drop")
        return przetlumacz(NieistotneTakNie);
    if (k == "?Lista:Flt:Przeterminowane:TerminPlatnosci:Drop") {
        const auto& tl = host::OTLUMACZ();
        const std::string wzor = "Termin pł. + %1 dni wypada w";
        std::vector<WpisListy> out;
        Long n = 0;
        for (const std::string& dni : {std::string("90"), std::string("150"), "90 " + tl.TlumaczTekst("lub") + " 150"})
            out.push_back({++n, tl.TlumaczZmiennyTekst(wzor, dni) + ":"});
        return out;
    }
    if (k == "?Lista:Flt:Skorygowane:Drop") return przetlumacz(TakNie);
    if (k == "?Lista:Flt:TypKnt:StatusVAT:Drop")
        return przetlumacz({{200, "Niesprawdzony"}, {0, "Niezarejestrowany"}, {1, "VAT czynny"}, {2, "VAT zwolniony"},
                            {3, "Nieaktywny w VIES"}, {4, "Aktywny w VIES"}});
    if (k == "?KrajoweZagraniczne:MetodaKasowaPozycje:Drop")
        return przetlumacz({{0, "Nieistotne"}, {1, "Wg rozliczenia"}, {2, "Ręczne"}, {3, "Nierozliczone"}});
    if (k == "?TypyDokumentow:Drop") {
        Pozycje p = {{0, "Wszystkie"}, {1, "Faktury/Korekty"}};
        if (!sprzedaz) p.insert(p.end(), {{2, "ZD’FZ/ZD’FZK"}, {3, "FWZ/FKZ"}, {4, "SAD"}});
        else
            p.insert(p.end(), {{5, "Fa fiskalne i do paragon."}, {6, "RS"}, {7, "RSK"}, {8, "ZD’FS/ZD’FSK"},
                               {9, "FW/FWK/FWS/FKS"}});
        return przetlumacz(p);
    }
    return {};
}

Long PozycjaWartosci(const std::vector<WpisListy>& wpisy, Long wartosc) {
    for (std::size_t i = 0; i < wpisy.size(); ++i)
        if (wpisy[i].wartosc == wartosc) return Long(i + 1);
    return 0;
}

int WariantUjetoNaZakladce(Long strona, Byte zakladka) {
    if (strona == 2) return zakladka == 1 ? 0 : zakladka == 3 ? 2 : -1;
    return zakladka == 2 ? 0 : zakladka == 3 ? 1 : -1;
}

Byte DomyslneKrajowe(Byte rodzaj, Long strona, Byte zakladka) {
    if (zakladka == Tab_VATUE && strona == 2) return 2;
    switch (rodzaj) {
        case 1: case 2: case 11: case 12: case 21: case 22: return 1;
        default: return 0;
    }
}

// ---- the window's lists ------------------------------------------------------------------------

// The variable behind a list: a BYTE or (the VAT status) a SHORT of the filter or the browse.
struct ListyFiltrowOkna::Pole {
    Byte* b = nullptr;
    Short* s = nullptr;
};

ListyFiltrowOkna::Pole ListyFiltrowOkna::pole(std::string_view k) const {
    auto& f = p_.Filtr;
    static const std::pair<const char*, Byte StanFiltru::*> pola[] = {
        {"?DeklVat7", &StanFiltru::DeklVat7},
        {"?DeklVatUE", &StanFiltru::DeklVatUE},
        {"?DeklVatZD:Drop", &StanFiltru::DeklVatZD},
        {"?OdliczenieVAT", &StanFiltru::OdliczenieVAT},
        {"?Zaksiegowano", &StanFiltru::Zaksiegowano},
        {"?RodzajZakupu", &StanFiltru::RodzajZakupu},
        {"?KorektaPodOdlicz", &StanFiltru::KorektaPodOdlicz},
        {"?KrajoweZagraniczne:Krajowe:Drop", &StanFiltru::KrajoweRodzaj},
        {"?KategoriaDatyOP:Drop", &StanFiltru::KategoriaDatyOP},
        {"?OCR:Drop", &StanFiltru::StatusOCR},
        {"?Lista:Flt:PlatnoscRodzaj:Drop", &StanFiltru::PlatnoscRodzaj},
        {"?Lista:Flt:PlatnoscPrezentacja:Drop", &StanFiltru::PlatnoscPrezentacja},
        {"?Lista:Flt:Przeterminowane:Drop", &StanFiltru::Przeterminowane},
        {"?Lista:Flt:Skorygowane:Drop", &StanFiltru::Skorygowane},
        {"?KrajoweZagraniczne:MetodaKasowa:Drop", &StanFiltru::MetodaKasowa},
        {"?KrajoweZagraniczne:MetodaKasowaPozycje:Drop", &StanFiltru::MetodaKasowaPozycje},
        {"?KrajoweZagraniczne:MPP:Drop", &StanFiltru::MPP},
        {"?TypyDokumentow:Drop", &StanFiltru::TypyDokumentow},
    };
    for (const auto& [etykieta, czlon] : pola)
        if (k == etykieta) return {&(f.*czlon), nullptr};
    if (k == "?UjetoNaZakladce:Drop")
        return {f.WariantUjetoNaZakladce == 1   ? &f.UjetoNaZakladceZ
                : f.WariantUjetoNaZakladce == 2 ? &f.UjetoNaZakladceS
                                                : &f.UjetoNaZakladce,
                nullptr};
    if (k == "?Lista:Flt:Przeterminowane:TerminPlatnosci:Drop") return {&p_.TerminPlusLiczbaDni, nullptr};
    if (k == "?Lista:Flt:TypKnt:StatusVAT:Drop") return {nullptr, &f.StatusVAT};
    return {};
}

Long ListyFiltrowOkna::wartosc(std::string_view k) const {
    const Pole p = pole(k);
    return p.b ? Long(*p.b) : p.s ? Long(*p.s) : -1;
}

void ListyFiltrowOkna::ustaw(std::string_view k, Long v) {
    const Pole p = pole(k);
    if (p.b) *p.b = Byte(v);
    if (p.s) *p.s = Short(v);
}

// Fills one list and shows its value (nothing highlighted when no entry carries it).
void ListyFiltrowOkna::wypelnij(std::string_view k) {
    const auto& f = p_.Filtr;
    const auto wpisy = WpisyListyFiltru(k, f.lZakupSprzedaz, f.NrZakladki, f.WariantUjetoNaZakladce);
    std::vector<std::string> teksty;
    for (const auto& e : wpisy) teksty.push_back(e.tekst);
    const std::string etykieta(k);
    w_.setFrom(etykieta, teksty);
    w_.setSelection(etykieta, PozycjaWartosci(wpisy, wartosc(k)));
}

void ListyFiltrowOkna::Wypelnij() {
    auto& f = p_.Filtr;
    const int wariant = WariantUjetoNaZakladce(f.lZakupSprzedaz, f.NrZakladki);
    f.WariantUjetoNaZakladce = Byte(std::max(wariant, 0));
    for (const char* k : ListyFiltrow) wypelnij(k);
    wariant < 0 ? w_.hide("?UjetoNaZakladce:Drop") : w_.unhide("?UjetoNaZakladce:Drop");
    UstawReguly();
}

void ListyFiltrowOkna::PoZmianieStronyLubZakladki(Byte rodzaj) {
    auto& f = p_.Filtr;
    f.KrajoweRodzaj = DomyslneKrajowe(rodzaj, f.lZakupSprzedaz, f.NrZakladki);
    // A document type of the other side has no entry now and adds no condition.
    Wypelnij();
}

bool ListyFiltrowOkna::Pobierz(std::string_view k, PoWyborze& dalej) {
    if (std::find(ListyFiltrow.begin(), ListyFiltrow.end(), k) == ListyFiltrow.end()) return false;
    const auto& f = p_.Filtr;
    const auto wpisy = WpisyListyFiltru(k, f.lZakupSprzedaz, f.NrZakladki, f.WariantUjetoNaZakladce);
    const Long n = w_.selection(std::string(k));
    ustaw(k, n >= 1 && std::size_t(n) <= wpisy.size() ? wpisy[std::size_t(n) - 1].wartosc : 0);
    if (k == "?KrajoweZagraniczne:MetodaKasowa:Drop") zapamietanaMetodaKasowa_ = f.MetodaKasowa;
    if (k == "?KrajoweZagraniczne:MetodaKasowaPozycje:Drop") zapamietanaMetodaKasowaPozycje_ = f.MetodaKasowaPozycje;
    dalej = PoWyborze::Przeladuj;
    if (k == "?Lista:Flt:PlatnoscRodzaj:Drop" || k == "?Lista:Flt:PlatnoscPrezentacja:Drop" ||
        k == "?Lista:Flt:Przeterminowane:Drop" || k == "?Lista:Flt:Skorygowane:Drop")
        dalej = PoWyborze::PrzeladujGdyPlatnosci;
    UstawReguly();
    return true;
}

void ListyFiltrowOkna::UstawReguly() {
    auto& f = p_.Filtr;
    // Sales have no deduction filters; the cash method is a purchase filter of the number, deduction
    // and VAT-7 tabs and the split payment one of every tab but the summary's, both for domestic
    // transactions of kind "Kraj" only (else they are off); the cash method lists no payments.
    const bool zakup = f.lZakupSprzedaz == 1, kraj = f.lKrajoweZagraniczne == 1 && f.KrajoweRodzaj == 1;
    for (auto c : {"?OdliczenieVAT", "?OdliczenieVAT:Prompt", "?KorektaPodOdlicz", "?KorektaPodOdlicz:Prompt"})
        zakup ? w_.unhide(c) : w_.hide(c);
    const bool mpp = f.NrZakladki != Tab_VATUE;
    for (auto c : {"?KrajoweZagraniczne:MPP:Prompt", "?KrajoweZagraniczne:MPP:Drop"}) mpp ? w_.unhide(c) : w_.hide(c);
    if (!mpp || !kraj) f.MPP = 0;
    mpp && kraj ? w_.enable("?KrajoweZagraniczne:MPP:Drop") : w_.disable("?KrajoweZagraniczne:MPP:Drop");
    const bool kasowa = zakup && (f.NrZakladki == Tab_WgNumeru || f.NrZakladki == Tab_WgPrawaDoOdliczenia ||
                                  f.NrZakladki == Tab_VAT7);
    for (auto c : {"?KrajoweZagraniczne:MetodaKasowa:Prompt", "?KrajoweZagraniczne:MetodaKasowa:Drop"})
        kasowa ? w_.unhide(c) : w_.hide(c);
    const bool kasowaDostepna = kasowa && kraj && !(f.Platnosc && f.MetodaKasowa == 1);
    f.MetodaKasowa = kasowaDostepna ? zapamietanaMetodaKasowa_ : Byte(0);
    kasowaDostepna ? w_.enable("?KrajoweZagraniczne:MetodaKasowa:Drop") : w_.disable("?KrajoweZagraniczne:MetodaKasowa:Drop");
    if (f.MetodaKasowa == 1) f.Platnosc = 0;
    f.MetodaKasowa == 1 ? w_.disable("?Lista:Flt:Platnosc") : w_.enable("?Lista:Flt:Platnosc");
    // The lines' cash method goes with the cash-method list and is chosen only for documents of the
    // cash method (the user's last choice back then). Away or not chosen it is 0: a value kept
    // where it cannot be seen would still narrow the list of the domestic documents.
    for (auto c : {"?KrajoweZagraniczne:MetodaKasowaPozycje:Prompt", "?KrajoweZagraniczne:MetodaKasowaPozycje:Drop"})
        kasowa ? w_.unhide(c) : w_.hide(c);
    f.MetodaKasowaPozycje = kasowa && f.MetodaKasowa == 1 ? zapamietanaMetodaKasowaPozycje_ : Byte(0);
    kasowa && f.MetodaKasowa == 1 ? w_.enable("?KrajoweZagraniczne:MetodaKasowaPozycje:Drop")
                                  : w_.disable("?KrajoweZagraniczne:MetodaKasowaPozycje:Drop");
    // Documents are read from scans into purchase registers only, and the tax-obligation tab (of
    // sales) offers neither the reading nor the filter of read documents.
    for (auto c : {"?BtnOCR", "?BtnOCRToolbar", "?ChkPokazOCR"}) zakup ? w_.enable(c) : w_.disable(c);
    const bool ocrNaZakladce = f.NrZakladki != Tab_WgDatyObowPodat;
    for (auto c : {"?BtnOCR", "?ChkPokazOCR"}) ocrNaZakladce ? w_.unhide(c) : w_.hide(c);
    if (!zakup || !ocrNaZakladce) f.ChkPokazOCR = 0;
    // The contractor's state and VAT status, and the OCR status, are chosen only with their check box.
    f.PlatnikVATLikwUpadlCheck ? w_.enable("?Lista:Flt:TypKnt:Upadl") : w_.disable("?Lista:Flt:TypKnt:Upadl");
    for (auto c : {"?Lista:Flt:TypKnt:StatusVAT:Drop", "?Lista:Flt:TypKnt:StatusVAT:WgDatyWyst:Check"})
        f.StatusVATCheck ? w_.enable(c) : w_.disable(c);
    f.ChkPokazOCR && w_.enabled("?ChkPokazOCR") ? w_.enable("?OCR:Drop") : w_.disable("?OCR:Drop");
    w_.hidden("?ChkPokazOCR") ? w_.hide("?OCR:Drop") : w_.unhide("?OCR:Drop");
    for (auto c : {"?KrajoweZagraniczne:MPP:Drop", "?KrajoweZagraniczne:MetodaKasowa:Drop",
                   "?KrajoweZagraniczne:MetodaKasowaPozycje:Drop"})
        w_.setSelection(c, PozycjaWartosci(WpisyListyFiltru(c, f.lZakupSprzedaz, f.NrZakladki, f.WariantUjetoNaZakladce),
                                           wartosc(c)));
    f.DeklVat7 == 3 && f.DeklVatUE == 3 ? w_.disable("?Group2") : w_.enable("?Group2");
    f.lKrajoweZagraniczne == 1 ? w_.enable("?KrajoweZagraniczne:Krajowe:Drop")
                               : w_.disable("?KrajoweZagraniczne:Krajowe:Drop");
    if (f.NrZakladki == Tab_VATUE) {
        f.lZakupSprzedaz == 2 ? w_.enable("?KrajoweZagraniczne:Krajowe") : w_.disable("?KrajoweZagraniczne:Krajowe");
    }
    if (f.NrZakladki != Tab_WgNumeru) {
        w_.hide("?Renumeruj");
        return;
    }
    w_.unhide("?Renumeruj");
    const bool jeden = f.Rejestr != WszystkieZakupu && f.Rejestr != WszystkieSprzedazy && !f.Rejestr.empty();
    jeden && f.lKrajoweZagraniczne == 0 && f.MiesiacCzyKwartal == 0 ? w_.enable("?Renumeruj")
                                                                     : w_.disable("?Renumeruj");
}

}  // namespace vatregister
