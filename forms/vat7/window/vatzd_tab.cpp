// The VAT-ZD tab: positions and totals of the side shown, amounts edited in place, generation for
// the whole side and for payments marked in the VAT register window (with its log), deletion of
// marked positions, the correction documents and their list.
#include "forms/vat7/window/vatzd_tab.h"

#include <fmt/format.h>

#include <optional>

#include "forms/vat7/engine/vatzd_query.h"
#include "forms/vat7/window/form.h"
#include "host/db/record.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/schema/declarations.h"
#include "host/db/schema/payments.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/marked_rows.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/ui/driver.h"
#include "host/ui/list_format.h"
#include "host/ui/row_colours.h"

namespace vat7 {

using host::db::buf;

namespace {

using GenerujPozycjeSig = Short(Long&, Byte, Long, std::optional<Gid>, Byte, Short, std::optional<Byte>, std::optional<Byte>,
                                std::optional<Byte>, std::string*);
using AktualizujKwotySig = Short(Long, Short, const std::string&, Byte, const std::string&, const std::string&, Byte);
using GenerujDokumentySig = Short(Long, Short, Long, const std::string&, Byte, Byte);
using ListaKorektSig = void(Long, Short);
using RejestrVatSig = void(Byte, Long, Short);
using FormatkaSig = void(Short, Long, Long, Short, Long, Byte);
using EdycjaPlatnosciSig = void(Short, Byte, std::string);

// Which cell of a position adds to which total.
constexpr std::pair<Decimal SumyZD::*, Decimal WierszPozycjiZD::*> SumyWierszy[] = {
    {&SumyZD::NETTONZ, &WierszPozycjiZD::QBWNETTO},     {&SumyZD::VATNZ, &WierszPozycjiZD::QBWVAT},
    {&SumyZD::NETTO23, &WierszPozycjiZD::QBWNETTO23},   {&SumyZD::VAT23, &WierszPozycjiZD::QBWVAT23},
    {&SumyZD::NETTO8, &WierszPozycjiZD::QBWNETTO8},     {&SumyZD::VAT8, &WierszPozycjiZD::QBWVAT8},
    {&SumyZD::NETTO7, &WierszPozycjiZD::QBWNETTO7},     {&SumyZD::VAT7, &WierszPozycjiZD::QBWVAT7},
    {&SumyZD::NETTO5, &WierszPozycjiZD::QBWNETTO5},     {&SumyZD::VAT5, &WierszPozycjiZD::QBWVAT5},
    {&SumyZD::NETTO0, &WierszPozycjiZD::QBWNETTO0},     {&SumyZD::NETTOZW, &WierszPozycjiZD::QBWNETTOZW},
    {&SumyZD::NETTONP, &WierszPozycjiZD::QBWNETTONP},
};

// A message of an amount edited in place, translated where the form translates them.
std::string tekstKwot(const Vat7Form& f, std::string_view t) {
    return f.v.kindData.zdAmountTextsTranslated ? f.tlumacz(t) : std::string(t);
}

}  // namespace

const host::Layout<WierszPozycjiZD>& WierszPozycjiZD::layout() {
    using W = WierszPozycjiZD;
    using host::fld;
    static const host::Layout<W> l{{
        VAT7_POLE(W, ZAZNACZONY), fld("ZAZNACZONY:ICON", &W::ZAZNACZONYICON), VAT7_POLE(W, QBWLP),
        VAT7_POLE(W, QBWAKRONIM, 21), VAT7_POLE(W, QBWMIASTO, 31), VAT7_POLE(W, QBWNIP, 14), VAT7_POLE(W, QBWNRFAKTURY, 51),
        VAT7_POLE(W, QBWDATAWYST), VAT7_POLE(W, QBWTERMIN), VAT7_POLE(W, QBWNETTO, 15, 2), VAT7_POLE(W, QBWVAT, 15, 2),
        VAT7_POLE(W, QBWNETTO23, 15, 2), VAT7_POLE(W, QBWVAT23, 15, 2), VAT7_POLE(W, QBWNETTO8, 15, 2),
        VAT7_POLE(W, QBWVAT8, 15, 2), VAT7_POLE(W, QBWNETTO7, 15, 2), VAT7_POLE(W, QBWVAT7, 15, 2),
        VAT7_POLE(W, QBWNETTO5, 15, 2), VAT7_POLE(W, QBWVAT5, 15, 2), VAT7_POLE(W, QBWNETTO0, 15, 2),
        VAT7_POLE(W, QBWNETTOZW, 15, 2), VAT7_POLE(W, QBWNETTONP, 15, 2),
        fld("QBWTRPTYP", &W::QBWTRPTYP), fld("QBWTRPNUMER", &W::QBWTRPNUMER), fld("QBWTRPLP", &W::QBWTRPLP),
        fld("QBWPONNUMER", &W::QBWPONNUMER), fld("QBWPEDLP", &W::QBWPEDLP), fld("QBWZMODYFIKOWANO", &W::QBWZMODYFIKOWANO),
        fld("QBWPEVID", &W::QBWPEVID), fld("IDENTYFIKATOR", &W::IDENTYFIKATOR, 512),
    }};
    return l;
}

const host::Layout<WierszSumZD>& WierszSumZD::layout() {
    using W = WierszSumZD;
    using host::fld;
    static const host::Layout<W> l{{
        VAT7_POLE(W, NETTOZ, 15, 2), VAT7_POLE(W, NETTONZ, 15, 2), VAT7_POLE(W, VATZ, 15, 2), VAT7_POLE(W, VATNZ, 15, 2),
        VAT7_POLE(W, NETTO23, 15, 2), VAT7_POLE(W, VAT23, 15, 2), VAT7_POLE(W, NETTO8, 15, 2), VAT7_POLE(W, VAT8, 15, 2),
        VAT7_POLE(W, NETTO7, 15, 2), VAT7_POLE(W, VAT7, 15, 2), VAT7_POLE(W, NETTO5, 15, 2), VAT7_POLE(W, VAT5, 15, 2),
        VAT7_POLE(W, NETTO0, 15, 2), VAT7_POLE(W, NETTOZW, 15, 2), VAT7_POLE(W, NETTONP, 15, 2),
        fld("IDENTYFIKATOR", &W::IDENTYFIKATOR, 60),
    }};
    return l;
}

Decimal* SumyZD::pole(int stawka, Byte flaga, Byte rodzaj) {
    if (stawka == 0) return flaga == 0 ? &NETTOZW : flaga == 2 ? &NETTONP : &NETTO0;
    const bool netto = rodzaj == 0;
    switch (stawka) {
    case 23: return netto ? &NETTO23 : &VAT23;
    case 8: return netto ? &NETTO8 : &VAT8;
    case 7: return netto ? &NETTO7 : &VAT7;
    case 5: return netto ? &NETTO5 : &VAT5;
    default: return nullptr;
    }
}

void SumyZD::przelicz() {
    NETTONZ = NETTO0 + NETTOZW + NETTONP + NETTO23 + NETTO8 + NETTO7 + NETTO5;
    VATNZ = VAT23 + VAT8 + VAT7 + VAT5;
}

// ---- the positions list -----------------------------------------------------------------------------

void ListaPozycjiVatZD::RefreshWindow(Long force) {
    if (force) ZaladujPonownie();
    BrowseQueueClass::RefreshWindow(force);
}

void ListaPozycjiVatZD::AfterWindowOpening() {
    auto& w = f_.w;
    Init(w, w.id("?bqWierzyciel"), kolejka, "IDENTYFIKATOR");
    w.setFormat(LISTCONTROL, host::FormatZUstawionymiKwotami(listFormatOf(*f_.v.window, "?bqWierzyciel")));
    Long kolumna = 0;
    for (const char* pole : PolaPozycjiZD) ZarejestrujKolumne(++kolumna, pole);
    w.setMarkField(LISTCONTROL, "ZAZNACZONY", "ZAZNACZONY:ICON");
    host::USTAWLISTE(f_.idProcedury, f_.v.id.listZdPositions, host::Grupa_konfiguracji().OperatorNumer, LISTCONTROL, &zebra,
                     &kolor1, &kolor2);
}

void ListaPozycjiVatZD::KolejkaZaladuj() {
    RELOAD = 0;
    kolejka.free();
    sumy = SumyZD{};
    const Long id = f_.d.VATZD.GIDNUMER;
    const std::string sql = pozycjeVatZDListaSql(id, f_.d.StronaDluznika ? 1 : 0);
    if (id != 0) {
        try {
            host::db::Statement st(sql);
            auto k = [&](int i) { return host::valueDecimal(st.column(i)).value_or(Decimal{}).rescale(2); };
            auto n = [&](int i) { return Long(host::valueInt(st.column(i))); };
            auto t = [&](int i) { return host::CLIP(host::valueText(st.column(i))); };
            while (st.step()) {
                WierszPozycjiZD r;
                r.QBWLP = Short(n(0));
                r.QBWTRPTYP = Short(n(1));
                r.QBWTRPNUMER = n(2);
                r.QBWTRPLP = Short(n(3));
                r.QBWPONNUMER = n(4);
                r.QBWPEDLP = Short(n(5));
                r.QBWNETTO = k(6);
                r.QBWVAT = k(7);
                r.QBWNETTO5 = k(8);
                r.QBWVAT5 = k(9);
                r.QBWNETTO7 = k(10);
                r.QBWVAT7 = k(11);
                r.QBWNETTO8 = k(12);
                r.QBWVAT8 = k(13);
                r.QBWNETTO23 = k(14);
                r.QBWVAT23 = k(15);
                r.QBWNETTO0 = k(16);
                r.QBWNETTOZW = k(17);
                r.QBWNETTONP = k(18);
                r.QBWPEVID = n(19);
                r.QBWNRFAKTURY = host::cut(t(20), 50);
                r.QBWMIASTO = host::cut(t(21), 30);
                r.QBWAKRONIM = host::cut(t(22), 20);
                r.QBWNIP = host::cut(t(23), 13);
                r.QBWDATAWYST = n(24);
                r.QBWTERMIN = n(25);
                r.ZAZNACZONYICON = Short(host::ui::markIcon(r.ZAZNACZONY != 0));
                r.IDENTYFIKATOR = std::to_string(r.QBWPONNUMER) + ";" + std::to_string(r.QBWPEDLP);
                BrowseQueueClass::KolejkaWypelnij();
                kolejka.add(r);
                UstawWewnetrznyStatusWiersza();
                for (auto [suma, pole] : SumyWierszy) sumy.*suma = sumy.*suma + r.*pole;
            }
        } catch (const host::db::DbError& e) {
            host::HYKERR(1010, "PodElemDok", e.what());
        }
    }
    f_.listaSumZD.KolejkaZaladuj();
    Posortuj();
}

void ListaPozycjiVatZD::Posortuj() {
    BrowseQueueClass::Posortuj();
    if (f_.v.kindData.zdListsStriped) host::ui::PomalujZebre(kolejka, zebra, kolor1, kolor2);
    else host::ui::PomalujZebre(kolejka, 0, -1, -1);
}

// ---- the totals list ----------------------------------------------------------------------------------

void ListaSumVatZD::AfterWindowOpening() {
    auto& w = f_.w;
    Init(w, w.id("?bqWierzycielSumy"), kolejka, "IDENTYFIKATOR");
    w.setFormat(LISTCONTROL, host::FormatZUstawionymiKwotami(listFormatOf(*f_.v.window, "?bqWierzycielSumy")));
}

void ListaSumVatZD::KolejkaZaladuj() {
    RELOAD = 0;
    kolejka.free();
    const SumyZD& s = f_.listaPozycjiZD.sumy;
    WierszSumZD r;
    // The "(zaokrąglone)" totals keep cents where the version's amounts keep them, if the version says so.
    const bool bezZaokraglen = f_.v.kindData.zdRoundedTotalsFollowAmounts && f_.d.KwotyZGroszami();
    r.NETTOZ = bezZaokraglen ? s.NETTONZ : s.NETTONZ.roundWhole().rescale(2);
    r.VATZ = bezZaokraglen ? s.VATNZ : s.VATNZ.roundWhole().rescale(2);
    r.NETTONZ = s.NETTONZ;
    r.VATNZ = s.VATNZ;
    r.NETTO23 = s.NETTO23;
    r.VAT23 = s.VAT23;
    r.NETTO8 = s.NETTO8;
    r.VAT8 = s.VAT8;
    r.NETTO7 = s.NETTO7;
    r.VAT7 = s.VAT7;
    r.NETTO5 = s.NETTO5;
    r.VAT5 = s.VAT5;
    r.NETTO0 = s.NETTO0;
    r.NETTOZW = s.NETTOZW;
    r.NETTONP = s.NETTONP;
    r.IDENTYFIKATOR = r.NETTOZ.toString(2);
    BrowseQueueClass::KolejkaWypelnij();
    kolejka.add(r);
    UstawWewnetrznyStatusWiersza();
    // Its one row takes the first colour of the list's settings, where the version stripes its lists.
    if (f_.v.kindData.zdListsStriped) host::ui::PomalujZebre(kolejka, zebra, kolor1, kolor2);
    else host::ui::PomalujZebre(kolejka, 0, -1, -1);
}

// ---- amounts edited in place ------------------------------------------------------------------------

void EdycjaPozycjiVatZD::Ustaw() {
    SetBrowseQueue(f_.listaPozycjiZD);
    for (Long c = 1; c <= 10; ++c) DodajNieedytowalnaKolumne(c);
    for (Long c = 22; c <= 28; ++c) DodajNieedytowalnaKolumne(c);
    for (size_t i = 0; i < edytory.size(); ++i) {
        // A correction amount is never negative: the editor keeps the amount's range. No editor
        // marks its row as changed when it opens (QBWZMODYFIKOWANO): nothing reads the mark, and the
        // list is read again after every edit. Nor do the editors take the Insert and Delete keys
        // off the list's buttons while a cell is open, nor post the end-of-edit event: an edit in
        // place here is one step, so no key reaches the list in between and nothing waits for it.
        edytory[i].SetRange(Decimal{}, Decimal::of("9999999999"));
        DodajEdytowalnaKolumne(Long(11 + i), edytory[i]);
    }
}

// A cell opens for editing only while the tab's change button is available.
Byte EdycjaPozycjiVatZD::CzyKolumnaEdytowalna(Long column) {
    if (!f_.w.enabled("?ChangeEIP")) return 0;
    return EIPManagerClass::CzyKolumnaEdytowalna(column);
}

void EdycjaPozycjiVatZD::WlaczEdycjeKolumny(Long column) {
    EIPManagerClass::WlaczEdycjeKolumny(column);
    auto format = f_.w.listFormat("?bqWierzyciel");
    const std::string naglowek = format && column >= 1 && size_t(column) <= format->columns.size()
                                     ? format->columns[size_t(column - 1)].header
                                     : std::string{};
    czytelna_ = true;
    // Searched regardless of case: a header may read "Netto Np".
    const std::string wielkie = host::UPPER(naglowek);
    if (wielkie.find("ZW") != std::string::npos) {
        stawka_ = 0, flaga_ = 0, rodzaj_ = 0;
    } else if (wielkie.find("NP") != std::string::npos) {
        stawka_ = 0, flaga_ = 2, rodzaj_ = 0;
    } else if (naglowek.find(" 0") != std::string::npos) {
        stawka_ = 0, flaga_ = 1, rodzaj_ = 0;
    } else {
        const auto spacja = naglowek.find(' '), procent = naglowek.find('%');
        if (spacja == std::string::npos || procent == std::string::npos || procent <= spacja + 1) {
            czytelna_ = false;
            host::HYKERR(2862, tekstKwot(f_, "Błąd podczas edycji kwot"));
            return;
        }
        stawka_ = std::atoi(naglowek.substr(spacja + 1, std::min<size_t>(2, procent - spacja - 1)).c_str());
        flaga_ = 1;
        rodzaj_ = wielkie.find("NETTO") != std::string::npos ? 0 : 1;
    }
}

void EdycjaPozycjiVatZD::WylaczEdycjeKolumny(Long column) {
    auto* lista = BROWSE ? BROWSE->list() : nullptr;
    const Long wiersz = BROWSE ? BROWSE->selectedRow() : 0;
    auto& edytor = edytory[size_t(std::clamp<Long>(column - 11, 0, 10))];
    const Decimal przed = host::valueDecimal(edytor.GetOriginalValue()).value_or(Decimal{}).rescale(2);
    const Decimal po = host::valueDecimal(edytor.GetCurrentValue()).value_or(Decimal{}).rescale(2);
    const int pole = lista ? lista->fieldIndex(PolaPozycjiZD[column - 1]) : -1;
    // A refused amount puts the cell back: the list shows what is stored.
    auto przywroc = [&] {
        if (lista && pole >= 0 && wiersz >= 1) lista->setCell(size_t(wiersz), size_t(pole), przed);
    };
    // A column whose header could not be read stores nothing: the rate, flag and kind left from the
    // cell edited before would put the amount on another rate's line.
    Decimal* suma = czytelna_ ? f_.listaPozycjiZD.sumy.pole(stawka_, flaga_, rodzaj_) : nullptr;
    if (!suma) {
        host::HYKERR(2862, tekstKwot(f_, "Błąd przy zapisie kwoty: błąd odczytu stawki"));
        przywroc();
    } else if (przed != po && wiersz >= 1 && size_t(wiersz) <= f_.listaPozycjiZD.kolejka.records()) {
        const auto& r = f_.listaPozycjiZD.kolejka[size_t(wiersz - 1)];
        Short wynik = 1;
        if (dostepna<AktualizujKwotySig>("VAT7_ZD_AKTUALIZUJKWOTY", "aktualizacja kwot VAT-ZD"))
            wynik = host::bind<AktualizujKwotySig>("VAT7_ZD_AKTUALIZUJKWOTY")(f_.d.VATZD.GIDNUMER, r.QBWPEDLP,
                                                                             std::to_string(stawka_), flaga_, przed.toString(2),
                                                                             po.toString(2), rodzaj_);
        if (wynik != 0) {
            // A refused update left the stored amounts as they were: the cell and the totals stay
            // with them, so that the list never shows sums the positions do not hold. The editor
            // closes on the stored amount rather than staying open on the refused one: an edit in
            // place is one step here, and a second try is a new edit of the cell.
            host::HYKERR(2862, tekstKwot(f_, "Wystąpił błąd podczas aktualizacji kwot: ") + std::to_string(wynik));
            przywroc();
        } else {
            *suma = *suma + (po - przed);
            f_.listaPozycjiZD.sumy.przelicz();
            f_.listaSumZD.KolejkaZaladuj();
        }
    }
    EIPManagerClass::WylaczEdycjeKolumny(column);
}

// ---- the form's routines -------------------------------------------------------------------------

void Vat7Form::PrzelaczSumyVatZD() {
    // The positions list takes the room the totals leave.
    const auto* zakladki = w.find("?CurrentTabZD");
    if (auto* lista = w.find("?bqWierzyciel"); lista && zakladki) lista->h = zakladki->h - (bWZDSuma ? 143 : 75);
    if (v.features.vatZd == VatZdMode::Edited) {
        // The totals stay shown; the positions list makes room for their footer row or not.
        if (auto* lista = w.find("?bqWierzycielSumy"); lista && zakladki) lista->hidden = false;
        return;
    }
    if (bWZDSuma) {
        w.unhide("?bqWierzycielSumy");
        w.unhide("?PromptPodsumowanie");
    } else {
        w.hide("?bqWierzycielSumy");
        w.hide("?PromptPodsumowanie");
    }
}

// The presentation options of the VAT-ZD positions: they keep their values for the window alone and
// open only for a correction that has its compared declaration. `przyWczytaniu`: the declaration was
// just loaded, which sets "Prezentuj pozycje VAT-ZD" on.
void Vat7Form::OpcjePrezentacjiZD(bool przyWczytaniu) {
    if (v.features.vatZd != VatZdMode::GeneratedInertOptions) return;
    const bool korekta = buf<PodNag>().Korekta != 0;
    if (przyWczytaniu) bVZDPrezentujPozycjeZD = 1;
    korekta ? w.enable("?bVZDPrezentujPozycjeZD") : w.disable("?bVZDPrezentujPozycjeZD");
    const bool opcja = korekta && bVZDPrezentujPozycjeZD != 0;
    for (auto c : {"?bVZDPrezentujPozycjeVZDOp", "?BVZDPREZENTUJPOZYCJEVZDOP:RADIO1", "?BVZDPREZENTUJPOZYCJEVZDOP:RADIO2"})
        opcja ? w.enable(c) : w.disable(c);
}

// Positions for the whole side (no payment) or for one payment. The declaration and its VAT-ZD
// child (or, where the version saves only the annex, the child alone) are written first, so that
// the child and its id exist. Leave flag.
bool Vat7Form::GenerujPozycjeVatZD(const Gid* platnosc) {
    bezZmianOdZapisu = false;
    odmowa = false;
    if (krok(d.OdczytajNaglowek())) return true;
    {
        // A transaction that cannot start or commit is named among the generation's failures: the
        // positions would otherwise hang on a declaration whose save nobody saw fail.
        host::db::Transaction tx(v.id.transactions[2]);
        if (!tx.begun()) bledyZD.push_back(tlumacz("Nie można rozpocząć transakcji ") + std::string(v.id.transactions[2]));
        const auto przed = v.features.zdSavedBeforeGenerating;
        const bool samZalacznik =
            przed == ZdSaveBeforeGenerating::AnnexOnly || przed == ZdSaveBeforeGenerating::DeclarationThenAnnex;
        d.ZalacznikVatZDDoGeneracji = true;
        const Step zapis = samZalacznik ? d.ZapiszSamZalacznikVatZD() : d.ZapiszFormularz();
        d.ZalacznikVatZDDoGeneracji = false;
        if (krok(zapis)) return true;
        // A save that did not hold stops the step as a leave does: the service would otherwise
        // generate (and first delete the positions) over an annex whose rows were rolled back.
        if (zapis == Step::Refused || !tx.begun() || !tx.commit()) {
            if (zapis != Step::Refused) bledyZD.push_back(tlumacz("Nie zapisano deklaracji przed generacją pozycji"));
            odmowa = true;
            return false;
        }
    }
    if (krok(d.Reget())) return true;
    if (!dostepna<GenerujPozycjeSig>("VAT7_ZD_GENERUJPOZYCJE", "generacja pozycji VAT-ZD")) return false;
    // Log mode as the service reads it: 1 writes a picked payment into our open log, 0 lets the
    // whole-side generation keep its own log.
    // A payment's position is dated by the side's date on every version; the whole side is where
    // the version says so, else it searches the whole period.
    const Long data = platnosc || v.kindData.zdWholeSideDated ? d.dZDNaDzien : Long(0);
    const Short wynik = host::bind<GenerujPozycjeSig>("VAT7_ZD_GENERUJPOZYCJE")(
        d.VATZD.GIDNUMER, Byte(d.StronaDluznika ? 1 : 0), data,
        platnosc ? std::optional<Gid>(*platnosc) : std::nullopt, Byte(platnosc ? 1 : 0), buf<PodNag>().Rok, Byte(0), Byte(0),
        Byte(0), nullptr);
    // The result is read: a payment or a side that got no positions is listed with the other
    // failures, else it would pass unseen.
    if (wynik != 0)
        bledyZD.push_back(platnosc ? fmt::format("{} {}: {}", tlumacz("Płatność"), host::GID2NORM(*platnosc), wynik)
                                   : fmt::format("{}: {}", tlumacz("Generacja pozycji VAT-ZD"), wynik));
    return false;
}

// The failures of a generation, in one message.
void Vat7Form::pokazBledyZD() {
    if (bledyZD.empty()) return;
    std::string tekst = tlumacz("Błędy generacji pozycji VAT-ZD:");
    for (auto& b : bledyZD) tekst += "\n" + b;
    bledyZD.clear();
    host::HYKERR(2862, tekst);
}

bool Vat7Form::GenerujPozycjeStrony() {
    bledyZD.clear();
    // Where only the annex is written first, the declaration's own edits wait for its save (and a
    // new declaration cancelled afterwards takes its annex with it).
    const auto przed = v.features.zdSavedBeforeGenerating;
    if (przed == ZdSaveBeforeGenerating::Declaration || przed == ZdSaveBeforeGenerating::DeclarationThenAnnex) {
        bool dalej = false;
        if (zapiszNajpierw(dalej)) return true;
        if (stop) postZamkniecie();
        if (!dalej) return false;
    }
    if (GenerujPozycjeVatZD(nullptr)) return true;
    pokazBledyZD();
    if (odmowa) return false;
    listaPozycjiZD.KolejkaZaladuj();
    UstawListeStatusow();
    return krok(d.PoliczPozycjeVatZD());
}

// The payments marked in the VAT register window, one generation each, in one log. A payment the
// service refuses (one that has a position already, or does not qualify) does not stop the others
// the user marked, as a first error would: each refusal is named in the one message shown after.
bool Vat7Form::PobierzZaznaczone() {
    bezZmianOdZapisu = false;
    bledyZD.clear();
    auto& rejestr = host::erp::Q_KolejkaKolejekZaznaczonych();
    const Long watek = Long(host::THREAD());
    std::vector<std::string> zaznaczone = rejestr.pobierz(watek);
    if (zaznaczone.empty()) {
        const auto& t = buf<TraPlat>();
        zaznaczone.push_back(host::gidToText(Gid{t.GIDTyp, t.GIDFirma, t.GIDNumer, t.GIDLp}));
    }
    auto& ge = host::OGE();
    const Short tryb = ge.GetCaptureMode();
    auto& log = ge.SystemLog();
    const std::string tytul = tekstFormy(v.kindData.zdLogTitle);
    (void)log.Start(1, 0, tytul, operatorIdent(host::Grupa_konfiguracji().OperatorNumer));
    log.UstawMozliwoscPrzerwania(1);
    ge.SetCaptureMode(1);
    log.OtworzProgres();
    log.OtworzPoziom(tytul);
    bool wyjscie = false;
    for (const auto& id : zaznaczone) {
        const Gid platnosc = host::gidFromText(id);
        // A refused save ends the loop too: the next payment would meet the same annex.
        if ((wyjscie = GenerujPozycjeVatZD(&platnosc)) || odmowa) break;
    }
    // Decision: the run is closed also when a generation failed or ends the form, where the form
    // would leave it open: an open run would keep the log's level, its progress bar and the error
    // capture mode for whatever the user does next, and the user would not see what it logged.
    log.ZamknijPoziom(2);
    if (log.PodajPoziom() <= 1) {
        log.ZamknijProgres();
        log.Stop();
        log.Przeglad();
        log.Czysc();
        ge.SetCaptureMode(0);
    }
    ge.SetCaptureMode(tryb);
    rejestr.usun(watek);
    if (wyjscie) return true;
    pokazBledyZD();
    listaPozycjiZD.KolejkaZaladuj();
    return false;
}

bool Vat7Form::DodajPozycjeZRejestru() {
    using RejestrSig = RejestrVatSig;
    if (!dostepna<RejestrSig>("LISTAREJESTRVAT", "rejestr VAT")) return false;
    host::GLOBALREQUEST() = host::request::SelectMany;
    // An answer left by an earlier window must not read as this pick: a register that never
    // opened leaves the payment buffer behind, not a chosen payment.
    host::GLOBALRESPONSE() = host::response::Cancelled;
    const Short rokRejestru = v.kindData.zdRegisterYear == ZdRegisterYear::PeriodYear ? buf<PodNag>().Rok : Short(0);
    host::bind<RejestrSig>("LISTAREJESTRVAT")(Byte(w.selectedTab("?CurrentTabZD") == w.id("?WierzycielTab") ? 1 : 2),
                                              d.dZDNaDzien, rokRejestru);
    host::GLOBALREQUEST() = 0;
    const Long odp = host::GLOBALRESPONSE();
    host::GLOBALRESPONSE() = 0;
    (d.StronaDluznika ? d.StronaD : d.StronaW).dDataPozycji = d.dZDNaDzien;
    if (odp == host::response::Completed) {
        if (PobierzZaznaczone()) return true;
    } else if (!v.kindData.zdCountWhateverTheRegister) {
        return false;
    }
    UstawListeStatusow();
    return krok(d.PoliczPozycjeVatZD());
}

bool Vat7Form::UsunZaznaczonePozycjeVatZD() {
    if (listaPozycjiZD.kolejka.records() == 0) return false;
    std::vector<Short> pozycje;
    for (Long n : w.rowsToActOn("?bqWierzyciel", host::ui::WhenNoneMarked::TakeSelected))
        pozycje.push_back(listaPozycjiZD.kolejka[size_t(n - 1)].QBWPEDLP);
    for (Short lp : pozycje) {
        try {
            host::db::execParams("DELETE FROM HYK.PodElemDok WHERE PED_PONNumer = ? AND PED_Lp = ?",
                                 {std::int64_t{d.VATZD.GIDNUMER}, std::int64_t{lp}});
        } catch (const host::db::DbError&) {
            // Named by its table alone; the next position is still deleted.
            host::HYKERR(120, "PodElemDok");
        }
    }
    // The positions are gone at once, not at the save: a window holding the attachment or its
    // declaration elsewhere must not write them back.
    if (host::db::markAnnexChanged(d.VATZD.GIDNUMER) != 0) host::HYKERR(120, "PodNag", std::to_string(d.VATZD.GIDNUMER));
    listaPozycjiZD.KolejkaZaladuj();
    UstawListeStatusow();
    return krok(d.PoliczPozycjeVatZD());
}

bool Vat7Form::GenerujKorektyVatZD() {
    const auto& strona = d.StronaDluznika ? d.StronaD : d.StronaW;
    const Long liczba = d.StronaDluznika ? d.LiczbaKorektD : d.LiczbaKorektW;
    const bool sa = (strona.bTypKorekt == 1 && Long(listaPozycjiZD.kolejka.records()) == liczba) ||
                    (strona.bTypKorekt == 0 && liczba > 0);
    if (sa) {
        // Word by word, so that a form that translates its texts translates each word.
        auto ma = [&](Long n) { return v.kindData.zdExistingNamedByOne ? n == 1 : n > 0; };
        const std::string kto =
            ma(d.LiczbaKorektW) && ma(d.LiczbaKorektD)
                ? tekstFormy("wierzyciela") + tekstFormy(" i ") + tekstFormy("dłużnika") + tekstFormy(".")
            : ma(d.LiczbaKorektW) ? tekstFormy("wierzyciela")
                                  : tekstFormy("dłużnika") + tekstFormy(".");
        host::HYKERR(2862, tekstFormy("Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla ") + kto);
    } else {
        if (dostepna<GenerujDokumentySig>("VAT7_ZD_GENERUJDOKHANDLOWE", "generacja korekt VAT-ZD")) {
            // A window without the choice of the correction type asks for one document per position.
            const Byte wariant = w.find("?ListZDTypKor") ? Byte(w.selection("?ListZDTypKor") - 1) : Byte(1);
            const Short wynik = host::bind<GenerujDokumentySig>("VAT7_ZD_GENERUJDOKHANDLOWE")(
                d.VATZD.GIDNUMER, 0, d.dZDNaDzien_Kor, host::CLIP(RejestrWierz), wariant, Byte(d.StronaDluznika ? 1 : 0));
            // The forms leave the result unexamined; a failure is still said, so that a refused
            // generation does not look like one that made nothing.
            if (wynik != 0) host::HYKERR(2862, tlumacz("Błąd generacji dokumentów korekty VAT-ZD: ") + std::to_string(wynik));
        }
        if (krok(d.PoliczKorektyVatZD())) return true;
        if (v.kindData.zdCorrectionsMarkUnsaved && (d.LiczbaKorektW > 0 || d.LiczbaKorektD > 0))
            bezZmianOdZapisu = false;
    }
    UstawListeStatusow();
    return false;
}

bool Vat7Form::PokazKorektyVatZD() {
    const Long liczba = d.StronaDluznika ? d.LiczbaKorektD : d.LiczbaKorektW;
    if (liczba == 0) return false;
    if (dostepna<ListaKorektSig>("VAT7_ZD_LISTAKOREKT", "lista korekt VAT-ZD"))
        host::bind<ListaKorektSig>("VAT7_ZD_LISTAKOREKT")(d.VATZD.GIDNUMER, Short(d.StronaDluznika ? 1 : 0));
    if (krok(d.PoliczKorektyVatZD())) return true;
    UstawListeStatusow();
    return false;
}

// The document or the payment of the selected position, for view; the declaration's record is
// as it was afterwards.
void Vat7Form::PodgladPozycjiVatZD(bool platnosc) {
    const Long n = w.selection("?bqWierzyciel");
    if (n < 1 || size_t(n) > listaPozycjiZD.kolejka.records()) return;
    const auto& r = listaPozycjiZD.kolejka[size_t(n - 1)];
    const Long firma = host::Grupa_konfiguracji().Firma;
    if (!platnosc) {
        const PodNag kopia = buf<PodNag>();
        const std::string pozycja = host::db::POSITION<PodNag>();
        host::GLOBALREQUEST() = host::request::View;
        if (dostepna<FormatkaSig>("FORMATKADOKUMENTU", "formatka dokumentu"))
            host::bind<FormatkaSig>("FORMATKADOKUMENTU")(r.QBWTRPTYP, firma, r.QBWTRPNUMER, r.QBWTRPLP, host::request::View, 1);
        (void)host::db::REGET<PodNag>(pozycja);
        buf<PodNag>() = kopia;
        return;
    }
    auto& t = buf<TraPlat>();
    t = TraPlat{};
    t.GIDTyp = r.QBWTRPTYP;
    t.GIDFirma = firma;
    t.GIDNumer = r.QBWTRPNUMER;
    t.GIDLp = r.QBWTRPLP;
    if (host::db::GET<TraPlat>() != 0) {
        host::HYKERR(1010, "TraPlat");
        return;
    }
    host::GLOBALREQUEST() = host::request::View;
    if (dostepna<EdycjaPlatnosciSig>("TRPEDYCJA", "edycja płatności"))
        host::bind<EdycjaPlatnosciSig>("TRPEDYCJA")(t.GIDTyp, 0, "");
    // A viewer's answer is not the form's: the form's own response stays what its saves made it.
}

}  // namespace vat7
