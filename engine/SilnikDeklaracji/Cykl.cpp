// Data model and lifecycle of the engine: Init and Kill, the period, position numbers and the
// period dates.
#include <fmt/format.h>

#include "engine/SilnikDeklaracji/KontekstFormul.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/Symbole.h"
#include "engine/okna/urzad.h"
#include "host/erp/okresy.h"
#include "host/rt/date.h"
#include "host/rt/text.h"

using namespace host;

SilnikDeklaracjiClass::SilnikDeklaracjiClass()
    : sPole(MaksPol), sPodPole(MaksPol), nPole(MaksPol), nPodPole(MaksPol) {}

SilnikDeklaracjiClass::~SilnikDeklaracjiClass() {
    Kill();
    UstawOkno(nullptr);
}

void SilnikDeklaracjiClass::UstawOkno(host::ui::Window* okno) {
    if (Okno && Okno != okno && kontekstFormul().KontekstOkno == Okno) kontekstFormul().KontekstOkno = nullptr;
    Okno = okno;
}

bool SilnikDeklaracjiClass::TypMaSlot(Byte typ) {
    return !(typ == TypSeparator || (typ >= TypZakladka && typ <= TypZakladkaPozioma));
}

bool SilnikDeklaracjiClass::TypMaKontrolke(Byte typ) {
    return !(typ == TypZmienna || typ == TypXMLTag || typ == TypXMLOpcja || typ == TypXMLGrupa ||
             typ == TypZmiennaWielowart);
}

Byte SilnikDeklaracjiClass::Init(Long definicjaId, Long ponGidNumer, Long ponGlowna, Queue<QTDEFINICJADEKLARACJI>& q) {
    Kill();
    ID = definicjaId;
    DataObliczenia = 0;
    UstawDeklaracje(ponGidNumer, ponGlowna);
    qDefinicja = &q;
    qListyDisp.free();
    qListyRelacje.free();
    qListyDropListy.free();
    qRelPozostalePolaParent.free();
    for (std::size_t i = 0; i < MaksPol; ++i) {
        sPole[i].clear();
        sPodPole[i].clear();
        nPole[i] = Decimal{};
        nPodPole[i] = Decimal{};
    }
    // The value slots are MaksPol long, so a larger definition is refused here, not only when it
    // is drawn: the editor computes before it draws and the exporter never draws, and either would
    // write past the slots.
    const bool wczytana = WczytajDefinicje();
    if (!wczytana || !SprawdzLiczbePol("Init")) {
        if (wczytana) {
            q.free();
            qListyDisp.free();
            qListyDropListy.free();
            qListyRelacje.free();
        }
        ID = 0;
        qDefinicja = nullptr;
        return 0;
    }
    qZmienneWielowart = std::make_shared<QZmienneWielowart>();
    kontekstFormul().KontekstZmienne = qZmienneWielowart;
    WczytajSymboleDeklaracji(0);
    MaZalaczniki = 0;
    for (const auto& d : definicjeWatku())
        if (d.sNadrzedna == Symbol && d.lWersjaNadrzednej == Wersja) MaZalaczniki = 1;
    ZapamietajParametryGeneracji();
    return 1;
}

void SilnikDeklaracjiClass::Kill() {
    if (!CzyZainicjalizowany()) return;
    UsunKontrolki();
    if (qZmienneWielowart) {
        qZmienneWielowart->free();
        if (kontekstFormul().KontekstZmienne.lock() == qZmienneWielowart) kontekstFormul().KontekstZmienne.reset();
        qZmienneWielowart.reset();
    }
    qListyDisp.free();
    qListyDropListy.free();
    qListyRelacje.free();
    qRelPozostalePolaParent.free();
    qDefinicja->free();
}

void SilnikDeklaracjiClass::UstawDeklaracje(Long gidNumer, Long glowna) {
    // Another declaration has no computation yet.
    if (gidNumer != GIDNumer) DataObliczenia = 0;
    GIDNumer = gidNumer;
    Glowna = glowna;
}

void SilnikDeklaracjiClass::UstawOkres(Short rok, Short miesiac, Byte kwartal) {
    Rok = rok;
    Miesiac = miesiac;
    Kwartal = kwartal;
    OkresDeklaracji = PodajOkresDeklaracji();
}

Byte SilnikDeklaracjiClass::PodajOkresDeklaracji() const {
    if (Miesiac && Rok && !Kwartal) return 3;
    if (Miesiac || Kwartal) return 4;
    return 1;
}

void SilnikDeklaracjiClass::PodajDatyOkresu(Byte okres, Short rok, Short mk, Long& dataKonca, Long& dataPoczatku,
                                            Byte symbolKonca, Byte symbolPoczatku) {
    int q = std::clamp<int>(mk, 1, 4);
    int m = std::clamp<int>(mk, 1, 12);
    Long odniesienie = okres == 1 ? dayNumber(rok, 12, 31)
                     : okres == 3 ? firstDayOfMonth(rok, m)
                                  : lastDayOfQuarter(rok, q);
    Long ookOd = 0, ookDo = 0;
    POBIERZOO_NC(odniesienie, ookOd, ookDo);
    switch (symbolPoczatku) {
    case 1: dataPoczatku = dayNumber(rok, 1, 1); break;
    case 2: dataPoczatku = ookOd; break;
    case 3: dataPoczatku = firstDayOfMonth(rok, m); break;
    case 4: dataPoczatku = firstDayOfQuarter(rok, q); break;
    default: break;
    }
    switch (symbolKonca) {
    case 1: dataKonca = dayNumber(rok, 12, 31); break;
    case 2: dataKonca = ookDo; break;
    case 3: dataKonca = lastDayOfMonth(rok, m); break;
    case 4: dataKonca = lastDayOfQuarter(rok, q); break;
    default: break;
    }
}

void SilnikDeklaracjiClass::UstawUrzad(std::string nazwa, Long numer) {
    Urzad = std::move(nazwa);
    UrzadNumer = numer;
}

void SilnikDeklaracjiClass::UstawKodUrzedu(std::string kod) { KodUrzeduDekl = cut(kod, 8); }

std::string KodUrzeduDeklaracji(Short status, Long usNumer, std::string_view zapisany) {
    const std::string stary = CLIP(LEFT(std::string(zapisany)));
    if ((status == 1 || status == 2) && !stary.empty()) return stary;
    if (const auto u = okna::urzadONumerze(usNumer); u && !CLIP(u->Kod).empty()) return CLIP(u->Kod);
    return stary;
}

namespace {
Long potega1000(int n) {
    Long r = 1;
    for (int i = 0; i < n; ++i) r *= 1000;
    return r;
}
}  // namespace

// Plain base-1000 decomposition: with P sub-levels the main number is Numer div 1000^P and
// sub-level i is the i-th group of three digits below it (12,000,004 with two levels is 12/0/4).
void SilnikDeklaracjiClass::RozlozNumerPozycji(Byte poziomy, Long numer, Long& glowny, Byte& pod3, Byte& pod2,
                                               Byte& pod1) {
    int p = std::min<int>(poziomy, 3);
    Long n = numer < 0 ? -numer : numer;
    glowny = n / potega1000(p);
    Long reszta = n % potega1000(p);
    Byte* poz[3] = {&pod1, &pod2, &pod3};
    pod1 = pod2 = pod3 = 0;
    for (int i = 1; i <= p; ++i) *poz[i - 1] = Byte((reszta / potega1000(p - i)) % 1000 & 0xFF);
    // Sub-levels above 255 do not fit a BYTE; PodajSkladnikNumeru gives them whole.
}

Long SilnikDeklaracjiClass::PodajSkladnikNumeru(Byte poziomy, Long numer, Byte ktory) {
    int p = std::min<int>(poziomy, 3);
    Long n = numer < 0 ? -numer : numer;
    if (ktory == 0) return n / potega1000(p);
    if (ktory > p) return 0;
    return (n / potega1000(p - ktory)) % 1000;
}

std::string SilnikDeklaracjiClass::PodajNumerPozycji(Byte poziomy, Long numer) {
    int p = std::min<int>(poziomy, 3);
    std::string s = std::to_string(PodajSkladnikNumeru(Byte(p), numer, 0));
    for (int i = 1; i <= p; ++i)
        if (Long d = PodajSkladnikNumeru(Byte(p), numer, Byte(i))) s += "." + std::to_string(d);
    return cut(s, 20);
}

Long SilnikDeklaracjiClass::ZlozNumerPozycji(Byte poziomy, Long glowny, Byte pod1, Byte pod2, Byte pod3) {
    switch (poziomy) {
    case 0: return glowny;
    case 1: return glowny * 1000 + pod1;
    case 2: return glowny * 1000000 + pod1 * 1000 + pod2;
    case 3: return glowny * 1000000000 + pod1 * 1000000 + pod2 * 1000 + pod3;
    default: return 0;
    }
}

std::string SilnikDeklaracjiClass::NazwaTypu(Byte typ) {
    static const char* const nazwy[] = {"Separator", "Tekst",  "Liczba",   "LiczbaCalk", "Procent",    "Flaga",
                                        "Opcja",     "NIP",    "Data",     "Zmienna",    "TekstMultiL", "Lista",
                                        "ListaDrop", "Zakładka", "XMLTag", "XMLOpcja",   "XMLGrupa",   "Zakladka Pozioma",
                                        "Zmienna wielowartościowa"};
    return typ < std::size(nazwy) ? nazwy[typ] : "!!! Nieznany";
}

std::string SilnikDeklaracjiClass::NazwaTrybuObliczania(Long tryb) {
    static const char* const nazwy[] = {"Brak", "Start", "Odswiez", "Accept", "Koniec"};
    return tryb >= 0 && tryb < 5 ? nazwy[tryb] : "!!! Nieznany";
}

bool SilnikDeklaracjiClass::PobierzPozycje(Long id) {
    if (!qDefinicja) return false;
    std::size_t pos = qDefinicja->find([id](const QTDEFINICJADEKLARACJI& p) { return p.ID == id; });
    return pos && qDefinicja->get(pos);
}

Decimal SilnikDeklaracjiClass::WartoscPozycji(Long id) {
    if (!PobierzPozycje(id)) return {};
    const auto& p = qDefinicja->buf;
    const auto i = std::size_t(p.IndeksPola);
    return p.IndeksPola > 0 && TypMaSlot(p.Typ) && i < nPole.size() ? nPole[i] : Decimal{};
}
