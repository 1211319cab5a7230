// The window "Lista korekt VAT-ZD": the correction documents of one side of a VAT-ZD attachment,
// paged over TraNag joined with the contractor card, with marking, the document actions (its form,
// a new correction, delete, posting, result posting, contractor history), printing, SQL analysis
// and the spreadsheet export.
#include "engine/vatzd/ListaKorekt.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "engine/vatcalc/VatZDDokumenty.h"
#include "engine/vatlist/Dispatcher.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/editors.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_threads.h"
#include "host/svc/services.h"
#include "host/ui/buttons.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/export_view.h"
#include "host/ui/list_formats.h"
#include "host/ui/marked_list.h"
#include "host/ui/paged_list.h"
#include "host/ui/ribbon.h"
#include "host/ui/row_colours.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatzd {
namespace {

using host::Byte;
using host::Decimal;
using host::Long;
using host::Short;
using host::db::buf;
using host::ui::ListScroll;
using host::ui::RowKey;
using host::ui::Window;
namespace EVENT = host::EVENT;
namespace KEY = host::KEY;
namespace erp = host::erp;

// User events of the window.
constexpr Long ZdarzenieWymuszoneOdswiezenieKorekt = 0x501;
constexpr Long ZdarzenieOdswiezenieKorekt = 0x502;
constexpr Long ZdarzenieBlokadaProcedury = 0x50D;
constexpr Long ZdarzenieOknoOtwarteKorekt = 0xFFE;
constexpr Long ZdarzenieKlawiszListyKorekt = 0x401;

// ---- the list queue ------------------------------------------------------------------------------

// The colours of a shown value: text and background, normal and selected (-1: the list's default).
struct Kolory {
    Long NormalFG = -1, NormalBG = -1, SelectedFG = -1, SelectedBG = -1;
};

// One row of ?List (`qListaKorekt`): the ten shown values, each followed by its colours (the first
// also by its mark icon), the hidden copies of the document and card fields, the mark and the
// row's position in the view.
struct WierszKorekty {
    Long VatNumer = 0;
    Kolory k1;
    Short Ikona = 1;
    std::string VatRejestr;
    Kolory k2;
    Long Data2 = 0;
    Kolory k3;
    std::string SNrFaktury;
    Kolory k4;
    std::string DokumentObcy;
    Kolory k5;
    std::string Akronim;
    Kolory k6;
    Decimal Netto;
    Kolory k7;
    Decimal Vat;
    Kolory k8;
    Decimal Brutto;
    Kolory k9;
    Short VatZDPeDLp = 0;
    Kolory k10;
    Short TrNTyp = 0, TrNLp = 0;
    Long TrNNumer = 0;
    std::string TrNSeria;
    Byte TrNMiesiac = 0;
    Short TrNRok = 0, SpiTyp = 0;
    Decimal VatP, VatR, NettoR, NettoP;
    Long GIDNumer = 0;
    Short GIDTyp = 0, GIDLp = 0;
    Short KntGIDTyp = 0;
    Long KntGIDFirma = 0, KntGIDNumer = 0;
    Short KntGIDLp = 0;
    Byte Zaksiegowano = 0, Fiskalny = 0;
    Long Aktywny = 0;
    Short KonTyp = 0, Stan = 0;
    Long GIDFirma = 0, VatZDPeDNumer = 0;
    Byte Mark = 0, CannotMark = 0;
    std::string Position;
    std::string IdentyfikatorSum;

    // The colours of the shown columns 1..10.
    static constexpr std::array<Kolory WierszKorekty::*, 10> kolory{&WierszKorekty::k1, &WierszKorekty::k2,
        &WierszKorekty::k3, &WierszKorekty::k4, &WierszKorekty::k5, &WierszKorekty::k6, &WierszKorekty::k7,
        &WierszKorekty::k8, &WierszKorekty::k9, &WierszKorekty::k10};

    static const host::Layout<WierszKorekty>& layout();
};

// A colour field of the queue: the member `czesc` of the colours `k`.
template <Kolory WierszKorekty::*k, Long Kolory::*czesc>
host::Field<WierszKorekty> kolor(const std::string& pole, const char* nazwa) {
    using W = WierszKorekty;
    host::Field<W> f;
    f.name = pole + ":" + nazwa;
    f.type = host::FieldType::Long;
    f.ptr = static_cast<Long W::*>(nullptr);
    f.getter = [](const W& r, const host::Field<W>&) { return host::Value(std::int64_t((r.*k).*czesc)); };
    f.setter = [](W& r, const host::Field<W>&, const host::Value& v) { (r.*k).*czesc = Long(host::valueInt(v)); };
    return f;
}

template <Kolory WierszKorekty::*k>
void dodajKolory(std::vector<host::Field<WierszKorekty>>& f, const std::string& pole) {
    f.push_back(kolor<k, &Kolory::NormalFG>(pole, "NORMALFG"));
    f.push_back(kolor<k, &Kolory::NormalBG>(pole, "NORMALBG"));
    f.push_back(kolor<k, &Kolory::SelectedFG>(pole, "SELECTEDFG"));
    f.push_back(kolor<k, &Kolory::SelectedBG>(pole, "SELECTEDBG"));
}

const host::Layout<WierszKorekty>& WierszKorekty::layout() {
    using W = WierszKorekty;
    using host::fld;
    static const host::Layout<W> l = [] {
        std::vector<host::Field<W>> f;
        f.push_back(fld("TRN:VATNUMER", &W::VatNumer));
        dodajKolory<&W::k1>(f, "TRN:VATNUMER");
        f.push_back(fld("TRN:VATNUMER:ICON", &W::Ikona));
        f.push_back(fld("TRN:VATREJESTR", &W::VatRejestr, 5));
        dodajKolory<&W::k2>(f, "TRN:VATREJESTR");
        f.push_back(fld("TRN:DATA2", &W::Data2));
        dodajKolory<&W::k3>(f, "TRN:DATA2");
        f.push_back(fld("SNRFAKTURY", &W::SNrFaktury, 50));
        dodajKolory<&W::k4>(f, "SNRFAKTURY");
        f.push_back(fld("TRN:DOKUMENTOBCY", &W::DokumentObcy, 40));
        dodajKolory<&W::k5>(f, "TRN:DOKUMENTOBCY");
        f.push_back(fld("KNT:AKRONIM", &W::Akronim, 20));
        dodajKolory<&W::k6>(f, "KNT:AKRONIM");
        f.push_back(fld("TRNNETTO", &W::Netto, 15, 2));
        dodajKolory<&W::k7>(f, "TRNNETTO");
        f.push_back(fld("TRNVAT", &W::Vat, 15, 2));
        dodajKolory<&W::k8>(f, "TRNVAT");
        f.push_back(fld("TRNBRUTTO", &W::Brutto, 15, 2));
        dodajKolory<&W::k9>(f, "TRNBRUTTO");
        f.push_back(fld("TRN:VATZDPEDLP", &W::VatZDPeDLp));
        dodajKolory<&W::k10>(f, "TRN:VATZDPEDLP");
        for (auto&& p : {fld("TRN:TRNTYP", &W::TrNTyp), fld("TRN:TRNLP", &W::TrNLp), fld("TRN:TRNNUMER", &W::TrNNumer),
                         fld("TRN:TRNSERIA", &W::TrNSeria, 5), fld("TRN:TRNMIESIAC", &W::TrNMiesiac),
                         fld("TRN:TRNROK", &W::TrNRok), fld("TRN:SPITYP", &W::SpiTyp),
                         fld("TRN:VATP", &W::VatP, 15, 2), fld("TRN:VATR", &W::VatR, 15, 2),
                         fld("TRN:NETTOR", &W::NettoR, 15, 2), fld("TRN:NETTOP", &W::NettoP, 15, 2),
                         fld("TRN:GIDNUMER", &W::GIDNumer), fld("TRN:GIDTYP", &W::GIDTyp), fld("TRN:GIDLP", &W::GIDLp),
                         fld("KNT:GIDTYP", &W::KntGIDTyp), fld("KNT:GIDFIRMA", &W::KntGIDFirma),
                         fld("KNT:GIDNUMER", &W::KntGIDNumer), fld("KNT:GIDLP", &W::KntGIDLp),
                         fld("TRN:ZAKSIEGOWANO", &W::Zaksiegowano), fld("TRN:FISKALNY", &W::Fiskalny),
                         fld("TRN:AKTYWNY", &W::Aktywny), fld("TRN:KONTYP", &W::KonTyp), fld("TRN:STAN", &W::Stan),
                         fld("TRN:GIDFIRMA", &W::GIDFirma), fld("TRN:VATZDPEDNUMER", &W::VatZDPeDNumer),
                         fld("Mark", &W::Mark), fld("CannotMark", &W::CannotMark),
                         fld("Position", &W::Position, 2048), fld("IdentyfikatorSum", &W::IdentyfikatorSum, 60)})
            f.push_back(p);
        return host::Layout<W>{std::move(f)};
    }();
    return l;
}

// The columns of ?List; every column has per-cell colours, the first also the mark icon.
const char* const FormatListyKorekt =
    "40R(2)|MI~Nr w rejestrze~C@n6@*30L(2)|M~Rejestr~C@s5@*65C(2)|M~Data wystawienia~@D17B@*"
    "50C(2)|M*~Nr faktury~@s50@53L(2)|M~Nr dokumentu~C@s40@*50R(2)|M~Kontrahent~C@s20@*"
    "60R(2)|M~Netto~C@n-21.2@*60R(2)|M~VAT~C@n-21.2@*60R(2)|M~Brutto~C@n-21.2@*"
    "60R(2)|M~Poz. VAT-ZD~L@N7B@*";

// The column of "Nr faktury", whose text colours follow the document.
constexpr size_t KolumnaNrFaktury = 4;

const host::ui::WindowDef& definicjaOknaKorekt() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Lista korekt VAT-ZD", NazwaProceduryListy,
        {
            ui::toolbar("?TOOLBAR1"),
                ui::button("?PrintButton", "Wydruk").icon("R_Drukuj.ico"),
                ui::check("?PrintPopupCheck").tip("Wybierz wydruk"),
                ui::button("?MailButton", "Wysłanie wydruku pocztą").icon("R_Wyslij.ico"),
                ui::check("?MailPopupCheck").tip("Wybierz wydruk"),
                ui::button("?ToolButton", "Wydruk").icon("RptToo20.ICO"),
                ui::check("?ToolPopupCheck").tip("Wybierz funkcję dodatkową"),
                ui::button("?SqlButton", "Wykonanie raportu").icon("R_Wykonaj.ico"),
                ui::button("?ExportToExcel").icon("R_Kalk.ico"),
                ui::button("?DekretWynikowy", "Dekret wynikowy").icon("R_Dekretuj.ico"),
                ui::button("?HelpButton", "Pomoc").icon("R_Pomoc.ico"),
                ui::button("?HistoriaKontrahenta", "Historia kontrahenta").icon("R_KntHis.ico"),
            ui::end(),
            ui::sheet("?CurrentTab"),
                ui::tab("?Tab1", "Ogólne"),
                    ui::listBox("?List", FormatListyKorekt).imm().tip("Przegląd danych"),
                ui::end(),
            ui::end(),
            ui::button("?ButtonDelete", "Usuń").icon("usun20.ico"),
            ui::button("?ButtonKorekta", "Korekta dokumentu").icon("Korekt20.ico"),
            ui::button("?ButtonKsieguj", "Księguj").icon("ksi20.ico"),
            ui::button("?ButtonPodglad", "Edycja dokumentu").icon("vdokum20.ICO"),
            ui::button("?Close", "Zamknij okno").icon("anuluj20.ico"),
        }};
    return def;
}

class OknoKorekt;

class MenedzerProceduryKorekt : public host::VTProcedureManagerClass {
public:
    explicit MenedzerProceduryKorekt(Long& zadanie) : zadanie_(zadanie) {}
    Long PodajAktualnyKontekstID() override { return 1; }
    void UstawParametry() override {
        PROCEDURAID = IdProceduryListy;
        SPRAWDZANIEPRAW = 1;
        OBSLUGAPOMOCY = 1;
        PLOCALREQUEST = &zadanie_;
    }

private:
    Long& zadanie_;
};

// Print and mail: the list condition as both filter texts, no report variables.
class PrzyciskWydruku : public host::PrintButtonClass {
public:
    PrzyciskWydruku(OknoKorekt& o) : okno_(o) {}
    void PrzedWykonaniemAkcji() override;
    Byte ObliczParametry() override;
    Byte PrzygotujWydruk() override { return ObliczParametry(); }

private:
    OknoKorekt& okno_;
};

// SQL analysis: the list condition as its first parameter.
class PrzyciskAnalizy : public host::SQLButtonClass {
public:
    PrzyciskAnalizy(OknoKorekt& o) : okno_(o) {}
    void PrzedWykonaniemAkcji() override;
    Byte ObliczParametry() override;

private:
    OknoKorekt& okno_;
};

// The contextual ribbon tab: the tool-bar buttons; the drop-downs of printing go to the print button.
class WstegaListy : public host::ToolbarRibbonClass {
public:
    WstegaListy(Window& w, PrzyciskWydruku& p)
        : ToolbarRibbonClass(w,
                             {
                                 {"Wydruk", "~R_Drukuj.ico", "?PrintButton", 2},
                                 {"Wysłanie wydruku pocztą", "~R_Wyslij.ico", "?MailButton", 4},
                                 {"Wydruk", "~R_FunkcjeDod.ico", "?ToolButton", 6},
                                 {"Wykonanie raportu", "~R_Wykonaj.ico", "?SqlButton", 0},
                                 {"Eksport do arkusza", "~R_Kalk.ico", "?ExportToExcel", 0},
                                 {"Dekret wynikowy", "~R_Dekretuj.ico", "?DekretWynikowy", 0},
                                 {"Pomoc", "~R_Pomoc.ico", "?HelpButton", 0},
                                 {"Historia kontrahenta", "~R_KntHis.ico", "?HistoriaKontrahenta", 0},
                             }),
          wydruk_(p) {}
    void OtworzListe(Long lista) override {
        if (lista == 2 || lista == 4 || lista == 6) OtworzListeWydruku(wydruk_, lista);
    }
    void WykonajPozycje(Long lista, Long pozycja) override {
        if (lista == 2 || lista == 4 || lista == 6) WykonajPozycjeWydruku(wydruk_, lista, pozycja);
    }

private:
    PrzyciskWydruku& wydruk_;
};

// The spreadsheet export over the list's view: every row of the result, in the list's order.
class EksportKorektDoArkusza : public host::ExportExcelViewClass {
public:
    explicit EksportKorektDoArkusza(OknoKorekt& o) : okno_(o) {}
    void DefineColumns() override;
    Long NextRecord() override;
    void FillLine(host::EksportLinia& linia) override;

private:
    OknoKorekt& okno_;
    std::vector<WierszKorekty> wiersze_;
    size_t nastepny_ = 0;
    bool wczytane_ = false;
};

class OknoKorekt {
public:
    OknoKorekt(Long vatZdId, Short strona)
        : id_(vatZdId), strona_(strona), pm_(zadanie_), wydruk_(*this), analiza_(*this), wstega_(w_, wydruk_),
          zaznaczone_(qZaznaczone_),
          lista_(zapytanie_, qListaKorekt_, &WierszKorekty::Position,
                 [this](const std::vector<host::Value>& v, WierszKorekty& r) { return zbudujWiersz(v, r); }),
          znaczniki_(w_, "?List", zapytanie_, qListaKorekt_, lista_, zaznaczone_, &WierszKorekty::IdentyfikatorSum,
                     &WierszKorekty::CannotMark,
                     [this](WierszKorekty& r) {
                         const std::string pozycja = r.Position;
                         wypelnijWiersz(buf<TraNag>(), buf<KntKarty>(), r);
                         r.Position = pozycja;
                     },
                     {.reopen = [this] { return otworzWidokPonownie(); },
                      .makeCurrent = [this] { biezacyWiersz(); },
                      .afterLoad = [this](int rc) { return poWczytaniu(rc); },
                      .reread = [this] { return pobierzWiersz(); },
                      .runMenuItem = [this](Long pozycja) { return wykonajMenuListy(pozycja); },
                      .headerPopup = [this] { formaty_.VTExecuteHeaderPopup(host::POPUP(formaty_.VTCreateHeaderPopup())); },
                      .recolour = [this] { pokolorujWiersze(); },
                      .markingFailed =
                          [this] {
                              host::STANDARDWARNING(35, "TraNag");
                              w_.post(EVENT::CloseWindow);
                          }}) {}

    void run();

    // For the button objects.
    const std::string& warunekListy() const { return warunek_; }
    void pobierzBiezacyWiersz() { (void)pobierzWiersz(); }
    // The whole result, in the list's order (the export).
    int wszystkieWiersze(std::vector<WierszKorekty>& out) {
        (void)resetujListe();
        if (otworzWidokPonownie()) return host::ErrNotOpen;
        return lista_.forEach([&](const WierszKorekty& r, const RowKey&) {
            out.push_back(r);
            return true;
        });
    }

private:
    // ---- start and end -----------------------------------------------------------------------
    [[nodiscard]] bool otworzPlikiListy();
    [[nodiscard]] bool otworzOkno();
    [[nodiscard]] bool zamknijOkno();
    [[nodiscard]] bool obsluzZdarzenie();
    [[nodiscard]] bool obsluzKontrolke();
    [[nodiscard]] bool obsluzListe();

    // ---- the view and the page ---------------------------------------------------------------
    [[nodiscard]] bool zbudujFiltrListy();
    [[nodiscard]] bool otworzWidokPonownie() {
        zapytanie_.close();
        return zbudujFiltrListy();
    }
    bool zbudujWiersz(const std::vector<host::Value>& v, WierszKorekty& r);
    void wypelnijWiersz(const TraNag& n, const KntKarty& k, WierszKorekty& r) const;
    void pokolorujWiersze();
    [[nodiscard]] bool odswiezOkno();
    [[nodiscard]] bool resetujListe();
    [[nodiscard]] bool poWczytaniu(int rc);
    [[nodiscard]] bool przeladujNaWierszu() { return znaczniki_.reload(); }
    [[nodiscard]] bool pobierzWiersz();
    void naBufory(const std::vector<host::Value>& v);
    void biezacyWiersz();
    void ustawDostepnoscKontrolek();

    // ---- the list's events --------------------------------------------------------------------
    [[nodiscard]] bool obsluzKlawiszListy(Long klawisz);
    [[nodiscard]] bool obsluzWyborWiersza();
    std::string budujMenuListy();
    [[nodiscard]] bool wykonajMenuListy(Long wybor);

    // ---- actions -----------------------------------------------------------------------------
    [[nodiscard]] bool korygujDokument();
    void otworzEdytorKorekty();
    [[nodiscard]] bool usunKorekty();
    [[nodiscard]] bool ksiegujKorekty();
    void pokazHistorieKontrahenta();
    template <class Sig>
    bool dostepna(const char* nazwa, const std::string& opis) {
        if (host::exportHas<Sig>(nazwa)) return true;
        host::HYKERR(vatlist::KomunikatBrakProcedury, opis, nazwa);
        return false;
    }

    const Long id_;
    const Short strona_;
    Window w_{definicjaOknaKorekt()};
    host::HYKWindowManagerClass wm_;
    host::WindowResizerClass resizer_;
    Long zadanie_ = 0;  // the request the window was opened with
    Long odpowiedz_ = host::response::Cancelled;
    MenedzerProceduryKorekt pm_;
    PrzyciskWydruku wydruk_;
    PrzyciskAnalizy analiza_;
    WstegaListy wstega_;
    host::VTListFormatManagerClass formaty_;
    // The analytics reports of the row popup; the window gives them no context (no Init), and they
    // still add their items and get the choice first.
    host::VTKvaroltReportsClass raporty_;
    Long idProcedury_ = IdProceduryListy;
    bool oknoOtwarte_ = false, otwarte_ = false;
    // The list's procedure calls every window hook of the host.
    host::WindowHooks haki_{host::AllWindowHooks, IdProceduryListy};
    bool wymuszone_ = false, pierwszyOdczytWykonany_ = false;
    Byte flagaDefinicji1521_ = 0, flagaDefinicji2033_ = 0;
    Long zebra_ = 0, kolorDomyslny_ = -1, kolorNaprzemienny_ = 16316664;
    Long wyborNarzedzi_ = 0;  // the tool arrow's last choice
    Long uzytkownicyKnt_ = 0, uzytkownicyTrn_ = 0;
    std::string warunek_;

    host::ui::PagedQuery zapytanie_;
    host::Queue<WierszKorekty> qListaKorekt_;
    host::Queue<erp::Zaznaczony> qZaznaczone_;
    erp::ZaznaczoneWiersze zaznaczone_;
    host::ui::PagedList<WierszKorekty> lista_;
    host::ui::MarkedList<WierszKorekty> znaczniki_;
};

// ---- button objects --------------------------------------------------------------------------------

void PrzyciskWydruku::PrzedWykonaniemAkcji() { okno_.pobierzBiezacyWiersz(); }
Byte PrzyciskWydruku::ObliczParametry() {
    POPRINTMANAGER->filter1 = POPRINTMANAGER->filter2 = okno_.warunekListy();
    POPRINTMANAGER->CzyscZmienneDynamiczne();
    return 1;
}
void PrzyciskAnalizy::PrzedWykonaniemAkcji() { okno_.pobierzBiezacyWiersz(); }
Byte PrzyciskAnalizy::ObliczParametry() {
    POSQLMANAGER->condition1 = okno_.warunekListy();
    return 1;
}

void EksportKorektDoArkusza::DefineColumns() {
    for (auto [nazwa, typ] : {std::pair{"Numer", host::KolumnaLiczba}, {"Rejestr", host::KolumnaTekst},
                              {"Data wystawienia", host::KolumnaTekst}, {"Nr faktury", host::KolumnaTekst},
                              {"Nr dokumentu", host::KolumnaTekst}, {"Kontrahent", host::KolumnaTekst},
                              {"Netto", host::KolumnaKwota}, {"VAT", host::KolumnaKwota},
                              {"Brutto", host::KolumnaKwota}, {"Poz. VAT-ZD", host::KolumnaLiczba}})
        DodajKolumne(nazwa, typ);
}

Long EksportKorektDoArkusza::NextRecord() {
    if (!wczytane_) {
        wczytane_ = true;
        wiersze_.clear();
        nastepny_ = 0;
        int rc = okno_.wszystkieWiersze(wiersze_);
        if (rc != 0 && rc != host::ErrNoRecords) return rc;
    }
    if (nastepny_ >= wiersze_.size()) return host::ErrNoRecords;
    ++nastepny_;
    return 0;
}

void EksportKorektDoArkusza::FillLine(host::EksportLinia& linia) {
    const WierszKorekty& r = wiersze_[nastepny_ - 1];
    linia.pola = {std::to_string(r.VatNumer),
                  r.VatRejestr,
                  host::FORMAT(r.Data2, "@d17b"),
                  r.SNrFaktury,
                  r.DokumentObcy,
                  r.Akronim,
                  r.Netto.toString(),
                  r.Vat.toString(),
                  r.Brutto.toString(),
                  std::to_string(r.VatZDPeDLp)};
}

// ---- records ---------------------------------------------------------------------------------------

// The row's copies of the document and card fields, by name: "TRN:Name" is TraNag's column Name,
// "KNT:Name" KntKarty's (colour and icon fields have a second colon and are no copies).
template <class F>
void dlaKopiiPol(F&& f) {
    for (const auto& pole : WierszKorekty::layout().fields) {
        std::string_view nazwa = pole.name;
        const size_t dwukropek = nazwa.find(':');
        if (dwukropek == std::string_view::npos || nazwa.find(':', dwukropek + 1) != std::string_view::npos) continue;
        const std::string_view tabela = nazwa.substr(0, dwukropek), kolumna = nazwa.substr(dwukropek + 1);
        if (host::iequals(tabela, "TRN")) {
            if (const auto* k = TraNag::table().layout.find(kolumna)) f(pole, k, static_cast<const host::Field<KntKarty>*>(nullptr));
        } else if (host::iequals(tabela, "KNT")) {
            if (const auto* k = KntKarty::table().layout.find(kolumna)) f(pole, static_cast<const host::Field<TraNag>*>(nullptr), k);
        }
    }
}
void kopiujPola(const TraNag& n, const KntKarty& k, WierszKorekty& r) {
    dlaKopiiPol([&](const auto& pole, const auto* t, const auto* c) { pole.set(r, t ? t->get(n) : c->get(k)); });
}
void kopiujPola(const WierszKorekty& r, TraNag& n, KntKarty& k) {
    dlaKopiiPol([&](const auto& pole, const auto* t, const auto* c) {
        if (t) t->set(n, pole.get(r));
        else c->set(k, pole.get(r));
    });
}

// A record of the list's view: the document's columns (in the record's order), then the card's
// identifier and acronym.
void wczytajRekord(const std::vector<host::Value>& v, TraNag& n, KntKarty& k) {
    n = TraNag{};
    TraNag::table().layout.fill(n, v);
    k = KntKarty{};
    const size_t p = TraNag::table().layout.fields.size();
    if (v.size() < p + 5) return;
    k.GIDTyp = Short(host::valueInt(v[p]));
    k.GIDFirma = Long(host::valueInt(v[p + 1]));
    k.GIDNumer = Long(host::valueInt(v[p + 2]));
    k.GIDLp = Short(host::valueInt(v[p + 3]));
    k.Akronim = host::clipText(host::valueText(v[p + 4]), 20);
}

// The flag of a document definition that asks for the extended document editor.
constexpr Long FlagaEdytoraRozszerzonego = 1;

// The editor flag of the definition of a document type in the company structure (0 when the
// structure has no definition of the type).
Byte flagaDefinicji(Short typ) {
    host::db::BufferGuard<DokDefinicje> zachowany;
    auto& d = buf<DokDefinicje>();
    d = DokDefinicje{};
    d.FrsID = host::Grupa_konfiguracji().StrukturaFirmy;
    d.GIDTyp = typ;
    if (host::db::GET<DokDefinicje>() != 0) return 0;
    return (d.Flagi & FlagaEdytoraRozszerzonego) ? 1 : 0;
}

// ---- start and end -------------------------------------------------------------------------------

void OknoKorekt::run() {
    zadanie_ = host::GLOBALREQUEST();
    odpowiedz_ = host::response::Cancelled;
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    if (host::G_OTWARTEOKNOHYKERR) return (void)zamknijOkno();
    flagaDefinicji1521_ = flagaDefinicji(TypDluznika);
    flagaDefinicji2033_ = flagaDefinicji(TypWierzyciela);

    pm_.UstawInfoProcedury(NazwaProceduryListy);
    if (otworzPlikiListy()) return;
    if (!pm_.Inicjalizacja()) {
        (void)zamknijOkno();
        return;
    }
    wm_.WINDOW = &w_;
    wm_.SPROCEDURENAME = NazwaProceduryListy;
    wm_.OPROCEDUREMGR = &pm_;
    if (!wm_.ProcedureSetup()) {
        (void)zamknijOkno();
        return;
    }
    haki_.setProcedureId(idProcedury_);
    if (!haki_.Start()) {
        (void)zamknijOkno();
        return;
    }
    if (otworzOkno()) return;
    while (w_.next()) {
        if (obsluzZdarzenie()) return;
    }
    (void)zamknijOkno();
}

bool OknoKorekt::otworzPlikiListy() {
    if (host::db::VTCHECKOPEN("", "KntKarty", uzytkownicyKnt_) != 0) return zamknijOkno();
    if (host::db::VTCHECKOPEN("", "TraNag", uzytkownicyTrn_) != 0) return zamknijOkno();
    return false;
}

bool OknoKorekt::otworzOkno() {
    wm_.BeforeWindowOpening();
    w_.setTitle(host::OTLUMACZ().TlumaczTekst(w_.title()));
    w_.bindList("?List", qListaKorekt_);
    host::ZarejestrujKontrolkiOkna(w_, haki_, NazwaProceduryListy);
    if (!haki_.Opened()) return zamknijOkno();

    zebra_ = host::USTAWLISTE(idProcedury_, NumerListyKorekt, host::Grupa_konfiguracji().OperatorNumer, w_.id("?List"),
                              nullptr, &kolorDomyslny_, &kolorNaprzemienny_);
    host::ZWIEKSZOKNO();
    host::SUBCLASSUJKONTROLKIDLATLUMACZEN();
    oknoOtwarte_ = true;
    resizer_.WINDOW = &w_;
    wm_.SetWindowResizer(resizer_);
    wm_.Init();
    for (const char* c : {"?CurrentTab", "?Tab1", "?List"}) resizer_.DodajKontrolke(c, 64);
    for (const char* c : {"?ButtonDelete", "?ButtonKorekta", "?ButtonKsieguj", "?ButtonPodglad", "?Close"})
        resizer_.DodajKontrolke(c, 4);

    // The print and analysis buttons are managed objects; the tool bar's buttons go to the ribbon.
    wydruk_.PRINTBUTTONCONTROL = w_.id("?PrintButton");
    wydruk_.PRINTPOPUPCHECKCONTROL = w_.id("?PrintPopupCheck");
    wydruk_.MAILBUTTONCONTROL = w_.id("?MailButton");
    wydruk_.MAILPOPUPCHECKCONTROL = w_.id("?MailPopupCheck");
    wydruk_.TOOLBUTTONCONTROL = w_.id("?ToolButton");
    wydruk_.TOOLPOPUPCHECKCONTROL = w_.id("?ToolPopupCheck");
    wydruk_.SetToolPopupCheckValue(&wyborNarzedzi_);
    wydruk_.POPROCEDUREMANAGER = &pm_;
    analiza_.SQLBUTTONCONTROL = w_.id("?SqlButton");
    analiza_.POPROCEDUREMANAGER = &pm_;
    wm_.ZarejestrujKontrolke(wydruk_);
    wm_.ZarejestrujKontrolke(analiza_);
    wstega_.Pokaz("?TOOLBAR1");

    if (auto l = w_.find("?List")) {
        l->keyEvent = ZdarzenieKlawiszListyKorekt;
        l->icons = {"~check020.ico", "~check120.ico"};
        lista_.setPageSize(size_t(std::max<Long>(1, l->items)));
    }
    lista_.setOptions({host::Grupa_konfiguracji().Stronicowanie == 0});
    (void)wm_.RestoreWindowPos();
    wm_.AfterWindowOpening();
    formaty_.Init(host::ui::ApplicationKey, std::to_string(IdProceduryListy) + ":1",
                  host::Grupa_konfiguracji().OperatorNumer, w_.id("?List"), NumerListyKorekt, &w_);
    formaty_.BindInterface();
    wm_.AddEventTaker(formaty_);
    host::CALLBACKSETQUEUEMARKED(idProcedury_, w_.id("?List"), Long(host::THREAD()), &qZaznaczone_);
    w_.setTip("?ExportToExcel", "Eksport do arkusza kalkulacyjnego");
    w_.open();
    wm_.SetAlerts();
    return false;
}

bool OknoKorekt::zamknijOkno() {
    haki_.Return();
    wm_.FinishWindow(oknoOtwarte_);
    if (host::THREAD() != 1) wstega_.RemoveRibbonTab();
    if (oknoOtwarte_) host::POPUPWYCZYSCKOLEJKEKONTROLEK(idProcedury_);
    pm_.Zakonczenie();
    host::GLOBALRESPONSE() = odpowiedz_;
    host::OGLOBALTHREADS().DeleteRecord(NazwaProceduryListy, Long(host::THREAD()));
    haki_.Exit();
    return true;
}

bool OknoKorekt::obsluzZdarzenie() {
    const Long ev = w_.event();
    if (wm_.OfferEvent(haki_)) {
        w_.cycle();
        return false;
    }
    if (ev == EVENT::Notify && host::NOTIFICATION() == 280) return zamknijOkno();
    switch (ev) {
    case EVENT::Rejected:
        host::ui::recordAction("BEEP 150 16");
        return false;  // the window keeps the focus on the refused control
    case EVENT::OpenWindow:
        w_.post(ZdarzenieOknoOtwarteKorekt);
        w_.select("?List");
        // What the framework sends a list window once it is shown: its first refresh.
        w_.post(ZdarzenieOdswiezenieKorekt);
        return false;
    case ZdarzenieWymuszoneOdswiezenieKorekt: wymuszone_ = true; return odswiezOkno();
    case ZdarzenieOdswiezenieKorekt: return odswiezOkno();
    case ZdarzenieBlokadaProcedury:
        host::ui::recordAction("BanProcedures " + std::to_string(idProcedury_));
        return false;
    case ZdarzenieOknoOtwarteKorekt: otwarte_ = true; return false;
    default: break;
    }
    if (ev == EVENT::NewSelection && w_.field() == w_.id("?List") && !otwarte_) {
        znaczniki_.selectionArrived();
        return false;
    }
    if (w_.field() != 0 && obsluzKontrolke()) return true;
    if (wm_.AfterHandling(haki_, &wstega_)) w_.cycle();
    return false;
}

bool OknoKorekt::obsluzKontrolke() {
    const Long ev = w_.event(), f = w_.field();
    auto jest = [&](const char* label) { return f == w_.id(label); };
    if (jest("?List")) return obsluzListe();
    if (jest("?CurrentTab") && ev == EVENT::NewSelection) return odswiezOkno();
    if (ev != EVENT::Accepted) return false;
    if (jest("?Close")) {
        odpowiedz_ = host::response::Cancelled;
        w_.post(EVENT::CloseWindow);
        return false;
    }
    if (jest("?PrintButton") || jest("?MailButton") || jest("?ToolButton") || jest("?SqlButton")) return false;
    if (pobierzWiersz()) return true;
    if (jest("?ButtonPodglad")) {
        if (!qListaKorekt_.empty() && dostepna<erp::Formularz>(erp::FormularzNazwa, "formularz dokumentu"))
            host::bind<erp::Formularz>(erp::FormularzNazwa)(buf<TraNag>().GIDTyp, host::request::Change);
        return przeladujNaWierszu();
    }
    if (jest("?ButtonKorekta")) return korygujDokument();
    if (jest("?ButtonDelete")) return usunKorekty();
    if (jest("?ButtonKsieguj")) return ksiegujKorekty();
    if (jest("?DekretWynikowy")) {
        const auto& n = buf<TraNag>();
        if (dostepna<erp::DekretWynikowy>(erp::DekretWynikowyNazwa, "dekret wynikowy dokumentu"))
            host::bind<erp::DekretWynikowy>(erp::DekretWynikowyNazwa)(
                host::gidToText(host::NUM2GID(n.GIDTyp, host::Grupa_konfiguracji().Firma, n.GIDNumer, 0)));
        return false;
    }
    if (jest("?HistoriaKontrahenta")) {
        pokazHistorieKontrahenta();
        return false;
    }
    if (jest("?ExportToExcel")) {
        EksportKorektDoArkusza eksport(*this);
        eksport.Run(host::OTLUMACZ().TlumaczTekst("Lista korekt VAT-ZD"), idProcedury_);
        return false;
    }
    if (jest("?HelpButton")) {
        using Pomoc = void(std::string, std::string);
        if (dostepna<Pomoc>("POKAZPOMOC", "pomoc")) host::bind<Pomoc>("POKAZPOMOC")("1", "0");
        return false;
    }
    return false;
}

bool OknoKorekt::obsluzListe() {
    const Long ev = w_.event();
    if (ev == EVENT::NewSelection) return obsluzWyborWiersza();
    if (ev == ZdarzenieKlawiszListyKorekt) return obsluzKlawiszListy(w_.current().key);
    return znaczniki_.scrollEvent(ev).value_or(false);
}

// ---- the view and the page -----------------------------------------------------------------------

bool OknoKorekt::zbudujFiltrListy() {
    const Short typ = strona_ == 0 ? TypWierzyciela : TypDluznika;
    warunek_ = "( TRN_VATZDPEDNumer= " + std::to_string(id_) + " AND TRN_GIDTyp= " + std::to_string(typ) + ")";
    bool ok = !zapytanie_.tables().empty() ||
              (zapytanie_.from("hyk.TraNag", "A") && zapytanie_.leftJoin("hyk.KntKarty", "K", "K.Knt_GIDNumer = A.TrN_KntNumer"));
    if (ok) {
        // The document's columns by name, in the order the record is filled from: the table in a
        // company's database may carry further columns, or its columns in another order.
        std::string kolumny;
        for (const auto& c : TraNag::table().columns) kolumny += "A." + c.column + ", ";
        zapytanie_.select(kolumny + "K.Knt_GIDTyp, K.Knt_GIDFirma, K.Knt_GIDNumer, K.Knt_GIDLp, K.Knt_Akronim");
        ok = zapytanie_.setOrder("TrN:VatZDPeDNumer,TrN:VatZDPeDLp") && zapytanie_.setFilterText(warunek_) &&
             zapytanie_.open() == 0;
    }
    if (!ok) host::STANDARDWARNING(36, "TraNag");
    return false;
}

bool OknoKorekt::zbudujWiersz(const std::vector<host::Value>& v, WierszKorekty& r) {
    TraNag n;
    KntKarty k;
    wczytajRekord(v, n, k);
    // A date the runtime cannot hold is what the database reports as 22008: the row is refused
    // (the list logs it and goes on).
    static const Long najpozniej = host::dayNumber(9999, 12, 31);
    if (n.Data2 < 0 || n.Data2 > najpozniej) throw std::out_of_range("data wystawienia poza zakresem");
    wypelnijWiersz(n, k, r);
    return true;
}

void OknoKorekt::wypelnijWiersz(const TraNag& n, const KntKarty& k, WierszKorekty& r) const {
    r.IdentyfikatorSum = host::gidToText(host::Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, n.GIDLp});
    r.Mark = zaznaczone_.jest(r.IdentyfikatorSum) ? 1 : 0;
    r.CannotMark = 0;
    r.Ikona = r.Mark ? 2 : 1;
    r.SNrFaktury = host::cut(FORMATUJNUMERDOKUMENTU(n), 50);
    r.Netto = strona_ == 0 ? n.NettoR : n.NettoP;
    r.Vat = strona_ == 0 ? n.VatR : n.VatP;
    r.Brutto = r.Netto + r.Vat;
    kopiujPola(n, k, r);
    // The number's colours follow the document (UstawKolorDokumentu); the other texts keep the default.
    const Byte fiskalny = n.Fiskalny == 2 ? 2 : 1;
    for (auto k2 : WierszKorekty::kolory) (r.*k2).NormalFG = (r.*k2).SelectedFG = -1;
    r.k4.NormalFG = erp::KOLORDOKUMENTUTRN("NormalFG", n.GIDTyp, n.SpiTyp, n.Stan, n.Aktywny, n.Zaksiegowano,
                                            n.TrNLp, fiskalny, n.KonTyp, 0);
    r.k4.SelectedFG = erp::KOLORDOKUMENTUTRN("SelectedFG", n.GIDTyp, n.SpiTyp, n.Stan, n.Aktywny, n.Zaksiegowano,
                                              n.TrNLp, fiskalny, n.KonTyp, 0);
}

// Every other row of the loaded page gets the alternate background when the operator uses it.
void OknoKorekt::pokolorujWiersze() {
    host::ui::PomalujZebre(qListaKorekt_, zebra_, kolorDomyslny_, kolorNaprzemienny_, "SNRFAKTURY");
}

bool OknoKorekt::odswiezOkno() {
    if (resetujListe()) return true;
    if (auto l = w_.find("?List")) l->thumb = znaczniki_.thumb();
    wm_.RefreshWindow(wymuszone_ ? 1 : 0);
    w_.display();
    wymuszone_ = false;
    return false;
}

bool OknoKorekt::resetujListe() {
    if (!pierwszyOdczytWykonany_ || wymuszone_) {
        const bool pierwszy = !pierwszyOdczytWykonany_;
        pierwszyOdczytWykonany_ = true;
        if (pierwszy && (zadanie_ == host::request::Select || zadanie_ == host::request::SelectMany)) {
            // A selection list opens on the document of the caller's buffer.
            if (otworzWidokPonownie()) return true;
            const auto& n = buf<TraNag>();
            return poWczytaniu(lista_.locatePrefix({std::int64_t(n.VatZDPeDNumer), std::int64_t(n.VatZDPeDLp)}));
        }
        if (pierwszy) {
            if (otworzWidokPonownie()) return true;
            return poWczytaniu(lista_.top());
        }
        return przeladujNaWierszu();
    }
    if (!qListaKorekt_.empty()) biezacyWiersz();
    return false;
}

// After a fill: fetch failures as the list reports them, the row colours, the current row and the
// buttons.
bool OknoKorekt::poWczytaniu(int rc) {
    if (rc != 0 && rc != host::ErrNoRecords) {
        host::OGE().SetErrors();
        host::HYKERR(120, "TraNag", "BRW1:", "Next/Previous");
        w_.post(EVENT::CloseWindow);
        return false;
    }
    // A refused row while nothing is loaded asks for one forced refresh (not the failure right after it).
    if (lista_.lastFill().refreshWanted) w_.post(ZdarzenieWymuszoneOdswiezenieKorekt);
    pokolorujWiersze();
    w_.setSelection("?List", Long(lista_.selected()));
    if (!qListaKorekt_.empty()) biezacyWiersz();
    ustawDostepnoscKontrolek();
    return false;
}

// Re-reads the selected row's document by its position into the record buffers.
bool OknoKorekt::pobierzWiersz() {
    host::ui::FetchedRow fr;
    bool wyjdz = false;
    if (znaczniki_.fetchSelected(fr, wyjdz) != 0) return wyjdz;
    naBufory(fr.values);
    return false;
}

void OknoKorekt::naBufory(const std::vector<host::Value>& v) { wczytajRekord(v, buf<TraNag>(), buf<KntKarty>()); }

// The selected row's fields into the TraNag and KntKarty buffers.
void OknoKorekt::biezacyWiersz() {
    if (qListaKorekt_.empty()) return;
    lista_.select(size_t(std::max<Long>(1, w_.selection("?List"))));
    w_.setSelection("?List", Long(lista_.selected()));
    kopiujPola(qListaKorekt_[lista_.selected() - 1], buf<TraNag>(), buf<KntKarty>());
}

void OknoKorekt::ustawDostepnoscKontrolek() {
    const bool wiersze = !qListaKorekt_.empty();
    const auto& n = buf<TraNag>();
    auto ustaw = [&](const char* c, bool on) { on ? w_.enable(c) : w_.disable(c); };
    for (const char* c : {"?ButtonDelete", "?ButtonKsieguj", "?ButtonPodglad", "?HistoriaKontrahenta"}) ustaw(c, wiersze);
    ustaw("?ButtonKorekta", wiersze && n.Stan >= 3);
    ustaw("?DekretWynikowy", wiersze && n.Zaksiegowano != 0);
    wstega_.OdswiezStany();
}

// ---- marking ---------------------------------------------------------------------------------------

// ---- the list's events -------------------------------------------------------------------------------

bool OknoKorekt::obsluzKlawiszListy(Long klawisz) {
    switch (znaczniki_.key(klawisz)) {
    case host::ui::KeyResult::Leave: return true;
    case host::ui::KeyResult::Done: return false;
    case host::ui::KeyResult::NotMine: break;
    }
    if (KEY::code(klawisz) == KEY::MouseLeft2 && KEY::modifiers(klawisz) == 0) {
        ustawDostepnoscKontrolek();
        if (!qListaKorekt_.empty() && zadanie_ != host::request::Select) w_.press("?ButtonPodglad");
        biezacyWiersz();
    }
    znaczniki_.requestSelection();
    return false;
}

bool OknoKorekt::obsluzWyborWiersza() {
    znaczniki_.selectionArrived();
    const Long klawisz = host::KEYCODE();
    const Long kod = KEY::code(klawisz), mod = KEY::modifiers(klawisz);
    if (kod == KEY::MouseRight || (kod == KEY::F10 && mod == KEY::Shift)) {
        const auto* l = w_.find("?List");
        if (kod == KEY::MouseRight && l && l->mouseRow >= 1) w_.setSelection("?List", l->mouseRow);
        std::string menu = budujMenuListy();
        if (!menu.empty() && wykonajMenuListy(host::POPUP(menu))) return true;
    } else if (kod == KEY::MouseLeft || kod == KEY::ShiftKey || kod == KEY::CtrlKey) {
        if (znaczniki_.click(klawisz)) return true;
    } else if (!qListaKorekt_.empty()) {
        biezacyWiersz();
        if (odswiezOkno()) return true;
    }
    ustawDostepnoscKontrolek();
    return false;
}

std::string OknoKorekt::budujMenuListy() {
    const bool wiersze = !qListaKorekt_.empty();
    if (wiersze) {
        biezacyWiersz();
        if (pobierzWiersz()) return {};
    }
    const std::string wl = wiersze ? "" : "~";
    std::string menu = wl + "[~zaz16.ico]Zaznacz\tSpacja|" + wl + "[~zazw16.ico]Zaznacz wszystkie\tCtrl+A|" + wl +
                       "[~zazo16.ico]Odwróć wszystkie\tCtrl+R";
    raporty_.ModifyPopup(menu);
    formaty_.MakePopup(menu);
    return menu;
}

bool OknoKorekt::wykonajMenuListy(Long wybor) {
    if (raporty_.DispatchChoice(wybor)) return false;
    if (wybor <= 0) return false;
    if (formaty_.DispatchChoice(wybor)) return false;
    auto menu = host::ui::Menu::parse(budujMenuListy());
    const auto* pozycja = menu.byNumber(wybor);
    if (!pozycja || !pozycja->enabled) return false;
    switch (wybor) {
    case 1: return znaczniki_.toggle();
    case 2: return znaczniki_.markAll(false);
    case 3: return znaczniki_.markAll(true);
    default: return false;
    }
}

// ---- actions ---------------------------------------------------------------------------------------------

bool OknoKorekt::korygujDokument() {
    if (qListaKorekt_.empty()) return przeladujNaWierszu();
    const TraNag dokument = buf<TraNag>();
    const std::string id = host::gidToText(host::Gid{dokument.GIDTyp, dokument.GIDFirma, dokument.GIDNumer, dokument.GIDLp});
    const std::string korygowany =
        host::gidToText(host::Gid{dokument.ZwrTyp, dokument.ZwrFirma, dokument.ZwrNumer, dokument.ZwrLp});
    if (dostepna<erp::KorektaReczna>(erp::KorektaRecznaNazwa, "sprawdzenie korekty ręcznej") &&
        host::bind<erp::KorektaReczna>(erp::KorektaRecznaNazwa)(id, korygowany)) {
        host::HYKERR(2041, "", "", "", "");
        return false;
    }
    // The correction of the document: its type's correction type, the corrected document as the
    // reference, the document's number series, approved, on the side's register.
    const bool wierzyciel = dokument.GIDTyp == TypWierzyciela;
    auto& n = buf<TraNag>();
    n = TraNag{};
    n.GIDTyp = n.SpiTyp = wierzyciel ? TypKorektyWierzyciela : TypKorektyDluznika;
    n.ZwrTyp = dokument.GIDTyp;
    n.ZwrFirma = dokument.GIDFirma;
    n.ZwrNumer = dokument.GIDNumer;
    n.ZwrLp = dokument.GIDLp;
    n.TrNTyp = dokument.TrNTyp;
    n.TrNSeria = dokument.TrNSeria;
    n.Stan = 3;
    n.VatTyp = wierzyciel ? 2 : 1;
    n.TrNLp = dokument.TrNLp;
    n.GIDLp = dokument.GIDLp;
    otworzEdytorKorekty();
    return przeladujNaWierszu();
}

void OknoKorekt::otworzEdytorKorekty() {
    if (zadanie_ == host::request::View) return;
    // The definition of the corrected document's type chooses the editor of its correction.
    const auto& n = buf<TraNag>();
    const bool rozszerzony = (n.GIDTyp == TypKorektyDluznika && flagaDefinicji1521_) ||
                             (n.GIDTyp == TypKorektyWierzyciela && flagaDefinicji2033_);
    const char* edytor = rozszerzony ? erp::EdycjaDokumentuANazwa : erp::EdycjaDokumentuNazwa;
    host::GLOBALREQUEST() = host::request::Insert;
    if (dostepna<erp::EdycjaDokumentu>(edytor, "edycja dokumentu")) host::bind<erp::EdycjaDokumentu>(edytor)();
}

// Deleting, of the marked documents or of the current one, needs the right to delete corrections:
// the right guards the deletion, whichever way it is asked for.
bool OknoKorekt::usunKorekty() {
    if (qListaKorekt_.empty()) return false;
    Long zadanieUsuwania = host::request::Delete;
    if (!host::MAPRAWO(PrawoUsuwaniaKorekt, zadanieUsuwania, 1, 0)) return false;
    if (!qZaznaczone_.empty()) {
        host::Queue<erp::Identyfikator> identyfikatory;
        for (const auto& z : qZaznaczone_) identyfikatory.add(erp::Identyfikator{z.Identyfikator});
        if (dostepna<erp::UsuwanieDokumentow>(erp::UsuwanieDokumentowNazwa, "usuwanie dokumentów"))
            host::bind<erp::UsuwanieDokumentow>(erp::UsuwanieDokumentowNazwa)(identyfikatory);
        zaznaczone_.wyczysc();
        return przeladujNaWierszu();
    }
    host::GLOBALREQUEST() = host::request::Delete;
    host::GLOBALRESPONSE() = 0;
    if (dostepna<erp::EdycjaDokumentu>(erp::EdycjaDokumentuNazwa, "edycja dokumentu"))
        host::bind<erp::EdycjaDokumentu>(erp::EdycjaDokumentuNazwa)();
    if (host::GLOBALRESPONSE() == host::response::Cancelled) return false;
    return przeladujNaWierszu();
}

bool OknoKorekt::ksiegujKorekty() {
    if (qListaKorekt_.empty()) return false;
    if (qZaznaczone_.empty()) {
        if (pobierzWiersz()) return true;
        const auto& n = buf<TraNag>();
        zaznaczone_.dodaj(host::gidToText(host::Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, n.GIDLp}));
    }
    if (dostepna<erp::Ksiegowanie>(erp::KsiegowanieNazwa, "księgowanie dokumentów"))
        (void)host::bind<erp::Ksiegowanie>(erp::KsiegowanieNazwa)(qZaznaczone_, TypObiektuDokumentu, 0);
    return przeladujNaWierszu();
}

// The contractor history on its own thread; its parameters wait in the global-thread registry.
void OknoKorekt::pokazHistorieKontrahenta() {
    auto& r = host::GLOBALTHREADS();
    r = host::VTGTBufferType{};
    r.position = std::to_string(buf<KntKarty>().GIDNumer);
    r.code = 6;
    r.request = 3;
    if (!dostepna<erp::HistoriaKontrahenta>(erp::HistoriaKontrahentaNazwa, "historia kontrahenta")) return;
    const long watek = host::START([] { host::bind<erp::HistoriaKontrahenta>(erp::HistoriaKontrahentaNazwa)(); });
    if (watek == 0) return;
    r.thread = Long(watek);
    r.procedure = "HistoriaKontrahenta";
    host::KontekstWolajacego(r);
    r.callerProcedure = NazwaProceduryListy;
    r.callerThread = Long(host::THREAD());
    host::OGLOBALTHREADS().AddRecord(r);
}

}  // namespace

void uruchomListeKorekt(Long vatZdId, Short strona) {
    try {
        OknoKorekt okno{vatZdId, strona};
        okno.run();
    } catch (const std::exception& e) {
        // Nothing may leave an exported procedure.
        host::HYKERR(2861, std::string(NazwaProceduryListy) + ":", e.what());
        host::GLOBALRESPONSE() = host::response::Cancelled;
    }
}

}  // namespace vatzd

void VAT7_ZD_LISTAKOREKT(Long vatZdId, Short strona) { vatzd::uruchomListeKorekt(vatZdId, strona); }

HOST_EXPORT(VAT7_ZD_LISTAKOREKT, "vatZdId", "strona")
