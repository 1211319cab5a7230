// The definition editor, window "Definicja deklaracji podatkowej": the header of one DefPodNag
// row, its fields (tab "Pozycje"), the XML root tag; save with the calculation order and the
// checksum in one transaction, cancel, the read-only lock, the installation scripts to the
// clipboard, a new definition as a copy of the selected one.
#include <exception>

#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/Symbole.h"
#include "forms/definicje/DPEEdycja.h"
#include "forms/definicje/DPNLista.h"
#include "forms/definicje/Definicje.h"
#include "forms/definicje/EdytorRekordu.h"
#include "forms/definicje/ListaElementow.h"
#include "forms/definicje/MenuListy.h"
#include "forms/definicje/WstegaEdytora.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/ui/clipboard.h"
#include "host/ui/driver.h"
#include "host/ui/list_companions.h"

namespace definicje {
namespace {

namespace EVENT = host::EVENT;
namespace KEY = host::KEY;
using host::db::buf;
constexpr Long ZdarzenieKlawiszListy = 0x401;

const host::ui::WindowDef& definicjaOknaDPN() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Definicja deklaracji podatkowej", NazwaEdytora,
        zPrzyciskamiEdytora({
            ui::toolbar("?TOOLBAR1"),
                ui::button("?PrintButton", "Wydruk"), ui::button("?MailButton", "Wysłanie wydruku pocztą"),
                ui::button("?ToolButton", "Wydruk"), ui::button("?Cli_GetPrev").tip("Poprzednia pozycja z listy"),
                ui::button("?Cli_GetNext").tip("Następna pozycja z listy"),
                ui::button("?SQLButton", "SQL").tip("Generuj skrypt"), ui::button("?HelpButton", "Pomoc"),
                ui::button("?PGSQLButton", "PG SQL").tip("Generuj skrypt PG"),
            ui::end(),
            ui::sheet("?CurrentTab"),
                ui::tab("?OgolneTab", "Ogólne"),
                    ui::prompt("?DPN:Symbol:Prompt", "&Symbol:"), ui::entry("?DPN:Symbol", "@s20").tip("Symbol deklaracji"),
                    ui::prompt("?DPN:Wersja:Prompt", "&Wersja:"),
                    ui::spin("?DPN:Wersja", "@N5_").tip("Numer wersji deklaracji"),
                    ui::prompt("?DPN:TypPodatku:Prompt", "Numeracja:"),
                    ui::spin("?DPN:TypPodatku", "@n7").tip("Typ deklaracji"),
                    ui::spin("?TypPodatku", "@n7").hide(),
                    ui::option("?DPN:Zalacznik").tip("Czy deklaracja jest załącznikiem"),
                        ui::radio("?DPN:Zalacznik:Radio1", "&Główna").value("0"),
                        ui::radio("?DPN:Zalacznik:Radio2", "&Załącznik do:").value("1"),
                        ui::radio("?DPN:Zalacznik:Radio3", "Załącznik wielokrotny").value("2"),
                    ui::end(),
                    ui::dropList("?DPN:Nadrzedna").tip("Symbol deklaracji nadrzędnej (dla załączników)"),
                    ui::group("?OkresObowiazywaniaGroup", "Okres obowiązywania"),
                        ui::button("?OdButton"), ui::entry("?DPN:DataOd", "@d17"),
                        ui::button("?DoButton"), ui::entry("?DPN:DataDo", "@d17b"),
                    ui::end(),
                    ui::prompt("?DPN:IloscStron:Prompt", "Ilość stron:"), ui::spin("?DPN:IloscStron", "@n3"),
                    ui::check("?DPN:Platnosci", "Generuje &płatnosci"), ui::check("?DPN:Ksiegowanie", "&Ksiegowanie"),
                    ui::check("?DPN:ZalacznikOkresDef", "Definiuj własny okres obliczeń dla załącznika"),
                    ui::group("?OkresObliczenGroup", "Okres obliczeń - główny"),
                        ui::prompt("?sPoczatek:Prompt", "Począ&tek:"), ui::dropList("?sPoczatek", TekstyOkresow()),
                        ui::prompt("?sKoniec:Prompt", "Ko&niec:"), ui::dropList("?sKoniec", TekstyOkresow()),
                    ui::end(),
                    ui::group("?PodOkresObliczenGroup", "Okres obliczeń - podrzędny"),
                        ui::prompt("?sPodPoczatek:Prompt", "Począ&tek:"), ui::dropList("?sPodPoczatek", TekstyOkresow()),
                        ui::prompt("?sPodKoniec:Prompt", "Ko&niec:"), ui::dropList("?sPodKoniec", TekstyOkresow()),
                    ui::end(),
                    ui::prompt("?DPN:NrPozIloscPodpoziomow:Prompt", "Ilość podpoziomów numeracji pól:"),
                    ui::spin("?DPN:NrPozIloscPodpoziomow", "@n3").range(0, 3),
                    ui::prompt("?DPN:TypUrzedu:Prompt", "Typ urzędu:"), ui::spin("?DPN:TypUrzedu", "@n3"),
                    ui::prompt("?DPN:Lp:Prompt", "Sortowanie załączników:"),
                    ui::spin("?DPN:Lp", "@n3").tip("Sortowanie w obrębie grupy załączników"),
                ui::end(),
                ui::tab("?PozycjeTab", "Pozycje"),
                    ui::listBox("?List", FormatListyElementow).imm().tip("Przegląd danych"),
                    ui::button("?GoraButton", "Przesuń w górę"), ui::button("?DolButton", "Przesuń w dół"),
                    ui::button("?Insert", "Nowy"), ui::button("?Change", "Karta"), ui::button("?Delete", "Usuń"),
                    ui::sheet("?Pozycje:Tab"),
                        ui::tab("?Pozycje:TAB:Ogolne", "Wg pozycji"),
                            ui::check("?SortowanieMalejace", "Sortuj malejąco"),
                        ui::end(),
                        ui::tab("?Pozycje:TAB:XML", "Wg XML"),
                            ui::check("?bTylkoXML", "Tylko XML"),
                        ui::end(),
                    ui::end(),
                ui::end(),
                ui::tab("?XMLTab", "XML"),
                    ui::prompt("?DPN:XMLTagNazwa:Prompt", "XMLTagNazwa"),
                    ui::entry("?DPN:XMLTagNazwa", "@s100").tip("Tag XML nagłówka"),
                    ui::prompt("?DPN:XMLTagAtrybuty:Prompt", "XMLTagAtrybuty"),
                    ui::textBox("?DPN:XMLTagAtrybuty").tip("Atrybuty tagu XML nagłówka"),
                ui::end(),
            ui::end(),
        })};
    return def;
}

// The parent candidates: every definition that is not an attachment.
struct Nadrzedna {
    std::string symbol;
    Short wersja = 0;
};

class EdytorDefinicji : public EdytorRekordu<DefPodNag> {
public:
    EdytorDefinicji() : EdytorRekordu(definicjaOknaDPN(), ProceduraEdytora, NazwaEdytora) { koniecNaPowiadomienie_ = true; }

protected:
    bool otworzTabele() override {
        const std::string s = host::GETCONFIGW(host::ui::ApplicationKey, NazwaEdytora, "SortowanieMalejace", "FALSE");
        sortowanieMalejace_ = s == "FALSE" ? 0 : Byte(std::atoi(s.c_str()) != 0);
        wczytajNadrzedne();
        return host::db::checkOpenAll({"DefPodElem", "DefPodNag", "OpeKarty", "Urzedy"});
    }

    void przygotujOkno() override {
        w_.useRecord<DefPodNag>();
        stan_.Init(w_, NazwaEdytora);
        for (auto [c, v] : {std::pair{"?sPoczatek", &sPoczatek_}, {"?sKoniec", &sKoniec_},
                            {"?sPodPoczatek", &sPodPoczatek_}, {"?sPodKoniec", &sPodKoniec_}})
            w_.use(c, host::ui::UseVar(*v, 20));
        w_.use("?DPN:Nadrzedna", host::ui::UseVar(sNadrzedna_, 40));
        w_.use("?TypPodatku", typPodatku_);
        w_.use("?SortowanieMalejace", sortowanieMalejace_);
        w_.use("?bTylkoXML", tylkoXml_);
        std::vector<std::string> pozycje;
        for (const auto& n : nadrzedne_) pozycje.push_back(n.symbol + " (" + std::to_string(n.wersja) + ")");
        w_.setFrom("?DPN:Nadrzedna", pozycje);
        elementy_.podlacz(w_, ZdarzenieWymuszoneOdswiezenie, [this] {
            poWczytaniuElementow();
            ustawDostepnosc();
        });
        wm_.AddEventTaker(elementy_.naglowek());
        wm_.ZarejestrujKontrolke(wydruk_);
        menuPol_.init(w_, "?List", ProceduraEdytora, NumerListyPol);
        if (auto* l = w_.find("?List")) l->keyEvent = ZdarzenieKlawiszListy;
        w_.setRange("?DPN:TypPodatku", 200, 999);
        // The tab the window was left on comes back, but for a new definition.
        stan_.AddControl(w_.id("?List"), 14);
        stan_.AddControl(w_.id("?CurrentTab"), 37);
        stan_.AddTabFirstField(0, w_.id("?DPN:Symbol"));
        stan_.AddTabFirstField(2, w_.id("?List"));
        stan_.MAINSHEETCONTROL = w_.id("?CurrentTab");
        stan_.RESTOREMAINSHEET = wstawianie() ? 0 : 1;
        stan_.Restore();
    }

    // The window starts in the first field of the tab it shows: the field list on "Pozycje",
    // else the symbol.
    void poOtwarciu() override {
        const Long pole = stan_.FirstFieldOfTab(w_.selection("?CurrentTab"));
        w_.select(pole ? pole : w_.id("?DPN:Symbol"));
    }
    void przedZamknieciem() override { stan_.Save(); }

    bool przygotujNowy() override {
        auto& n = buf<DefPodNag>();
        if (pierwszyNowy_) {
            pierwszyNowy_ = false;
            if (n.Wersja == 0) n.Wersja = 1;
            if (n.IloscStron == 0) n.IloscStron = 2;
            if (n.DataOd == 0) n.DataOd = host::TODAY();
            if (n.PoczatekOkresu == 0) n.PoczatekOkresu = 2;
            if (n.KoniecOkresu == 0) n.KoniecOkresu = 3;
            zrodlo_ = n.ID;
            if (auto r = NadajNumeracje(definicjeWatku())) n.TypPodatku = *r;
            else n.TypPodatku = 0, brakNumeracji();
        }
        n.SumaKontrolna.clear();
        n.ID = 0;
        // Symbol and version stay unique: the provisional row takes the next free version.
        Long najwyzsza = 0;
        host::db::runSqlParams("SELECT ISNULL(MAX(DPN_Wersja),0) FROM HYK.DefPodNag WHERE DPN_Symbol=?", {n.Symbol},
                               [&](const std::vector<host::Value>& r) { najwyzsza = Long(host::valueInt(r[0])); });
        n.Wersja = Short(najwyzsza + 1);
        return true;
    }

    // The primed row and, for a copy, its fields and list columns: one transaction.
    bool wstawNowy() override {
        host::db::Transaction tr("DPNEdycja.Nowa");
        if (!tr.begun() || fm_.InsertPrime() == 0) return false;
        if (zrodlo_ && PrzepiszDefinicjeDeklaracji(zrodlo_, buf<DefPodNag>().ID) != 1) return false;
        zrodlo_ = 0;
        return tr.commit();
    }

    bool usunWiersz() override { return UsunDefinicje(buf<DefPodNag>().ID); }

    void pokaz() override {
        const auto& n = buf<DefPodNag>();
        if (auto t = TekstOkresu(n.PoczatekOkresu)) sPoczatek_ = *t;
        if (auto t = TekstOkresu(n.KoniecOkresu)) sKoniec_ = *t;
        if (auto t = TekstOkresu(n.PoczatekPodOkresu)) sPodPoczatek_ = *t;
        if (auto t = TekstOkresu(n.KoniecPodOkresu)) sPodKoniec_ = *t;
        w_.unhide("?DPN:TypPodatku");
        w_.hide("?TypPodatku");
        Long wybor = 0;
        for (std::size_t i = 0; i < nadrzedne_.size(); ++i)
            if (nadrzedne_[i].symbol == host::CLIP(n.Nadrzedna) && nadrzedne_[i].wersja == n.WersjaNadrzednej)
                wybor = Long(i + 1);
        sNadrzedna_ = wybor ? w_.from("?DPN:Nadrzedna")[std::size_t(wybor - 1)] : std::string();
        odswiezElementy(false);
        ustawDostepnosc();
    }

    void przedZapisem() override {
        auto& n = buf<DefPodNag>();
        std::string glowna, pelna;
        host::POBIERZWERSJEPROGRAMU(glowna, pelna);
        const auto kropka = pelna.find('.');
        n.WersjaWewn = glowna + "." + (kropka == std::string::npos ? pelna.substr(0, 1) : pelna.substr(0, kropka));
        if (n.Zalacznik == 0) n.WersjaNadrzednej = 0;
    }

    std::string coUsuwa() const override { return "definicję deklaracji"; }
    std::string bladZapisu() override {
        const auto& n = buf<DefPodNag>();
        // A definition is found by its symbol (lists, formulas, scripts): one without it is no
        // declaration, and a stored blank one would take the version a new definition proposes.
        poleBledu_ = "?DPN:Symbol";
        if (host::CLIP(n.Symbol).empty()) return "Podaj symbol deklaracji.";
        poleBledu_ = "?DPN:TypPodatku";
        if (n.TypPodatku == 0) return "Podaj numerację deklaracji (200-999).";
        poleBledu_ = "?DPN:Wersja";
        Long ile = 0;
        host::db::runSqlParams("SELECT COUNT(*) FROM HYK.DefPodNag WHERE DPN_Symbol=? AND DPN_Wersja=? AND DPN_ID<>?",
                               {host::CLIP(n.Symbol), std::int64_t{n.Wersja}, std::int64_t{n.ID}},
                               [&](const std::vector<host::Value>& r) { ile = Long(host::valueInt(r[0])); });
        if (ile > 0)
            return "Definicja " + host::CLIP(n.Symbol) + " w wersji " + std::to_string(n.Wersja) + " już istnieje.";
        // Without it, the definition would compute and save declarations that no file takes.
        poleBledu_ = "";
        return DefinicjaBezEksportu(n);
    }

    // The header, the calculation order and the checksum: one transaction, so a failure leaves
    // the stored definition as it was and no definition is stored unsigned.
    bool zapiszWiersz() override {
        auto& n = buf<DefPodNag>();
        host::db::Transaction tr("DPNEdycja.Zapisz");
        auto blad = [&] {
            const std::string powod = host::FERROR();
            tr.rollback();
            bladZgloszony_ = true;
            host::HYKERR(2861, "Nie zapisano definicji " + host::CLIP(n.Symbol) + " w wersji " + std::to_string(n.Wersja) + ".",
                         powod);
            return false;
        };
        if (!tr.begun()) return false;
        if (fm_.TryUpdate() == 0) return false;  // the caller tells 89 apart
        SilnikDeklaracjiClass silnik;
        silnik.ID = n.ID;
        if (!silnik.UstalKolejnoscObliczen()) return blad();
        n.SumaKontrolna = PodpisDefinicji(n);
        if (fm_.TryUpdate() == 0 || !tr.commit()) return blad();
        return true;
    }

    void poZmianie() override { wczytajNadrzedne(); }

    bool zdarzenie() override {
        const Long ev = w_.event(), f = w_.field();
        auto jest = [&](const char* l) { return f == w_.id(l); };
        const bool pass = w_.acceptAllRunning();
        if (jest("?List")) {
            if (ev == ZdarzenieKlawiszListy) klawiszListy(w_.current().key);
            else if (ev == ZdarzenieWymuszoneOdswiezenie) odswiezElementy(true), ustawDostepnosc();
            else if (host::ui::listScrollOf(int(ev))) elementy_.przewin(ev);
            else if (ev == EVENT::NewSelection) biezacyElement();
            return true;
        }
        if (jest("?CurrentTab") || jest("?Pozycje:Tab")) {
            if (ev == EVENT::NewSelection || ev == EVENT::Accepted) odswiezElementy(false), ustawDostepnosc();
            return true;
        }
        if (ev != EVENT::Accepted && !(ev == EVENT::NewSelection && !pass)) return false;
        auto& n = buf<DefPodNag>();
        if (jest("?SortowanieMalejace") || jest("?bTylkoXML")) {
            odswiezElementy(true);
        } else if (jest("?DPN:Symbol")) {
            if (wstawianie() && !pass) numeracjaSymbolu();
        } else if (jest("?DPN:Zalacznik") || jest("?DPN:ZalacznikOkresDef")) {
            ustawDostepnosc();
        } else if (jest("?DPN:Nadrzedna")) {
            const Long s = w_.selection("?DPN:Nadrzedna");
            if (!pass && s >= 1 && std::size_t(s) <= nadrzedne_.size()) {
                n.Nadrzedna = nadrzedne_[std::size_t(s - 1)].symbol;
                n.WersjaNadrzednej = nadrzedne_[std::size_t(s - 1)].wersja;
            }
        } else if (jest("?sPoczatek") || jest("?sKoniec") || jest("?sPodPoczatek") || jest("?sPodKoniec")) {
            Byte* kol = jest("?sPoczatek") ? &n.PoczatekOkresu
                        : jest("?sKoniec") ? &n.KoniecOkresu
                        : jest("?sPodPoczatek") ? &n.PoczatekPodOkresu
                                                : &n.KoniecPodOkresu;
            if (auto k = KodOkresu(w_.text(f))) *kol = *k;
        } else if (jest("?OdButton") && !pass) {
            n.DataOd = host::KALENDARZ(n.DataOd);
        } else if (jest("?DoButton") && !pass) {
            if (n.DataDo == 0) n.DataDo = host::TODAY();
            n.DataDo = host::KALENDARZ(n.DataDo);
        } else if (jest("?SQLButton") || jest("?PGSQLButton")) {
            skrypt(jest("?PGSQLButton") ? 1 : 0);
        } else if (jest("?Insert") || jest("?Change") || jest("?Delete")) {
            akcjaElementu(f);
        } else if (jest("?GoraButton") || jest("?DolButton")) {
            przesun(jest("?GoraButton"));
        } else if (jest("?HelpButton")) {
            host::ui::recordAction("POKAZPOMOC DPNEdycja");
        } else {
            return false;
        }
        return true;
    }

private:
    void wczytajNadrzedne() {
        WczytajSymboleDeklaracji(0);
        nadrzedne_.clear();
        const auto& q = definicjeWatku();
        for (std::size_t i = 0; i < q.records(); ++i)
            if (q[i].sNadrzedna.empty()) nadrzedne_.push_back({q[i].sSymbol, q[i].lWersja});
    }

    void brakNumeracji() {
        host::HYKERR(2861, "Brak wolnego numeru deklaracji do 999.", "Podaj numerację deklaracji.");
    }

    // A known symbol takes its kind; a new one the next free kind.
    void numeracjaSymbolu() {
        auto& n = buf<DefPodNag>();
        const auto& q = definicjeWatku();
        for (std::size_t i = 0; i < q.records(); ++i)
            if (q[i].sSymbol == host::CLIP(n.Symbol) && q[i].ID != n.ID) {
                n.TypPodatku = q[i].lTypPodatku;
                return;
            }
        if (auto r = NadajNumeracje(q)) n.TypPodatku = *r;
        else brakNumeracji();
    }

    void ustawDostepnosc() {
        auto& n = buf<DefPodNag>();
        if (n.Zalacznik != 1 && n.Zalacznik != 2) {
            w_.disable("?DPN:Nadrzedna");
            w_.enable("?DPN:Platnosci");
            w_.enable("?DPN:Ksiegowanie");
            w_.hide("?DPN:ZalacznikOkresDef");
            w_.unhide("?OkresObliczenGroup");
            w_.unhide("?PodOkresObliczenGroup");
        } else {
            w_.enable("?DPN:Nadrzedna");
            w_.disable("?DPN:Platnosci");
            w_.disable("?DPN:Ksiegowanie");
            n.Platnosci = 0;
            n.Ksiegowanie = 0;
            w_.unhide("?DPN:ZalacznikOkresDef");
            for (auto g : {"?OkresObliczenGroup", "?PodOkresObliczenGroup"}) n.ZalacznikOkresDef ? w_.unhide(g) : w_.hide(g);
        }
        elementy_.pusta() ? w_.enable("?DPN:NrPozIloscPodpoziomow") : w_.disable("?DPN:NrPozIloscPodpoziomow");
        const bool xml = w_.selectedTab("?Pozycje:Tab") == w_.id("?Pozycje:TAB:XML");
        for (auto b : {"?GoraButton", "?DolButton"}) xml ? w_.hide(b) : w_.unhide(b);
    }

    void odswiezElementy(bool wymus) {
        if (w_.acceptAllRunning()) return;
        const auto& n = buf<DefPodNag>();
        const bool xml = w_.selectedTab("?Pozycje:Tab") == w_.id("?Pozycje:TAB:XML");
        elementy_.ustaw(n.ID, n.NrPozIloscPodpoziomow, xml, sortowanieMalejace_ != 0, tylkoXml_ != 0, wymus);
        poWczytaniuElementow();
    }

    void poWczytaniuElementow() {
        const bool wiersze = !elementy_.pusta();
        wiersze ? w_.enable("?Change") : w_.disable("?Change");
        wiersze && zadanie_ != host::request::Select ? w_.enable("?Delete") : w_.disable("?Delete");
        if (wiersze) biezacyElement();
        else host::db::CLEAR<DefPodElem>();
    }

    void biezacyElement() {
        const auto* r = elementy_.wybrany();
        if (!r) return;
        host::db::CLEAR<DefPodElem>();
        buf<DefPodElem>().DPNID = r->DPNID;
        buf<DefPodElem>().Lp = r->Lp;
        if (host::db::GET<DefPodElem>() != 0) host::db::CLEAR<DefPodElem>();
    }

    void klawiszListy(Long k) {
        host::SETKEYCODE(k);
        if (menuPol_.klawisz(k)) return;
        if (elementy_.klawiszPrzewijania(k)) return biezacyElement();
        const Long kod = KEY::code(k), mod = KEY::modifiers(k);
        if (kod == KEY::MouseLeft2 && mod == 0 && !elementy_.pusta()) w_.press("?Change");
        else if (kod == KEY::Insert && (mod == 0 || mod == KEY::Ctrl)) w_.press("?Insert");
        else if (kod == KEY::Delete && mod == 0) w_.press("?Delete");
        else if (kod == KEY::Enter && mod == KEY::Ctrl) w_.press("?Change");
        else if ((kod == KEY::Up || kod == KEY::Down) && mod == KEY::Ctrl) przesun(kod == KEY::Up);
        else if (mod == 0 && ((kod >= KEY::A && kod <= KEY::A + 25) || (kod >= KEY::Digit0 && kod <= KEY::Digit0 + 9))) {
            // A typed character: the first field at or after the ordinal its digit gives (0 for a letter).
            buf<DefPodElem>().Lp = kod >= KEY::Digit0 && kod <= KEY::Digit0 + 9 ? kod - KEY::Digit0 : 0;
            buf<DefPodElem>().DPNID = buf<DefPodNag>().ID;
            elementy_.znajdz(buf<DefPodElem>());
            poWczytaniuElementow();
        }
    }

    // Insert, change or delete of a field through the field editor; a completed one signs the
    // definition again so that it still draws.
    void akcjaElementu(Long f) {
        if (!w_.enabled(f) || w_.hidden(f)) return;
        biezacyElement();
        const AkcjaListy a = AkcjaPrzycisku(f == w_.id("?Insert"), f == w_.id("?Delete"), !elementy_.pusta());
        if (a.zadanie == host::request::Insert) {
            if (!a.kopia) host::db::CLEAR<DefPodElem>();
            buf<DefPodElem>().DPNID = buf<DefPodNag>().ID;
        }
        const bool zakonczona = WywolajEdytor(&DPEEdycja, a, f, pierwsze_ == host::request::View);
        if (zakonczona) {
            podpiszPoZmianiePol();
            if (a.zadanie == host::request::Delete) elementy_.odswiez();
            else elementy_.znajdz(buf<DefPodElem>());
            poWczytaniuElementow();
            ustawDostepnosc();
        }
        w_.select("?List");
    }

    void przesun(bool wGore) {
        const auto* r = elementy_.wybrany();
        if (!r) return;
        // A move is a write of the definition: a view or a locked save refuses it in words rather
        // than leave the buttons looking as if they did nothing.
        if (tylkoOdczyt_) {
            host::HYKERR(2861, zadanie_ == host::request::View
                                   ? "Definicja jest otwarta do podglądu: kolejności pól nie można zmienić."
                                   : "Zapis zmian definicji jest zablokowany: kolejność pól zmienisz po "
                                     "odblokowaniu zapisu (przycisk \"Pozwól na zapis zmian\").");
            return;
        }
        const Long lp = r->Lp;
        if (!PrzesunPole(buf<DefPodNag>().ID, lp, wGore, elementy_.kolejnosc())) return;
        // BABELKUJ re-signed the stored definition: the reference copy takes the checksum.
        przyjmijPodpis(host::CLIP(host::valueText(host::db::scalar(
            "SELECT DPN_SumaKontrolna FROM HYK.DefPodNag WHERE DPN_ID = ?", {std::int64_t{buf<DefPodNag>().ID}}))));
        elementy_.odswiez();
        w_.post(wGore ? EVENT::ScrollUp : EVENT::ScrollDown, "?List");
    }

    void podpiszPoZmianiePol() {
        const std::string p = PodpiszDefinicje(buf<DefPodNag>().ID);
        if (!p.empty()) przyjmijPodpis(p);
    }

    // The new stored checksum goes into the buffer and the reference copy alike, so the change
    // test of the header is not disturbed.
    void przyjmijPodpis(const std::string& p) {
        DefPodNag biezacy = buf<DefPodNag>();
        // The stored row changed under the watch by this window's own signing: watch it as it is now.
        if (host::db::GET<DefPodNag>() == 0) fm_.ArmWatch();
        fm_.RestoreBuffer(wzorzec_);
        buf<DefPodNag>().SumaKontrolna = p;
        ustawWzorzec();
        buf<DefPodNag>() = biezacy;
        buf<DefPodNag>().SumaKontrolna = p;
    }

    // Saves (staying open) and puts the definition's installation script on the clipboard.
    void skrypt(Byte postgres) {
        biezacyElement();
        if (!tylkoOdczyt_ && zadanie_ != host::request::View) {
            przedZapisem();
            // As every save: an unchanged definition is written when the extensions force it or
            // do not let the window be left without a save.
            if (zmiana()) pobierzWymuszenieZapisu();
            if (wstawianie() || (zmiana() && (zmieniony() || wymusZapis_ || !moznaBezZapisu_))) {
                if (const std::string blad = bladZapisu(); !blad.empty()) {
                    host::HYKERR(2861, blad);
                    if (const Long p = poleBleduZapisu()) w_.select(p);
                    return;
                }
                if (!host::CALLBACKBEFORESAVE(wstawianie() ? 1 : 2, {}, procedura_)) return;
                bladZgloszony_ = false;
                const bool ok = zapiszWiersz();
                if (!ok) zglosBladZapisu();
                host::CALLBACKAFTERSAVE(wstawianie() ? 1 : 2, {}, procedura_, ok ? 1 : 0);
                if (!ok) return;
                ++zapisane_;
                ustawWzorzec();
            }
        }
        host::Queue<QTDEFINICJADEKLARACJI> q;
        SilnikDeklaracjiClass silnik;
        silnik.Init(buf<DefPodNag>().ID, 0, 0, q);
        // The script is built whole, however long: a script cut at a buffer's size would not
        // install the definition.
        std::string tekst;
        silnik.GenerujSQL(tekst, postgres);
        // One text with CR LF line ends.
        std::string wynik;
        wynik.reserve(tekst.size() + tekst.size() / 16);
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            if (tekst[i] == '\n' && (i == 0 || tekst[i - 1] != '\r')) wynik += '\r';
            wynik += tekst[i];
        }
        host::SETCLIPBOARD(wynik);
        // The user is told where the script is: on the clipboard, and in the file it goes to.
        const std::string plik = host::ui::clipboardFile();
        host::HYKERR(2861, std::string("Skrypt instalacji definicji (") + (postgres ? "PostgreSQL" : "SQL Server") +
                               ") skopiowano do schowka.",
                     plik.empty() ? "Zmienna HYK_CLIPBOARD nie wskazuje pliku schowka."
                                  : "Po zakończeniu sesji schowek zostanie zapisany w pliku " + plik + ".");
        pokaz();
    }

    ListaElementow elementy_;
    MenuListy menuPol_;
    host::WindowStateSaverClass stan_;
    // Print and mail of the definition being edited; its print processes run first.
    host::PrzyciskWydrukuOkna wydruk_{pm_,
                                      [this](host::PrintManagerClass& m, Long) {
                                          biezacyElement();
                                          m.filter1 = m.filter2 = "DPN_ID=" + std::to_string(buf<DefPodNag>().ID);
                                          m.reportFormat = "@TXR";
                                      },
                                      &w_};
    WstegaEdytora wstega_{w_, przyciskiWstegi(), wydruk_};
    static std::vector<host::ToolbarRibbonClass::Przycisk> przyciskiWstegi() {
        auto p = WstegaEdytora::PrzyciskiWydrukuINawigacji();
        // Both scripts are shown: with the tool bar hidden the ribbon is the only way to them.
        p.push_back({"Generuj skrypt", "", "?SQLButton"});
        p.push_back({"Generuj skrypt PG", "", "?PGSQLButton"});
        p.push_back({"Pomoc", "~R_Pomoc.ico", "?HelpButton"});
        return p;
    }
    host::ToolbarRibbonClass* wstega() override { return &wstega_; }
    std::vector<Nadrzedna> nadrzedne_;
    std::string sPoczatek_, sKoniec_, sPodPoczatek_, sPodKoniec_, sNadrzedna_;
    Long typPodatku_ = 0;
    Byte sortowanieMalejace_ = 0, tylkoXml_ = 0;
    Long zrodlo_ = 0;
    bool pierwszyNowy_ = true;

public:
    ~EdytorDefinicji() override {
        host::PUTCONFIGW(host::ui::ApplicationKey, NazwaEdytora, "SortowanieMalejace", std::to_string(sortowanieMalejace_));
    }
};

}  // namespace
}  // namespace definicje

void DPNEdycja() {
    try {
        definicje::EdytorDefinicji e;
        e.run();
    } catch (const std::exception& ex) {
        host::HYKERR(2861, std::string(definicje::NazwaEdytora) + ":", ex.what());
        host::GLOBALRESPONSE() = host::response::Cancelled;
    }
}
