// The field editor of a definition, window "Pole definicji deklaracji": one DefPodElem row with
// its type rules, number boxes, caption style, alignment, limits, formulas and, for list types,
// its columns (tab "Kolumny", edited by the column editor).
#include "forms/definicje/DPEEdycja.h"

#include <exception>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "forms/definicje/Definicje.h"
#include "forms/definicje/EdytorRekordu.h"
#include "forms/definicje/FormulyPola.h"
#include "forms/definicje/KolumnyElementu.h"
#include "forms/definicje/MenuListy.h"
#include "forms/definicje/WstegaEdytora.h"
#include "host/db/sql.h"
#include "host/svc/diagnostics.h"
#include "host/ui/clipboard.h"
#include "host/ui/list_companions.h"

namespace definicje {

StanPolaElementu RegulyTypu(DefPodElem& e, Byte platnosciDefinicji) {
    StanPolaElementu s;
    const Byte t = e.Typ;
    auto bezNumeru = [&](bool bezId) {
        s.numer = false;
        e.Numer = 0;
        if (bezId) s.id = false, e.ID = 0;
    };
    auto bezPrecyzji = [&] {
        s.precyzja = false;
        e.Precyzja = 0;
    };
    // XML nodes and variables are never drawn, required, paid or redefined.
    auto bezRysowania = [&] {
        s.wspolrzedne = s.wspolrzedneOpisu = s.bezwzgledne = false;
        e.Bezwzgledne = 0;
        s.wymagane = false;
        e.Wymagane = "0";
        s.platnosc = s.nieaktywne = s.ukryte = s.pusteGdy0 = s.definiowalne = false;
        e.Definiowalne = 0;
        bezPrecyzji();
    };
    if (t == TypXMLTag || t == TypXMLOpcja || t == TypXMLGrupa) {
        s.strona = s.definicja = false;
        bezNumeru(true);
        bezRysowania();
    } else if (t == TypSeparator) {
        bezNumeru(true);
        s.wspolrzedne = false;
        bezPrecyzji();
        s.wyrazenie = s.nieaktywne = s.limity = s.definiowalne = s.pusteGdy0 = s.wymagane = s.obliczPrzy = false;
        s.platnosc = s.nieLicz = false;
    } else if (t == TypZmienna || t == TypZmiennaWielowart) {
        s.strona = false;
        bezNumeru(false);
        bezRysowania();
        if (t == TypZmiennaWielowart) s.wyrazenie = false, s.kolumny = true, s.kolumnyAktywne = false;
    } else {
        s.platnosc = platnosciDefinicji != 0 && (t == TypLiczba || t == TypLiczbaCalk);
        s.pusteGdy0 = t == TypLiczba || t == TypLiczbaCalk || t == TypProcent || t == TypData;
        if (!s.pusteGdy0) e.PusteGdy0 = 0;
        if (t == TypFlaga || t == TypOpcja) s.wspolrzedneOpisu = false;
        s.precyzja = t == TypLiczba || t == TypLista;
        if (t == TypLista || t == TypListaDrop) {
            s.wyrazenie = s.definiowalne = false;
            s.kolumny = s.kolumnyAktywne = true;
            s.agregacja = t == TypLista;
        }
        if (t == TypZakladkaPozioma) s.wyrazenie = false;
        if (t == TypZakladka) s.definicja = false, s.wspolrzedne = s.wspolrzedneOpisu = s.bezwzgledne = false;
    }
    return s;
}

Long ZlozNumer(Byte poziomy, Long a, Byte b, Byte c, Byte d) {
    return SilnikDeklaracjiClass::ZlozNumerPozycji(poziomy, a, b, c, d);
}

void RozlozNumer(Byte poziomy, Long numer, Long& a, Byte& b, Byte& c, Byte& d) {
    // The engine's last output is the first sub-level.
    Byte p3 = 0, p2 = 0, p1 = 0;
    SilnikDeklaracjiClass::RozlozNumerPozycji(poziomy, numer, a, p3, p2, p1);
    b = p1, c = p2, d = p3;
}

namespace {

namespace EVENT = host::EVENT;
namespace KEY = host::KEY;
using host::db::buf;
constexpr Long ZdarzenieKlawiszaKolumn = 0x401;

const host::ui::WindowDef& definicjaOkna() {
    namespace ui = host::ui;
    static const ui::WindowDef def = [] {
        std::vector<std::string> typy;
        for (const auto& t : TypyElementow()) typy.push_back(t.tekst);
        return ui::WindowDef{
            "Pole definicji deklaracji", NazwaEdytoraPola,
            zPrzyciskamiEdytora({
                ui::toolbar("?TOOLBAR1"),
                    ui::button("?PrintButton", "Wydruk"), ui::button("?MailButton", "Wysłanie wydruku pocztą"),
                    ui::button("?ToolButton", "Wydruk"), ui::button("?Cli_GetPrev").tip("Poprzednia pozycja z listy"),
                    ui::button("?Cli_GetNext").tip("Następna pozycja z listy"), ui::button("?HelpButton", "Pomoc"),
                ui::end(),
                ui::sheet("?CurrentTab"),
                    ui::tab("?Tab1", "Ogólne"),
                        ui::prompt("?sTyp:Prompt", "Typ:"), ui::dropList("?sTyp", typy),
                        ui::prompt("?DPE:ID:Prompt", "ID:"), ui::entry("?DPE:ID", "@n5").tip("Identyfikator znaczenia pola"),
                        ui::prompt("?lPoleNumer:Prompt", "Numer:"), ui::entry("?lPoleNumer1", "@n9"),
                        ui::entry("?lPoleNumer2", "@n3"), ui::entry("?lPoleNumer3", "@n3"), ui::entry("?lPoleNumer4", "@n3"),
                        ui::prompt("?DPE:Strona:Prompt", "Strona:"), ui::entry("?DPE:Strona", "@n3").tip("Numer strony"),
                        ui::prompt("?DPE:Nazwa:Prompt", "Nazwa:"), ui::entry("?DPE:Nazwa", "@s200").tip("Opis pola"),
                        ui::group("?WspolrzedneGroup", "Współrzędne pola"),
                            ui::prompt("?DPE:WspX:Prompt", "Wsp X:"), ui::entry("?DPE:WspX", "@n-9b"),
                            ui::check("?bDopasujX", "Dopasuj do pola o numerze"), ui::dropList("?WspXPoleNumer"),
                            ui::prompt("?DPE:WspY:Prompt", "Wsp Y:"), ui::entry("?DPE:WspY", "@n-9b"),
                            ui::prompt("?DPE:Szerokosc:Prompt", "Szerokość:"), ui::entry("?DPE:Szerokosc", "@n-9b"),
                            ui::prompt("?DPE:Wysokosc:Prompt", "Wysokość:"), ui::entry("?DPE:Wysokosc", "@n-9b"),
                        ui::end(),
                        ui::group("?OpisGroup", "Nazwa pola"),
                            ui::prompt("?DPE:OpisWspX:Prompt", "Wsp X:"), ui::entry("?DPE:OpisWspX", "@n-9b"),
                            ui::check("?bDopasujOpisX", "Dopasuj do pola o numerze"), ui::dropList("?OpisWspXPoleNumer"),
                            ui::prompt("?DPE:OpisWspY:Prompt", "Wsp Y:"), ui::entry("?DPE:OpisWspY", "@n-9b"),
                            ui::prompt("?DPE:OpisSzerokosc:Prompt", "Szerokość:"), ui::entry("?DPE:OpisSzerokosc", "@n-9b"),
                            ui::prompt("?DPE:OpisWysokosc:Prompt", "Wysokość:"), ui::entry("?DPE:OpisWysokosc", "@n-9b"),
                            ui::prompt("?DPE:OpisKolor:Prompt", "Kolor:"),
                            ui::entry("?DPE:OpisKolor", "@n-15").tip("Kolor czcionki opisu"),
                        ui::end(),
                        ui::check("?DPE:Bezwzgledne", "Współrzędne bezwzględne").tip("Czy współrzędne traktować jako bezwzględne"),
                        ui::prompt("?DPE:OpisNrPodpoziomu:Prompt", "Podpoziom jako numer do opisu"),
                        ui::spin("?DPE:OpisNrPodpoziomu", "@n3"),
                        ui::check("?DPE:Agreguj", "Agregacja")
                            .tip("Na potrzeby kontrolki listy: 0 - lista szczegółowa, 1 - lista agregująca (działa na "
                                 "zapisanych danych); Dla kontrolek innych niż lista, parametr ignorowany"),
                        ui::group("?groupXML", "XML"),
                            ui::prompt("?DPE:XMLTagNazwa:Prompt", "Tag Nazwa:"), ui::entry("?DPE:XMLTagNazwa", "@s100"),
                            ui::prompt("?DPE:XMLTagAtrybuty:Prompt", "Tag Atrybuty:"), ui::entry("?DPE:XMLTagAtrybuty", "@s511"),
                            ui::prompt("?DPE:XMLRekordTagNazwa:Prompt", "Rekord Tag Nazwa:"),
                            ui::entry("?DPE:XMLRekordTagNazwa", "@s100").tip("Tag rekordu dla kontrolki typu lista"),
                            ui::prompt("?DPE:XMLRekordTagAtrybuty:Prompt", "Rekord Tag Atrybuty:"),
                            ui::entry("?DPE:XMLRekordTagAtrybuty", "@s511"),
                            ui::prompt("?DPE:XMLParTagNazwa:Prompt", "XML Par Tag Nazwa:"),
                            ui::entry("?DPE:XMLParTagNazwa", "@s100").tip("Tag nadrzędny"),
                            ui::prompt("?DPE:XMLLp:Prompt", "XML Lp:"),
                            ui::spin("?DPE:XMLLp", "@n3").tip("kolejność elementów w danej gałęzi"),
                            ui::check("?DPE:XMLPominGdyPuste", "Pomiń gdy puste"),
                            ui::check("?DPE:XMLPusteGdyBrakRownoleglychElem", "Puste gdy brak równoległych elementów"),
                            ui::prompt("?DPE:Czcionka:Prompt", "Nie dodawaj tego i podległych gdy:"),
                            ui::entry("?DPE:Czcionka", "@s40"),
                        ui::end(),
                        ui::group("?CzcionkaGroup", "Czcionka nazwy pola"),
                            ui::prompt("?DPE:OpisRozmiar:Prompt", "Rozmiar:"),
                            ui::entry("?DPE:OpisRozmiar", "@n3").tip("Rozmiar czcionki nazwy. 0 - rozmiar domyślny"),
                            ui::check("?bBold", "Bold"),
                            ui::check("?bItalic", "Italic"), ui::check("?bUnderline", "Underline"),
                        ui::end(),
                    ui::end(),
                    ui::tab("?Tab2", "Definicja"),
                        ui::button("?WyrazenieCheck", "Wyrażenie"), ui::textBox("?DPE:Wyrazenie"),
                        ui::button("?NieaktywneCheck", "Nieaktywne"),
                        ui::entry("?DPE:Nieaktywne", "@s200").tip("Wyrażenie definiujące warunek wyszarzenia pola"),
                        ui::button("?UkryteCheck", "Ukryte"), ui::entry("?DPE:Ukryte", "@s200"),
                        ui::prompt("?DPE:OgraniczenieDolne:Prompt", "Ograniczenie dolne:"),
                        ui::entry("?DPE:OgraniczenieDolne", "@s1024"),
                        ui::dropList("?sTypOgraniczenia", {"Brak", "Górne", "Dolne"}),
                        ui::prompt("?DPE:Ograniczenie:Prompt", "Ograniczenie górne:"), ui::entry("?DPE:Ograniczenie", "@s1024"),
                        ui::check("?DPE:Definiowalne", "Definiowalne").tip("Czy wyrażenie definiowalne przez użytkownika"),
                        ui::check("?DPE:PusteGdy0", "Puste gdy zero").tip("Wyczyść pole gdy zero"),
                        ui::prompt("?DPE:Precyzja:Prompt", "Ilość miejsc po przecinku:"), ui::entry("?DPE:Precyzja", "@n3"),
                        ui::option("?DPE:Oblicz", "Oblicz przy").tip("Kiedy obliczać wyrażenie"),
                            ui::radio("?DPE:Oblicz:Radio1", "brak (nie obliczaj)").value("0"),
                            ui::radio("?DPE:Oblicz:Radio2", "otwarciu okna").value("1"),
                            ui::radio("?DPE:Oblicz:Radio3", "odświeżeniu formularza").value("2"),
                            ui::radio("?DPE:Oblicz:Radio4", "wprowadzeniu danych").value("3"),
                            ui::radio("?DPE:Oblicz:Radio5", "Oblicz na końcu").value("4"),
                        ui::end(),
                        ui::prompt("?DPE:Rozmiar:Prompt", "Kolejność obliczania:"), ui::entry("?DPE:Rozmiar", "@n4"),
                        ui::option("?DPE:Platnosc", "Generuje płatność"),
                            ui::radio("?DPE:Platnosc:Radio1", "brak").value("0"),
                            ui::radio("?DPE:Platnosc:Radio2", "zobowiązanie").value("1"),
                            ui::radio("?DPE:Platnosc:Radio3", "należność").value("2"),
                        ui::end(),
                        ui::check("?DPE:NieLiczGdyNieaktywne", "Nie obliczaj gdy nieaktywne"),
                        ui::prompt("?DPE:Wymagane:Prompt", "Wymagane:"),
                        ui::entry("?DPE:Wymagane", "@s200")
                            .tip("Czy pole musi być wypełnione - wyrażenie definiujące warunek wymagalności"),
                        ui::prompt("?DPE:OpisCzcionka:Prompt", "Nie zapisuj"), ui::entry("?DPE:OpisCzcionka", "@s40"),
                    ui::end(),
                    ui::tab("?Tab3", "Kolumny"),
                        ui::listBox("?ListKolumny", FormatListyKolumn).imm(),
                        ui::button("?InsertKol", "Dodaj"), ui::button("?ChangeKol", "Zmień"),
                        ui::button("?DeleteKol", "Usuń"), ui::button("?btnGenerujKolumny", "Generuj"),
                        ui::textBox("?sSQLLista"),
                    ui::end(),
                ui::end(),
            })};
    }();
    return def;
}

// The tab the window was left on comes back, unless a new field opens; each of the first two tabs
// has its first field.
class ZapisStanuPola : public host::WindowStateSaverClass {
public:
    ZapisStanuPola(host::ui::Window& w, const Long& zadanie) : w_(w), zadanie_(zadanie) {}
    void DefineControls() override {
        AddControl(w_.id("?ListKolumny"), 14);
        AddControl(w_.id("?CurrentTab"), 37);
        MAINSHEETCONTROL = w_.id("?CurrentTab");
        RESTOREMAINSHEET = zadanie_ == host::request::Insert ? 0 : 1;
        AddTabFirstField(1, w_.id("?sTyp"));
        AddTabFirstField(2, w_.id("?WyrazenieCheck"));
    }

private:
    host::ui::Window& w_;
    const Long& zadanie_;
};

class EdytorPola : public EdytorRekordu<DefPodElem> {
public:
    EdytorPola() : EdytorRekordu(definicjaOkna(), ProceduraPola, NazwaEdytoraPola) {}

protected:
    bool otworzTabele() override { return host::db::checkOpenAll({"DefPodElem", "DefPodElemKolumny", "DefPodNag"}); }

    void przygotujOkno() override {
        w_.useRecord<DefPodElem>();
        w_.use("?sTyp", host::ui::UseVar(sTyp_, 30));
        w_.use("?lPoleNumer1", lPoleNumer1_);
        w_.use("?lPoleNumer2", lPoleNumer_[0]);
        w_.use("?lPoleNumer3", lPoleNumer_[1]);
        w_.use("?lPoleNumer4", lPoleNumer_[2]);
        w_.use("?bBold", bold_);
        w_.use("?bItalic", italic_);
        w_.use("?bUnderline", underline_);
        w_.use("?bDopasujX", dopasujX_);
        w_.use("?bDopasujOpisX", dopasujOpisX_);
        w_.use("?sTypOgraniczenia", host::ui::UseVar(sTypOgraniczenia_, 20));
        w_.use("?sSQLLista", host::ui::UseVar(sSQLLista_, 4096));
        // The expression itself has its button; a right click adds to the conditions and limits.
        for (auto c : {"?DPE:Nieaktywne", "?DPE:Ukryte", "?DPE:Ograniczenie", "?DPE:OgraniczenieDolne"})
            w_.alert(KEY::MouseRight, c);
        // The alignment pick-list: every field of the definition with an id, in Lp order.
        pola_.clear();
        host::db::runSqlParams("SELECT DPE_Nazwa, DPE_ID FROM HYK.DefPodElem WHERE DPE_DPNID=? AND DPE_ID<>0 ORDER BY DPE_Lp",
                               {std::int64_t{buf<DefPodNag>().ID}}, [&](const std::vector<host::Value>& r) {
                                   pola_.push_back({Long(host::valueInt(r[1])), host::valueText(r[0])});
                               });
        // A drop list row is one text: the id and the name side by side.
        std::vector<std::string> pozycje;
        for (const auto& [id, nazwa] : pola_) pozycje.push_back(std::to_string(id) + " | " + host::CLIP(nazwa));
        w_.setFrom("?WspXPoleNumer", pozycje);
        w_.setFrom("?OpisWspXPoleNumer", pozycje);
        kolumny_.podlacz(w_);
        if (auto* l = w_.find("?ListKolumny")) l->keyEvent = ZdarzenieKlawiszaKolumn;
        // The columns' layouts are kept under the procedure's key; the list has no number of its own.
        menuKolumn_.init(w_, "?ListKolumny", ProceduraPola, 0);
        wm_.ZarejestrujKontrolke(wydruk_);
    }

    bool przygotujNowy() override {
        auto& e = buf<DefPodElem>();
        e.DPNID = buf<DefPodNag>().ID;
        if (e.Typ == TypSeparator) e.Typ = TypTekst;
        if (e.Strona == 0) e.Strona = 1;
        // A new id and number every time, a pinned further field included (the saved one keeps its own).
        e.ID = NastepneIdPola(e.DPNID, e.ID);
        e.Numer = NastepnyNumerPola(e.DPNID, e.Numer);
        e.Lp = NastepneLpPola(e.DPNID);
        return true;
    }

    bool usunWiersz() override { return UsunPole(buf<DefPodElem>().DPNID, buf<DefPodElem>().Lp); }

    std::string coUsuwa() const override { return "pole definicji deklaracji"; }
    bool moznaUsunac() override {
        const auto& e = buf<DefPodElem>();
        if (!ListaMaPodrzedne(e.DPNID, e.Lp)) return true;
        host::HYKERR(2861, "Lista jest powiązana z listą podrzędną.", "W celu usunięcia listy usuń powiązanie z innymi listami.");
        return false;
    }

    std::string bladZapisu() override {
        const auto& e = buf<DefPodElem>();
        poleBledu_ = "?DPE:ID";
        if (std::string blad = BladIdPola(e.DPNID, e.Lp, e.ID); !blad.empty()) return blad;
        poleBledu_ = "?DPE:Wyrazenie";
        return BladWyrazeniaPola(e);
    }

    host::WindowStateSaverClass* zapisStanu() override { return &stan_; }
    Long pierwszePole() override {
        // A restored tab that this element's type does not offer gives way to the first one.
        const Long t = w_.selectedTab("?CurrentTab");
        if (!t || w_.hidden(t) || !w_.enabled(t)) w_.setSelection("?CurrentTab", 1);
        return stan_.FirstFieldOfTab(w_.selection("?CurrentTab"));
    }

    void pokaz() override {
        auto& e = buf<DefPodElem>();
        const Byte L = buf<DefPodNag>().NrPozIloscPodpoziomow;
        RozlozNumer(L, e.Numer, lPoleNumer1_, lPoleNumer_[0], lPoleNumer_[1], lPoleNumer_[2]);
        sTyp_ = TekstTypu(e.Typ);
        bool b = false, i = false, u = false;
        RozlozStyl(e.OpisStyl, b, i, u);
        bold_ = b, italic_ = i, underline_ = u;
        sTypOgraniczenia_ = e.TypOgraniczenia == 1 ? "Górne" : e.TypOgraniczenia == 2 ? "Dolne" : "Brak";
        dopasujX_ = e.WspXPoleNumer != 0;
        dopasujOpisX_ = e.OpisWspXPoleNumer != 0;
        pokazDopasowanie("?bDopasujX", "?DPE:WspX", "?WspXPoleNumer", e.WspXPoleNumer);
        pokazDopasowanie("?bDopasujOpisX", "?DPE:OpisWspX", "?OpisWspXPoleNumer", e.OpisWspXPoleNumer);
        sSQLLista_ = e.Wyrazenie;
        regulyTypu();
        kolumny_.wczytaj(e.DPNID, e.Lp);
        stanKolumn();
    }

    bool zdarzenie() override {
        const Long ev = w_.event(), f = w_.field();
        auto jest = [&](const char* l) { return f == w_.id(l); };
        const bool pass = w_.acceptAllRunning();
        auto& e = buf<DefPodElem>();
        if (jest("?ListKolumny")) {
            if (ev == ZdarzenieKlawiszaKolumn) klawiszKolumn(w_.current().key);
            else if (host::ui::listScrollOf(int(ev))) kolumny_.przewin(ev);
            return true;
        }
        if ((ev == EVENT::AlertKey || ev == EVENT::PreAlertKey) && KEY::code(w_.current().key) == KEY::MouseRight) {
            if (ev == EVENT::PreAlertKey) return true;
            if (jest("?DPE:Nieaktywne")) popup(e.Nieaktywne, 201, 1, 0);
            else if (jest("?DPE:Ukryte")) popup(e.Ukryte, 201, 1, 0);
            else if (jest("?DPE:Ograniczenie")) popup(e.Ograniczenie, 1025, 1, 0);
            else if (jest("?DPE:OgraniczenieDolne")) popup(e.OgraniczenieDolne, 1025, 1, 0);
            return true;
        }
        if (ev != EVENT::Accepted && !(ev == EVENT::NewSelection && !pass)) return false;
        if (jest("?sTyp")) {
            if (pass) return true;
            if (auto k = KodTypu(sTyp_)) {
                e.Typ = *k;
                if (e.Typ == TypLiczba) e.Precyzja = 2;
            }
            regulyTypu();
        } else if (jest("?lPoleNumer1") || jest("?lPoleNumer2") || jest("?lPoleNumer3") || jest("?lPoleNumer4")) {
            if (!pass)
                e.Numer = ZlozNumer(buf<DefPodNag>().NrPozIloscPodpoziomow, lPoleNumer1_, lPoleNumer_[0], lPoleNumer_[1],
                                    lPoleNumer_[2]);
        } else if (jest("?bBold") || jest("?bItalic") || jest("?bUnderline")) {
            if (!pass) e.OpisStyl = SlowoStylu(bold_, italic_, underline_);
        } else if (jest("?sTypOgraniczenia")) {
            if (pass) return true;
            e.TypOgraniczenia = sTypOgraniczenia_ == "Górne" ? 1 : sTypOgraniczenia_ == "Dolne" ? 2 : 0;
            regulyTypu();
        } else if (jest("?bDopasujX") || jest("?bDopasujOpisX")) {
            if (pass) return true;
            const bool x = jest("?bDopasujX");
            Long& wartosc = x ? e.WspXPoleNumer : e.OpisWspXPoleNumer;
            const bool on = x ? dopasujX_ : dopasujOpisX_;
            if (on && wartosc == 0) wartosc = 1;
            if (!on) wartosc = 0;
            pokazDopasowanie(x ? "?bDopasujX" : "?bDopasujOpisX", x ? "?DPE:WspX" : "?DPE:OpisWspX",
                             x ? "?WspXPoleNumer" : "?OpisWspXPoleNumer", wartosc);
        } else if (jest("?WspXPoleNumer") || jest("?OpisWspXPoleNumer")) {
            if (pass) return true;
            Long& wartosc = jest("?WspXPoleNumer") ? e.WspXPoleNumer : e.OpisWspXPoleNumer;
            const Long s = w_.selection(f);
            wartosc = s >= 1 && std::size_t(s) <= pola_.size() ? pola_[std::size_t(s - 1)].first : 0;
        } else if (jest("?sSQLLista")) {
            if (pass) return true;
            if (e.Typ == TypLista || e.Typ == TypListaDrop || e.Typ == TypZmiennaWielowart) {
                e.Wyrazenie = host::cut(sSQLLista_, 4000);
                host::ODL().Dopisz(" >>>   sSQLLista 2 len(DPE:Wyrazenie)= " + e.Wyrazenie + " len(sSQLLista)= " + sSQLLista_);
            }
        } else if (jest("?WyrazenieCheck")) {
            popup(e.Wyrazenie, 4001, 0, 0);
            host::ODL().Dopisz(" >>>   WyrazenieCheck 1 len(DPE:Wyrazenie)= " + e.Wyrazenie);
        } else if (jest("?NieaktywneCheck")) {
            popup(e.Nieaktywne, 201, 0, 1);
        } else if (jest("?UkryteCheck")) {
            popup(e.Ukryte, 201, 0, 1);
        } else if (jest("?InsertKol") || jest("?ChangeKol") || jest("?DeleteKol")) {
            akcjaKolumny(f);
        } else if (jest("?btnGenerujKolumny")) {
            (void)kolumny_.wybrany();
        } else if (jest("?HelpButton")) {
            host::ui::recordAction("POKAZPOMOC DPEEdycja");
        } else {
            return false;
        }
        return true;
    }

private:
    void popup(std::string& tekst, Long pojemnosc, Byte dopisz, Byte nigdyZawsze) {
        if (tylkoOdczyt_ && zadanie_ == host::request::View) return;
        Long x = 0, y = 0;
        if (!dopisz) host::WSPOLRZEDNEPOPUP(w_.field(), x, y);
        if (PopupDefinicjiPola(tekst, pojemnosc, buf<DefPodNag>().ID, dopisz, nigdyZawsze, x, y) && !tylkoOdczyt_)
            w_.enable("?Cli_Zapisz");
    }

    void pokazDopasowanie(const char* check, const char* wsp, const char* lista, Long wartosc) {
        const bool on = wartosc != 0;
        (void)check;
        on ? w_.hide(wsp) : w_.unhide(wsp);
        on ? w_.unhide(lista) : w_.hide(lista);
        Long wybor = 0;
        for (std::size_t i = 0; i < pola_.size(); ++i)
            if (pola_[i].first == wartosc) wybor = Long(i + 1);
        w_.setSelection(lista, wybor);
    }

    void regulyTypu() {
        auto& e = buf<DefPodElem>();
        const StanPolaElementu s = RegulyTypu(e, buf<DefPodNag>().Platnosci);
        auto ustaw = [&](const char* c, bool on) { on ? w_.enable(c) : w_.disable(c); };
        auto pokaz = [&](const char* c, bool on) { on ? w_.unhide(c) : w_.hide(c); };
        pokaz("?Tab3", s.kolumny);
        ustaw("?DPE:Strona", s.strona);
        ustaw("?Tab2", s.definicja);
        pokaz("?DPE:ID", s.id);
        ustaw("?WspolrzedneGroup", s.wspolrzedne);
        ustaw("?OpisGroup", s.wspolrzedneOpisu);
        ustaw("?DPE:Bezwzgledne", s.bezwzgledne);
        ustaw("?DPE:Wymagane", s.wymagane);
        ustaw("?DPE:Platnosc", s.platnosc);
        for (auto c : {"?NieaktywneCheck", "?DPE:Nieaktywne"}) ustaw(c, s.nieaktywne);
        for (auto c : {"?UkryteCheck", "?DPE:Ukryte"}) ustaw(c, s.ukryte);
        ustaw("?DPE:PusteGdy0", s.pusteGdy0);
        ustaw("?DPE:Definiowalne", s.definiowalne);
        pokaz("?DPE:Precyzja", s.precyzja);
        for (auto c : {"?WyrazenieCheck", "?DPE:Wyrazenie"}) ustaw(c, s.wyrazenie);
        for (auto c : {"?DPE:Ograniczenie", "?DPE:Ograniczenie:Prompt", "?DPE:OgraniczenieDolne",
                       "?DPE:OgraniczenieDolne:Prompt", "?sTypOgraniczenia"})
            ustaw(c, s.limity);
        ustaw("?DPE:Oblicz", s.obliczPrzy);
        ustaw("?DPE:NieLiczGdyNieaktywne", s.nieLicz);
        pokaz("?DPE:Agreguj", s.agregacja || e.Typ != TypZakladka);
        if (e.Typ == TypZakladka) {
            for (auto c : {"?WspolrzedneGroup", "?OpisGroup", "?DPE:Bezwzgledne", "?DPE:Agreguj"}) w_.hide(c);
        } else {
            for (auto c : {"?WspolrzedneGroup", "?OpisGroup", "?DPE:Bezwzgledne"}) w_.unhide(c);
            pokaz("?DPE:Agreguj", s.agregacja);
        }
        for (auto c : {"?ListKolumny", "?InsertKol", "?ChangeKol", "?DeleteKol", "?btnGenerujKolumny"})
            ustaw(c, s.kolumnyAktywne);
        kolumnyAktywne_ = s.kolumnyAktywne;
        // The number boxes the sub-levels use; the caption level follows box 2.
        const Byte L = buf<DefPodNag>().NrPozIloscPodpoziomow;
        pokaz("?lPoleNumer1", s.numer);
        pokaz("?lPoleNumer2", s.numer && L >= 1);
        pokaz("?lPoleNumer3", s.numer && L >= 2);
        pokaz("?lPoleNumer4", s.numer && L >= 3);
        pokaz("?DPE:OpisNrPodpoziomu", s.numer && L >= 1);
        w_.setRange("?DPE:OpisNrPodpoziomu", 0, L);
        stanKolumn();
    }

    void stanKolumn() {
        const bool wiersze = !kolumny_.pusta();
        if (kolumnyAktywne_) {
            wiersze ? w_.enable("?ChangeKol") : w_.disable("?ChangeKol");
            wiersze ? w_.enable("?DeleteKol") : w_.disable("?DeleteKol");
        }
        if (!wiersze) host::db::CLEAR<DefPodElemKolumny>();
    }

    // The keys of the columns list: its buttons, and its menus.
    void klawiszKolumn(Long k) {
        host::SETKEYCODE(k);
        if (menuKolumn_.klawisz(k)) return;
        if (kolumny_.klawiszPrzewijania(k)) return;
        const Long kod = KEY::code(k), mod = KEY::modifiers(k);
        if (kod == KEY::Insert && (mod == 0 || mod == KEY::Ctrl)) w_.press("?InsertKol");
        else if (kod == KEY::Delete && mod == 0) w_.press("?DeleteKol");
        else if ((kod == KEY::Enter && mod == KEY::Ctrl) || (kod == KEY::MouseLeft2 && mod == 0)) w_.press("?ChangeKol");
    }

    void akcjaKolumny(Long f) {
        if (!w_.enabled(f) || w_.hidden(f)) return;
        kolumny_.biezacy();
        const AkcjaListy a = AkcjaPrzycisku(f == w_.id("?InsertKol"), f == w_.id("?DeleteKol"), !kolumny_.pusta());
        if (a.zadanie == host::request::Insert && !a.kopia) host::db::CLEAR<DefPodElemKolumny>();
        const bool zakonczona = WywolajEdytor(&DPKEdycja, a, f, pierwsze_ == host::request::View);
        if (zakonczona) {
            kolumny_.wczytaj(buf<DefPodElem>().DPNID, buf<DefPodElem>().Lp);
            stanKolumn();
            // A column is part of the definition: the field editor answers completed, so the
            // definition editor signs it again.
            ++zapisane_;
        }
        w_.select("?ListKolumny");
    }

    std::string sTyp_, sTypOgraniczenia_, sSQLLista_;
    Long lPoleNumer1_ = 0;
    Byte lPoleNumer_[3] = {0, 0, 0};
    Byte bold_ = 0, italic_ = 0, underline_ = 0, dopasujX_ = 0, dopasujOpisX_ = 0;
    bool kolumnyAktywne_ = false;
    std::vector<std::pair<Long, std::string>> pola_;
    KolumnyElementu kolumny_;
    MenuListy menuKolumn_;
    ZapisStanuPola stan_{w_, zadanie_};
    // Print and mail of the field being edited; its print processes run first.
    host::PrzyciskWydrukuOkna wydruk_{pm_,
                                      [](host::PrintManagerClass& m, Long) {
                                          const DefPodElem& e = buf<DefPodElem>();
                                          m.filter1 = m.filter2 = "DPE_DPNID=" + std::to_string(e.DPNID) +
                                                                  " AND DPE_ID=" + std::to_string(e.ID);
                                          m.reportFormat = "@TXR";
                                      },
                                      &w_};
    WstegaEdytora wstega_{w_, przyciskiWstegi(), wydruk_};
    static std::vector<host::ToolbarRibbonClass::Przycisk> przyciskiWstegi() {
        auto p = WstegaEdytora::PrzyciskiWydrukuINawigacji();
        p.push_back({"Pomoc", "~R_Pomoc.ico", "?HelpButton"});
        return p;
    }
    host::ToolbarRibbonClass* wstega() override { return &wstega_; }
};

}  // namespace
}  // namespace definicje

void DPEEdycja() {
    try {
        definicje::EdytorPola e;
        e.run();
    } catch (const std::exception& ex) {
        host::HYKERR(2861, std::string(definicje::NazwaEdytoraPola) + ":", ex.what());
        host::GLOBALRESPONSE() = host::response::Cancelled;
    }
}
