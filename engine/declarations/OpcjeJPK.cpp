// JPK options of a declaration: the date range and criteria, the buffer switch, the currency,
// the warehouse, the bank register, the purpose option, the file path; stored into the header
// before every save and recompute, and the preconditions of a recompute.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <latch>
#include <memory>
#include <vector>

#include "engine/declarations/PonEdycja.h"
#include "host/db/record.h"
#include "host/db/schema/warehouses.h"
#include "host/db/sql.h"
#include "host/erp/pickers.h"
#include "host/svc/global_request.h"
#include "host/ui/menu.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/system_log.h"
#include "host/ui/driver.h"
#include "engine/vatlist/UnikalnaNazwaPliku.h"
#include "engine/vatregister/ListaRejestrVAT.h"

using namespace host;
using host::db::buf;

namespace deklaracje {

namespace {
const std::vector<std::string> KryteriaKR{"Data księgowania", "Data operacji", "Data dowodu"};
const std::vector<std::string> KryteriaFASprzedaz{"Data dekl. VAT", "Data wystawienia", "Data sprzedaży", "Data księgowania",
                                                  "Data księgowania + Bufor"};
const std::vector<std::string> KryteriaFAZakup{"Nie pobieraj", "Data dekl. VAT", "Data wystawienia", "Data zakupu",
                                               "Data wpływu", "Data księgowania", "Data księgowania + Bufor"};
const std::vector<std::string> KryteriaMAG{"Data dokumentu", "Data operacji"};
}  // namespace

std::string NazwaPlikuJPK(const PodNag& n, const std::string& folder) {
    std::string f = folder;
    if (!f.empty() && f.back() != '/') f += '/';
    auto zakres = [&](const char* prefiks) {
        return f + prefiks + fmt::format("{:04}-{:02}-{:02}_{:04}-{:02}-{:02}.xml", YEAR(n.DataOd), MONTH(n.DataOd),
                                         DAY(n.DataOd), YEAR(n.DataDo), MONTH(n.DataDo), DAY(n.DataDo));
    };
    switch (n.TypPodatku) {
    case 601: return zakres("JPK_KR_");
    case 603: return zakres("JPK_FA_");
    case 604: return zakres("JPK_MAG_");
    case 605: return zakres("JPK_WB_");
    case 602: return f + fmt::format("JPK_VAT_{}_{}.xml", n.Rok, n.Miesiac);
    case 606: return f + fmt::format("JPK_V7_{}_{}.xml", n.Rok, n.Miesiac);
    default: return {};
    }
}

std::string UstalKatalogJPK(const PodNag& n) {
    namespace fs = std::filesystem;
    std::string folder = trim(n.URL);
    if (!folder.empty()) {
        // The folder of the declaration's last file (a path of a file is cut back to its folder): the
        // editor's rule, which the list's export and sending take too, so that both propose one
        // folder for one declaration.
        std::replace(folder.begin(), folder.end(), '\\', '/');
        if (folder.size() >= 4 && folder.compare(folder.size() - 4, 4, ".xml") == 0) {
            const std::size_t p = folder.find_last_of('/');
            folder = p == std::string::npos ? std::string() : p == 0 ? std::string("/") : folder.substr(0, p);
        }
    } else {
        folder = CLIP(GETFROMREGISTRY(HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog"));
        std::replace(folder.begin(), folder.end(), '\\', '/');
    }
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return {};
    const std::string pelny = fs::absolute(folder, ec).string();
    return ec ? std::string() : pelny;
}

std::string SciezkaPlikuJPK(const std::string& nazwa) {
    namespace fs = std::filesystem;
    const std::string t = trim(nazwa);
    if (t.empty()) return nazwa;
    std::error_code ec;
    const fs::path pelna = fs::absolute(t, ec);
    return ec ? nazwa : pelna.lexically_normal().string();
}

// The folder found above, or (absolute, never the process's current directory changed: that
// directory is every thread's) the process's folder.
std::string FolderPlikuJPK(const PodNag& n) {
    std::string folder = UstalKatalogJPK(n);
    std::error_code ec;
    if (folder.empty()) folder = std::filesystem::current_path(ec).string();
    return folder;
}

const std::vector<WidokUlgi>& WidokiUlgi(bool sprzedaz) {
    static const std::vector<WidokUlgi> zakup{{"UZZGFZ_DoSkorygowania", "Do skorygowania        ", 11},
                                              {"UZZDFZ_Skorygowane", "Skorygowane        ", 12},
                                              {"UZZDFZ_ZDFZK", "ZD'FZ/ZD'FZK        ", 13}};
    static const std::vector<WidokUlgi> sprzedazy{{"UZZDFS_DoSkorygowania", "Do skorygowania        ", 21},
                                                  {"UZZDFS_Skorygowane", "Skorygowane        ", 22},
                                                  {"UZZDFS_ZDFSK", "ZD'FS/ZD'FSK        ", 23}};
    return sprzedaz ? sprzedazy : zakup;
}

std::string MenuWidokowUlgi(bool sprzedaz) {
    std::string m;
    for (const auto& w : WidokiUlgi(sprzedaz)) m += (m.empty() ? "" : "|") + std::string(w.tekst);
    return m;
}

Long OtworzPozycjeUlgi(bool sprzedaz, Long pozycja, const PodNag& n, const char* wolajacy) {
    const auto& widoki = WidokiUlgi(sprzedaz);
    if (pozycja < 1 || std::size_t(pozycja) > widoki.size()) return 0;
    return OtworzRejestrVAT(widoki[std::size_t(pozycja - 1)].widok, n, wolajacy);
}

Long OtworzWidokUlgi(bool sprzedaz, bool zMenu, const PodNag& n, const char* wolajacy) {
    return OtworzPozycjeUlgi(sprzedaz, zMenu ? POPUP(MenuWidokowUlgi(sprzedaz)) : 1, n, wolajacy);
}

Long OtworzRejestrVAT(Long widok, const PodNag& n, const char* wolajacy) {
    return vatregister::UruchomListeRejestruDlaDeklaracji(widok, n.Rok, n.Miesiac, wolajacy);
}

void EdytorDeklaracji::PokazOpcjeJPK() {
    const PodNag& n = buf<PodNag>();
    const bool jpk = JPK();
    const bool zakres = jpk && n.TypPodatku != 602 && n.TypPodatku != 606;
    auto pokaz = [&](std::initializer_list<const char*> c, bool on) {
        for (const char* x : c) on ? Okno.unhide(x) : Okno.hide(x);
    };
    pokaz({"?PromptDataOd", "?PON:DataOd", "?BtnDataOd", "?PON:DataDo", "?BtnDataDo"}, zakres);
    // An annual form (its period ends with the year: PIT-4R, PIT-8AR, CIT-8) shows its year alone.
    bool roczna = false;
    db::runSqlParams("SELECT DPN_KoniecOkresu FROM HYK.DefPodNag WHERE DPN_ID = ?", {std::int64_t{n.DPNID}},
                     [&](const std::vector<Value>& r) { roczna = valueInt(r[0]) == 1; });
    pokaz({"?PromptMiesiac", "?PON:Miesiac"}, !zakres && !roczna);
    pokaz({"?PromptRok", "?PON:Rok"}, !zakres);
    pokaz({"?DokumentZrodlowyButton", "?Walidacja:Button", "?ExportToExcel", "?PON:URL", "?PromptURL", "?UrlButton"}, jpk);
    pokaz({"?GrupaZalaczniki", "?KopiujDefinicje"}, !jpk);
    pokaz({"?PromptKryterium1", "?sKryterium1"}, n.TypPodatku == 603 || n.TypPodatku == 604);
    // One date criterion (JPK_KR, JPK_MAG) is the file's date; JPK_FA's first is the sale's.
    Okno.setCaption("?PromptKryterium1", n.TypPodatku == 603 ? "Kryterium daty sprzedaży:" : "Kryterium daty:");
    // A JPK_VAT of version 3 names no tax office (none is required of it).
    if (jpk) pokaz({"?USButton", "?sUrzad", "?sKodUrzedu", "?PromptKodUrzedu"}, !(n.TypPodatku == 602 && n.Wersja == 3));
    pokaz({"?PromptKryterium2", "?sKryterium2", "?PromptWaluta", "?sWaluta"}, n.TypPodatku == 603);
    pokaz({"?bCheckZapisyWBuforze"}, n.TypPodatku == 601);
    pokaz({"?PromptRejestr", "?sRejestrBankowy"}, n.TypPodatku == 605);
    pokaz({"?PromptMagazyn", "?KodMagSklad", "?BUTTONMagazyn", "?PopupCheckMAG"}, n.TypPodatku == 604);
    pokaz({"?RejestryVAT:Button", "?UlgaZaZleDlugiFS:Button", "?UlgaZaZleDlugiFS:Popup", "?UlgaZaZleDlugiFZ:Button",
           "?UlgaZaZleDlugiFZ:Popup"},
          n.TypPodatku == 606);
    pokaz({"?lUzgodnijVAT7"}, n.TypPodatku == 606 || (n.TypPodatku == 602 && n.Wersja != 3));
    if (n.TypPodatku == 602 && n.Wersja < 2) {
        Okno.setCaption("?lUzgodnijVAT7", "Uzgodnij z deklaracją VAT-7");
        Okno.setCaption("?lUzgodnijVAT7:0", "Nie uzgadniaj");
        Okno.setCaption("?lUzgodnijVAT7:1", "Miesięczną");
    }
}

// Defaults of the kind, then (for a stored declaration) the stored options.
void EdytorDeklaracji::WczytajOpcjeJPK(bool nowa) {
    const PodNag& n = buf<PodNag>();
    Opcje = OpcjeJPK{};
    switch (n.TypPodatku) {
    case 601: Okno.setFrom("?sKryterium1", KryteriaKR), Opcje.Kryterium1 = "Data księgowania"; break;
    case 603:
        Okno.setFrom("?sKryterium1", KryteriaFASprzedaz);
        Okno.setFrom("?sKryterium2", KryteriaFAZakup);
        Opcje.Kryterium1 = "Data sprzedaży", Opcje.Kryterium2 = "Nie pobieraj";
        break;
    case 604: Okno.setFrom("?sKryterium1", KryteriaMAG), Opcje.Kryterium1 = "Data operacji"; break;
    default: break;
    }
    if (!nowa) {
        switch (n.TypPodatku) {
        case 602: Opcje.Uzgodnij = Byte(n.Wersja < 2 ? n.ParamL1 : n.Korekta); break;
        case 606: Opcje.Uzgodnij = Byte(n.Korekta); break;
        case 601: Opcje.Bufor = Byte(n.ParamL1), Opcje.Kryterium1 = n.ParamS1; break;
        case 603: Opcje.Kryterium1 = n.ParamS1, Opcje.Kryterium2 = n.ParamS2, Opcje.Waluta = n.ParamS3; break;
        case 604:
            Opcje.MagTyp = n.ParamL2, Opcje.MagNumer = n.ParamL1, Opcje.Kryterium1 = n.ParamS1;
            break;
        case 605: Opcje.Rejestr = n.ParamL1; break;
        default: break;
        }
    } else if (n.TypPodatku == 602) {
        Opcje.Uzgodnij = n.Wersja < 2 ? 1 : 0;
    }
    if (n.TypPodatku == 606 && nowa) Opcje.Uzgodnij = Byte(n.Korekta);
    if (n.TypPodatku == 605) WczytajRejestryBankowe();
    if (n.TypPodatku == 604) {
        WczytajMagazyny(Opcje.MagTyp);
        UstawWybranyMagazyn();
    }
    Okno.display();
}

// A stored register that is no longer offered (or none, in a new file) leaves the choice empty:
// the file is not saved or recomputed until one is chosen.
void EdytorDeklaracji::WczytajRejestryBankowe() {
    Opcje.Rejestry.clear();
    db::runSqlParams("select KAR_Seria, KAR_GIDNumer, KAR_Nazwa from hyk.Rejestry where KAR_Typ = ? AND "
                     "KAR_RachunekVAT = 0 order by KAR_Seria",
                     {std::int64_t{2}}, [&](const std::vector<Value>& r) {
                         Opcje.Rejestry.push_back(RejestrBankowyJPK{CLIP(valueText(r[0])), CLIP(valueText(r[2])),
                                                                    Long(valueInt(r[1]))});
                     });
    std::vector<std::string> serie;
    Long wybrany = 0;
    for (const auto& r : Opcje.Rejestry) {
        serie.push_back(r.Seria);
        if (r.Numer == Opcje.Rejestr && r.Numer != 0) wybrany = Long(serie.size());
    }
    Okno.setFrom("?sRejestrBankowy", serie);
    Opcje.RejestrSeria = wybrany ? serie[std::size_t(wybrany - 1)] : std::string();
    if (!wybrany) Opcje.Rejestr = 0;
    Okno.setSelection("?sRejestrBankowy", wybrany);
}

void EdytorDeklaracji::WybierzRejestrBankowy() {
    for (const auto& r : Opcje.Rejestry)
        if (r.Seria == trim(Opcje.RejestrSeria)) Opcje.Rejestr = r.Numer;
}

void EdytorDeklaracji::WczytajMagazyny(Long typ) {
    Opcje.Magazyny.clear();
    const bool sklady = typ == GidTypSkladuCelnego;
    db::runSql(sklady ? "select SC_Kod, SC_GIDTyp, SC_GIDNumer, SC_Nazwa from hyk.SkladyCelne order by SC_Kod"
                      : "select MAG_Kod, MAG_GIDTyp, MAG_GIDNumer, MAG_Nazwa from hyk.Magazyny order by MAG_Kod",
               [&](const std::vector<Value>& r) {
                   Opcje.Magazyny.push_back(MagazynJPK{CLIP(valueText(r[0])), CLIP(valueText(r[3])),
                                                       Long(valueInt(r[1])), Long(valueInt(r[2]))});
               });
    std::vector<std::string> kody;
    for (const auto& m : Opcje.Magazyny) kody.push_back(m.Kod);
    Okno.setFrom("?KodMagSklad", kody);
}

// The chosen warehouse by its number in the list of its kind (none found: no warehouse), shown
// with the caption of its kind.
void EdytorDeklaracji::UstawWybranyMagazyn() {
    Long wiersz = 0;
    for (std::size_t i = 0; i < Opcje.Magazyny.size(); ++i)
        if (Opcje.MagNumer != 0 && Opcje.Magazyny[i].Numer == Opcje.MagNumer) wiersz = Long(i + 1);
    if (wiersz) {
        Opcje.KodMag = Opcje.Magazyny[std::size_t(wiersz - 1)].Kod;
    } else {
        Opcje.MagTyp = 0, Opcje.MagNumer = 0;
        Opcje.KodMag.clear();
    }
    Okno.setCaption("?BUTTONMagazyn", Opcje.MagTyp == GidTypSkladuCelnego ? "Skład celny" : "Magazyn");
    Okno.setSelection("?KodMagSklad", wiersz);
    Okno.display();
}

// The host's list of the kind opens at the code shown; a choice becomes the file's warehouse, a
// cancel leaves none.
void EdytorDeklaracji::WybierzMagazyn(Long typ) {
    const bool sklady = typ == GidTypSkladuCelnego;
    const char* lista = sklady ? erp::ListaSkladowCelnychNazwa : erp::ListaMagazynowEdytoraNazwa;
    Long wybranyTyp = 0, wybranyNumer = 0;
    auto wybierz = [&](auto& b) {
        b = std::remove_reference_t<decltype(b)>{};
        b.Kod = trim(Opcje.KodMag).substr(0, 10);
        GLOBALREQUEST() = request::Select;
        GLOBALRESPONSE() = 0;
        if (exportHas<void()>(lista)) bind<void()>(lista)();
        else HYKERR(8090, sklady ? "lista składów celnych" : "lista magazynów", lista);
        if (GLOBALRESPONSE() == response::Completed) wybranyTyp = b.GIDTyp, wybranyNumer = b.GIDNumer;
    };
    if (sklady) {
        db::BufferGuard<SkladyCelne> g;
        wybierz(buf<SkladyCelne>());
    } else {
        db::BufferGuard<Magazyny> g;
        wybierz(buf<Magazyny>());
    }
    GLOBALREQUEST() = 0;
    GLOBALRESPONSE() = response::Cancelled;
    Opcje.MagTyp = wybranyNumer ? wybranyTyp : (sklady ? GidTypSkladuCelnego : GidTypMagazynu);
    Opcje.MagNumer = wybranyNumer;
    WczytajMagazyny(Opcje.MagTyp);
    UstawWybranyMagazyn();
    // The caption names the list chosen, also when nothing was taken from it.
    Okno.setCaption("?BUTTONMagazyn", sklady ? "Skład celny" : "Magazyn");
}

void EdytorDeklaracji::WybierzRodzajMagazynu() {
    const std::string wl = buf<PodNag>().Status > 1 ? "~" : "";
    const Long wybor = POPUP(wl + "Magazyn|" + wl + "Skład celny");
    if (wybor == 1 || wybor == 2) WybierzMagazyn(wybor == 2 ? GidTypSkladuCelnego : GidTypMagazynu);
}

// A typed code of the current kind (a warehouse when none is chosen) is looked up by its code; an
// unknown one opens the list.
void EdytorDeklaracji::SprawdzKodMagazynu() {
    const bool sklady = Opcje.MagTyp == GidTypSkladuCelnego;
    const std::string kod = trim(Opcje.KodMag);
    Long numer = 0;
    if (!kod.empty())
        db::runSqlParams(sklady ? "select SC_GIDNumer from hyk.SkladyCelne where SC_Kod = ?"
                                : "select MAG_GIDNumer from hyk.Magazyny where MAG_Kod = ?",
                         {Value(kod)}, [&](const std::vector<Value>& r) { numer = Long(valueInt(r[0])); });
    if (!numer) return WybierzMagazyn(sklady ? GidTypSkladuCelnego : GidTypMagazynu);
    Opcje.MagNumer = numer;
    Opcje.MagTyp = sklady ? GidTypSkladuCelnego : GidTypMagazynu;
    WczytajMagazyny(Opcje.MagTyp);
    UstawWybranyMagazyn();
}

void EdytorDeklaracji::ZapiszOpcjeJPK() {
    PodNag& n = buf<PodNag>();
    if (n.TypPodatku == 602 || n.TypPodatku == 606) {
        n.DataOd = n.DataDo = 0;
        n.Korekta = 0;
        if (n.TypPodatku == 602 && n.Wersja < 2) n.ParamL1 = Opcje.Uzgodnij;
        else n.Korekta = Opcje.Uzgodnij;
        return;
    }
    n.Szacunkowy = 0;
    n.StrukturaSprzedazy = Decimal{};
    n.ParamL1 = 0;
    switch (n.TypPodatku) {
    case 601: n.ParamL1 = Opcje.Bufor, n.ParamS1 = Opcje.Kryterium1; break;
    case 603: n.ParamS1 = Opcje.Kryterium1, n.ParamS2 = Opcje.Kryterium2, n.ParamS3 = trim(Opcje.Waluta); break;
    case 604: n.ParamL1 = Opcje.MagNumer, n.ParamL2 = Opcje.MagTyp, n.ParamS1 = Opcje.Kryterium1; break;
    case 605: n.ParamL1 = Opcje.Rejestr; break;
    default: break;
    }
}

// The preconditions of a JPK recompute and of a save: a warehouse for JPK_MAG, a bank register
// for JPK_WB; the focus goes to the missing one.
bool EdytorDeklaracji::OpcjeJPKKompletne() {
    const PodNag& n = buf<PodNag>();
    if (n.TypPodatku == 604 && Opcje.MagNumer == 0 && trim(Opcje.KodMag).empty()) {
        Okno.select("?KodMagSklad");
        return false;
    }
    if (n.TypPodatku == 605 && Opcje.Rejestr == 0) {
        Okno.select("?sRejestrBankowy");
        return false;
    }
    return true;
}

// A JPK_VAT before version 2 reconciled with the VAT-7 needs an accepted or approved VAT-7 (17) of
// its period; the option is stored in the header whether or not one is there.
bool EdytorDeklaracji::SprawdzDeklaracjeVAT7() {
    PodNag& n = buf<PodNag>();
    bool jest = true;
    if (Opcje.Uzgodnij == 1) {
        jest = false;
        db::runSqlParams("select PON_GIDNumer from hyk.PodNag where PON_GIDTyp = ? and PON_TypPodatku = ? and "
                         "PON_Wersja= 17 and PON_Rok = ? and PON_Miesiac = ? and PON_Status in (1,2)",
                         {std::int64_t{2768}, std::int64_t{1}, std::int64_t{n.Rok}, std::int64_t{n.Miesiac}},
                         [&](const std::vector<Value>&) { jest = true; });
        if (!jest) HYKERR(2861, "Nie odnaleziono zaakceptowanej lub zatwierdzonej deklaracji VAT-7 za wskazany okres.");
    }
    n.ParamL1 = Opcje.Uzgodnij;
    return jest;
}

bool EdytorDeklaracji::PrzeliczJPK() {
    const PodNag& n = buf<PodNag>();
    if (!OpcjeJPKKompletne()) return false;
    if (n.TypPodatku == 602 && n.Wersja < 2 && Opcje.Uzgodnij == 1 && !SprawdzDeklaracjeVAT7()) return false;
    if (n.TypPodatku == 601 || n.TypPodatku == 603 || n.TypPodatku == 604 || n.TypPodatku == 605) {
        if (HYKERR(30468, "Czy chcesz wykonać operację pobierania informacji związanych z Jednolitym Plikiem Kontrolnym? "
                          "Operacja może trwać bardzo długo!") != ButtonYes)
            return false;
    }
    ZapiszOpcjeJPK();
    return true;
}

void EdytorDeklaracji::ZakresDat(bool zmienionoPoczatek) {
    PodNag& n = buf<PodNag>();
    if (n.DataDo && n.DataOd > n.DataDo) {
        if (zmienionoPoczatek) n.DataOd = n.DataDo;
        else n.DataDo = n.DataOd;
        Okno.display();
    }
}

void EdytorDeklaracji::WybierzPlikJPK() {
    PodNag& n = buf<PodNag>();
    std::string nazwa = NazwaPlikuJPK(n, FolderPlikuJPK(n));
    if (HYKFILEDIALOG(0, "Wybierz plik", nazwa, {{"Pliki xml(*.xml)", "*.xml"}, {"Wszystkie pliki (*.*)", "*.*"}},
                      "*.xml", 18)) {
        n.URL = SciezkaPlikuJPK(nazwa);
        Okno.display();
    }
}

void EdytorDeklaracji::EksportujJPKDoArkusza() {
    ZapisBezZamykania = 1;
    ZapiszDeklaracje();
    if (PozostanWOknie) {
        PozostanWOknie = 0;
        return;
    }
    if (!JPK()) return;
    using Eksport = void(std::string);
    if (!exportHas<Eksport>(EksportJPKDoArkuszaNazwa)) {
        HYKERR(8090, "eksport pliku JPK do arkusza", EksportJPKDoArkuszaNazwa);
        return;
    }
    // The export finds its record in the registry and removes it when it ends, so the thread
    // waits until the record is there. What its log says (the workbook's path, or why none was
    // written) comes back here when it ends, and the editor shows it: a thread of its own has no
    // one to show it to.
    auto brama = std::make_shared<std::latch>(1);
    auto dziennik = std::make_shared<std::promise<std::vector<svc::ReviewedLog>>>();
    auto wynik = dziennik->get_future();
    const std::string id = std::to_string(buf<PodNag>().GIDNumer);
    const long watek = START([brama, dziennik, id] {
        brama->wait();
        svc::clearReviewedLogs();
        bind<Eksport>(EksportJPKDoArkuszaNazwa)(id);
        dziennik->set_value(svc::reviewedLogs());
    });
    if (watek > 0) {
        VTGTBufferType r;
        r.thread = Long(watek);
        r.procedure = EksportJPKDoArkuszaNazwa;
        KontekstWolajacego(r);
        r.callerProcedure = NazwaEdycji;
        r.callerThread = Long(THREAD());
        OGLOBALTHREADS().AddRecord(r);
    }
    brama->count_down();
    if (watek <= 0) return;
    std::vector<svc::ReviewedLog> logi;
    try {
        logi = wynik.get();
    } catch (const std::future_error&) {
        // The export ended without a word (it threw): there is nothing to show.
    }
    for (const auto& l : logi) svc::answerSource().logReviewed(l.title, l.rendered);
}

}  // namespace deklaracje
