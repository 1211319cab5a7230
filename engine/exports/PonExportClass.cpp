#include "engine/exports/PonExportClass.h"

#include <algorithm>
#include <vector>

#include "engine/exports/EasyWriterBaseClass.h"
#include "engine/exports/SesjaLogu.h"
#include "engine/vatxml/Eksport.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/layout.h"
#include "host/rt/text.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace db = host::db;
using host::Value;
using host::valueDecimal;
using host::valueInt;
using host::valueText;

namespace {

constexpr Long ErrExportPon = 30415;
constexpr Long ErrOdczyt = 1010;
constexpr Long ErrWidok = 936;
const char* const Poczatek = "***Poczatek***";


std::string trimEksportu(std::string_view s) {
    std::size_t a = 0;
    while (a < s.size() && s[a] == ' ') ++a;
    return host::CLIP(s.substr(a));
}

bool jestKontenerem(Byte typ) { return typ == 0 || typ == 13 || typ == 14 || typ == 17; }

// Day number as yyyy-mm-dd, blank for 0.
std::string dataXml(Long dzien) { return dzien == 0 ? std::string() : host::formatIsoDate(dzien); }

// A list cell of a date column holds the day number as text.
Long dzienZTekstuEksportu(const std::string& t) {
    auto d = Decimal::parse(t);
    return d ? Long(d->toInt64()) : 0;
}

}  // namespace

namespace eksport {

Long BladWidoku(const std::string& przyczyna, const std::string& widok, const std::string& opis, Long wynik) {
    bladEksportu("Operacja anulowana. " + przyczyna + widok + std::to_string(wynik) + ") " + opis);
    return wynik;
}

}  // namespace eksport

PonExportClass::~PonExportClass() {
    oWriter = nullptr;
    if (oSD) oSD->Kill();
}

void PonExportClass::UstawNazweDomyslna() { NazwaDeklaracji = "@@@@@@@@@@@ -----@@@@@@@@"; }

Long PonExportClass::DodajNaglowek() {
    oWriter->OpenElement({}, PrzeliczWyrazenieTekstowe(dpnXMLTagNazwa), PrzeliczWyrazenieTekstowe(dpnXMLTagAtrybuty), 0);
    return 0;
}

Long PonExportClass::Zakoncz() {
    oWriter->CloseElement({}, 1);
    return 0;
}

void PonExportClass::Init(EasyWriterBaseClass* writer, Long ponId, std::optional<std::string> plikNazwa,
                          std::optional<std::string> tytulOperacji, std::optional<Byte> utf8,
                          std::optional<Long> maxRozmiar, std::optional<Byte> bezPliku,
                          std::optional<Byte> nowaLinia) {
    oWriter = writer;
    PonId = ponId;
    if (plikNazwa) cPlikNazwa = host::CLIP(*plikNazwa);
    oSD = UtworzSilnikEksportu();
    bBezPliku = bezPliku.value_or(0);
    lMaxRozmiar = maxRozmiar.value_or(0);
    bNowaLinia = nowaLinia.value_or(0);
    UTF8 = utf8.value_or(1);
    TytulOperacji = tytulOperacji.value_or("");
    InicjalizujSilnik();
}

void PonExportClass::InicjalizujSilnik() {
    if (SilnikDeklaracjiZainicjalizowany || !oSD) return;
    Long dpn = 0, glowna = 0;
    Short rok = 0, miesiac = 0;
    Byte kwartal = 0;
    bool jest = false;
    try {
        db::Statement s("SELECT PON_DPNID, PON_Glowna, PON_Rok, PON_Miesiac, PON_Kwartal FROM HYK.PodNag WHERE PON_GIDNumer=?");
        s.bind(1, std::int64_t(PonId));
        if (s.step()) {
            jest = true;
            dpn = Long(valueInt(s.column(0)));
            glowna = Long(valueInt(s.column(1)));
            rok = Short(valueInt(s.column(2)));
            miesiac = Short(valueInt(s.column(3)));
            kwartal = Byte(valueInt(s.column(4)));
        }
    } catch (const db::DbError&) {
        return;
    }
    if (!jest || !oSD->Init(dpn, PonId, glowna)) return;
    oSD->UstawOkres(rok, miesiac, kwartal);
    oSD->ObliczStart(0);
    oSD->Odczyt();
    SilnikDeklaracjiZainicjalizowany = 1;
    oSD->BindujZmienne();
}

Long PonExportClass::WczytajNaglowek() {
    bool jest = false;
    Long dpn = 0;
    int rc = db::runSql(
        "select DPN_Symbol, DPN_TypPodatku, DPN_Wersja, PON_DataOd, PON_DataDo, PON_Rok, PON_Miesiac, PON_Kwartal, "
        "PON_ParamL1, PON_Korekta, PON_DPNID, PON_Numer from hyk.PodNag join hyk.DefPodNag on PON_DPNID=DPN_ID where PON_GIDNumer=" +
            std::to_string(PonId),
        [&](const std::vector<Value>& r) {
            if (jest) return;
            jest = true;
            cSkrot = host::cut(host::CLIP(valueText(r[0])), 15);
            lTypPodatku = Long(valueInt(r[1]));
            lWersja = Short(valueInt(r[2]));
            lDataOd = Long(valueInt(r[3]));
            lDataDo = Long(valueInt(r[4]));
            lRok = Short(valueInt(r[5]));
            lMiesiac = Byte(valueInt(r[6]));
            lKwartal = Byte(valueInt(r[7]));
            lParamL1 = Long(valueInt(r[8]));
            lKorekta = Byte(valueInt(r[9]));
            dpn = Long(valueInt(r[10]));
            lNumer = Long(valueInt(r[11]));
        });
    if (rc != 0 || !jest) {
        // An unknown declaration is a failed read too: never export an empty header.
        host::HYKERR(ErrOdczyt, "DefPodNag",
                     rc != 0 ? (host::FERROR().empty() ? host::ERROR() : host::FERROR()) : "Brak deklaracji o identyfikatorze " + std::to_string(PonId));
        return ErrOdczyt;
    }
    NazwaDeklaracji = TytulOperacji.empty() ? std::string("@@@@@ - Nieokreślona deklaracja - @@@@")
                                            : host::TlumaczClass().TlumaczZmiennyTekst(TytulOperacji, cSkrot);
    try {
        db::Statement s("SELECT DPN_XMLTagNazwa, DPN_XMLTagAtrybuty, DPN_NrPozIloscPodpoziomow FROM HYK.DefPodNag WHERE DPN_ID=?");
        s.bind(1, std::int64_t(dpn));
        if (s.step()) {
            dpnXMLTagNazwa = valueText(s.column(0));
            dpnXMLTagAtrybuty = valueText(s.column(1));
            dpnPoziomy = Byte(valueInt(s.column(2)));
        }
    } catch (const db::DbError& e) {
        host::HYKERR(ErrOdczyt, "DefPodNag", e.what());
        return ErrOdczyt;
    }
    return 0;
}

std::string PonExportClass::DomyslnaNazwaPliku() const {
    const std::string przyrostek = vatxml::PrzyrostekNazwyPliku(lNumer, lKorekta);
    if (lDataOd != 0) return cSkrot + "_" + host::formatIsoDate(lDataOd) + "_" + host::formatIsoDate(lDataDo) + przyrostek;
    return cSkrot + "_" + std::to_string(lRok) + "_" + std::to_string(lMiesiac) + przyrostek;
}

std::string PonExportClass::PodajDomyslnaNazwePliku() {
    if (WczytajNaglowek() != 0) return {};
    return DomyslnaNazwaPliku();
}

std::string PonExportClass::PodajNazwePliku() const { return host::CLIP(cPlikNazwa); }

std::string PonExportClass::PodajTekst() { return oWriter ? oWriter->GetContent() : std::string(); }

std::string PonExportClass::PrzeliczWyrazenieTekstowe(const std::string& tekst) {
    if (!tekst.starts_with('\'') || !SilnikDeklaracjiZainicjalizowany) return tekst;
    return oSD->PrzeliczWyrazenie(tekst);
}

Byte PonExportClass::PrzeliczWyrazenieLiczbowe(const std::string& tekst) {
    std::string t = trimEksportu(tekst);
    if (!t.empty() && SilnikDeklaracjiZainicjalizowany) t = trimEksportu(oSD->PrzeliczWyrazenie(t));
    auto d = Decimal::parse(t);
    return d ? Byte(d->toInt64() & 0xFF) : Byte(0);
}

void PonExportClass::UstawNazweOstatniejPozycji(const std::string& nazwa) {
    if (nazwa == "." || host::CLIP(nazwa).empty()) return;
    NazwaOstatniejPozycji = nazwa;
}

std::string PonExportClass::NumerPola(const PozycjaWidoku& p) {
    if (p.Numer == 0) return {};
    Long n = SilnikDeklaracjiZainicjalizowany ? oSD->PodajSkladnikNumeru(dpnPoziomy, p.Numer, p.OpisNrPodpoziomu)
                                              : SkladnikNumeruBazowo(dpnPoziomy, p.Numer, p.OpisNrPodpoziomu);
    return std::to_string(n);
}

std::string PonExportClass::OpisPozycji(const std::string& nazwa, const PozycjaWidoku& p) {
    if (nazwa != "." && !host::CLIP(nazwa).empty()) return nazwa;
    return host::CLIP(NazwaOstatniejPozycji) + " - Pole nr " + NumerPola(p);
}

bool PonExportClass::CzyRelacjeJPKFA(const PozycjaWidoku& p) const {
    return host::CLIP(cSkrot) == "JPK_FA" && lWersja == 3 && p.Lp == 37;
}

std::string PonExportClass::WartoscPozycji(const WierszWidoku& w, bool& pusta) {
    const PozycjaWidoku& p = *w.pozycja;
    std::string v;
    // Read as the engine stores it: a drop-down's chosen entry is its text.
    if (SilnikDeklaracjiClass::TypTekstowyZapisu(Byte(p.Typ))) {
        v = w.wartosc ? host::CLIP(w.wartosc->Opis) : std::string();
    } else if (p.Typ == TypData) {
        v = w.wartosc ? dataXml(Long(w.wartosc->KwotaL.toInt64())) : std::string();
    } else if (w.wartosc) {
        Decimal q;
        if (w.wartosc->KwotaM == Decimal{}) {
            // A divisor of 0 must not stop the export: the amount is written as it stands.
            q = w.wartosc->KwotaL;
            host::OGE().SystemLog().Dopisz(host::LogOstrzezenie, "Pozycja " + NumerPola(p) + " : " + p.Nazwa +
                                                                      " - dzielnik 0, zapisano kwotę bez dzielenia");
        } else {
            q = w.wartosc->KwotaL.div(w.wartosc->KwotaM, 2);
        }
        // An amount (and a percentage) carries its two decimals, as the program's other files write
        // amounts and as a written zero has them: 100.10, not 100.1. A whole number stays whole.
        const bool dwaMiejsca = p.Typ == TypLiczba || p.Typ == TypProcent;
        if (q != Decimal{}) v = dwaMiejsca ? q.round(2).toString(2) : q.round(2).toPlainString();
    }
    pusta = v.empty();
    // A zero amount is still empty for an element left out when empty; where it is written, it
    // carries its value, as the schema's amount types want it.
    if (pusta && (p.Typ == TypLiczba || p.Typ == TypProcent)) return "0.00";
    if (pusta && p.Typ == TypLiczbaCalk) return "0";
    return v;
}

namespace {

// The list rules of the walk: a cell row is left out when its record or cell has no tag.
bool pominWierszListy(const WierszWidoku& w) {
    return host::CLIP(w.pozycja->XMLRekordTagNazwa).empty() || w.kolumna->PominKolumne || host::CLIP(w.kolumna->XMLTagNazwa).empty();
}

}  // namespace

Long PonExportClass::DodajKomorke(const WierszWidoku& w) {
    const KolumnaWidoku& k = *w.kolumna;
    if (k.PusteGdy0) {
        std::string t = trimEksportu(w.WartoscString);
        if (t.empty() || t == "0" || t == "0.00") {
            oWriter->AddEmptyField(k.NazwaNaglowka);
            return 0;
        }
    }
    std::string wartosc = k.Typ == 8 ? dataXml(dzienZTekstuEksportu(w.WartoscString)) : host::CLIP(w.WartoscString);
    return oWriter->AddField(k.NazwaNaglowka, k.XMLTagNazwa, wartosc, k.XMLTagAtrybuty, (k.Typ >= 2 && k.Typ <= 5) ? 1 : 0, 0);
}

Long PonExportClass::DodajPozycje(Long gidNumer) {
    if (gidNumer == 0) gidNumer = PonId;
    std::unique_ptr<WidokPozycji> widok;
    try {
        widok = std::make_unique<WidokPozycji>(gidNumer);
    } catch (const db::DbError& e) {
        bladEksportu("Operacja anulowana. Błąd otwarcia VIEW-PodElem - (" + std::to_string(e.code) + ") " + e.what());
        return 1;
    }
    host::SystemLogClass& log = host::OGE().SystemLog();
    std::string start = oWriter->GetCurrentElement();
    if (start.empty()) start = Poczatek;
    std::string otwarty;
    std::optional<std::string> opcja, grupa;
    bool opcjaMaWartosc = false;
    Long poprzednia = 0;
    bool poziomOtwarty = false;
    struct {
        bool otwarty = false;
        Long penId = 0;
        Short obiTyp = 0;
        Long obiNumer = 0;
        const PozycjaWidoku* pozycja = nullptr;
    } rekord;
    auto zamknijRekord = [&]() -> Long {
        if (!rekord.otwarty) return 0;
        Long r = 0;
        if (CzyRelacjeJPKFA(*rekord.pozycja)) r = DodajRelacje(gidNumer, rekord.obiTyp, rekord.obiNumer);
        oWriter->CloseRecord();
        rekord = {};
        return r;
    };
    auto zamknijOpcje = [&]() -> Long {
        Long r = 0;
        if (!opcjaMaWartosc) r = oWriter->WriteRememberedElement();
        opcja.reset();
        return r;
    };
    // One position's level at a time: the walk keeps a single flag, so a container's level is
    // closed before the next position opens its own (nested levels would be left open to the end).
    auto otworzPoziom = [&](const PozycjaWidoku& p) {
        if (poziomOtwarty) log.ZamknijPoziom();
        log.OtworzPoziom("Pozycja " + NumerPola(p) + " : " + p.Nazwa);
        poziomOtwarty = true;
    };
    const bool jpkFa = host::CLIP(cSkrot) == "JPK_FA" && lWersja == 3;

    WierszWidoku w;
    for (;;) {
        try {
            if (!widok->next(w)) break;
        } catch (const db::DbError& e) {
            bladEksportu("Operacja anulowana. Błąd pobrania rekordu VIEW-PodElem - (" + std::to_string(e.code) +
                                        ") " + e.what());
            if (poziomOtwarty) log.ZamknijPoziom();
            return ErrWidok;
        }
        const PozycjaWidoku& p = *w.pozycja;
        UstawNazweOstatniejPozycji(p.Nazwa);
        if (!w.kolumna && host::CLIP(p.XMLTagNazwa).empty()) continue;
        if (w.kolumna && pominWierszListy(w)) continue;
        if (jpkFa && p.Lp == 38) continue;  // written as the related rows of position 37

        if (p.Lp != poprzednia) {
            if (poprzednia != 0) {
                if (Long r = zamknijRekord()) return r;
                const std::string& rodzic = p.XMLParTagNazwa;
                bool wstecz = (!otwarty.empty() && otwarty != rodzic && !opcja && !grupa) ||
                              (opcja && *opcja != rodzic) || (grupa && *grupa != rodzic);
                if (wstecz) {
                    if (opcja) {
                        if (Long r = zamknijOpcje()) return r;
                    } else {
                        grupa.reset();
                    }
                    otwarty = host::CLIP(rodzic).empty() ? start : rodzic;
                    oWriter->CloseElement(otwarty, 0);
                    if (poziomOtwarty) {
                        log.ZamknijPoziom();
                        poziomOtwarty = false;
                    }
                }
            }
            if (w.kolumna) {
                otworzPoziom(p);
                if (!host::CLIP(p.XMLTagNazwa).empty()) {
                    if (p.XMLPominGdyPuste) oWriter->SetSavePoint(p.XMLTagNazwa, p.XMLPusteGdyBrakRownoleglychElem);
                    otwarty = p.XMLTagNazwa;
                }
                oWriter->OpenList(OpisPozycji(p.Nazwa, p), PrzeliczWyrazenieTekstowe(p.XMLTagNazwa),
                                  PrzeliczWyrazenieTekstowe(p.XMLTagAtrybuty), 0, p.ID, p.Numer);
            } else if (p.Typ == 15) {
                opcja = p.XMLTagNazwa;
                opcjaMaWartosc = false;
            } else if (p.Typ == 16) {
                grupa = p.XMLTagNazwa;
            } else if (jestKontenerem(p.Typ)) {
                otworzPoziom(p);
                if (p.XMLPominGdyPuste) oWriter->SetSavePoint(p.XMLTagNazwa, p.XMLPusteGdyBrakRownoleglychElem);
                oWriter->OpenElement(OpisPozycji(p.Nazwa, p), PrzeliczWyrazenieTekstowe(p.XMLTagNazwa),
                                     PrzeliczWyrazenieTekstowe(p.XMLTagAtrybuty), 0, PrzeliczWyrazenieLiczbowe(p.Czcionka),
                                     p.Numer, p.ID);
                if (p.Typ == 14 && host::CLIP(p.XMLRekordTagNazwa).empty() && host::CLIP(p.XMLRekordTagAtrybuty) == "##ZZ##")
                    DodajZalaczniki();
                otwarty = p.XMLTagNazwa;
            } else {
                bool pusta = true;
                std::string wartosc = WartoscPozycji(w, pusta);
                log.Dopisz(host::LogInformacja, "Pozycja " + NumerPola(p) + " : " + p.Nazwa);
                const std::string etykieta = OpisPozycji(p.Nazwa, p);
                const std::string tag = PrzeliczWyrazenieTekstowe(p.XMLTagNazwa);
                const std::string atrybuty = PrzeliczWyrazenieTekstowe(p.XMLTagAtrybuty);
                const Byte pomin = PrzeliczWyrazenieLiczbowe(p.Czcionka);
                Long r = 0;
                if (!pusta) {
                    r = oWriter->AddElement(etykieta, tag, wartosc, atrybuty, 0, {}, p.Numer, p.ID, pomin);
                    if (opcja) opcjaMaWartosc = true;
                } else if (p.XMLPominGdyPuste && p.XMLPusteGdyBrakRownoleglychElem) {
                    oWriter->SetSavePoint(p.XMLTagNazwa, p.XMLPusteGdyBrakRownoleglychElem);
                    r = oWriter->AddElement(etykieta, tag, wartosc, atrybuty, 0, Byte(1), p.Numer, p.ID, pomin);
                } else if (!p.XMLPominGdyPuste) {
                    r = oWriter->AddElement(etykieta, tag, wartosc, atrybuty, 0, {}, p.Numer, p.ID, pomin);
                } else if (opcja && !opcjaMaWartosc) {
                    r = oWriter->RememberElement(etykieta, p.XMLTagNazwa, "", p.XMLTagAtrybuty, 0);
                }
                if (r != 0) return r;
            }
            poprzednia = p.Lp;
        }

        // List cells.
        if (!w.kolumna || w.PENID == 0) continue;
        if (!rekord.otwarty || rekord.penId != w.PENID) {
            if (Long r = zamknijRekord()) return r;
            oWriter->OpenRecord(PrzeliczWyrazenieTekstowe(p.XMLRekordTagNazwa), PrzeliczWyrazenieTekstowe(p.XMLRekordTagAtrybuty), 0);
            rekord = {true, w.PENID, w.ObiTyp, w.ObiNumer, &p};
        }
        if (Long r = DodajKomorke(w)) return r;
    }
    if (Long r = zamknijRekord()) return r;
    if (opcja) {
        if (Long r = zamknijOpcje()) return r;
    } else {
        grupa.reset();
    }
    if (!otwarty.empty()) oWriter->CloseElement(start, 0);
    if (poziomOtwarty) log.ZamknijPoziom();
    return 0;
}

Long PonExportClass::DodajRelacje(Long gidNumer, Short obiTyp, Long obiNumer) {
    std::unique_ptr<WidokPozycji> widok;
    try {
        widok = std::make_unique<WidokPozycji>(gidNumer, FiltrRelacji{38, obiTyp, obiNumer});
    } catch (const db::DbError& e) {
        bladEksportu("Operacja anulowana. Błąd otwarcia VIEW-PodElem Relacje - (" + std::to_string(e.code) + ") " +
                                    e.what());
        return 1;
    }
    host::SystemLogClass& log = host::OGE().SystemLog();
    const std::string biezacy = oWriter->GetCurrentElement();
    bool pierwszy = true, listaTag = false, rekordOtwarty = false;
    Long penId = 0;
    WierszWidoku w;
    for (;;) {
        try {
            if (!widok->next(w)) break;
        } catch (const db::DbError& e) {
            bladEksportu("Operacja anulowana. Błąd pobrania rekordu VIEW-PodElem Relacje- (" +
                                        std::to_string(e.code) + ") " + e.what());
            if (!pierwszy) log.ZamknijPoziom();
            return ErrWidok;
        }
        if (!w.kolumna || w.PENID == 0 || pominWierszListy(w)) continue;
        const PozycjaWidoku& p = *w.pozycja;
        if (pierwszy) {
            pierwszy = false;
            log.OtworzPoziom("Pozycja " + std::to_string(w.wartosc ? w.wartosc->Pozycja : 0) + " : " + p.Nazwa);
            if (!host::CLIP(p.XMLTagNazwa).empty()) {
                if (p.XMLPominGdyPuste) oWriter->SetSavePoint(p.XMLTagNazwa, p.XMLPusteGdyBrakRownoleglychElem);
                listaTag = true;
            }
            oWriter->BeginSection(p.Nazwa);
            oWriter->OpenList(p.Nazwa, PrzeliczWyrazenieTekstowe(p.XMLTagNazwa), PrzeliczWyrazenieTekstowe(p.XMLTagAtrybuty), 0);
        }
        if (!rekordOtwarty || penId != w.PENID) {
            if (rekordOtwarty) oWriter->CloseRecord();
            oWriter->OpenRecord(PrzeliczWyrazenieTekstowe(p.XMLRekordTagNazwa), PrzeliczWyrazenieTekstowe(p.XMLRekordTagAtrybuty), 0);
            rekordOtwarty = true;
            penId = w.PENID;
        }
        if (Long r = DodajKomorke(w)) return r;
    }
    if (rekordOtwarty) {
        oWriter->CloseRecord();
        oWriter->EndSection("Relacje");
    }
    if (listaTag) oWriter->CloseElement(biezacy, 0);
    if (!pierwszy) log.ZamknijPoziom();
    return 0;
}

Long PonExportClass::DodajZalaczniki() {
    std::vector<std::pair<Long, Long>> zalaczniki;  // (DPN_Lp, PON_GIDNumer)
    int rc = db::runSql("select PON_GIDNumer, DPN_Lp from hyk.podnag join hyk.DefPodNag on PON_DPNID=DPN_ID where PON_Glowna=" +
                            std::to_string(PonId),
                        [&](const std::vector<Value>& r) { zalaczniki.emplace_back(Long(valueInt(r[1])), Long(valueInt(r[0]))); });
    if (rc != 0) {
        host::HYKERR(ErrOdczyt, "PodNag", host::FERROR().empty() ? host::ERROR() : host::FERROR());
        return ErrOdczyt;
    }
    std::stable_sort(zalaczniki.begin(), zalaczniki.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Long r = 0;
    for (auto& [lp, gid] : zalaczniki) r = DodajPozycje(gid);
    return r;
}

Long PonExportClass::Generuj() {
    if (!oWriter) {
        bladEksportu("PONClass. Nieprawidłowy obiekt zapisujący");
        return ErrExportPon;
    }
    if (Long r = WczytajNaglowek()) return r;
    if (!bBezPliku) {
        cPlikNazwa = host::CLIP(oWriter->AskFileName(host::CLIP(cPlikNazwa), host::CLIP(DomyslnaNazwaPliku())));
        if (cPlikNazwa.empty()) return 1;
    }
    if (Long r = oWriter->Init(cPlikNazwa, UTF8, bNowaLinia, bBezPliku, lMaxRozmiar)) {
        oWriter->Kill();
        return r;
    }
    Long wynik = 0;
    {
        const std::string rodzaj = oWriter->GetKind();
        SesjaLogu sesja("Generacja pliku " + rodzaj + " " + NazwaDeklaracji,
                        "Generacja pliku " + rodzaj + ":   " + NazwaDeklaracji);
        auto krok = [&](const char* tytul, auto&& f) {
            if (wynik != 0) return;
            sesja.log().OtworzPoziom(tytul);
            wynik = f();
            sesja.log().ZamknijPoziom(host::LogInformacja);
        };
        krok("Dodawanie nagłówka", [&] { return DodajNaglowek(); });
        krok("Dodawanie pozycji", [&] { return DodajPozycje(0); });
        krok("Zakończenie", [&] { return Zakoncz(); });
        if (wynik == 0) wynik = oWriter->Blad();
        if (wynik == 0) {
            oWriter->Finish();
            wynik = oWriter->Blad();
        }
        if (wynik == 0) wynik = PoGeneracji();
    }
    oWriter->Kill();
    return wynik;
}
