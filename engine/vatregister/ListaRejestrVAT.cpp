#include "engine/vatregister/ListaRejestrVAT.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/exports/Daty.h"
#include "engine/vatregister/EdytoryRejestru.h"
#include "engine/vatregister/ImportRejestruVat.h"
#include "engine/vatregister/KorektaAFW.h"
#include "engine/vatregister/KorektaDokumentu.h"
#include "engine/vatregister/ListaRejestru.h"
#include "engine/vatregister/ListyFiltrow.h"
#include "engine/vatregister/MenuRejestru.h"
#include "engine/vatregister/OCRClass.h"
#include "engine/vatregister/PanelFiltrow.h"
#include "engine/vatregister/PopupyRejestru.h"
#include "engine/vatregister/PrzyciskiRejestru.h"
#include "engine/vatregister/RamkaOkna.h"
#include "engine/vatregister/StatusVat.h"
#include "engine/vatregister/ZapisRejestru.h"
#include "engine/vatregister/Renumeracja.h"
#include "engine/vatregister/StanPoczatkowy.h"
#include "engine/vatregister/paging/KlawiszeListy.h"
#include "engine/vatregister/paging/WidoczneWiersze.h"
#include "engine/vatregister/paging/TestStronicowania.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/schema/schema.h"
#include "host/erp/document_rules.h"
#include "host/erp/editors.h"
#include "host/erp/marked_rows.h"
#include "host/erp/numbers.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/ui/list_formats.h"
#include "host/ui/list_locator.h"
#include "host/ui/list_marks.h"
#include "host/ui/row_colours.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/history.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/services.h"
#include "host/svc/translator.h"
#include "host/svc/vat_registers.h"
#include "host/ui/driver.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatregister {

namespace {

namespace ui = host::ui;
namespace EVENT = host::EVENT;
namespace KEY = host::KEY;

constexpr Long BrakProcedury = 8090;
constexpr Long PrawoUsuwaniaWielu = 30358;
// The qualification option's date controls: from, to (107-110), then the period (111-116).
constexpr Long KontrolkaKwalifikacjiOd = 107, KontrolkaKwalifikacjiDo = 116;
// Host procedures bound by name: the help and the payment editor.
constexpr const char* PomocNazwa = "POKAZPOMOC";
using Pomoc = void(std::string, std::string);
constexpr const char* EdycjaPlatnosciNazwa = "TRPEDYCJA";
using EdycjaPlatnosci = void(Short, Byte, std::string);
constexpr Long ZdarzenieWymuszoneOdswiezenieRejestru = 0x501;
constexpr Long ZdarzenieOdswiezenieRejestru = 0x502;
constexpr Long ZdarzenieKlawiszListyRejestru = 0x401;
constexpr Long ZdarzenieOknoOtwarteRejestru = 0xFFE;
// The host's registration of the open window's procedure in its ban list.
constexpr Long ZdarzenieRejestracjiProcedury = 0x50D;

// The locator's document types of each side: GID type, transaction kind (0: any) and the prefix
// of the label, which the type's symbol completes ("(A)FZ": a-vista purchase invoices).
struct WierszTypuLokatora {
    Short typ, rodzaj;
    const char* prefiks;
};
constexpr WierszTypuLokatora TypyLokatoraZakupu[] = {
    {1521, 1, ""},  {1529, 1, ""},  {1312, 1, ""},     {1320, 1, ""},    {1521, 12, "(A)"}, {1529, 12, "(A)"},
    {1520, 28, ""}, {1528, 28, ""}, {3376, 0, ""},     {3378, 0, ""},    {3386, 0, ""},     {1521, 34, "(ZD)"},
    {1529, 34, "(ZD)"}};
constexpr WierszTypuLokatora TypyLokatoraSprzedazy[] = {
    {2033, 3, ""},  {2041, 3, ""},  {1824, 3, ""},     {1832, 3, ""},    {2033, 13, "(A)"}, {2041, 13, "(A)"},
    {2036, 13, "(A)"}, {2044, 13, "(A)"}, {1828, 20, ""}, {1836, 20, ""}, {2037, 20, ""}, {2045, 20, ""},
    {1968, 29, ""}, {2036, 22, ""}, {2044, 22, ""},    {2039, 26, ""},   {2047, 26, ""},    {2035, 3, ""},
    {2043, 3, ""},  {3379, 0, ""},  {3387, 0, ""},     {2033, 35, "(ZD)"}, {2041, 35, "(ZD)"}};

struct TypLokatora {
    std::string etykieta;
    Short typ = 0, rodzaj = 0;
};

// The names the register's document-type filter gives the customs-side internal documents and
// the sales reports, types the host has no symbol of its own for.
constexpr struct {
    Short typ;
    const char* nazwa;
} NazwyTypowRejestru[] = {{3378, "FWZ"}, {3386, "FKZ"}, {3379, "FWS"}, {3387, "FKS"}, {2039, "RS"}, {2047, "RSK"}};

// The type's name as the register shows it: the host's symbol, else the filter's name; "" when
// neither names it (the host's symbol is then the bare number).
std::string nazwaTypuLokatora(Short typ) {
    const std::string symbol = host::CLIP(SYMBOLTYPUDOKUMENTU(typ));
    if (symbol != std::to_string(typ)) return symbol;
    for (const auto& n : NazwyTypowRejestru)
        if (n.typ == typ) return n.nazwa;
    return {};
}

// One side's list, sorted by label (at most 10 characters). A type named nowhere in the register
// is a document no register of this system holds: a bare number the user could not choose
// knowingly, so it is left out.
template <std::size_t N>
std::vector<TypLokatora> TypyLokatora(const WierszTypuLokatora (&wiersze)[N]) {
    std::vector<TypLokatora> t;
    for (const auto& w : wiersze)
        if (const std::string nazwa = nazwaTypuLokatora(w.typ); !nazwa.empty())
            t.push_back({host::cut(std::string(w.prefiks) + nazwa, 10), w.typ, w.rodzaj});
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.etykieta < b.etykieta; });
    return t;
}

// The transaction kinds a locator type finds, joined by ",": "" any. The ordinary sales of this
// host carry kind 1, as its purchases do, where the list gives the sales kind 3; they are found
// under it with the supplies whose buyer is the taxpayer (kind 3).
std::string RodzajeLokatora(const TypLokatora& t, bool sprzedaz) {
    if (t.rodzaj == 0) return {};
    if (sprzedaz && t.rodzaj == 3) return "1,3";
    return std::to_string(t.rodzaj);
}

// The sixteen visible columns of the list; the hidden fields follow them in the row. The tax
// date's header completes its group's ("Data powstania"); acronym and city share the
// contractor's. The amounts keep their names as headers: their totals are shown apart (the
// list's totals line, ustawSumy), not in the headers: a list without group headers (the
// terminal) would show them unnamed.
const char* const FormatListyRejestru =
    "12R(4)I@n1@*"
    "45R(7)|M~Numer~@n20_@*"
    "56L(1)|M~Rejestr~C(0)@s10@*"
    "[64C|M~obowiązku podat.~@d17b@*]|M~Data powstania~"
    "66C|M~Kategoria daty O.P.~@s15@*"
    "70C|M~Data wyst./odpraw.~@d17b@*"
    "56C|M~Data wpływu~@d17b@*"
    "56C(1)|M~Termin płatności~C(0)@d17b@*"
    "70L(1)|M~Numer faktury~@s40@*"
    "67L(1)|M~Numer dokumentu~C(0)@s40@*"
    "[56L(1)|M~Akronim~C(0)@s20@*"
    "56L(1)|M~Miasto~C(0)@s30@*]|M~Kontrahent~"
    "56R(1)|M~Netto~@n-20.2@*"
    "56R(1)|M~Vat~@n-20.2@*"
    "56R(1)|M~Brutto~@n-20.2@*"
    "60L(2)|M~OCR~@s20@*";

// Starts `cialo` on a thread of its own whose global-thread record (`rek`, with the new thread's
// number) is in the registry before the body runs, and leaves the registry with the thread.
// Returns the thread number (0: not started, and no record).
long UruchomZRekordem(host::VTGTBufferType rek, std::function<void()> cialo,
                      const std::function<long(std::function<void()>)>& start = {}) {
    struct Brama {
        std::mutex m;
        std::condition_variable cv;
        bool otwarta = false;
    };
    auto brama = std::make_shared<Brama>();
    const long watek = (start ? start : host::START)([brama, cialo = std::move(cialo), nazwa = rek.procedure] {
        {
            std::unique_lock l(brama->m);
            brama->cv.wait(l, [&] { return brama->otwarta; });
        }
        cialo();
        host::OGLOBALTHREADS().DeleteRecord(nazwa, Long(host::THREAD()));
    });
    if (watek) {
        rek.thread = Long(watek);
        host::OGLOBALTHREADS().AddRecord(rek, 1, 0);
    }
    {
        std::lock_guard l(brama->m);
        brama->otwarta = true;
    }
    brama->cv.notify_all();
    return watek;
}

}  // namespace

const ui::WindowDef& DefinicjaOknaRejestru() {
    static const ui::WindowDef def{
        "Rejestr VAT", NazwaOknaRejestru,
        {
        ui::toolbar("?TOOLBAR1"),  // 1
        ui::button("?PrintButton").icon("R_Drukuj.ico").tip("Wydruk"),  // 2
        ui::check("?PrintPopupCheck").icon("PopupB20.ico").tip("Wybierz wydruk"),  // 3
        ui::button("?MailButton").icon("R_Wyslij.ico").tip("Wysłanie wydruku pocztą"),  // 4
        ui::check("?MailPopupCheck").icon("PopupB20.ico").tip("Wybierz wydruk"),  // 5
        ui::button("?GraphButton").icon("R_Wykres.ico").tip("Rysuj wykres"),  // 6
        ui::check("?GraphPopupCheck").icon("PopupB20.ico").tip("Wybierz wykres"),  // 7
        ui::button("?SqlButton").icon("R_Wykonaj.ico").tip("Wykonanie raportu"),  // 8
        ui::button("?ExportToExcel").icon("R_Kalk.ico").tip("Eksport danych do MS Excel"),  // 9
        ui::button("?HelpButton").icon("R_Pomoc.ico").tip("Pomoc"),  // 10
        ui::button("?HistoriaKontrahenta").icon("R_KntHis.ico").tip("Historia kontrahenta"),  // 11
        ui::button("?DekretWynikowy").icon("R_Dekretuj.ico").tip("Dekret wynikowy"),  // 12
        ui::check("?DekretWynikowyCheck").icon("PopupB20.ico").tip("Rozwija menu dostępnych opcji"),  // 13
        ui::button("?BtnOCRToolbar").icon("R_OCR.ico").tip("Wczytaj dokument do rejestru VAT ze skanu lub zdjęcia"),  // 14
        ui::end(),  // 1
        ui::sheet("?CurrentTab"),  // 15
        ui::tab("?Tab_WgNumeru", "Wg numeru"),  // 16
        ui::end(),
        ui::tab("?Tab_WgDatyObowPodat", "Wg obowiązku podatkowego"),  // 17
        ui::end(),
        ui::tab("?Tab_WgPrawaDoOdliczenia", "Wg prawa do odliczenia"),  // 18
        ui::end(),
        ui::tab("?Tab_VAT7", "VAT-7"),  // 19
        ui::end(),
        ui::tab("?Tab_VATUE", "Informacje podsumowujące"),  // 20
        ui::end(),
        ui::end(),  // CurrentTab
        ui::prompt("?LOK::Numer:Prompt", "&Idź do:"),  // 21
        ui::dropList("?Lok::Typ"),  // 22
        ui::spin("?LOK::Numer", "@n08"),  // 23
        ui::string("?LOK::Separator1"),  // 24
        ui::spin("?LOK::Rok", "@n04"),  // 25
        ui::string("?LOK::Separator2"),  // 26
        ui::spin("?LOK::Miesiac", "@n02"),  // 27
        ui::string("?LOK::Separator3"),  // 28
        ui::combo("?LOK::Seria"),  // 29
        ui::button("?IdzDo").tip("Szukaj"),  // 30
        ui::listBox("?BrowseQueue", FormatListyRejestru).imm().tip("Przegląd danych"),  // 31
        ui::button("?Button2", "Button 2"),  // 32
        ui::prompt("?PromptFiltr", "Filtr:"),  // 33
        ui::entry("?FilterString", "@s255").tip("Filtr listy"),  // 34
        ui::check("?FilterIsWorking").icon("LEJEK20.ICO").tip("Włącz filtrowanie listy"),  // 35
        ui::button("?FilterWizard").icon("KONSTR20.ICO").tip("Konstruktor filtra"),  // 36
        ui::button("?Renumeruj").icon("POLICZ20.ICO").tip("Renumeruj rejestr"),  // 37
        ui::check("?bSumowanie").icon("SUMA20.ICO").tip("Włącz/Wyłącz sumowanie"),  // 38
        ui::prompt("?rejestr:Prompt", "&Rejestr:"),  // 39
        ui::dropList("?Rejestr"),  // 40
        ui::entry("?Rejestr:Nazwa", "@s40").readOnly(),  // 41
        ui::prompt("?PromptWlasciciel", "Właściciel:"),  // 42
        ui::dropList("?cWlasciciel"),  // 43
        ui::check("?bDokBezVAT", "Dok. bez VAT"),  // 44
        ui::group("?Group1"),  // 45
        ui::option("?MiesiacCzyKwartal", "Wyświetl dokumenty za:"),  // 46
        ui::radio("?MiesiacCzyKwartal:Miesiac", "Miesiąc").value("0"),  // 47
        ui::radio("?MiesiacCzyKwartal:Kwartal", "Kwartał").value("1"),  // 48
        ui::radio("?MiesiacCzyKwartal:Okres", "Okres").value("2"),  // 49
        ui::end(),  // 46
        ui::prompt("?Miesiac:Prompt", "&Miesiąc:"),  // 50
        ui::spin("?VATRok", "@n04").range(1990, 2100).tip("Rok rejestru"),  // 51
        ui::spin("?VATMiesiac", "@n02").range(1, 12).tip("Miesiąc rejestru"),  // 52
        ui::spin("?VATKwartal", "@n1").range(1, 4).tip("Kwartał rejestru"),  // 53
        ui::button("?VATOkresOd:Button", "Od:"),  // 54
        ui::spin("?VATOkresOd", "@d17b"),  // 55
        ui::button("?VATOkresDo:Button", "Do:"),  // 56
        ui::spin("?VATOkresDo", "@d17b"),  // 57
        ui::end(),  // 45
        ui::check("?bPokazDataObowPodatk").tip("Pokaż datę obowiązku podatkowego"),  // 58
        ui::check("?bPokazDataObowPodatkPrzed2014", "wg przepisów przed 01-01-2014"),  // 59
        ui::check("?ChkPokazOCR", "Dokumenty wczytane z użyciem OCR"),  // 60
        ui::dropList("?OCR:Drop"),  // 61
        ui::group("?KategoriaDatyOP:Group"),  // 62
        ui::dropList("?KategoriaDatyOP:Drop"),  // 63
        ui::check("?KategoriaDatyOP:Check", "Kategoria daty O.P."),  // 64
        ui::end(),  // 62
        ui::button("?TRPView:Button").icon("lupa20.ico").tip("Podgląd płatności"),  // 65
        ui::check("?bUkryjFiltrDodatkowy").icon("ARROWD20.ICO").tip("Ukryj/Pokaż filtry dodatkowe"),  // 66
        ui::group("?Group4"),  // 67
        ui::option("?KrajoweZagraniczne", "Rodzaj transakcji"),  // 68
        ui::radio("?KrajoweZagraniczne:Wszystkie", "Wszystkie").value("0"),  // 69
        ui::radio("?KrajoweZagraniczne:Krajowe", "Krajowe").value("1"),  // 70
        ui::radio("?KrajoweZagraniczne:Wewnatrzwsp", "Wspólnotowe").value("2"),  // 71
        ui::radio("?KrajoweZagraniczne:WewnatrzwspInneZagr", "Zagraniczne").value("3"),  // 72
        ui::radio("?KrajoweZagraniczne:InneZagr", "Inne zagraniczne").value("4"),  // 73
        ui::end(),  // 68
        ui::dropList("?KrajoweZagraniczne:Krajowe:Drop"),  // 74
        ui::prompt("?KrajoweZagraniczne:MetodaKasowa:Prompt", "Metoda kas.:"),  // 75
        ui::prompt("?KrajoweZagraniczne:MetodaKasowaPozycje:Prompt", "Pozycje:"),  // 76
        ui::dropList("?KrajoweZagraniczne:MetodaKasowa:Drop"),  // 77
        ui::dropList("?KrajoweZagraniczne:MetodaKasowaPozycje:Drop"),  // 78
        ui::prompt("?KrajoweZagraniczne:MPP:Prompt", "MPP:"),  // 79
        ui::dropList("?KrajoweZagraniczne:MPP:Drop").tip("Metoda podzielonej płatności"),  // 80
        ui::group("?Group3"),  // 81
        ui::prompt("?DeklVat7:Prompt", "Deklaracja VAT-7:"),  // 82
        ui::dropList("?DeklVat7"),  // 83
        ui::prompt("?DeklVatUE:Prompt", "Inf. podsumowujące:"),  // 84
        ui::dropList("?DeklVatUE"),  // 85
        ui::prompt("?TypyDokumentow:Prompt", "Typy dokumentów:"),  // 86
        ui::dropList("?TypyDokumentow:Drop"),  // 87
        ui::prompt("?DeklVatZD:Prompt", "Zgłoszenie VAT-ZD:"),  // 88
        ui::dropList("?DeklVatZD:Drop"),  // 89
        ui::prompt("?OdliczenieVAT:Prompt", "Odliczenie VAT:"),  // 90
        ui::dropList("?OdliczenieVAT"),  // 91
        ui::prompt("?RodzajZakupu:Prompt", "Rodzaj zakupu:"),  // 92
        ui::dropList("?RodzajZakupu"),  // 93
        ui::prompt("?KorektaPodOdlicz:Prompt", "Korekta pod. odlicz.:"),  // 94
        ui::dropList("?KorektaPodOdlicz"),  // 95
        ui::prompt("?Zaksiegowano:Prompt", "Zaksięgowano:"),  // 96
        ui::dropList("?Zaksiegowano"),  // 97
        ui::end(),  // 81
        ui::group("?Group2"),  // 98
        ui::option("?KwalifikacjaDoDeklaracji"),  // 99
        ui::radio("?KwalifikacjaDoDeklaracji:Nieistotne", "Nieistotne").value("0"),  // 100
        ui::radio("?KwalifikacjaDoDeklaracji:TymSamym", "Tym samym").value("1"),  // 101
        ui::radio("?KwalifikacjaDoDeklaracji:Innym", "Innym").value("2"),  // 102
        ui::radio("?KwalifikacjaDoDeklaracji:Pozniejszym", "Późniejszym").value("3"),  // 103
        ui::radio("?KwalifikacjaDoDeklaracji:Wczesniejszym", "Wcześniejszym").value("4"),  // 104
        ui::radio("?KwalifikacjaDoDeklaracji:DataVAT", "Data").value("5"),  // 105
        ui::end(),  // 99
        ui::dropList("?UjetoNaZakladce:Drop"),  // 106
        ui::button("?KwalifikacjaDoDeklaracji:DataVATOd:Button", "Od:"),  // 107
        ui::spin("?KwalifikacjaDoDeklaracji:DataVATOd", "@d17b"),  // 108
        ui::button("?KwalifikacjaDoDeklaracji:DataVATDo:Button", "Do:"),  // 109
        ui::spin("?KwalifikacjaDoDeklaracji:DataVATDo", "@d17b"),  // 110
        ui::option("?KwalifikacjaDoDeklaracji:DataVAT:Option"),  // 111
        ui::radio("?KWALIFIKACJADODEKLARACJI:DATAVAT:OPTION:Miesiac", "m-cu").value("0"),  // 112
        ui::radio("?KWALIFIKACJADODEKLARACJI:DATAVAT:OPTION:Kwartal", "kwartale").value("1"),  // 113
        ui::end(),  // 111
        ui::spin("?KwalifikacjaDoDeklaracji:DataVAT:Rok"),  // 114
        ui::spin("?KwalifikacjaDoDeklaracji:DataVAT:Mc"),  // 115
        ui::spin("?KwalifikacjaDoDeklaracji:DataVAT:Kwartal"),  // 116
        ui::check("?KwalifikacjaDoDeklaracji:DataVATZD", "Data VAT-ZD"),  // 117
        ui::prompt("?KwalifikacjaDoDeklaracji:DataVatZD:ProMc", "Miesiąc:"),  // 118
        ui::spin("?KwalifikacjaDoDeklaracji:DataVATZD:Mc"),  // 119
        ui::spin("?KwalifikacjaDoDeklaracji:DataVATZD:Rok"),  // 120
        ui::end(),  // 98
        ui::group("?Platnosci:Group", "          Płatności"),  // 121
        ui::check("?Lista:Flt:Platnosc"),  // 122
        ui::prompt("?Lista:Flt:PlatnoscRodzaj:Prompt", "Płatności:"),  // 123
        ui::dropList("?Lista:Flt:PlatnoscRodzaj:Drop"),  // 124
        ui::prompt("?Lista:Flt:PlatnoscPrezentacja:Prompt", "Prezentacja wg:"),  // 125
        ui::dropList("?Lista:Flt:PlatnoscPrezentacja:Drop"),  // 126
        ui::button("?Lista:Flt:DataRozliczenia:Button", "Stan na dzień:"),  // 127
        ui::spin("?Lista:Flt:DataRozliczenia", "@d17b"),  // 128
        ui::group("?Przeterminowane:Group"),  // 129
        ui::prompt("?Lista:Flt:Przeterminowane:Prompt", "Przeterminowane:"),  // 130
        ui::dropList("?Lista:Flt:Przeterminowane:Drop"),  // 131
        ui::option("?Lista:Flt:Przeterminowane:Radio"),  // 132
        ui::radio("?Lista:Flt:Przeterminowane:Option:DniZwloki", "Dni zwłoki:").value("0"),  // 133
        ui::radio("?Lista:Flt:Przeterminowane:Option:ZleDlugi", "Ulga za \"złe długi\":").value("1"),  // 134
        ui::end(),  // 132
        ui::spin("?Lista:Flt:DniZwlokiOd", "@n4"),  // 135
        ui::prompt("?Lista:Flt:DniZwloki:Kreska"),  // 136
        ui::spin("?Lista:Flt:DniZwlokiDo", "@n4"),  // 137
        ui::end(),  // 129
        ui::group("?Przeterminowane:TerminW:Group"),  // 138
        ui::dropList("?Lista:Flt:Przeterminowane:TerminPlatnosci:Drop"),  // 139
        ui::option("?Lista:Flt:TerminPlatnosci:Radio"),  // 140
        ui::radio("?Lista:Flt:TerminPlatnosci:Option:Miesiac", "m-cu").value("0"),  // 141
        ui::radio("?Lista:Flt:TerminPlatnosci:Option:Kwartal", "kwartale").value("1"),  // 142
        ui::end(),  // 140
        ui::spin("?Przeterminowane:Rok"),  // 143
        ui::spin("?Przeterminowane:Miesiac"),  // 144
        ui::spin("?Przeterminowane:Kwartal"),  // 145
        ui::prompt("?TerminPlatnosci:Miesiac:Pompt", "miesiącu"),  // 146
        ui::end(),  // 138
        ui::prompt("?Lista:Flt:Skorygowane:Prompt", "Skorygowane:"),  // 147
        ui::dropList("?Lista:Flt:Skorygowane:Drop"),  // 148
        ui::end(),  // 121
        ui::group("?TypKontrahenta:Group", "Typ kontrahenta"),  // 149
        ui::check("?Lista:Flt:TypKnt:PlatnikVAT", "Płatnik VAT"),  // 150
        ui::check("?Lista:Flt:TypKnt:UpadlCheck", "W likwidacji/upadł."),  // 151
        ui::option("?Lista:Flt:TypKnt:Upadl"),  // 152
        ui::radio("?Lista:Flt:TypKnt:Upadl:Tak", "Tak").value("1"),  // 153
        ui::radio("?Lista:Flt:TypKnt:Upadl:Nie", "Nie").value("0"),  // 154
        ui::end(),  // 152
        ui::check("?Lista:Flt:TypKnt:StatusVAT:Check", "Status w VAT").tip("Status VAT"),  // 155
        ui::dropList("?Lista:Flt:TypKnt:StatusVAT:Drop"),  // 156
        ui::check("?Lista:Flt:TypKnt:StatusVAT:WgDatyWyst:Check", "Zgodnie z datą wyst."),  // 157
        ui::end(),  // 149
        ui::end(),  // 67
        ui::button("?PopupButton").icon("Dodaj20.ico"),  // 158
        ui::check("?InsertPopupCheck").icon("PopupB20.ico").tip("Rozwija menu dostępnych opcji"),  // 159
        ui::button("?GenerujZD:Button").icon("UruchomZD_20.ico").tip("Generuj korektę z tyt. „Ulgi za złe długi”"),  // 160
        ui::check("?PopupCheck").icon("PopupB20.ico").tip("Rozwija menu dostępnych opcji"),  // 161
        ui::button("?HistoriaProcesuButton").icon("00ANA20_old.ICO").tip("Historia procesu"),  // 162
        ui::button("?EksportButton").icon("Export20.ico").tip("Eksport dokumentu/listy"),  // 163
        ui::button("?ImportButton").icon("import20.ico").tip("Import rejestru Vat"),  // 164
        ui::button("?Korekta").icon("Korekt20.ico").tip("Korekta dokumentu"),  // 165
        ui::button("?Change").icon("vdokum20.ICO").tip("Edycja"),  // 166
        ui::button("?Delete").icon("USUN20.ICO").tip("Usuń"),  // 167
        ui::button("?Select").icon("WYBOR20.ICO").tip("Wybierz"),  // 168
        ui::button("?ksieguj").icon("KSI20.ICO").tip("Księgowanie"),  // 169
        ui::button("?Close").icon("ANULUJ20.ICO").tip("Zamknij okno"),  // 170
        ui::button("?HistoriaZwiazanych").icon("wdol20.ico").tip("Historia związanych"),  // 171
        ui::check("?bPokazArchiwalne", "Archiwalne"),  // 172
        ui::button("?BUTTON1", "Button1"),  // 173
        ui::button("?BtnSprawdzStatusVat").icon("SprawdzVAT.ico").tip("Sprawdź status w VAT"),  // 174
        ui::check("?ChkSprawdzStatusVat").icon("PopupB20.ico").tip("Rozwija menu dostępnych opcji"),  // 175
        ui::button("?BtnOCR", "Dodaj fakturę ze zdjęcia, skanu lub PDF").icon("OCR20.ico").tip("Pobierz dokumenty do przetworzenia"),  // 176
        }};
    return def;
}

namespace {

// The ribbon tab of the register: the tool bar's buttons (the e-mail one never shown); the
// result-posting drop-down is the window's menu of the current document.
class WstegaFormularza : public host::WstegaZPrzyciskami {
public:
    WstegaFormularza(ui::Window& w, host::PrintButtonClass& wydruk, host::GraphButtonVTClass& wykres,
                     std::function<std::vector<PozycjaMenu>()> dekret, std::function<void(const std::string&)> wykonaj)
        : WstegaZPrzyciskami(w,
                             {
                                 {"Wydruk", "~R_Drukuj.ico", "?PrintButton", 2},
                                 {"Wysłanie wydruku pocztą", "~R_Wyslij.ico", "?MailButton", 4, true},
                                 {"Rysuj wykres", "~R_Wykres.ico", "?GraphButton", 6},
                                 {"Wykonanie raportu", "~R_Wykonaj.ico", "?SqlButton"},
                                 {"Eksport do arkusza", "~R_Kalk.ico", "?ExportToExcel"},
                                 {"Dekret wynikowy", "~R_Dekretuj.ico", "?DekretWynikowy", 12},
                                 {"Historia kontrahenta", "~R_KntHis.ico", "?HistoriaKontrahenta"},
                                 {"Wczytaj dokument do rejestru VAT ze skanu lub zdjęcia", "~R_OCR.ico",
                                  "?BtnOCRToolbar"},
                                 {"Pomoc", "~R_Pomoc.ico", "?HelpButton"},
                             },
                             wydruk, wykres),
          dekret_(std::move(dekret)),
          wykonaj_(std::move(wykonaj)) {}
    void OtworzListe(Long lista) override {
        if (lista != ListaDekretu) return WstegaZPrzyciskami::OtworzListe(lista);
        GeneratePopup(menuDekretu().GetMenuText(), lista);
    }
    void WykonajPozycje(Long lista, Long pozycja) override {
        if (lista != ListaDekretu) return WstegaZPrzyciskami::WykonajPozycje(lista, pozycja);
        const host::HYKPopupClass m = menuDekretu();
        if (m.GetItemEnabled(pozycja)) wykonaj_(m.GetItemName(pozycja));
    }

private:
    static constexpr Long ListaDekretu = 12;
    host::HYKPopupClass menuDekretu() const {
        host::HYKPopupClass m;
        m.Init();
        const auto pozycje = dekret_();
        for (const auto& p : pozycje) m.AddItem(p.tekst, p.nazwa);
        for (const auto& p : pozycje) m.SetItemEnable(p.nazwa, p.wlaczona);
        return m;
    }
    std::function<std::vector<PozycjaMenu>()> dekret_;
    std::function<void(const std::string&)> wykonaj_;
};

// The register window: its state, routines and event loop.
class OknoRejestru {
public:
    OknoRejestru(Byte rodzaj, Long data, Short rok, Short miesiac)
        : rodzaj_(rodzaj), data_(data), rok_(rok), miesiac_(miesiac) {}

    void run() {
        czytajUstawienia();
        // The request is taken over at once: procedures called from here start with none.
        zadanie_ = zadanieOtwarcia_ = host::GLOBALREQUEST();
        odpowiedz_ = host::response::Cancelled;
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        if (host::G_OTWARTEOKNOHYKERR) return (void)zamknijOkno();
        sumyZabronione_ = host::C_BROWSETOTALBAN() != 0;
        sumowanie_ = sumyZabronione_ ? 0 : host::C_BROWSETOTALWORKING();
        rodzaj_ = NormalizujRodzaj(rodzaj_);
        pm_.UstawInfoProcedury(NazwaProceduryOkna);
        pm_.PROCEDURAID = ProceduraOkna;
        if (!host::db::checkOpenAll({"KntAdresy", "SadNag", "TraNag", "TraPlat", "TraSVat", "TraVat", "Urzedy"}))
            return (void)zamknijOkno();
        if (!pm_.Inicjalizacja()) return (void)zamknijOkno();
        flagiDefinicji_ = WczytajFlagiDefinicji();
        wm_.SetWindowResizer(zmianaRozmiaru_);
        wm_.SetWindowStateSaver(stan_);
        // The host keeps no window height: only the bar goes (its buttons with it).
        if (host::PasekOknaUkryty()) w_.hide("?TOOLBAR1");
        stan_.TOOLBAREXIST = 1;
        wm_.WINDOWMDICHILD = 1;
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = NazwaProceduryOkna;
        wm_.OPROCEDUREMGR = &pm_;
        if (!wm_.ProcedureSetup()) return (void)zamknijOkno();
        if (KEY::code(host::KEYCODE()) == KEY::MouseRight) host::SETKEYCODE(0);
        if (!haki_.Start()) return (void)zamknijOkno();
        if (otworzOkno()) return;
        if (sumyZabronione_) w_.disable("?bSumowanie");
        while (w_.next()) {
            if (obsluzZdarzenie()) return;
        }
        (void)zamknijOkno();
    }

private:
    // ---- opening and closing -------------------------------------------------------------------

    void czytajUstawienia() {
        const std::string app(ui::ApplicationKey);
        auto liczba = [&](const char* k, const char* d) {
            return Byte(std::atoi(host::GETCONFIGW(app, NazwaOknaRejestru, k, d).c_str()));
        };
        rejestr_ = host::CLIP(host::GETCONFIGW(app, NazwaOknaRejestru, "Rejestr", ""));
        serieLokatora_ = host::GETCONFIGW(app, NazwaOknaRejestru, "Lok::Seria", "");
        ukryjFiltrDodatkowy_ = liczba("bUkryjFiltrDodatkowy", "0");
        pokazDataObowPodatk_ = liczba("bPokazDataObowPodatk", "1");
        ujetoNaZakladce_ = liczba("UjetoNaZakladce", "1");
        ujetoNaZakladceZ_ = liczba("UjetoNaZakladceZ", "0");
        ujetoNaZakladceS_ = liczba("UjetoNaZakladceS", "0");
        kategoriaDatyOP_ = liczba("KategoriaDatyOP", "0");
        kategoriaDatyOPCheck_ = liczba("KategoriaDatyOP:Check", "0");
    }

    void zapiszUstawienia() {
        const std::string app(ui::ApplicationKey);
        auto put = [&](const char* k, const std::string& v) { host::PUTCONFIGW(app, NazwaOknaRejestru, k, v); };
        // The values the user left (the filter's and the locator's once the window has taken them
        // over).
        const auto& f = p_.Filtr;
        const bool przejete = oknoOtwarte_;
        put("Rejestr", rejestr_);
        put("Lok::Seria", przejete ? host::CLIP(lokSeria_) : serieLokatora_);
        put("bUkryjFiltrDodatkowy", std::to_string(ukryjFiltrDodatkowy_));
        put("bPokazDataObowPodatk", std::to_string(pokazDataObowPodatk_));
        put("UjetoNaZakladce", std::to_string(przejete ? f.UjetoNaZakladce : ujetoNaZakladce_));
        put("UjetoNaZakladceZ", std::to_string(przejete ? f.UjetoNaZakladceZ : ujetoNaZakladceZ_));
        put("UjetoNaZakladceS", std::to_string(przejete ? f.UjetoNaZakladceS : ujetoNaZakladceS_));
        put("KategoriaDatyOP", std::to_string(przejete ? f.KategoriaDatyOP : kategoriaDatyOP_));
        put("KategoriaDatyOP:Check", std::to_string(przejete ? f.KategoriaDatyOPCheck : kategoriaDatyOPCheck_));
    }

    // Opens and lays out the window (true: the procedure must end).
    [[nodiscard]] bool otworzOkno() {
        wypelnijSerieIWlascicieli();
        wm_.BeforeWindowOpening();
        auto& f = p_.Filtr;
        w_.use("?MiesiacCzyKwartal", f.MiesiacCzyKwartal);
        w_.use("?VATRok", f.VATRok);
        w_.use("?VATMiesiac", f.VATMiesiac);
        w_.use("?VATKwartal", f.VATKwartal);
        w_.use("?VATOkresOd", f.VATOkresOd);
        w_.use("?VATOkresDo", f.VATOkresDo);
        w_.use("?bDokBezVAT", f.DokBezVAT);
        w_.use("?bPokazArchiwalne", f.bPokazArchiwalne);
        w_.use("?bSumowanie", sumowanie_);
        w_.use("?KrajoweZagraniczne", f.lKrajoweZagraniczne);
        w_.use("?Lista:Flt:Platnosc", f.Platnosc);
        w_.use("?Lista:Flt:DataRozliczenia", f.DataRozliczenia);
        w_.use("?Lista:Flt:TerminPlatnosci:Radio", p_.TerminPlus150Wg);
        w_.use("?Lista:Flt:DniZwlokiOd", p_.DniZwlokiOd);
        w_.use("?Lista:Flt:DniZwlokiDo", p_.DniZwlokiDo);
        w_.use("?Lista:Flt:TypKnt:PlatnikVAT", f.PlatnikVAT);
        w_.use("?Lista:Flt:TypKnt:Upadl", f.PlatnikVATLikwUpadl);
        w_.use("?Lista:Flt:TypKnt:StatusVAT:WgDatyWyst:Check", f.StatusVATWgDatyWyst);
        w_.use("?KwalifikacjaDoDeklaracji", f.KwalifikacjaDoDeklaracji);
        w_.use("?KwalifikacjaDoDeklaracji:DataVATOd", f.KwalifikacjaDataVATOd);
        w_.use("?KwalifikacjaDoDeklaracji:DataVATDo", f.KwalifikacjaDataVATDo);
        w_.use("?KwalifikacjaDoDeklaracji:DataVAT:Option", f.KwalifikacjaDataVATOption);
        w_.use("?KwalifikacjaDoDeklaracji:DataVAT:Rok", f.KwalifikacjaDataVATRok);
        w_.use("?KwalifikacjaDoDeklaracji:DataVAT:Mc", f.KwalifikacjaDataVATMc);
        w_.use("?KwalifikacjaDoDeklaracji:DataVAT:Kwartal", f.KwalifikacjaDataVATKwartal);
        w_.use("?KwalifikacjaDoDeklaracji:DataVATZD", f.DataVATZD);
        w_.use("?KwalifikacjaDoDeklaracji:DataVATZD:Mc", f.DataVATZDMc);
        w_.use("?KwalifikacjaDoDeklaracji:DataVATZD:Rok", f.DataVATZDRok);
        w_.use("?Przeterminowane:Rok", p_.TerminPlus150Rok);
        w_.use("?Przeterminowane:Miesiac", p_.TerminPlus150Miesiac);
        w_.use("?Przeterminowane:Kwartal", p_.TerminPlus150Kwartal);
        w_.use("?bPokazDataObowPodatk", pokazDataObowPodatk_);
        w_.use("?bPokazDataObowPodatkPrzed2014", f.Przed2014);
        w_.use("?Lista:Flt:Przeterminowane:Radio", f.TerminWg);
        w_.use("?bUkryjFiltrDodatkowy", ukryjFiltrDodatkowy_);
        w_.use("?KategoriaDatyOP:Check", f.KategoriaDatyOPCheck);
        w_.use("?ChkPokazOCR", f.ChkPokazOCR);
        w_.use("?Lista:Flt:TypKnt:PlatnikVAT", f.PlatnikVAT);
        w_.use("?Lista:Flt:TypKnt:UpadlCheck", f.PlatnikVATLikwUpadlCheck);
        w_.use("?Lista:Flt:TypKnt:Upadl", f.PlatnikVATLikwUpadl);
        w_.use("?Lista:Flt:TypKnt:StatusVAT:Check", f.StatusVATCheck);
        w_.use("?Lista:Flt:TypKnt:StatusVAT:WgDatyWyst:Check", f.StatusVATWgDatyWyst);
        w_.use("?FilterString", ui::UseVar(filtrTekst_, 255));
        w_.use("?FilterIsWorking", filtrDziala_);
        w_.use("?Rejestr:Nazwa", ui::UseVar(nazwaRejestru_, 40));
        w_.use("?LOK::Numer", lokNumer_);
        w_.use("?LOK::Rok", lokRok_);
        w_.use("?LOK::Miesiac", lokMiesiac_);
        w_.use("?LOK::Seria", ui::UseVar(lokSeria_, 5));
        w_.bindList("?BrowseQueue", std::make_shared<host::CustomColumnsBinding<QTLISTAREJESTRUVAT>>(
                                        p_.Lista(), p_.Kolumny.Lista, &QTLISTAREJESTRUVAT::PolaUzytkownika));
        host::ZarejestrujKontrolkiOkna(w_, haki_, NazwaProceduryOkna);
        host::USTAWLISTE(ProceduraOkna, NumerListyRejestru, host::Grupa_konfiguracji().OperatorNumer,
                         w_.id("?BrowseQueue"), &zebra_, &kolorWiersza_, &kolorZebry_);
        w_.setProp(Long(0), "Nazwa", "");
        w_.setProp(Long(0), "NazwaProcedury", NazwaProceduryOkna);
        if (!haki_.Opened()) return zamknijOkno();
        oknoOtwarte_ = true;
        wm_.Init();
        if (auto* l = w_.find("?BrowseQueue")) {
            l->keyEvent = ZdarzenieKlawiszListyRejestru;
            l->icons.assign(101, std::string());
            l->icons[99] = "~check120.ico";
            l->icons[100] = "~check020.ico";
            ustawWidoczneWiersze(l->items);
        }
        // The export and new-document buttons report their keys and mouse clicks with modifiers
        // (Ctrl+click).
        for (const char* przycisk : {"?EksportButton", "?PopupButton"})
            if (auto* b = w_.find(przycisk)) b->keyEvent = ZdarzenieKlawiszListyRejestru;
        wm_.RestoreWindowPos();
        stan_.Init(w_, NazwaProceduryOkna);
        stan_.Restore();
        filtr_.FILTERSTRING = &filtrTekst_;
        filtr_.FILTERISWORKING = &filtrDziala_;
        filtr_.TEXT1 = &filtrIsam_;
        filtr_.TEXT2 = &filtrSql_;
        wm_.ZarejestrujKontrolke(filtr_);
        wm_.ZarejestrujKontrolke(wydruk_);
        wm_.ZarejestrujKontrolke(wykres_);
        wm_.ZarejestrujKontrolke(analiza_);
        wm_.AfterWindowOpening();
        wstega_.Pokaz("?TOOLBAR1");
        ocr_.Init();
        host::CALLBACKSETQUEUEMARKED(ProceduraOkna, w_.id("?BrowseQueue"), Long(host::THREAD()), &p_.Zaznaczone(), 1);
        ustawStanPoczatkowy();
        // The window heads the operator's recent objects, unless it was opened to add or delete.
        if (zadanieOtwarcia_ != host::request::Insert && zadanieOtwarcia_ != host::request::Delete)
            host::ZglosIstotnyObiekt("2033:-12:0:Lista rejestrów VAT:~R_VAT.ico", NazwaProceduryOkna);
        lokatorWlasciciela_.Init(w_, "?cWlasciciel");
        pokazWlascicieli();
        w_.open();
        wm_.SetAlerts();
        pokazPodpowiedzOCR();
        return false;
    }

    // Purchases can be read from scans: the hint says where, at opening and whenever a purchase
    // register is chosen.
    void pokazPodpowiedzOCR() {
        if (rejestr_ == "ZAK" || rejestr_ == WszystkieZakupu)
            host::HYKERR(30560, host::OTLUMACZ().TlumaczTekst(
                                    "Kliknij przycisk OCR na dole okna Rejestru VAT lub na wstążce, aby automatycznie "
                                    "dodać dokument do rejestru ze zdjęcia faktury, skanu lub pliku PDF."));
    }

    // The kind's starting state, the register list and the action buttons.
    void ustawStanPoczatkowy() {
        const StanPoczatkowy s = UstawStanPoczatkowy(rodzaj_, data_, rok_, miesiac_, host::TODAY());
        auto& f = p_.Filtr;
        f.FirmaNumer = host::Grupa_konfiguracji().Firma;
        // Counterparties by name or by acronym, as the company shows them.
        p_.WyswietlanieDanychKontrahenta = host::Grupa_konfiguracji().WyswietlanieDanychKontrahenta;
        if (!s.Rejestr.empty()) rejestr_ = s.Rejestr;
        f.lKrajoweZagraniczne = s.lKrajoweZagraniczne;
        f.KrajoweRodzaj = s.KrajoweRodzaj;
        f.MiesiacCzyKwartal = s.MiesiacCzyKwartal;
        f.VATOkresOd = s.VATOkresOd;
        f.VATOkresDo = s.VATOkresDo;
        f.VATRok = s.VATRok;
        f.VATMiesiac = s.VATMiesiac;
        f.VATKwartal = s.VATKwartal;
        f.DeklVat7 = s.DeklVat7;
        f.DeklVatUE = s.DeklVatUE;
        f.DeklVatZD = s.DeklVatZD;
        f.OdliczenieVAT = s.OdliczenieVAT;
        f.TypyDokumentow = s.TypyDokumentow;
        f.Platnosc = s.Platnosc;
        f.PlatnoscRodzaj = s.PlatnoscRodzaj;
        f.PlatnoscPrezentacja = s.PlatnoscPrezentacja;
        f.DataRozliczenia = s.DataRozliczenia;
        f.Przeterminowane = s.Przeterminowane;
        f.Skorygowane = s.Skorygowane;
        f.PlatnikVAT = s.PlatnikVAT;
        f.PlatnikVATLikwUpadlCheck = s.UpadlCheck;
        f.StatusVATCheck = s.StatusVATCheck;
        f.StatusVAT = s.StatusVAT;
        f.UjetoNaZakladce = ujetoNaZakladce_;
        f.UjetoNaZakladceZ = ujetoNaZakladceZ_;
        f.UjetoNaZakladceS = ujetoNaZakladceS_;
        f.KategoriaDatyOP = kategoriaDatyOP_;
        f.KategoriaDatyOPCheck = kategoriaDatyOPCheck_;
        lokRok_ = f.VATRok;
        lokMiesiac_ = f.VATMiesiac;
        lokSeria_ = serieLokatora_;
        f.RodzajZakupu = 1;
        ustawDomyslnyTerminPlatnosci();
        wypelnijListeRejestrow();
        // The side follows the register; kinds of the sales side start on a sales register.
        f.lZakupSprzedaz = (rodzaj_ == 1 || rodzaj_ == 21 || rodzaj_ == 22 || rodzaj_ == 23) ? 2 : 1;
        pokazWybranyRejestr();
        w_.setSelection("?CurrentTab", s.Zakladka >= 0 ? s.Zakladka + 1 : 1);
        f.NrZakladki = Byte(std::max<Long>(w_.selection("?CurrentTab"), 1) - 1);
        listy_.Wypelnij();
        ustawPrzyciskiAkcji();
        ustawKontrolkiOkresu();
        f.KwalifikacjaDoDeklaracji = 0;
        KopiujOkresDoKwalifikacji(f);
        ustawKontrolkiKwalifikacji();
        zapamietanaPlatnosc_ = f.Platnosc, zapamietanaDeklVat7_ = f.DeklVat7, zapamietanaDeklVatUE_ = f.DeklVatUE;
        // The switch stands for the pre-2014 date on the number tab of sales: it starts off there.
        if (f.NrZakladki == Tab_WgNumeru && f.lZakupSprzedaz == 2) pokazDataObowPodatk_ = 0;
        zmienZakladke(255);
        if (!host::Grupa_konfiguracji().TrybDiagnostyczny) {
            w_.hide("?BUTTON1");
            w_.hide("?Button2");
        }
        ustawFiltryDodatkowe();
    }

    // The tab now selected forces its own filters and gives the user's back when left: the VAT-7
    // tab its declaration filter and deduction, the summary tab its declaration filter and the
    // intra-community transactions; the date tabs list no payments and no documents without VAT.
    // The register list holds the sides the new tab offers (`poprzednia` 255: the first tab).
    void zmienZakladke(Byte poprzednia) {
        auto& f = p_.Filtr;
        if (poprzednia == Tab_WgNumeru) zapamietanaPlatnosc_ = f.Platnosc;
        if (poprzednia == Tab_VAT7) f.DeklVat7 = zapamietanaDeklVat7_, zapamietanaPlatnosc_ = f.Platnosc;
        if (poprzednia == Tab_VATUE) f.DeklVatUE = zapamietanaDeklVatUE_, f.lKrajoweZagraniczne = zapamietanyRodzaj_;
        const Byte tab = f.NrZakladki = Byte(std::max<Long>(w_.selection("?CurrentTab"), 1) - 1);
        // The new tab's domestic sub-kind comes first: the summary tab's period and its reset of the
        // domestic reverse-charge filters read it, not the sub-kind the user had on the tab left.
        f.KrajoweRodzaj = DomyslneKrajowe(rodzaj_, f.lZakupSprzedaz, tab);
        w_.enable("?MiesiacCzyKwartal");
        if (!rodzaj_) f.MiesiacCzyKwartal = tab == Tab_VATUE && !(f.lKrajoweZagraniczne == 1 && f.KrajoweRodzaj == 2);
        const char* radia[] = {"?KrajoweZagraniczne:Wszystkie", "?KrajoweZagraniczne:Krajowe",
                               "?KrajoweZagraniczne:WewnatrzwspInneZagr", "?KrajoweZagraniczne:InneZagr"};
        w_.enable("?DeklVat7");
        if (tab != Tab_VATUE) {
            w_.enable("?DeklVatUE");
            for (auto c : radia) w_.enable(c);
        }
        if (tab == Tab_VAT7) {
            zapamietanaDeklVat7_ = f.DeklVat7;
            f.DeklVat7 = 2;
            w_.disable("?DeklVat7");
            f.OdliczenieVAT = 5;
        }
        if (tab == Tab_WgNumeru || tab == Tab_VAT7) f.Platnosc = zapamietanaPlatnosc_;
        else f.Platnosc = 0;
        if (tab == Tab_WgDatyObowPodat || tab == Tab_WgPrawaDoOdliczenia) f.DokBezVAT = 0;
        if (tab == Tab_VATUE) {
            zapamietanaDeklVatUE_ = f.DeklVatUE;
            f.DeklVatUE = 2;
            w_.disable("?DeklVatUE");
            zerujFiltryKrajowychNaInf();
            zapamietanyRodzaj_ = f.lKrajoweZagraniczne;
            f.lKrajoweZagraniczne = 2;
            for (auto c : radia) w_.disable(c);
            if (f.lZakupSprzedaz == 2) w_.enable("?KrajoweZagraniczne:Krajowe");
        }
        const bool daty = tab == Tab_WgDatyObowPodat || tab == Tab_WgPrawaDoOdliczenia;
        // The qualification option says what its periods are compared with on this tab: the
        // declaration of the number tab, the register of the summary tab, the tab's own date else.
        w_.setCaption("?KwalifikacjaDoDeklaracji",
                      host::OTLUMACZ().TlumaczTekst(tab == Tab_WgNumeru ? "Zakwalifikowano do deklaracji, w okresie"
                                                    : tab == Tab_VATUE  ? "Ujęto w rejestrze, w okresie"
                                                                        : "Ujęto na zakładce" + std::string(30, ' ') +
                                                                              "w okresie"));
        daty || tab == Tab_VATUE ? w_.hide("?Platnosci:Group") : w_.unhide("?Platnosci:Group");
        daty ? w_.hide("?bDokBezVAT") : w_.unhide("?bDokBezVAT");
        wypelnijListeRejestrow();
        if (std::none_of(rejestry_.begin(), rejestry_.end(), [&](const auto& r) { return r.symbol == rejestr_; }))
            rejestr_ = tab == Tab_WgDatyObowPodat ? WszystkieSprzedazy : WszystkieZakupu;
        const Long strona = f.lZakupSprzedaz;
        pokazWybranyRejestr();
        if (strona != f.lZakupSprzedaz && tab == Tab_VATUE)
            f.lZakupSprzedaz == 2 ? w_.enable("?KrajoweZagraniczne:Krajowe") : w_.disable("?KrajoweZagraniczne:Krajowe");
        listy_.PoZmianieStronyLubZakladki(rodzaj_);
        ustawKontrolkiOkresu();
        ustawFiltryPlatnosci();
        ustawKontrolkiKwalifikacji();
        ustawPrzyciskiAkcji();
        ustawRegulyDat();
        ustawFiltryDodatkowe();
    }

    // Domestic reverse-charge transactions on the summary tab are listed as the information has
    // them: the filters that do not apply to it go back to their neutral values.
    bool zerujFiltryKrajowychNaInf() {
        auto& f = p_.Filtr;
        if (f.NrZakladki != Tab_VATUE || f.lKrajoweZagraniczne != 1 || f.KrajoweRodzaj != 2) return false;
        f.DeklVat7 = 2, f.RodzajZakupu = 1, f.Zaksiegowano = 1, f.KwalifikacjaDoDeklaracji = 0;
        f.bPokazArchiwalne = f.DokBezVAT = f.PlatnikVAT = f.PlatnikVATLikwUpadlCheck = f.StatusVATCheck = 0;
        return true;
    }

    // A changed transaction kind or domestic sub-kind: the reset of the summary tab shown in the
    // lists, boxes and the panels it touches, then the rules that follow the kind.
    void poZmianieRodzajuTransakcji() {
        if (zerujFiltryKrajowychNaInf()) {
            listy_.Wypelnij();
            ustawKontrolkiKwalifikacji();
            ustawFiltryDodatkowe();
        }
        listy_.UstawReguly();
    }

    // The month (quarter) in which the payment term plus the days falls: the caller's period for
    // the kinds that list bad debts, today's otherwise.
    void ustawDomyslnyTerminPlatnosci() {
        const bool okresWywolujacego = rodzaj_ == 11 || rodzaj_ == 12 || rodzaj_ == 21 || rodzaj_ == 22;
        p_.Filtr.TerminWg = okresWywolujacego ? 1 : 0;
        p_.TerminPlusLiczbaDni = 1;
        p_.TerminPlus150Wg = 0;
        p_.TerminPlus150Rok = okresWywolujacego ? rok_ : host::YEAR(host::TODAY());
        p_.TerminPlus150Miesiac = Byte(okresWywolujacego ? miesiac_ : host::MONTH(host::TODAY()));
        p_.TerminPlus150Kwartal = Byte((std::max<int>(p_.TerminPlus150Miesiac, 1) - 1) / 3 + 1);
    }

    // Bad-debt corrections may be generated (and their button used while the list has rows): only
    // while the list holds overdue payments by the bad-debt term (settled or unsettled payments,
    // overdue "Tak", the bad-debt radio), the only state in which the payment filters set the
    // term the corrections are made for.
    bool moznaGenerowacZD() const {
        const auto& f = p_.Filtr;
        if ((f.PlatnoscRodzaj != 1 && f.PlatnoscRodzaj != 2) || f.Przeterminowane != 1 || f.TerminWg != 1) return false;
        return CzyMoznaGenerowacZD({f.Platnosc, p_.TerminPlusLiczbaDni, f.Skorygowane, p_.TerminPlus150Wg != 0,
                                    p_.TerminPlus150Rok, p_.TerminPlus150Miesiac, p_.TerminPlus150Kwartal}) != 0;
    }

    // The series of the locator (those without a branch, by name) and the owners the operator may
    // choose (the operator works in the configured company-structure unit); the host's queues are
    // filled at first use.
    void wypelnijSerieIWlascicieli() {
        auto serie = host::g_spr_qSerie();
        if (serie.empty() && host::WczytajSerie()) serie = host::g_spr_qSerie();
        serie_ = DodajSerieBezOddzialu(serie);
        std::stable_sort(serie_.begin(), serie_.end(), [](const auto& a, const auto& b) { return a.cNazwa < b.cNazwa; });
        auto centra = host::g_adm_qCentra();
        if (centra.empty() && host::WczytajCentra()) centra = host::g_adm_qCentra();
        wlasciciele_ = WypelnijListeWlascicieli(centra, host::Grupa_konfiguracji().StrukturaFirmy,
                                                zadanieOtwarcia_ == host::request::Insert);
    }

    // "<Wszystkie>" heads the owner list and is the starting owner: no owner filter.
    void pokazWlascicieli() {
        wlasciciele_.insert(wlasciciele_.begin(), {host::OTLUMACZ().TlumaczTekst("<Wszystkie>"), 0, 0});
        std::vector<std::string> nazwy;
        for (const auto& o : wlasciciele_) nazwy.push_back(o.Nazwa);
        w_.setFrom("?cWlasciciel", std::move(nazwy));
        p_.Filtr.Wlasciciel = wlasciciele_.front().Id;
        p_.Filtr.CentraWspolne.clear();
        ustawWyborWlasciciela();
        std::vector<std::string> serie;
        for (const auto& s : serie_) serie.push_back(s.cNazwa);
        w_.setFrom("?LOK::Seria", std::move(serie));
    }

    void ustawWyborWlasciciela() {
        const auto it = std::find_if(wlasciciele_.begin(), wlasciciele_.end(),
                                     [&](const auto& o) { return o.Id == p_.Filtr.Wlasciciel; });
        if (it == wlasciciele_.end()) return;
        w_.setSelection("?cWlasciciel", Long(it - wlasciciele_.begin()) + 1);
        w_.setTip("?cWlasciciel", host::CLIP(it->Nazwa));
    }

    // The accepted owner (looked up by name) filters the list by the units whose documents it
    // shares; choosing the current owner again changes nothing.
    void zmienWlasciciela() {
        const Long n = w_.selection("?cWlasciciel");
        const auto nazwy = w_.from("?cWlasciciel");
        if (n < 1 || std::size_t(n) > nazwy.size()) return;
        const std::string nazwa = host::CLIP(nazwy[std::size_t(n) - 1]);
        const auto it = std::find_if(wlasciciele_.begin(), wlasciciele_.end(),
                                     [&](const auto& o) { return host::CLIP(o.Nazwa) == nazwa; });
        if (it == wlasciciele_.end() || it->Id == p_.Filtr.Wlasciciel) return;
        w_.setTip("?cWlasciciel", nazwa);
        p_.Filtr.Wlasciciel = it->Id;
        p_.Filtr.CentraWspolne =
            it->Id ? CentraWspolne(host::DOKCENTRAWSPOLNE(it->Id, 0, 1, "")) : std::vector<Long>{};
        przeladujOdPoczatku();
    }

    // The registers of the drop list: each side's all-register marker heads that side's registers,
    // so that a side reads as one block (archived ones only when asked for).
    void wypelnijListeRejestrow() {
        auto q = host::RejestryVat_Queue();
        if (q.empty() && host::WczytajRejestryVat()) q = host::RejestryVat_Queue();
        rejestry_.clear();
        const auto& tl = host::OTLUMACZ();
        // The tax-obligation tab lists sales only, the deduction tab purchases only.
        const Byte tab = p_.Filtr.NrZakladki;
        if (tab != Tab_WgDatyObowPodat) {
            rejestry_.push_back({WszystkieZakupu, tl.TlumaczTekst("Wszystkie rejestry zakupów"), 1, 0});
            for (auto& r : q)
                if (r.Typ == host::RejestrZakupu && (!r.Archiwalny || p_.Filtr.bPokazArchiwalne))
                    rejestry_.push_back({host::CLIP(r.Symbol), r.Opis, 1, r.Archiwalny});
        }
        if (tab != Tab_WgPrawaDoOdliczenia) {
            rejestry_.push_back({WszystkieSprzedazy, tl.TlumaczTekst("Wszystkie rejestry sprzedaży"), 2, 0});
            for (auto& r : q)
                if (r.Typ == host::RejestrSprzedazy && (!r.Archiwalny || p_.Filtr.bPokazArchiwalne))
                    rejestry_.push_back({host::CLIP(r.Symbol), r.Opis, 2, r.Archiwalny});
        }
        std::vector<std::string> teksty;
        for (auto& r : rejestry_) teksty.push_back(r.symbol);
        w_.setFrom("?Rejestr", teksty);
    }

    // Selects the window's register in the drop list (the all-register marker of the side when
    // it is not there) and takes its side and name.
    void pokazWybranyRejestr() {
        auto it = std::find_if(rejestry_.begin(), rejestry_.end(), [&](const auto& r) { return r.symbol == rejestr_; });
        if (it == rejestry_.end()) {
            const char* znacznik = p_.Filtr.lZakupSprzedaz == 2 ? WszystkieSprzedazy : WszystkieZakupu;
            it = std::find_if(rejestry_.begin(), rejestry_.end(), [&](const auto& r) { return r.symbol == znacznik; });
        }
        w_.setSelection("?Rejestr", Long(it - rejestry_.begin()) + 1);
        rejestr_ = it->symbol;
        nazwaRejestru_ = host::CLIP(it->opis);
        p_.Filtr.Rejestr = rejestr_;
        p_.Filtr.lZakupSprzedaz = it->strona;
        w_.setTitle(host::OTLUMACZ().TlumaczTekst("Rejestr VAT") + "   [" + rejestr_ + "]   " + nazwaRejestru_);
        pokazTypyLokatora();
    }

    // The locator's type list of the register's side, on the entry last chosen there.
    void pokazTypyLokatora() {
        const bool sprzedaz = p_.Filtr.lZakupSprzedaz == 2;
        std::vector<std::string> etykiety;
        for (const auto& t : sprzedaz ? typySprzedazy_ : typyZakupu_) etykiety.push_back(t.etykieta);
        w_.setFrom("?Lok::Typ", std::move(etykiety));
        w_.setSelection("?Lok::Typ", Long(sprzedaz ? typSprzedazy_ : typZakupu_) + 1);
    }

    const TypLokatora& typLokatora() const {
        return p_.Filtr.lZakupSprzedaz == 2 ? typySprzedazy_[typSprzedazy_] : typyZakupu_[typZakupu_];
    }

    static std::size_t pozycjaTypu(const std::vector<TypLokatora>& typy, Short typ) {
        for (std::size_t i = 0; i < typy.size(); ++i)
            if (typy[i].typ == typ && typy[i].etykieta == nazwaTypuLokatora(typ)) return i;
        return 0;
    }

    // Select and the default button by the request; the payment view with the payments filter.
    void ustawPrzyciskiAkcji() {
        const bool wybor = zadanieOtwarcia_ == host::request::Select || zadanieOtwarcia_ == host::request::SelectMany;
        if (wybor) {
            w_.unhide("?Select");
            w_.hide("?ksieguj");
        } else {
            w_.hide("?Select");
            w_.unhide("?ksieguj");
        }
        const bool wiersze = !p_.Lista().empty();
        const auto& f = p_.Filtr;
        // Listed payments leave only the change (the payment's editor) and closing to the buttons,
        // and a pick's selection (a pick from a list of payments hands back the payment).
        const bool platnosci = f.Platnosc && (f.PlatnoscRodzaj == 1 || f.PlatnoscRodzaj == 2) && f.PlatnoscPrezentacja == 0;
        if (platnosci || std::exchange(przyciskiPlatnosci_, platnosci))
            for (Long id = w_.id("?PopupButton"); id <= w_.id("?Close"); ++id) platnosci ? w_.disable(id) : w_.enable(id);
        przyciskiPlatnosci_ = platnosci;
        // The buttons that act on the current row are off while the list has none; the export stays
        // on, for its Ctrl+click exports the whole register of the year.
        for (auto c : {"?Change", "?Delete", "?Korekta", "?ksieguj", "?Select", "?HistoriaZwiazanych",
                       "?HistoriaProcesuButton"})
            if (!platnosci || std::string_view(c) == "?Change" || std::string_view(c) == "?HistoriaZwiazanych" ||
                std::string_view(c) == "?Select")
                wiersze ? w_.enable(c) : w_.disable(c);
        w_.enable("?Close");
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r || r->uTyp != 1 || f.NrZakladki == Tab_VATUE) w_.disable("?Korekta");
        platnosci ? w_.unhide("?TRPView:Button") : w_.hide("?TRPView:Button");
        for (auto c : {"?GenerujZD:Button", "?PopupCheck"}) wiersze && moznaGenerowacZD() ? w_.enable(c) : w_.disable(c);
        ustawPrzyciskiKsiegowania();
        wstega_.OdswiezStany();
    }

    // The current row's posting: a posted document offers its result posting (the posting button
    // stays as it is), one not posted the posting, which the payments filter leaves out.
    void ustawPrzyciskiKsiegowania() {
        // Without the ERP's posting of trade documents the button says so before it is pressed,
        // instead of refusing once pressed.
        const bool ksiegowanie = host::exportHas<host::erp::Ksiegowanie>(host::erp::KsiegowanieNazwa) &&
                                 !host::exportIsStandIn(host::erp::KsiegowanieNazwa);
        w_.setTip("?ksieguj", ksiegowanie ? "Księgowanie"
                                          : "Księgowanie niedostępne: ta instalacja nie ma modułu księgowania "
                                            "dokumentów handlowych (KSIEGUJLISTETRANSAKCJI); deklaracje księguje się "
                                            "z ich list");
        if (!ksiegowanie) w_.disable("?ksieguj");
        const QTLISTAREJESTRUVAT* r = biezacy();
        const char* wynikowe[] = {"?DekretWynikowy", "?DekretWynikowyCheck"};
        if (r && r->GIDNumer != 0 && r->Zaksiegowano) {
            for (auto c : wynikowe) w_.enable(c);
            return;
        }
        for (auto c : wynikowe) w_.disable(c);
        ksiegowanie && r && r->GIDNumer != 0 && !p_.Filtr.Platnosc ? w_.enable("?ksieguj") : w_.disable("?ksieguj");
    }

    // The qualification option's controls in the layout of the tab and side; its dates are
    // enabled only with "Data" chosen, and the VAT-ZD period only with the VAT-ZD filter on "Tak".
    void ustawKontrolkiKwalifikacji() {
        auto& f = p_.Filtr;
        const UkladKwalifikacji u = WybierzUkladKwalifikacji(f);
        const bool data = f.KwalifikacjaDoDeklaracji == 5;
        for (Long k = KontrolkaKwalifikacjiOd; k <= KontrolkaKwalifikacjiDo; ++k) {
            (k <= KontrolkaKwalifikacjiOd + 3) == u.zakres ? w_.unhide(k) : w_.hide(k);
            data ? w_.enable(k) : w_.disable(k);
        }
        w_.setCaption("?KwalifikacjaDoDeklaracji:DataVAT", u.zakres ? std::string() : host::OTLUMACZ().TlumaczTekst(u.etykieta));
        if (!u.zakres) {
            const bool miesiac = f.KwalifikacjaDataVATOption == 0;
            miesiac ? w_.unhide("?KwalifikacjaDoDeklaracji:DataVAT:Mc") : w_.hide("?KwalifikacjaDoDeklaracji:DataVAT:Mc");
            miesiac ? w_.hide("?KwalifikacjaDoDeklaracji:DataVAT:Kwartal")
                    : w_.unhide("?KwalifikacjaDoDeklaracji:DataVAT:Kwartal");
        }
        const bool zd = !w_.hidden("?DeklVatZD:Drop") && f.DeklVatZD == 2;
        if (!zd) f.DataVATZD = 0;
        for (auto c : {"?KwalifikacjaDoDeklaracji:DataVATZD", "?KwalifikacjaDoDeklaracji:DataVatZD:ProMc",
                       "?KwalifikacjaDoDeklaracji:DataVATZD:Mc", "?KwalifikacjaDoDeklaracji:DataVATZD:Rok"}) {
            zd ? w_.unhide(c) : w_.hide(c);
            if (std::string_view(c) != "?KwalifikacjaDoDeklaracji:DataVATZD") f.DataVATZD ? w_.enable(c) : w_.disable(c);
        }
        f.DataVATZDRok = f.VATRok;
        f.DataVATZDMc = f.VATMiesiac;
    }

    // The filters that apply only while their control is shown read that from the window.
    void przejmijWidocznosc() {
        auto& f = p_.Filtr;
        f.KorektaPodOdliczWidoczna = !w_.hidden("?KorektaPodOdlicz");
        f.KategoriaDatyOPWidoczna = !w_.hidden("?KategoriaDatyOP:Check");
        f.DeklVatZDWidoczna = !w_.hidden("?DeklVatZD:Drop");
        f.Przed2014Widoczny = !w_.hidden("?bPokazDataObowPodatkPrzed2014");
    }

    // The payment sub-filters: the presentation, cut-off date and overdue lists only for payments
    // that are settled or not; the overdue details only for overdue ones, by days of delay or by
    // the bad-debt period (the one disabled while the other is chosen); the VAT-ZD filter only
    // while payments are listed one by one.
    void ustawFiltryPlatnosci() {
        const auto& f = p_.Filtr;
        auto pokaz = [&](ui::Ctl c, bool on) { on ? w_.unhide(c) : w_.hide(c); };
        const bool rozliczenia = f.PlatnoscRodzaj != 0 && f.PlatnoscRodzaj != 3;
        for (Long id = w_.id("?Lista:Flt:PlatnoscPrezentacja:Prompt"); id <= w_.id("?Lista:Flt:DataRozliczenia"); ++id)
            pokaz(id, rozliczenia);
        pokaz("?Przeterminowane:Group", rozliczenia);
        if (rozliczenia) {
            const bool przeterminowane = f.Przeterminowane == 1;
            for (auto c : {"?Lista:Flt:Przeterminowane:Radio", "?Lista:Flt:DniZwlokiOd", "?Lista:Flt:DniZwloki:Kreska",
                           "?Lista:Flt:DniZwlokiDo", "?Przeterminowane:TerminW:Group"})
                pokaz(c, przeterminowane);
            if (przeterminowane) {
                const bool miesiac = p_.TerminPlus150Wg == 0;
                pokaz("?Przeterminowane:Miesiac", miesiac);
                pokaz("?Przeterminowane:Kwartal", !miesiac);
                const bool dni = f.TerminWg == 0;
                for (auto c : {"?Lista:Flt:DniZwlokiOd", "?Lista:Flt:DniZwloki:Kreska", "?Lista:Flt:DniZwlokiDo"})
                    dni ? w_.enable(c) : w_.disable(c);
                dni ? w_.disable("?Przeterminowane:TerminW:Group") : w_.enable("?Przeterminowane:TerminW:Group");
            }
        }
        const bool zd = f.NrZakladki != Tab_VATUE && f.Platnosc && !w_.hidden("?Lista:Flt:PlatnoscPrezentacja:Drop") &&
                        f.PlatnoscPrezentacja == 0;
        pokaz("?DeklVatZD:Prompt", zd);
        pokaz("?DeklVatZD:Drop", zd);
    }

    // The two tax-date switches by tab and side (caption, width, tip), and the tax-date category
    // group: on the tax-obligation tab, and on the VAT-7 tab of sales unless the pre-2014 date is
    // chosen; its list only with its check box.
    void ustawRegulyDat() {
        const auto& f = p_.Filtr;
        const auto& tl = host::OTLUMACZ();
        const bool zakup = f.lZakupSprzedaz == 1;
        const char* prawo = "Data powstania prawa do odliczenia";
        auto przelacznik = [&](const char* tekst, Long szerokosc) {
            w_.unhide("?bPokazDataObowPodatk");
            w_.setCaption("?bPokazDataObowPodatk", tl.TlumaczTekst(tekst));
            if (auto* c = w_.find("?bPokazDataObowPodatk")) c->w = szerokosc;
        };
        bool przed2014 = false;
        if (f.NrZakladki == Tab_WgNumeru) {
            przelacznik(zakup ? prawo : "Data powst. obow. podatk. wg przepisów przed 01-01-2014", 204);
        } else if (f.NrZakladki == Tab_VAT7) {
            przelacznik(zakup ? prawo : "Data powst. obow. podatk.", zakup ? 204 : 102);
            przed2014 = !zakup && pokazDataObowPodatk_;
        } else {
            w_.hide("?bPokazDataObowPodatk");
        }
        przed2014 ? w_.unhide("?bPokazDataObowPodatkPrzed2014") : w_.hide("?bPokazDataObowPodatkPrzed2014");
        w_.setTip("?bPokazDataObowPodatk", w_.caption("?bPokazDataObowPodatk"));
        const bool kategoria = f.NrZakladki == Tab_WgDatyObowPodat ||
                               (f.NrZakladki == Tab_VAT7 && !zakup && !(pokazDataObowPodatk_ && f.Przed2014));
        kategoria ? w_.unhide("?KategoriaDatyOP:Group") : w_.hide("?KategoriaDatyOP:Group");
        w_.enable("?KategoriaDatyOP:Group");
        f.KategoriaDatyOPCheck ? w_.enable("?KategoriaDatyOP:Drop") : w_.disable("?KategoriaDatyOP:Drop");
    }

    // The additional filters fold away when the user asks or when documents without VAT are listed
    // (they filter VAT lines); the toggle, whose arrow says which way it goes, is away while
    // documents without VAT are listed. Derived from the state each time, so that a tab that clears
    // the documents without VAT unfolds them again. The host keeps no layout: the controls below
    // are not moved up or down.
    void ustawFiltryDodatkowe() {
        const bool bezVat = p_.Filtr.DokBezVAT != 0;
        ukryjFiltrDodatkowy_ || bezVat ? w_.hide("?Group4") : w_.unhide("?Group4");
        bezVat ? w_.hide("?bUkryjFiltrDodatkowy") : w_.unhide("?bUkryjFiltrDodatkowy");
        w_.setIcon("?bUkryjFiltrDodatkowy", ukryjFiltrDodatkowy_ ? "~ARROWG20.ICO" : "~ARROWD20.ICO");
    }

    void ustawKontrolkiOkresu() {
        const Byte m = p_.Filtr.MiesiacCzyKwartal;
        auto pokaz = [&](const char* c, bool on) { on ? w_.unhide(c) : w_.hide(c); };
        pokaz("?VATMiesiac", m == 0);
        pokaz("?VATKwartal", m == 1);
        pokaz("?VATRok", m != 2);
        pokaz("?Miesiac:Prompt", m != 2);
        if (m != 2) w_.setCaption("?Miesiac:Prompt", host::OTLUMACZ().TlumaczTekst(m == 0 ? "Miesiąc:" : "Kwartał:"));
        for (auto c : {"?VATOkresOd:Button", "?VATOkresOd", "?VATOkresDo:Button", "?VATOkresDo"}) pokaz(c, m == 2);
    }

    [[nodiscard]] bool zamknijOkno() {
        haki_.Return();
        if (oknoOtwarte_) stan_.Save();
        wm_.FinishWindow(oknoOtwarte_);
        if (oknoOtwarte_) host::POPUPWYCZYSCKOLEJKEKONTROLEK(ProceduraOkna);
        wstega_.RemoveRibbonTab();
        ocr_.Kill();
        pm_.Zakonczenie();
        for (int i = 0; i < 2; ++i) powiadomEdytorOZamknieciu();
        zapiszUstawienia();
        host::GLOBALRESPONSE() = odpowiedz_ ? odpowiedz_ : host::response::Cancelled;
        host::OGLOBALTHREADS().DeleteRecord(NazwaProceduryOkna, Long(host::THREAD()));
        haki_.Exit();
        return true;
    }

    // ---- events ----------------------------------------------------------------------------------

    [[nodiscard]] bool obsluzZdarzenie() {
        const Long ev = w_.event();
        if (wm_.OfferEvent(haki_)) {
            w_.cycle();
            return false;
        }
        if (ev == EVENT::Notify && host::NOTIFICATION() == 280) return zamknijOkno();
        switch (ev) {
            case ZdarzenieWymuszoneOdswiezenieRejestru:
            case ZdarzenieOdswiezenieRejestru: odswiez(); return false;
            case ZdarzenieRekordWatku: komunikatEdytora(); return false;
            case ZdarzenieRejestracjiProcedury: (void)host::OBANPROCEDURESMANAGER().AddProcedure(ProceduraOkna); return false;
            case ZdarzenieOdswiezStrone: przeladuj(); return false;
            case EVENT::Sized: zmianaRozmiaru_.Resize(0, 0); return false;
            case EVENT::OpenWindow:
                w_.post(ZdarzenieOknoOtwarteRejestru);
                w_.select(Long(21));
                przeladujOdPoczatku();
                return false;
            case EVENT::Rejected: return false;  // the window keeps the focus on the refused control
            default: break;
        }
        if (ev == ZdarzenieOknoOtwarteRejestru) {
            otwierane_ = false;
            return false;
        }
        if (ev == EVENT::NewSelection && otwierane_) {
            w_.cycle();
            return false;
        }
        // The ribbon's drop-downs come as notifications of the window.
        if (ev == EVENT::Notify) (void)wstega_.TakeEvent(ev, w_.field());
        if (w_.field() == 0) return false;
        if (obsluzKontrolke()) return true;
        if (wm_.AfterHandling(haki_, nullptr)) w_.cycle();
        return false;
    }

    [[nodiscard]] bool obsluzKontrolke() {
        const Long ev = w_.event(), f = w_.field();
        auto jest = [&](const char* label) { return f == w_.id(label); };
        auto& flt = p_.Filtr;
        if (jest("?BrowseQueue")) return obsluzListe();
        if (jest("?EksportButton") && ev == ZdarzenieKlawiszListyRejestru) {
            // Ctrl+click exports the whole register; the keys that press a button still press it.
            const Long k = w_.current().key;
            if (k == (KEY::Ctrl | KEY::MouseLeft)) eksportujCalyRejestr();
            else if (KEY::code(k) == KEY::Enter || KEY::code(k) == KEY::Space) w_.press("?EksportButton");
            return false;
        }
        if (jest("?PopupButton") && ev == ZdarzenieKlawiszListyRejestru) {
            // Ctrl+click copies the current document as Ctrl+Insert does; a plain click or the
            // keys that press a button add a new one.
            const Long k = w_.current().key;
            if (KEY::code(k) == KEY::MouseLeft || KEY::code(k) == KEY::Enter || KEY::code(k) == KEY::Space) {
                kopiujBiezacy_ = k == (KEY::Ctrl | KEY::MouseLeft);
                w_.press("?PopupButton");
            }
            return false;
        }
        if (jest("?CurrentTab") && ev == EVENT::NewSelection) {
            host::SETKEYCODE(0);
            zmienZakladke(flt.NrZakladki);
            przeladujOdNowa();
            return false;
        }
        if (jest("?cWlasciciel")) {
            // Every event of the owner list goes to its locator first: an owner found by typing
            // is chosen as one picked.
            if (lokatorWlasciciela_.TakeEvent(ev) || ev == EVENT::Accepted || ev == EVENT::NewSelection)
                zmienWlasciciela();
            return false;
        }
        if (jest("?Lok::Typ") && (ev == EVENT::Accepted || ev == EVENT::NewSelection)) {
            const Long n = w_.selection("?Lok::Typ");
            auto& wybrany = flt.lZakupSprzedaz == 2 ? typSprzedazy_ : typZakupu_;
            if (n >= 1 && std::size_t(n) <= (flt.lZakupSprzedaz == 2 ? typySprzedazy_ : typyZakupu_).size())
                wybrany = std::size_t(n) - 1;
            return false;
        }
        if (jest("?Rejestr") && (ev == EVENT::Accepted || ev == EVENT::NewSelection)) {
            const Long n = w_.selection("?Rejestr");
            if (n >= 1 && std::size_t(n) <= rejestry_.size()) {
                const Long strona = flt.lZakupSprzedaz;
                rejestr_ = rejestry_[std::size_t(n) - 1].symbol;
                pokazWybranyRejestr();
                if (ev == EVENT::Accepted) pokazPodpowiedzOCR();  // once per choice
                strona != flt.lZakupSprzedaz ? listy_.PoZmianieStronyLubZakladki(rodzaj_) : listy_.UstawReguly();
                ustawKontrolkiKwalifikacji();
                ustawRegulyDat();
                przeladujOdNowa();
            }
            return false;
        }
        if (PoWyborze dalej{}; (ev == EVENT::Accepted || ev == EVENT::NewSelection) &&
                               w_.find(f) && listy_.Pobierz(w_.find(f)->label, dalej)) {
            if (jest("?KrajoweZagraniczne:Krajowe:Drop")) poZmianieRodzajuTransakcji();
            ustawFiltryPlatnosci();
            ustawKontrolkiKwalifikacji();
            ustawRegulyDat();
            // Another presentation of the payments lists other rows: in their own order.
            if (jest("?Lista:Flt:PlatnoscPrezentacja:Drop") && flt.Platnosc) przeladujOdNowa();
            else if (dalej == PoWyborze::Przeladuj || (dalej == PoWyborze::PrzeladujGdyPlatnosci && flt.Platnosc))
                przeladujOdPoczatku();
            return false;
        }
        if (ev != EVENT::Accepted) return false;
        if (jest("?KrajoweZagraniczne")) poZmianieRodzajuTransakcji();
        if (jest("?MiesiacCzyKwartal")) listy_.UstawReguly();
        if (jest("?MiesiacCzyKwartal")) {
            ustawKontrolkiOkresu();
            przeladuj();
        } else if (jest("?VATRok") || jest("?VATMiesiac")) {
            lokRok_ = flt.VATRok;
            lokMiesiac_ = flt.VATMiesiac;
            flt.VATKwartal = Byte((std::max<int>(flt.VATMiesiac, 1) - 1) / 3 + 1);
            KopiujOkresDoKwalifikacji(flt);
            ustawKontrolkiKwalifikacji();
            przeladuj();
        } else if (jest("?VATOkresOd") || jest("?VATOkresDo")) {
            KopiujOkresDoKwalifikacji(flt);
            ustawKontrolkiKwalifikacji();
            przeladuj();
        } else if (jest("?KwalifikacjaDoDeklaracji") || jest("?KwalifikacjaDoDeklaracji:DataVAT:Option") ||
                   jest("?KwalifikacjaDoDeklaracji:DataVATZD")) {
            ustawKontrolkiKwalifikacji();
            przeladuj();
        } else if (jest("?KwalifikacjaDoDeklaracji:DataVATOd:Button") ||
                   jest("?KwalifikacjaDoDeklaracji:DataVATDo:Button") || jest("?Lista:Flt:DataRozliczenia:Button")) {
            Long& d = jest("?KwalifikacjaDoDeklaracji:DataVATOd:Button")   ? flt.KwalifikacjaDataVATOd
                      : jest("?KwalifikacjaDoDeklaracji:DataVATDo:Button") ? flt.KwalifikacjaDataVATDo
                                                                           : flt.DataRozliczenia;
            if (const Long n = host::KALENDARZ(d)) d = n;
            przeladuj();
        } else if (jest("?KwalifikacjaDoDeklaracji:DataVATOd") || jest("?KwalifikacjaDoDeklaracji:DataVATDo") ||
                   jest("?KwalifikacjaDoDeklaracji:DataVAT:Rok") || jest("?KwalifikacjaDoDeklaracji:DataVAT:Mc") ||
                   jest("?KwalifikacjaDoDeklaracji:DataVAT:Kwartal") ||
                   jest("?KwalifikacjaDoDeklaracji:DataVATZD:Mc") || jest("?KwalifikacjaDoDeklaracji:DataVATZD:Rok")) {
            przeladuj();
        } else if (jest("?bDokBezVAT")) {
            ustawFiltryDodatkowe();
            przeladuj();
        } else if (jest("?bPokazDataObowPodatk") || jest("?bPokazDataObowPodatkPrzed2014")) {
            // The VAT-7 tab's list reads the date the switches choose.
            ustawRegulyDat();
            if (flt.NrZakladki == Tab_VAT7) przeladuj();
            else ustawNaglowkiListy();  // the tax-date column follows the switch
        } else if (jest("?Lista:Flt:Przeterminowane:Radio")) {
            ustawFiltryPlatnosci();
            ustawPrzyciskiAkcji();
            if (flt.Platnosc) przeladuj();
        } else if (jest("?VATKwartal") || jest("?KrajoweZagraniczne") ||
                   jest("?Lista:Flt:TypKnt:PlatnikVAT") || jest("?Lista:Flt:TypKnt:Upadl") ||
                   jest("?Lista:Flt:TypKnt:StatusVAT:WgDatyWyst:Check")) {
            przeladuj();
        } else if (jest("?Lista:Flt:DataRozliczenia") || jest("?Lista:Flt:DniZwlokiOd") || jest("?Lista:Flt:DniZwlokiDo")) {
            // The settlement date and the days of delay only narrow the payments.
            if (flt.Platnosc) przeladuj();
        } else if (jest("?VATOkresOd:Button") || jest("?VATOkresDo:Button")) {
            Long& d = jest("?VATOkresOd:Button") ? flt.VATOkresOd : flt.VATOkresDo;
            if (const Long n = host::KALENDARZ(d)) d = n;
            KopiujOkresDoKwalifikacji(flt);
            ustawKontrolkiKwalifikacji();
            przeladuj();
        } else if (jest("?Lista:Flt:Platnosc")) {
            ustawFiltryPlatnosci();
            ustawKontrolkiKwalifikacji();
            ustawPrzyciskiAkcji();
            przeladujOdNowa();
        } else if (jest("?bPokazArchiwalne")) {
            wypelnijListeRejestrow();
            pokazWybranyRejestr();
            przeladujOdPoczatku();
        } else if (jest("?KategoriaDatyOP:Check")) {
            ustawRegulyDat();
            przeladuj();
        } else if (jest("?bSumowanie") || jest("?Lista:Flt:TypKnt:PlatnikVAT") || jest("?Lista:Flt:TypKnt:Upadl") ||
                   jest("?Lista:Flt:TypKnt:StatusVAT:WgDatyWyst:Check")) {
            przeladuj();
        } else if (jest("?Lista:Flt:TypKnt:UpadlCheck") || jest("?Lista:Flt:TypKnt:StatusVAT:Check") ||
                   jest("?ChkPokazOCR")) {
            listy_.UstawReguly();
            jest("?ChkPokazOCR") ? przeladujOdNowa() : przeladuj();
        } else if (jest("?bUkryjFiltrDodatkowy")) {
            ustawFiltryDodatkowe();
        } else if (jest("?FilterString") || jest("?FilterIsWorking")) {
            zastosujFiltr();
        } else if (jest("?IdzDo")) {
            lokalizuj();
        } else if (jest("?Button2")) {
            (void)p_.Silnik().PokazStan(paging::TytulStanuNaZadanie);
        } else if (jest("?BUTTON1")) {
            paging::Test_StronicowanyQueueBrowse();
            pokazKursor();
        } else if (jest("?Renumeruj")) {
            // The register month of the current row's document; nothing without a row.
            if (const QTLISTAREJESTRUVAT* r = biezacy()) {
                RenumeracjaRejestrowVAT(flt.lZakupSprzedaz, r->VatRejestr, r->VatRok, Byte(r->VatMiesiac));
                przeladuj();
            }
        } else if (jest("?Select")) {
            if (!p_.Lista().empty()) wybierz();
        } else if (jest("?Close")) {
            odpowiedz_ = host::response::Cancelled;
            w_.post(EVENT::CloseWindow);
        } else if (jest("?Change")) {
            zmienDokument();
        } else if (jest("?Korekta")) {
            korygujDokument();
        } else if (jest("?Delete")) {
            usunDokumenty();
        } else if (jest("?ksieguj")) {
            ksieguj();
        } else if (jest("?EksportButton")) {
            eksportujDoPlikuRejestru();
        } else if (jest("?ImportButton")) {
            const OkresOknaImportu okres(okresImportu());
            if (wywolajZewnetrzna("ImportRejestruVat", "import rejestru VAT")) przeladuj();
        } else if (jest("?BtnOCR") || jest("?BtnOCRToolbar")) {
            if (ImportujZOCR(ocr_, "", p_.Filtr)) przeladuj();
        } else if (jest("?PopupButton") || jest("?InsertPopupCheck")) {
            // Ctrl+Insert presses the button to copy the current document.
            const bool kopiowanie = jest("?PopupButton") && std::exchange(kopiujBiezacy_, false);
            const std::string n = jest("?PopupButton")
                                      ? std::string("FA")
                                      : wybierzZMenu(PozycjeNowegoDokumentu(flt.lZakupSprzedaz, host::Grupa_konfiguracji().Firma,
                                                                            korektaAFW_.SprawdzDostepnoscKorektyAFW(biezacy())));
            n == "AFWK" ? korektaFiskalna() : nowyDokument(DokumentPozycji(n, flt.lZakupSprzedaz), kopiowanie);
        } else if (jest("?GenerujZD:Button") || jest("?PopupCheck")) {
            const std::string n = jest("?GenerujZD:Button") ? std::string("BezParam")
                                                              : wybierzZMenu(PozycjeKorektyZD(moznaGenerowacZD()));
            const QTLISTAREJESTRUVAT* r = biezacy();
            if ((n == "BezParam" || n == "ZParametrami") && moznaGenerowacZD() &&
                GenerujKorekteZD(p_, r ? p_.GidWiersza(*r) : std::string(), n == "ZParametrami" ? 1 : 0) == 0)
                przeladuj();
        } else if (jest("?Przeterminowane:Rok") || jest("?Przeterminowane:Miesiac") ||
                   jest("?Przeterminowane:Kwartal") || jest("?Lista:Flt:TerminPlatnosci:Radio")) {
            if (jest("?Lista:Flt:TerminPlatnosci:Radio")) ustawFiltryPlatnosci();
            ustawPrzyciskiAkcji();
            if (flt.Platnosc) przeladuj();
        } else if (jest("?HistoriaZwiazanych") || jest("?HistoriaProcesuButton")) {
            historia(jest("?HistoriaZwiazanych"));
        } else if (jest("?BtnSprawdzStatusVat")) {
            sprawdzStatusVat("StatusVATNaDzienDok");
        } else if (jest("?ChkSprawdzStatusVat")) {
            if (menuZPozycjamiOkna("?ChkSprawdzStatusVat")) sprawdzStatusVat(wybierzZMenu(PozycjeStatusuVat()));
        } else if (jest("?DekretWynikowy")) {
            dekretWynikowy(PozycjaDekretu);
        } else if (jest("?DekretWynikowyCheck")) {
            const QTLISTAREJESTRUVAT* r = biezacy();
            if (menuZPozycjamiOkna("?DekretWynikowyCheck"))
                dekretWynikowy(wybierzZMenu(PozycjeDekretuWynikowego(r != nullptr, r && r->Zaksiegowano)));
        } else if (jest("?ExportToExcel")) {
            eksportujDoArkusza();
        } else if (jest("?HistoriaKontrahenta")) {
            historiaKontrahenta();
        } else if (jest("?TRPView:Button")) {
            pokazPlatnosc();
        } else if (jest("?HelpButton")) {
            if (dostepnaProcedura<Pomoc>(PomocNazwa, "pomoc")) host::bind<Pomoc>(PomocNazwa)("0", "1");
        }
        return false;
    }

    // The header of the current row's trade document for the register file (customs rows have
    // none): the thread's TraNag buffer, or nullptr when there is no such row or it cannot be read.
    const TraNag* naglowekDoEksportu() {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r || r->uTyp == 10) return nullptr;
        const Gid g = p_.Definicja().PodajGIDWartosc(r->Identyfikator);
        host::db::CLEAR<TraNag>();
        host::db::buf<TraNag>().GIDNumer = g.Numer;
        return host::db::GET<TraNag>() == 0 ? &host::db::buf<TraNag>() : nullptr;
    }

    // The register file of the current trade document; not for a document of an anonymised
    // contractor.
    void eksportujDoPlikuRejestru() {
        // The button stays on over an empty list (for the whole register): a plain click says why
        // it writes nothing.
        if (!biezacy()) {
            host::HYKERR(8100);
            return;
        }
        const TraNag* n = naglowekDoEksportu();
        if (!n || KontrahentZanonimizowany(*n)) return;
        REJVAT2COMMA(host::Grupa_konfiguracji().Firma, n->GIDTyp, n->VatRejestr, n->VatRok, n->VatMiesiac, n->GIDNumer, "");
    }

    // Ctrl+click on the export button: the register file of every document of the window's
    // register ("*" with the register as the text) in the year the window shows, of its month only
    // when the configuration's seven-character text is set in full (December closed in January is
    // the register shown, not today's year). From a trade document's row that can be read, or from
    // an empty list; the list is reloaded afterwards. The year's register does not hang on the month shown: a month
    // without documents (January, before any is entered) exports it too.
    void eksportujCalyRejestr() {
        if (biezacy() && !naglowekDoEksportu()) return;
        const auto& konfig = host::Grupa_konfiguracji();
        const auto& f = p_.Filtr;
        const Short miesiac = host::charLength(host::CLIP(konfig.TekstEksportuRejestru)) == 7 ? Short(f.VATMiesiac) : 0;
        REJVAT2COMMA(konfig.Firma, 0, "*", Short(f.VATRok), miesiac, 0, rejestr_);
        przeladuj();
    }

    // A button's menu: the chosen item's name ("" when none or a disabled one).
    // `listy`: the list's own items follow (its reports and column layouts), done here when chosen.
    std::string wybierzZMenu(const std::vector<PozycjaMenu>& pozycje, bool listy = false) {
        host::HYKPopupClass popup;
        popup.Init();
        for (const auto& p : pozycje) popup.AddItem(p.tekst, p.nazwa);
        for (const auto& p : pozycje) popup.SetItemEnable(p.nazwa, p.wlaczona);
        if (listy) {
            std::string t = popup.GetMenuText();
            const std::size_t wlasne = t.size();
            raporty_.ModifyPopup(t, -1, 0);
            formatListy_.MakePopup(t, 0);
            std::string dalej = t.substr(wlasne);
            if (!dalej.empty() && dalej.front() == '|') dalej.erase(0, 1);
            popup.AddMenu(dalej);
        }
        const Long wybor = popup.Ask();
        if (listy && wybor >= 1 && (raporty_.DispatchChoice(wybor) || formatListy_.DispatchChoice(wybor))) {
            // A layout saved keeps the list as it is; one dropped puts the designed columns back.
            if (formatListy_.M_FORCEREFRESH) {
                formatListy_.M_FORCEREFRESH = 0;
                p_.Kolumny.PokazNaLiscie(w_, "?BrowseQueue", true);
                ustawNaglowkiListy();
            }
            return {};
        }
        return wybor >= 1 && popup.GetItemEnabled(wybor) ? popup.LastChoice : std::string();
    }

    // A new document of the menu item's type (or the correction of the current document) in its
    // editor (insert); a saved one is shown in the reloaded list. Ctrl+Insert (or Ctrl+click on
    // the new-document button) copies the current a-vista invoice instead, and does nothing on
    // other rows.
    void nowyDokument(NowyDokument d, bool kopiowanie = false) {
        const QTLISTAREJESTRUVAT* r = biezacy();
        TraNag n;
        if (kopiowanie) {
            if (!r || !CzyKopiaDokumentu(d.typ, r->GIDTyp, r->TrNTyp, true, trybKorekty_) || !czytajDokument(*r)) return;
            n = host::db::buf<TraNag>();
            WyczyscDoKopii(n);
        } else {
            if (!d.typ) return;
            const bool konkretny = rejestr_ != WszystkieZakupu && rejestr_ != WszystkieSprzedazy;
            n = NaglowekNowegoDokumentu(d, trybKorekty_, p_.Filtr.lZakupSprzedaz, p_.Filtr.VATRok,
                                        konkretny ? rejestr_ : std::string(), trybKorekty_ ? kopiaNaglowka_ : TraNag{});
        }
        host::db::CLEAR<SadNag>();
        host::db::buf<TraNag>() = n;
        edytor_ = WybierzEdytorDokumentu(n.GIDTyp, n.TrNTyp, host::request::Insert, flagiDefinicji_);
        if (!otworzEdytor(host::request::Insert, 0) || odpowiedzEdytora_ == host::response::Cancelled) return;
        const TraNag& z = host::db::buf<TraNag>();
        przeladuj(PrzegladRejestru::Dokument(z.GIDTyp, z.GIDNumer));
    }

    // The correction of the current document: a collective document's correction is made to the
    // related document the user picks (a receipt summary gets a summary correction); a manual
    // correction cannot be corrected again (2041); a correction corrects the document it corrects.
    void korygujDokument() {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r) return;
        QTLISTAREJESTRUVAT jakoHandlowy = *r;
        jakoHandlowy.uTyp = 1;
        if (!czytajDokument(jakoHandlowy)) return;
        TraNag n = host::db::buf<TraNag>();
        if (KontrahentZanonimizowany(n)) return;
        Long rodzaj = 0;
        if (CzySpinacz(n.GIDTyp, n.TrNTyp)) {
            if (CzyRS(n.GIDTyp)) {
                rodzaj = TypKorektyRS;
            } else {
                const Long wybor = host::bind<ListaZwiazanych>(ListaZwiazanychNazwa)(
                    host::gidToText(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, n.GIDLp}), host::request::Select);
                host::GLOBALRESPONSE() = host::response::Cancelled;
                if (wybor != host::response::Completed) return;
                n = host::db::buf<TraNag>();
                // A related document of a type with no correction of its own gets none: the kind
                // an earlier correction of this window used would make a document of the wrong type.
                rodzaj = TypKorektyPowiazanego(n.GIDTyp, rodzaj);
            }
        } else {
            const std::string id = host::gidToText(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, n.GIDLp});
            const std::string korygowany = host::gidToText(Gid{n.ZwrTyp, n.ZwrFirma, n.ZwrNumer, n.ZwrLp});
            if (host::exportHas<host::erp::KorektaReczna>(host::erp::KorektaRecznaNazwa) &&
                host::bind<host::erp::KorektaReczna>(host::erp::KorektaRecznaNazwa)(id, korygowany)) {
                host::HYKERR(2041);
                return;
            }
            rodzaj = TypKorekty(n.GIDTyp);
            // A correction corrects the document it corrects.
            if (n.GIDTyp & 8) {
                host::db::CLEAR<TraNag>();
                host::db::buf<TraNag>().GIDNumer = n.ZwrNumer;
                if (!n.ZwrNumer || host::db::GET<TraNag>() != 0) return;
                n = host::db::buf<TraNag>();
            }
        }
        if (!rodzaj) return;
        kopiaNaglowka_ = n;
        trybKorekty_ = true;
        nowyDokument(NowyDokument{Short(rodzaj), 0});
        trybKorekty_ = false;
    }

    // Deletes the marked documents of the first marked row's table through the host's mass delete
    // (with the right to it; the others are counted), or the current document in its editor.
    void usunDokumenty() {
        if (!p_.Zaznaczone().empty()) {
            long pominiete = 0;
            const auto ids = IdentyfikatoryJednejTabeli(ZaznaczoneWgKolejnosci(p_.Zaznaczone()), pominiete);
            if (!host::MAPRAWO(PrawoUsuwaniaWielu, host::request::Delete)) return;
            if (!dostepnaProcedura<host::erp::UsuwanieDokumentow>(host::erp::UsuwanieDokumentowNazwa,
                                                                  "usuwanie dokumentów"))
                return;
            host::Queue<host::erp::Identyfikator> q;
            for (const auto& id : ids) q.add(host::erp::Identyfikator{id});
            (void)host::bind<host::erp::UsuwanieDokumentow>(host::erp::UsuwanieDokumentowNazwa)(q);
            for (const auto& id : ids) p_.Zaznaczenia().usun(id);
            zglosPominiete(pominiete);
            przeladuj();
            return;
        }
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r || !czytajDokument(*r)) return;
        edytor_ = WybierzEdytorDokumentu(r->GIDTyp, r->TrNTyp, host::request::Delete, flagiDefinicji_);
        if (otworzEdytor(host::request::Delete, r->GIDNumer) && odpowiedzEdytora_ != host::response::Cancelled)
            odswiezPoUsunieciu();
    }

    // The deleted document's row leaves the list; the rows around it stay as they were.
    void odswiezPoUsunieciu() {
        auto& e = p_.Silnik();
        if (e.UsunBiezacy() == 0 || p_.Lista().empty())
            widok_.PoUsunieciu(e.ListaPozycjaKursora, Long(p_.Lista().records()));
        poWczytaniu(0);
    }

    // The correction to fiscal documents of the marked rows (or the current one); the list shows
    // the page again.
    void korektaFiskalna() {
        (void)korektaAFW_.GenerujKorekteAFW();
        przeladuj();
    }

    // The list's own menu (right button): nothing of the window's when the new-document arrow is
    // hidden or disabled. Building it collects the marked documents of the first one's table for
    // the result-posting deletion and the serial change (the current row's when none is marked).
    void menuListy() {
        // Without the new-document arrow the menu holds only the list's own items.
        if (w_.hidden("?InsertPopupCheck") || !w_.enabled("?InsertPopupCheck")) return (void)wybierzZMenu({}, true);
        const QTLISTAREJESTRUVAT* r = biezacy();
        const auto& konfig = host::Grupa_konfiguracji();
        StanMenuListy s;
        s.strona = p_.Filtr.lZakupSprzedaz;
        s.korektaAFW = korektaAFW_.SprawdzDostepnoscKorektyAFW(r);
        s.korekta = w_.enabled("?Korekta");
        s.zmiana = w_.enabled("?Change");
        s.usun = w_.enabled("?Delete");
        s.zwiazane = w_.enabled("?HistoriaZwiazanych");
        s.opisZaznaczonych = OpisZaznaczonych(!p_.Zaznaczone().empty());
        doMenuListy_ = IdentyfikatoryJednejTabeli(ZaznaczoneWgKolejnosci(p_.Zaznaczone()), pominieteWMenu_);
        s.dekretyWielu = !doMenuListy_.empty();
        s.zaksiegowany = r && r->Zaksiegowano;
        s.usuwanieDekretu = konfig.UsuwanieDekretu;
        s.usuwanieDekretowZazn = konfig.UsuwanieDekretowZazn;
        if (doMenuListy_.empty() && r) doMenuListy_.push_back(p_.GidWiersza(*r));
        s.seryjnaZmiana = !doMenuListy_.empty();
        const std::string n = wybierzZMenu(PozycjeMenuListy(s), true);
        if (n == "AFWK") korektaFiskalna();
        else if (n == "CHN") zmienDokument();
        else if (n == "KOR") w_.press("?Korekta");
        else if (n == "DEL") w_.press("?Delete");
        else if (n == "DELDT") usunDekretyWynikowe(s.dekretyWielu);
        else if (n == "REJ") zmienSeryjnie();
        else if (n == host::OTLUMACZ().TlumaczTekst("Zwiazane")) w_.post(EVENT::Accepted, "?HistoriaZwiazanych");
        else if (!n.empty()) nowyDokument(DokumentPozycji(n, s.strona));
    }

    // The related documents (or the workflow history) of the current row's document.
    void historia(bool zwiazane) {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r) return;
        if (zwiazane) {
            if (dostepnaProcedura<host::erp::HistoriaZwiazanych>(host::erp::HistoriaZwiazanychNazwa, "lista związanych"))
                host::bind<host::erp::HistoriaZwiazanych>(host::erp::HistoriaZwiazanychNazwa)(
                    host::gidToText(host::NUM2GID(r->GIDTyp, r->GIDNumer)), 1, 0);
        } else if (dostepnaProcedura<host::erp::HistoriaProcesu>(host::erp::HistoriaProcesuNazwa, "historia procesu")) {
            host::bind<host::erp::HistoriaProcesu>(host::erp::HistoriaProcesuNazwa)(
                host::gidToText(host::NUM2GID(r->GIDTyp, host::Grupa_konfiguracji().Firma, r->GIDNumer)));
        }
    }

    // The marked rows of the other table that a command on the first one's table left out.
    void zglosPominiete(long pominiete) {
        if (pominiete) host::HYKERR(2861, "Pominięto zaznaczone dokumenty innej tabeli: " + std::to_string(pominiete));
    }

    // A host procedure of another module, bound by name: 8090 when it is missing or only stands in.
    template <class Sig>
    static bool dostepnaProcedura(const char* nazwa, const char* opis) {
        if (host::exportHas<Sig>(nazwa) && !host::exportIsStandIn(nazwa)) return true;
        host::HYKERR(BrakProcedury, opis, nazwa);
        return false;
    }

    // The result postings of the marked documents (both switches set), or of the current one.
    void usunDekretyWynikowe(bool wielu) {
        const QTLISTAREJESTRUVAT* r = biezacy();
        const auto& konfig = host::Grupa_konfiguracji();
        if (!r || !r->Zaksiegowano) return;
        if (wielu && konfig.UsuwanieDekretu && konfig.UsuwanieDekretowZazn) {
            if (!dostepnaProcedura<host::erp::KasujDekrety>(host::erp::KasujDekretyNazwa, "usuwanie dekretów wynikowych"))
                return;
            host::Queue<host::erp::Zaznaczony> q;
            for (const auto& id : doMenuListy_) q.add(host::erp::Zaznaczony{id, ""});
            (void)host::bind<host::erp::KasujDekrety>(host::erp::KasujDekretyNazwa)(q, 0, 0);
            zglosPominiete(pominieteWMenu_);
            przeladujOdPoczatku();
        } else if (konfig.UsuwanieDekretu) {
            if (!dostepnaProcedura<host::erp::DekretWynikowy>(host::erp::KasujDekretWynikowyNazwa,
                                                                "usuwanie dekretu wynikowego"))
                return;
            host::bind<host::erp::DekretWynikowy>(host::erp::KasujDekretWynikowyNazwa)(
                host::gidToText(host::NUM2GID(r->GIDTyp, konfig.Firma, r->GIDNumer, 0)));
            przeladuj();
        }
    }

    // The serial change of the documents the menu collected; one document shows its page again,
    // more reload the list.
    void zmienSeryjnie() {
        if (!dostepnaProcedura<host::erp::ZmianaSeryjna>(host::erp::ZmianaSeryjnaNazwa, "seryjna zmiana dokumentów"))
            return;
        host::Queue<host::erp::Identyfikator> q;
        for (const auto& id : doMenuListy_) q.add(host::erp::Identyfikator{id});
        host::bind<host::erp::ZmianaSeryjna>(host::erp::ZmianaSeryjnaNazwa)(q);
        zglosPominiete(pominieteWMenu_);
        q.records() < 2 ? przeladuj() : przeladujOdPoczatku();
    }

    // The VAT-status check of the marked rows in the mode of the item.
    void sprawdzStatusVat(const std::string& pozycja) {
        const int tryb = TrybStatusuVat(pozycja);
        if (tryb < 0) return;
        std::vector<std::string> zaznaczone;
        for (const auto& z : p_.Zaznaczone()) zaznaczone.push_back(z.Identyfikator);
        SprawdzStatusVat(Byte(tryb), zaznaczone, Byte(p_.Filtr.lZakupSprzedaz));
    }

    // The history of the current row's contractor on a thread of its own, which finds its
    // parameters (the card, 3 and 6) in its global-thread record; 120 when the card cannot be read.
    void historiaKontrahenta() {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r) return;
        host::db::CLEAR<KntKarty>();
        host::db::buf<KntKarty>().GIDNumer = r->KntNumer;
        if (host::db::GET<KntKarty>() != 0) {
            host::HYKERR(120, "KntKarty", host::GID2NORM(host::NUM2GID(32, r->KntNumer)), "ListaRejestrVAT - Get()");
            return;
        }
        if (!dostepnaProcedura<host::erp::HistoriaKontrahenta>(host::erp::HistoriaKontrahentaNazwa,
                                                                 "historia kontrahenta"))
            return;
        host::VTGTBufferType rek;
        rek.procedure = "HistoriaKontrahenta";
        host::KontekstWolajacego(rek);
        rek.callerProcedure = NazwaProceduryOkna;
        rek.callerThread = Long(host::THREAD());
        rek.position = std::to_string(host::db::buf<KntKarty>().GIDNumer);
        rek.request = 3;
        rek.code = 6;
        (void)UruchomZRekordem(rek, [] { host::bind<host::erp::HistoriaKontrahenta>(host::erp::HistoriaKontrahentaNazwa)(); });
    }

    // The current row's payment line in the host's payment editor: 30420 without the right to the
    // payments of its type, 1024 when it cannot be read; a saved change shows the page again. The
    // unsettled payments' view records what was paid; the settled payments' view shows what was,
    // and there the editor takes back a payment recorded by mistake (the request of a deletion).
    void pokazPlatnosc() {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r) return;
        auto& t = host::db::buf<TraPlat>();
        t = TraPlat{};
        t.GIDTyp = r->TRPGIDTyp, t.GIDFirma = host::Grupa_konfiguracji().Firma, t.GIDNumer = r->TRPGIDNumer;
        t.GIDLp = r->TRPGIDLp;
        if (!host::bind<host::erp::PrawoDoPlatnosci>(host::erp::PrawoDoPlatnosciNazwa)(r->TRPGIDTyp)) {
            host::HYKERR(30420);
            return;
        }
        if (host::db::GET<TraPlat>() != 0) {
            host::HYKERR(1024);
            return;
        }
        if (!dostepnaProcedura<EdycjaPlatnosci>(EdycjaPlatnosciNazwa, "edycja płatności")) return;
        const Long zadanie = p_.Filtr.PlatnoscRodzaj == 2 ? host::request::Delete : host::request::Change;
        host::GLOBALREQUEST() = ZadanieEdytora(zadanie, zadanieOtwarcia_);
        host::GLOBALRESPONSE() = 0;
        host::bind<EdycjaPlatnosci>(EdycjaPlatnosciNazwa)(r->TRPGIDTyp, 0, "");
        host::GLOBALREQUEST() = 0;
        if (host::GLOBALRESPONSE() == host::response::Completed) przeladuj();
    }

    // The result posting of the current document, or the deletion of that posting; the page shows
    // the document's new state.
    void dekretWynikowy(const std::string& pozycja) {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r) return;
        const std::string gid = host::gidToText(host::NUM2GID(r->GIDTyp, host::Grupa_konfiguracji().Firma, r->GIDNumer, 0));
        if (pozycja == PozycjaDekretu) {
            if (!dostepnaProcedura<host::erp::DekretWynikowy>(host::erp::DekretWynikowyNazwa, "dekret wynikowy")) return;
            host::bind<host::erp::DekretWynikowy>(host::erp::DekretWynikowyNazwa)(gid);
        } else if (pozycja == PozycjaUsunieciaDekretu && r->Zaksiegowano) {
            if (!dostepnaProcedura<host::erp::DekretWynikowy>(host::erp::KasujDekretWynikowyNazwa,
                                                                "usuwanie dekretu wynikowego"))
                return;
            host::bind<host::erp::DekretWynikowy>(host::erp::KasujDekretWynikowyNazwa)(gid);
        } else {
            return;
        }
        przeladuj();
    }

    // A button menu offers the window's items unless its arrow is hidden or disabled and the
    // right mouse button opened it.
    bool menuZPozycjamiOkna(const char* strzalka) {
        return (!w_.hidden(strzalka) && w_.enabled(strzalka)) || KEY::code(host::KEYCODE()) != KEY::MouseRight;
    }

    // A procedure of another part called by name: 8090 when it is not there. Its signature is
    // void(): it works on the thread's buffers.
    // The period the window shows, as the import started from it warns of documents outside it.
    std::optional<OkresImportu> okresImportu() const {
        const StanFiltru& f = p_.Filtr;
        if (f.MiesiacCzyKwartal == 0) {
            if (!f.VATRok || !f.VATMiesiac) return std::nullopt;
            return OkresImportu{host::firstDayOfMonth(f.VATRok, f.VATMiesiac), host::lastDayOfMonth(f.VATRok, f.VATMiesiac),
                                fmt::format("miesiąc {:02}.{}", f.VATMiesiac, f.VATRok)};
        }
        if (f.MiesiacCzyKwartal == 1) {
            if (!f.VATRok || !f.VATKwartal) return std::nullopt;
            return OkresImportu{host::firstDayOfQuarter(f.VATRok, f.VATKwartal), host::lastDayOfQuarter(f.VATRok, f.VATKwartal),
                                fmt::format("kwartał {}.{}", f.VATKwartal, f.VATRok)};
        }
        if (!f.VATOkresOd && !f.VATOkresDo) return std::nullopt;
        auto dzien = [](Long d) { return d ? host::formatIsoDate(d) : std::string(); };
        return OkresImportu{f.VATOkresOd, f.VATOkresDo, "okres " + dzien(f.VATOkresOd) + " .. " + dzien(f.VATOkresDo)};
    }
    bool wywolajZewnetrzna(const char* nazwa, const char* opis) {
        if (!dostepny(nazwa, opis)) return false;
        host::bind<void()>(nazwa)();
        return true;
    }
    // Whether a procedure of another part is there to be called; 8090 when it is not.
    static bool dostepny(const char* nazwa, const char* opis) {
        if (host::exportHas<void()>(nazwa) && !host::exportIsStandIn(nazwa)) return true;
        host::HYKERR(BrakProcedury, opis, nazwa);
        return false;
    }

    // The whole list (its query, not the loaded pages) into a workbook the user names.
    void eksportujDoArkusza() {
        std::string plik = "rejestr_vat.xlsx";
        if (!host::FILEDIALOG(host::OTLUMACZ().TlumaczTekst("Eksport do arkusza kalkulacyjnego"), plik, "*.xlsx",
                               host::PlikDoZapisu))
            return;
        EksportRejestru e(p_, bezKolumnyDaty(), dataPrawaDoOdliczenia());
        e.Init();
        (void)e.Export(host::OTLUMACZ().TlumaczTekst("Rejestr VAT"), plik, ProceduraOkna);
    }

    // The filter panel's texts as the list's filter: a saved filter (the funnel on), checked as
    // any condition of the user; else the quick search of the typed text (built from the fixed
    // columns and the quoted text), or none.
    void zastosujFiltr() {
        const bool zapisany = filtrDziala_ && filtr_.ZnajdzFiltr(host::CLIP(filtrTekst_));
        if (zapisany) {
            if (!UstawFiltrUzytkownika(p_.FiltrUzytkownika, host::CLIP(filtrSql_))) return;
        } else {
            p_.FiltrUzytkownika = host::CLIP(filtrSql_);
        }
        przeladujOdPoczatku();
    }

    // ---- the list ------------------------------------------------------------------------------

    const QTLISTAREJESTRUVAT* biezacy() {
        auto& e = p_.Silnik();
        if (e.ListaPozycjaKursora < 1 || e.ListaPozycjaKursora > Long(p_.Lista().records())) return nullptr;
        return &p_.Lista()[std::size_t(e.ListaPozycjaKursora) - 1];
    }

    void pokazKursor() {
        w_.setSelection("?BrowseQueue", p_.Silnik().ListaPozycjaKursora);
        w_.setListTop("?BrowseQueue", widok_.PierwszyWidoczny());
        ustawPrzyciskiAkcji();
    }

    // The page is as long as the rows the list shows.
    void ustawWidoczneWiersze(Long ile) {
        widok_.UstawWidoczneWiersze(ile);
        p_.Silnik().UstawIloscNaStronie(widok_.VisibleItems);
    }

    // A move of the list by a scroll event (or its key), its line taken from the control.
    Long przesun(Long zdarzenie) {
        return paging::PrzesunListe(p_.Silnik(), p_.Lista(), widok_, zdarzenie,
                                    w_.selection("?BrowseQueue") - w_.listTop("?BrowseQueue") + 1);
    }

    Long poZnalezieniu(Long rc) { return paging::PoZnalezieniuWiersza(p_.Silnik(), p_.Lista(), widok_, rc); }

    void poWczytaniu(Long rc) {
        if (rc != 0 && rc != 1 && rc != 2) host::HYKERR(1002, "Błąd odczytu listy rejestru VAT:", host::FERROR());
        const bool innyUklad = ustawUkladListy();
        p_.Kolumny.PokazNaLiscie(w_, "?BrowseQueue", innyUklad);
        ustawNaglowkiListy();
        pomalujZebre();
        pokazKursor();
    }

    // The user keeps a column layout per layout variant (a row stands for a document, its date
    // or a payment by the variant): a variant other than the last one's puts the designed columns
    // back and lays its own stored layout over them. True when the layout was set anew.
    bool ustawUkladListy() {
        const Byte v = p_.Definicja().WariantFormatu;
        if (v == wariantUkladu_) return false;
        if (wariantUkladu_) w_.setFormat("?BrowseQueue", FormatListyRejestru);
        wariantUkladu_ = v;
        formatListy_.Init(ui::ApplicationKey, fmt::format("{}:{}", ProceduraOkna, v),
                          host::Grupa_konfiguracji().OperatorNumer, w_.id("?BrowseQueue"), NumerListyRejestru, &w_);
        formatListy_.BindInterface(1, 2, 0);
        raporty_.Init(ProceduraOkna, v, NumerListyRejestru);  // the reports' context is the variant
        return true;
    }

    // The operator's stripes, counted from the list's top row; the number, invoice number and
    // amounts keep the text colours their row chose. Rows come only from the paged engine, whose
    // row builder colours them (there is no other filling of the list queue).
    void pomalujZebre() {
        auto& q = p_.Lista();
        for (std::size_t i = 0; i < q.records(); ++i)
            ui::PomalujWiersz(QTLISTAREJESTRUVAT::layout(), q[i], ui::KolorTlaWiersza(i + 1, zebra_, kolorWiersza_, kolorZebry_),
                              {"VatNumer", "NumerFaktury", "Netto", "Vat", "Brutto"});
    }

    // The tax-date column is there on the two date tabs, and on the others only while the
    // tax-date switch is shown and checked (not on the VAT-UE tab, nor with the switch off).
    bool bezKolumnyDaty() {
        const Byte tab = p_.Filtr.NrZakladki;
        if (tab == Tab_WgDatyObowPodat || tab == Tab_WgPrawaDoOdliczenia) return false;
        return w_.hidden("?bPokazDataObowPodatk") || !pokazDataObowPodatk_;
    }
    // That column holds the deduction right in purchases (but on the tax-obligation tab) and on
    // the deduction tab.
    bool dataPrawaDoOdliczenia() const {
        const Byte tab = p_.Filtr.NrZakladki;
        return tab == Tab_WgPrawaDoOdliczenia || (tab != Tab_WgDatyObowPodat && p_.Filtr.lZakupSprzedaz == 1);
    }

    // The headers the list's rows call for: the date column names the date it shows (the
    // deduction right in purchases, except on the tax-obligation tab, and on the deduction tab),
    // a sales register's second date is the sale date, and the contractor column says whether it
    // holds acronyms or names; and the columns shown.
    void ustawNaglowkiListy() {
        auto fmt = w_.listFormat("?BrowseQueue");
        if (!fmt || fmt->columns.size() < 11) return;
        const auto& f = p_.Filtr;
        const auto& tl = host::OTLUMACZ();
        auto& c = fmt->columns;
        c[3].header = tl.TlumaczTekst(dataPrawaDoOdliczenia() ? "prawa do odlicz." : "obowiązku podat.");
        c[6].header = tl.TlumaczTekst(f.lZakupSprzedaz == 2 ? "Data sprzedaży" : "Data wpływu");
        c[10].header = tl.TlumaczTekst(p_.WyswietlanieDanychKontrahenta == 1 ? "Nazwa" : "Akronim");
        // Columns the window's state leaves out have width 0 and take their designed width again
        // when shown (a user's stored width of a shown column is kept): the tax date without its
        // switch, the date category without its filter, the due date unless the rows are payments.
        const bool wgPlatnosci =
            f.Platnosc && !w_.hidden("?Lista:Flt:PlatnoscPrezentacja:Drop") && f.PlatnoscPrezentacja == 0;
        const bool bezKategorii = w_.hidden("?KategoriaDatyOP:Check") || !f.KategoriaDatyOPCheck;
        static const auto projekt = host::ui::ListFormat::parse(FormatListyRejestru);
        for (auto [kolumna, ukryta] : {std::pair{3, bezKolumnyDaty()}, {4, bezKategorii}, {7, !wgPlatnosci}}) {
            auto& k = c[std::size_t(kolumna)];
            if (ukryta) k.width = 0;
            else if (k.width == 0 && projekt) k.width = projekt->columns[std::size_t(kolumna)].width;
        }
        const std::string tekst = fmt->text();
        if (const auto teraz = w_.listFormat("?BrowseQueue"); teraz && teraz->text() != tekst)
            w_.setFormat("?BrowseQueue", tekst);
    }

    // A restart (another tab, register, payments view or scanned-documents filter): the list from
    // the top in its own order, the user's header sort dropped.
    void przeladujOdNowa() {
        p_.UstawSortowanie({});
        przeladujOdPoczatku();
    }

    void przeladujOdPoczatku() {
        przejmijWidocznosc();
        p_.UstawSumowanie(sumowanie_ != 0);
        const Long rc = p_.PrzeladujOdPoczatku();
        if (rc == 0) widok_.PoZdarzeniu(EVENT::ScrollTop, p_.Silnik().ListaPozycjaKursora, Long(p_.Lista().records()));
        poWczytaniu(rc);
        ustawSumy();
        ustawZakresZwloki();
    }

    // Reload keeping the current document (or the one of `warunek`) when it is still in the list;
    // when it is not, the list from the top (its neighbours' rows, totals and order may have
    // changed with it, so taking just its row out of the old page would show a stale list).
    void przeladuj(std::vector<PrzegladRejestru::WartoscKolumny> warunek = {}) {
        przejmijWidocznosc();
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (warunek.empty() && r) warunek = PrzegladRejestru::Dokument(r->GIDTyp, r->GIDNumer);
        p_.UstawSumowanie(sumowanie_ != 0);
        Long rc = p_.PrzeladujOdPoczatku();
        const Long znalezienie = rc == 0 && !warunek.empty() ? p_.Znajdz(warunek) : 1;
        if (znalezienie == 1 && rc == 0 && !warunek.empty()) rc = p_.Silnik().NaPoczatek();
        if (znalezienie == 0) rc = poZnalezieniu(0);
        else if (rc == 0) widok_.PoZdarzeniu(EVENT::ScrollTop, p_.Silnik().ListaPozycjaKursora, Long(p_.Lista().records()));
        poWczytaniu(rc);
        ustawSumy();
        ustawZakresZwloki();
    }

    void odswiez() {
        p_.OdswiezZaznaczenia();
        pokazKursor();
    }

    // The days-of-delay range of the overdue filter hides the overdue payments outside it (by
    // default those overdue under 150 days): the list's caption names the range it applies and
    // how many overdue rows it leaves out, so a short list is not read as all that is overdue.
    void ustawZakresZwloki() {
        const Long poza = p_.PrzeterminowanePozaZakresem();
        if (poza < 0) {
            w_.setPrompt("?BrowseQueue", "");
            return;
        }
        std::string zakres;
        if (p_.DniZwlokiOd > 1) zakres += fmt::format(" od {}", p_.DniZwlokiOd);
        if (p_.DniZwlokiDo > 0) zakres += fmt::format(" do {}", p_.DniZwlokiDo);
        const bool dokumenty = p_.Filtr.PlatnoscPrezentacja != 0;
        w_.setPrompt("?BrowseQueue",
                     fmt::format("Dni zwłoki{}: {} przeterminowane poza tym zakresem (nie ma ich na liście): {}", zakres,
                                 dokumenty ? "dokumenty" : "płatności", poza));
    }

    // The totals of the whole filter stand under the amount columns, wherever the user's layout
    // put them (the list's totals line, in place of the amount headers the host would draw them
    // in), each "@n-18.2" as the user's settings give it, left-aligned; with totals off, none.
    void ustawSumy() {
        ui::Control* c = w_.find("?BrowseQueue");
        if (c) c->totals.clear();
        if (!sumowanie_) {
            w_.setProp("?BrowseQueue", "Sumy", "");
            return;
        }
        w_.setProp("?BrowseQueue", "Sumy", p_.SumaNetto().toString() + " | " + p_.SumaVat().toString() + " | " +
                                               p_.SumaBrutto().toString());
        const auto fmt = w_.listFormat("?BrowseQueue");
        const auto* l = w_.list("?BrowseQueue");
        if (!c || !fmt || !l) return;
        const std::pair<const char*, Decimal> kwoty[] = {
            {"Netto", p_.SumaNetto()}, {"Vat", p_.SumaVat()}, {"Brutto", p_.SumaBrutto()}};
        std::vector<std::string> sumy(fmt->columns.size());
        for (int kol = 1; kol <= int(fmt->columns.size()); ++kol) {
            const int pole = fmt->valueField(kol);
            if (pole < 0 || std::size_t(pole) >= l->fields()) continue;
            for (const auto& [nazwa, kwota] : kwoty)
                if (l->fieldSpec(std::size_t(pole)).name == nazwa) {
                    std::string t = host::FORMAT(kwota, host::USTAWFORMAT("@n-18.2"));
                    t.erase(0, t.find_first_not_of(' '));
                    sumy[std::size_t(kol - 1)] = host::OTLUMACZ().TlumaczTekst(t);
                }
        }
        c->totals = std::move(sumy);
    }

    // Locates the document of the locator's number, year, month and series. A cleared year (0)
    // looks in every year, as a cleared month does in every month, rather than in the year 2000.
    void lokalizuj() {
        const Short rok = Short(lokRok_ > 0 && lokRok_ < 100 ? 2000 + lokRok_ : lokRok_);
        const Short miesiac = w_.hidden("?LOK::Miesiac") ? Short(0) : lokMiesiac_;
        const TypLokatora& t = typLokatora();
        std::vector<PrzegladRejestru::WartoscKolumny> w{{"TTV_GIDTyp", std::int64_t{t.typ}},
                                                        {"TTV_TrnNumer", std::int64_t{lokNumer_}}};
        if (const std::string rodzaje = RodzajeLokatora(t, p_.Filtr.lZakupSprzedaz == 2); !rodzaje.empty())
            w.push_back({"TTV_TrnTyp", rodzaje, true});
        if (rok) w.push_back({"TTV_TrnRok", std::int64_t{rok}});
        if (miesiac) w.push_back({"TTV_TrnMiesiac", std::int64_t{miesiac}});
        // The series always counts: an empty one finds the document without a series, not the
        // first of that number in any series.
        w.push_back({"TTV_TrnSeria", host::CLIP(lokSeria_)});
        if (przejdzDoOkresuDokumentu(rok, miesiac)) przeladujOdPoczatku();
        const Long rc = poZnalezieniu(p_.Znajdz(w));
        if (rc == 1) host::HYKERR(1002, "Nie znaleziono dokumentu");
        poWczytaniu(rc == 1 ? 0 : rc);
    }

    // The located document's register entry, looked for among the documents of the window's side
    // (and owner) whatever the period: the window takes its year and month, its register when one
    // register is chosen, and its transaction kind, and a date range widens to hold that month.
    // False when there is no such document.
    bool przejdzDoOkresuDokumentu(Short rok, Short miesiac) {
        auto& f = p_.Filtr;
        const std::string seria = host::CLIP(lokSeria_);
        auto warunki = [&](const char* p) {
            const char* d = p[0] == 'T' ? "TrN" : "SaN";
            const TypLokatora& t = typLokatora();
            std::string w = fmt::format(" where {0}_VatTyp = {1} and {0}_GIDTyp = {2} and {0}_{3}Numer = {4}", p,
                                        f.lZakupSprzedaz, t.typ, d, lokNumer_);
            if (const std::string rodzaje = RodzajeLokatora(t, f.lZakupSprzedaz == 2); !rodzaje.empty())
                w += fmt::format(" and {}_{}Typ in ({})", p, d, rodzaje);
            if (rok) w += fmt::format(" and {}_{}Rok = {}", p, d, rok);
            if (miesiac) w += fmt::format(" and {}_{}Miesiac = {}", p, d, miesiac);
            w += fmt::format(" and {}_{}Seria = {}", p, d, host::VTQUOTE(seria));
            if (f.Wlasciciel) {
                std::string centra;
                for (Long c : f.CentraWspolne) centra += (centra.empty() ? "" : ",") + std::to_string(c);
                w += fmt::format(" and {}_FrsID in ({})", p, centra.empty() ? "0" : centra);
            }
            return w;
        };
        const std::string sql =
            "select TRN_VatRok, TRN_VatMiesiac, TRN_VatRejestr, (select max(TRV_ExpoNorm) from HYK.TraVat where"
            " TRV_GIDTyp = TRN_GIDTyp and TRV_GIDNumer = TRN_GIDNumer) from HYK.TraNag" + warunki("TRN") +
            " union all select SAN_VatRok, SAN_VatMiesiac, SAN_VatRejestr, (select max(TRV_ExpoNorm) from HYK.TraVat"
            " where TRV_GIDTyp = SAN_GIDTyp and TRV_GIDNumer = SAN_GIDNumer) from HYK.SadNag" + warunki("SAN");
        std::optional<std::vector<host::Value>> wiersz;
        (void)host::db::runSql(sql, [&](const std::vector<host::Value>& r) {
            if (!wiersz) wiersz = r;
        });
        if (!wiersz) return false;
        const auto& r = *wiersz;
        f.VATRok = Short(host::valueInt(r[0]));
        f.VATMiesiac = Byte(host::valueInt(r[1]));
        f.VATKwartal = Byte((std::max<int>(f.VATMiesiac, 1) - 1) / 3 + 1);
        if (rejestr_ != WszystkieZakupu && rejestr_ != WszystkieSprzedazy) {
            rejestr_ = host::CLIP(host::valueText(r[2]));
            pokazWybranyRejestr();
        }
        SprawdzRodzajTransakcji(Byte(host::valueInt(r[3])), f.lKrajoweZagraniczne, f.KrajoweRodzaj);
        if (f.MiesiacCzyKwartal == 2) {
            const Long od = host::dayNumber(f.VATRok, f.VATMiesiac, 1), doDnia = OstatniDzienMiesiaca(f.VATRok, f.VATMiesiac);
            if (f.VATOkresOd > od) f.VATOkresOd = od;
            if (f.VATOkresDo < doDnia) f.VATOkresDo = doDnia;
        }
        KopiujOkresDoKwalifikacji(f);
        ustawKontrolkiKwalifikacji();
        return true;
    }

    [[nodiscard]] bool obsluzListe() {
        auto& e = p_.Silnik();
        switch (w_.event()) {
            case EVENT::NewSelection: {
                const Long s = w_.selection("?BrowseQueue");
                if (s >= 1 && s <= Long(p_.Lista().records())) {
                    e.ListaPozycjaKursora = s;
                    e.UstawBiezacy();
                    widok_.PoZdarzeniu(EVENT::NewSelection, s, Long(p_.Lista().records()));
                }
                ustawPrzyciskiAkcji();
                pokazWOtwartymEdytorze();
                return false;
            }
            case EVENT::ScrollUp:
            case EVENT::ScrollDown:
            case EVENT::PageUp:
            case EVENT::PageDown:
            case EVENT::ScrollTop:
            case EVENT::ScrollBottom:
                poWczytaniu(przesun(w_.event()));
                pokazWOtwartymEdytorze();
                return false;
            case EVENT::HeaderPressed: {
                sortujWgKolumny(w_.find("?BrowseQueue") ? w_.find("?BrowseQueue")->mouseColumn : 0);
                return false;
            }
            case EVENT::Accepted: return klawisz(KEY::MouseLeft2);
            case ZdarzenieKlawiszListyRejestru: return klawisz(w_.current().key);
            default: return false;
        }
    }

    // A header click sorts by its column (again: descending); the mark column never sorts.
    void sortujWgKolumny(Long kolumna) {
        const auto fmt = w_.listFormat("?BrowseQueue");
        if (!fmt || kolumna <= 1) return;
        const int pole = fmt->valueField(int(kolumna));
        const auto* l = w_.list("?BrowseQueue");
        if (pole < 0 || !l || std::size_t(pole) >= l->fields()) return;
        std::string nazwa = host::UPPER(l->fieldSpec(std::size_t(pole)).name);
        const std::string teraz = p_.Sortowanie();
        p_.UstawSortowanie(teraz == nazwa ? "-" + nazwa : nazwa);
        przeladujOdPoczatku();
    }

    [[nodiscard]] bool klawisz(Long k) {
        host::SETKEYCODE(k);
        auto& e = p_.Silnik();
        const Long kod = KEY::code(k), mod = KEY::modifiers(k);
        if (const Long zdarzenie = paging::ZdarzenieKlawisza(k)) {
            poWczytaniu(przesun(zdarzenie));
            return false;
        }
        if (kod == KEY::MouseRight) {
            // The list's menu works on the row under the mouse.
            const auto* l = w_.find("?BrowseQueue");
            if (l && l->mouseRow >= 1 && l->mouseRow <= Long(p_.Lista().records())) {
                e.ListaPozycjaKursora = l->mouseRow;
                e.UstawBiezacy();
                widok_.PoZdarzeniu(EVENT::NewSelection, l->mouseRow, Long(p_.Lista().records()));
                pokazKursor();
            }
            menuListy();
            return false;
        }
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (kod == KEY::Space && r) {
            p_.PrzelaczZaznaczenie(*r);
            odswiez();
        } else if ((kod == KEY::A || kod == KEY::R) && mod == KEY::Ctrl && r) {
            if (const Long rc2 = p_.ZaznaczWszystkie(kod == KEY::R))
                host::HYKERR(1002, "Błąd odczytu listy rejestru VAT:", host::FERROR()), (void)rc2;
            odswiez();
        } else if (kod == KEY::Insert && (mod == 0 || mod == KEY::Ctrl)) {
            kopiujBiezacy_ = mod == KEY::Ctrl;
            w_.press("?PopupButton");
        } else if (kod == KEY::Delete && mod == 0 && r) {
            if (w_.enabled("?Delete")) w_.press("?Delete");
        } else if (kod == KEY::MouseLeft2 || (kod == KEY::Enter && mod == 0)) {
            const bool wybor = zadanieOtwarcia_ == host::request::Select || zadanieOtwarcia_ == host::request::SelectMany;
            if (r) w_.press(wybor ? "?Select" : "?Change");
        }
        return false;
    }

    // ---- commands ------------------------------------------------------------------------------

    // Hands the chosen documents to the caller and closes (request 4: the row's document in the
    // thread's buffer; 103: the marked rows' identifiers, or the current row's).
    void wybierz() {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r) return;
        if (zadanieOtwarcia_ == host::request::Select) {
            if (!(wierszPlatnosci(*r) ? czytajPlatnosc(*r) : czytajDokument(*r))) return;
        } else if (zadanieOtwarcia_ == host::request::SelectMany) {
            host::erp::Q_KolejkaKolejekZaznaczonych().ustaw(
                Long(host::THREAD()),
                host::ui::idsToActOn(p_.Zaznaczone(), p_.GidWiersza(*r), host::ui::WhenNoneMarked::TakeSelected));
        }
        odpowiedz_ = host::response::Completed;
        w_.post(EVENT::CloseWindow);
    }

    // The list shows payments (the payments filter on, its presentation list shown and set to
    // payments) and the row carries one: a pick of one hands back that payment.
    bool wierszPlatnosci(const QTLISTAREJESTRUVAT& r) const {
        const auto& f = p_.Filtr;
        return f.Platnosc && f.PlatnoscPrezentacjaWidoczna && f.PlatnoscPrezentacja == 0 && r.TRPGIDNumer != 0;
    }

    // The row's payment into the TraPlat buffer (the document buffers untouched); 1010 when it
    // cannot be read.
    bool czytajPlatnosc(const QTLISTAREJESTRUVAT& r) {
        auto& t = host::db::buf<TraPlat>();
        t = TraPlat{};
        t.GIDTyp = r.TRPGIDTyp, t.GIDFirma = host::Grupa_konfiguracji().Firma, t.GIDNumer = r.TRPGIDNumer;
        t.GIDLp = r.TRPGIDLp;
        if (host::db::GET<TraPlat>() == 0) return true;
        host::HYKERR(1010, "TraPlat");
        return false;
    }

    // The row's document into its table's buffer (the other header buffer cleared); 1010 with
    // the table's name when it cannot be read.
    bool czytajDokument(const QTLISTAREJESTRUVAT& r) {
        const Gid g = p_.Definicja().PodajGIDWartosc(r.Identyfikator);
        if (r.uTyp == 1) {
            host::db::CLEAR<SadNag>();
            host::db::CLEAR<TraNag>();
            host::db::buf<TraNag>().GIDTyp = g.Typ;
            host::db::buf<TraNag>().GIDNumer = g.Numer;
            if (host::db::GET<TraNag>() != 0) {
                host::HYKERR(1010, "TraNag");
                return false;
            }
        } else {
            host::db::CLEAR<TraNag>();
            host::db::CLEAR<SadNag>();
            host::db::buf<SadNag>().GIDTyp = g.Typ;
            host::db::buf<SadNag>().GIDNumer = g.Numer;
            if (host::db::GET<SadNag>() != 0) {
                host::HYKERR(1010, "SadNag");
                return false;
            }
        }
        return true;
    }

    // The row's document in its editor (trade or customs). An editor on this list's thread has
    // ended when it returns: every answer but "cancelled" (2) reloads the list, since an editor
    // that answers nothing (0) may still have saved. With editors on threads of their own the
    // editor is still open here; it asks the list to reload when it saves.
    void zmienDokument() {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r || !czytajDokument(*r)) return;
        edytor_ = WybierzEdytorDokumentu(r->GIDTyp, r->TrNTyp, host::request::Change, flagiDefinicji_);
        const bool wywolany = otworzEdytor(host::request::Change, r->GIDNumer);
        if (wywolany && !host::C_CALLINNEWTHREAD() && odpowiedzEdytora_ != host::response::Cancelled) przeladuj();
    }

    // Opens the chosen editor on the document in the thread's buffer. With editors on threads of
    // their own a change or a view starts the editor's thread (or brings the one this list opened
    // for that editor to the front) and the list goes on: the response is 2. False when the
    // editor is not available (8090).
    bool otworzEdytor(Long zadanie, Long gidNumer) {
        const Long z = ZadanieEdytora(zadanie, zadanieOtwarcia_);
        const std::string nazwa = host::UPPER(edytor_.NazwaEdytora);
        bool wywolany = true;
        host::GLOBALRESPONSE() = 0;
        if ((z == host::request::Change || z == host::request::View) && host::C_CALLINNEWTHREAD()) {
            auto& rejestr = host::OGLOBALTHREADS();
            const Long watek = Long(host::THREAD());
            if (rejestr.FindRecord(edytor_.NazwaEdytora, NazwaOknaRejestru, watek, KontrolkaListyRejestru) ==
                host::VTGlobalThreadsClass::Found) {
                host::POST(ZdarzenieFokus, 0, host::GLOBALTHREADS().thread);
            } else if ((wywolany = dostepny(nazwa.c_str(), "edycja dokumentu"))) {
                host::VTGTBufferType rek;
                rek.procedure = edytor_.NazwaEdytora;
                host::KontekstWolajacego(rek);
                rek.callerProcedure = NazwaOknaRejestru;
                rek.callerThread = watek;
                rek.code = KodZmianaDokumentu;
                rek.control = KontrolkaListyRejestru;
                rek.request = z;
                rek.spare = gidNumer;  // the document's GID number
                // The editor's thread gets the document in its own buffers.
                const TraNag tra = host::db::buf<TraNag>();
                const SadNag sad = host::db::buf<SadNag>();
                const long w = UruchomZRekordem(rek, [nazwa, tra, sad, z] {
                    host::db::buf<TraNag>() = tra;
                    host::db::buf<SadNag>() = sad;
                    host::GLOBALREQUEST() = z;
                    host::bind<void()>(nazwa)();
                    host::GLOBALREQUEST() = 0;
                });
                if (w) ++otwarteEdytory_;
            }
            host::GLOBALRESPONSE() = host::response::Cancelled;
        } else {
            host::GLOBALREQUEST() = z;
            wywolany = wywolajZewnetrzna(nazwa.c_str(), "edycja dokumentu");
            host::GLOBALREQUEST() = 0;
        }
        odpowiedzEdytora_ = host::GLOBALRESPONSE();
        return wywolany;
    }

    // The record of the editor this list opened on another thread for the current row's kind of
    // document, with that row; nothing when there is none.
    std::optional<std::pair<host::VTGTBufferType, const QTLISTAREJESTRUVAT*>> rekordEdytoraBiezacego() {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r) return std::nullopt;
        const WyborEdytora e = WybierzEdytorDokumentu(r->GIDTyp, r->TrNTyp, host::request::Change, flagiDefinicji_);
        if (host::OGLOBALTHREADS().FindRecord(e.NazwaEdytora, NazwaOknaRejestru, Long(host::THREAD()),
                                              KontrolkaListyRejestru) != host::VTGlobalThreadsClass::Found)
            return std::nullopt;
        return std::make_pair(host::GLOBALTHREADS(), r);
    }

    // The current row's document shown in the editor this list opened for it on another thread
    // (when there is one): its record names the new document and the editor is told to read it.
    void pokazWOtwartymEdytorze() {
        if (!host::C_CALLINNEWTHREAD() || !otwarteEdytory_) return;
        auto znaleziony = rekordEdytoraBiezacego();
        if (!znaleziony) return;
        auto& [rek, r] = *znaleziony;
        const bool zmieniony = rek.spare != r->GIDNumer;
        rek.code = KodZmianaDokumentu;
        rek.spare = r->GIDNumer;
        host::OGLOBALTHREADS().PutRecord(rek.procedure, rek.thread, rek);
        if (zmieniony) host::POST(ZdarzenieRekordWatku, 0, rek.thread);
    }

    // The editor this list opened for the current row's document is told that the list closes:
    // its record loses its owner.
    void powiadomEdytorOZamknieciu() {
        auto znaleziony = oknoOtwarte_ ? rekordEdytoraBiezacego() : std::nullopt;
        if (!znaleziony) return;
        host::VTGTBufferType& rek = znaleziony->first;
        rek.code = KodZamkniecieListy;
        rek.callerProcedure.clear();
        rek.callerThread = 0;
        host::OGLOBALTHREADS().PutRecord(rek.procedure, rek.thread, rek);
        host::POST(ZdarzenieRekordWatku, 0, rek.thread);
    }

    // A message of an editor on another thread, waiting in this list's own record: one row down
    // or up, or the list shown again from the document it names.
    void komunikatEdytora() {
        auto& rejestr = host::OGLOBALTHREADS();
        if (rejestr.GetRecord(NazwaOknaRejestru, Long(host::THREAD())) != host::VTGlobalThreadsClass::Found) return;
        const host::VTGTBufferType rek = host::GLOBALTHREADS();
        if (rek.code == KodPoprzedniDokument) w_.post(EVENT::ScrollUp, "?BrowseQueue");
        else if (rek.code == KodNastepnyDokument) w_.post(EVENT::ScrollDown, "?BrowseQueue");
        else if (rek.code == KodPozycjonowanie)
            przeladuj({{"TTV_uTyp", std::int64_t{edytor_.RodzajEdytora ? edytor_.RodzajEdytora : 1}},
                       {"TTV_GIDNumer", std::int64_t{rek.spare}}});
    }

    // Posts the marked documents of the first marked row's table (or the current one); rows of
    // the other table are left out and counted.
    void ksieguj() {
        const QTLISTAREJESTRUVAT* r = biezacy();
        if (!r) return;
        std::vector<std::string> ids = ZaznaczoneWgKolejnosci(p_.Zaznaczone());
        if (ids.empty()) ids.push_back(p_.GidWiersza(*r));
        long pominiete = 0;
        ids = IdentyfikatoryJednejTabeli(ids, pominiete);
        const Short tabela = GIDTYP2TABELA(host::gidFromText(ids.front()).Typ);
        host::Queue<host::erp::Zaznaczony> doKsiegowania;
        for (const auto& id : ids) doKsiegowania.add(host::erp::Zaznaczony{id, ""});
        if (!dostepnaProcedura<host::erp::Ksiegowanie>(host::erp::KsiegowanieNazwa, "księgowanie dokumentów")) return;
        (void)host::bind<host::erp::Ksiegowanie>(host::erp::KsiegowanieNazwa)(
            doKsiegowania, tabela == host::erp::tabela::TraNag ? 449 : 3008, 1);
        zglosPominiete(pominiete);
        // The marks are cleared: a second press would hand the same documents over again. A run
        // that stopped part way may have posted some: the list shows what it did.
        p_.Zaznaczone().free();
        przeladuj();
    }

    struct Rejestr {
        std::string symbol, opis;
        Long strona = 1;
        Byte archiwalny = 0;
    };

    ui::Window w_{DefinicjaOknaRejestru()};
    OknoFormularza wm_;
    ZapisStanuOkna stan_{zadanieOtwarcia_};
    // The help context follows the chosen tab; the operator's right to the window is checked for
    // the request it was opened with.
    struct MenedzerProcedury : host::VTProcedureManagerClass {
        MenedzerProcedury(const Byte& zakladka, Long& zadanie) : zakladka_(zakladka), zadanie_(zadanie) {}
        Long PodajAktualnyKontekstID() override { return KontekstZakladki(zakladka_); }
        void UstawParametry() override {
            PROCEDURAID = ProceduraOkna;
            SPRAWDZANIEPRAW = 1;
            OBSLUGAPOMOCY = 1;
            PLOCALREQUEST = &zadanie_;
        }
        const Byte& zakladka_;
        Long& zadanie_;
    };
    PrzegladRejestru p_;
    paging::WidoczneWiersze widok_;
    MenedzerProcedury pm_{p_.Filtr.NrZakladki, zadanie_};
    // After a resize the list's page is as long as the rows it shows.
    ZmianaRozmiaru zmianaRozmiaru_{[this] {
        if (const auto* l = w_.find("?BrowseQueue")) ustawWidoczneWiersze(l->items);
    }};
    ListyFiltrowOkna listy_{w_, p_};
    PrzyciskWydruku wydruk_{p_, pm_};
    PrzyciskWykresu wykres_{p_};
    PrzyciskAnalizy analiza_{p_, pm_};
    WstegaFormularza wstega_{w_, wydruk_, wykres_,
                             [this] {
                                 const QTLISTAREJESTRUVAT* r = biezacy();
                                 return PozycjeDekretuWynikowego(r != nullptr, r && r->Zaksiegowano);
                             },
                             [this](const std::string& pozycja) { dekretWynikowy(pozycja); }};
    OCRClass ocr_;
    KorektaAFW korektaAFW_{p_};
    // The list's stored column layouts and its analytics reports (of the layout variant shown),
    // and the operator's row stripes.
    host::VTListFormatManagerClass formatListy_;
    host::VTKvaroltReportsClass raporty_;
    Byte wariantUkladu_ = 0;
    Long zebra_ = 0, kolorWiersza_ = -1, kolorZebry_ = 16316664;
    // A correction is being prepared from the copy of its source's header; Ctrl+Insert asked for
    // a copy of the current document.
    bool trybKorekty_ = false, kopiujBiezacy_ = false;
    TraNag kopiaNaglowka_;
    // The documents the list's menu collected (one table), and the marked rows it left out.
    std::vector<std::string> doMenuListy_;
    long pominieteWMenu_ = 0;
    Byte rodzaj_ = 0;
    Long data_ = 0;
    Short rok_ = 0, miesiac_ = 0;
    Long zadanie_ = 0, zadanieOtwarcia_ = 0, odpowiedz_ = host::response::Cancelled;
    // The window's procedure calls every window hook of the host.
    host::WindowHooks haki_{host::AllWindowHooks, ProceduraOkna};
    bool oknoOtwarte_ = false, otwierane_ = true, sumyZabronione_ = false;
    Byte sumowanie_ = 0;
    // The user's filters that the VAT-7 and summary tabs replace while they are selected.
    // The action buttons are disabled for listed payments (given back when documents are listed).
    bool przyciskiPlatnosci_ = false;
    Byte zapamietanaPlatnosc_ = 0, zapamietanaDeklVat7_ = 0, zapamietanaDeklVatUE_ = 0, zapamietanyRodzaj_ = 0;
    std::string rejestr_, nazwaRejestru_, serieLokatora_;
    // The filter panel: the typed text, the funnel, and the two texts it hands over.
    std::string filtrTekst_, filtrIsam_, filtrSql_;
    Long filtrDziala_ = 0;
    FiltrRejestru filtr_{w_, pm_, NazwaProceduryOkna};
    Byte ukryjFiltrDodatkowy_ = 0, pokazDataObowPodatk_ = 1, ujetoNaZakladce_ = 1, ujetoNaZakladceZ_ = 0,
         ujetoNaZakladceS_ = 0, kategoriaDatyOP_ = 0, kategoriaDatyOPCheck_ = 0;
    Long lokNumer_ = 0;
    Short lokRok_ = 0, lokMiesiac_ = 0;
    // The locator's types of each side and the entry chosen on each (until the user chooses: the
    // side's invoice, FZ or FS).
    const std::vector<TypLokatora> typyZakupu_ = TypyLokatora(TypyLokatoraZakupu),
                                   typySprzedazy_ = TypyLokatora(TypyLokatoraSprzedazy);
    std::size_t typZakupu_ = pozycjaTypu(typyZakupu_, 1521), typSprzedazy_ = pozycjaTypu(typySprzedazy_, 2033);
    std::string lokSeria_;
    std::vector<Rejestr> rejestry_;
    std::vector<PozycjaWlasciciela> wlasciciele_;
    host::ui::ListLocatorClass lokatorWlasciciela_;
    std::vector<host::Seria> serie_;
    // Editors: the definitions' flags, the editor of the last document opened, the editor threads
    // started, and the response of the last editor.
    FlagiDefinicji flagiDefinicji_;
    WyborEdytora edytor_;
    Long otwarteEdytory_ = 0, odpowiedzEdytora_ = 0;
};

}  // namespace

void ListaRejestrVAT(Byte rodzaj, Long data, Short rok, Short miesiac) {
    try {
        OknoRejestru o(rodzaj, data, rok, miesiac);
        o.run();
    } catch (const std::exception& e) {
        host::HYKERR(2861, std::string(NazwaProceduryOkna) + ":", e.what());
    }
}

// ---- the threaded door --------------------------------------------------------------------------

void ListaRejestrVat_DlaDeklaracji(std::string rodzaj, std::string rok, std::string miesiac) {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury(NazwaDrzwiWatku);
    if (pm.Inicjalizacja())
        ListaRejestrVAT(Byte(std::atol(host::CLIP(rodzaj).c_str())), 0, Short(std::atol(host::CLIP(rok).c_str())),
                        Short(std::atol(host::CLIP(miesiac).c_str())));
    pm.Zakonczenie();
    // The thread's own record leaves with it.
    const Long watek = Long(host::THREAD());
    Long blad = 0;
    host::OGLOBALTHREADS().GetRecord(NazwaDrzwiWatku, watek, blad);
    if (blad == 0) host::OGLOBALTHREADS().DeleteRecord(NazwaDrzwiWatku, watek);
}

Long UruchomListeRejestruDlaDeklaracji(Long rodzaj, Long rok, Long miesiac, std::string_view wolajacy,
                                       const std::function<long(std::function<void()>)>& start) {
    host::VTGTBufferType rek;
    rek.procedure = NazwaDrzwiWatku;
    host::KontekstWolajacego(rek);
    rek.callerProcedure = std::string(wolajacy);
    rek.callerThread = Long(host::THREAD());
    return Long(UruchomZRekordem(
        rek,
        [r = std::to_string(rodzaj), y = std::to_string(rok), m = std::to_string(miesiac)] {
            ListaRejestrVat_DlaDeklaracji(r, y, m);
        },
        start));
}

}  // namespace vatregister

void LISTAREJESTRVAT(Byte rodzaj, Long data, Short rok) {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury(vatregister::NazwaEksportu);
    if (pm.Inicjalizacja()) vatregister::ListaRejestrVAT(rodzaj, data, rok, 0);
    pm.Zakonczenie();
}
HOST_EXPORT(LISTAREJESTRVAT, "rodzaj", "data", "rok")
