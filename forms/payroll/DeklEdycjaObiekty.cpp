// The payments list of the payroll declaration editor and its add button; the list of the
// analytic description with its editors.
#include "forms/payroll/DeklEdycjaObiekty.h"

#include "forms/payroll/KwotyDeklaracji.h"
#include "forms/payroll/OpisAnalitycznyDeklaracji.h"
#include "forms/payroll/RozliczeniaDeklaracji.h"
#include "host/db/record.h"
#include "host/db/schema/company.h"
#include "host/db/schema/ledger.h"
#include "host/db/schema/payments.h"
#include "host/db/schema/schema.h"
#include "host/db/schema/vatregister.h"
#include "host/erp/numbers.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"
#include "host/ui/window_manager.h"

namespace payroll {

using host::db::buf;

Long idProcedury(Short typPodatku) {
    const RodzajDeklaracji* r = rodzajDeklaracji(typPodatku);
    return r ? r->procedura : 0;
}

const host::Layout<WierszPlatnosci>& WierszPlatnosci::layout() {
    using W = WierszPlatnosci;
    using host::fld;
    static const host::Layout<W> l{{
        LISTA_POLE(W, SFORMA, 30), fld("SFORMA:ICON", &W::ICON), fld("SFORMA:LEVEL", &W::LEVEL),
        LISTA_POLE(W, SPODMIOT, 30), LISTA_POLE(W, LTERMIN), LISTA_POLE(W, NNALEZNOSC, 15, 2),
        LISTA_POLE(W, NZOBOWIAZANIE, 15, 2), LISTA_POLE(W, NPOZOSTAJE, 15, 2), fld("ROZGID", &W::ROZGID, 12),
        fld("IDENTYFIKATOR", &W::IDENTYFIKATOR, 512),
    }};
    return l;
}

std::string nazwaPlatnika(const Gid& platnik, Short nrKonta) {
    if (platnik.Typ != 4304) return {};
    host::db::BufferGuard<Urzedy> keep;
    host::db::CLEAR<Urzedy>();
    auto& u = buf<Urzedy>();
    u.GIDTyp = platnik.Typ, u.GIDFirma = platnik.Firma, u.GIDNumer = platnik.Numer;
    if (host::db::GET<Urzedy>() != 0) return {};
    std::string nazwa = u.Nazwa;
    if (platnik.Numer == host::Grupa_konfiguracji().UrzadZUS) {
        static const char* const Konta[] = {" (ubezp. społ.)", " (ubezp. zdrow.)", " (FP+FGŚP)", " (FEP)"};
        if (nrKonta >= 1 && nrKonta <= 4) nazwa = host::CLIP(nazwa) + Konta[nrKonta - 1];
    }
    return host::cut(nazwa, 30);
}

// ---- the payments list ------------------------------------------------------------------------------

void ListaRozliczen::SetAlerts() {
    for (Long k : {host::KEY::MouseLeft2, host::KEY::Insert, host::KEY::Delete}) e_.okno().alert(k, LISTCONTROL);
}

void ListaRozliczen::AfterWindowOpening() {
    auto& w = e_.okno();
    Init(w, w.id("?BrowseQueue"), kolejka, "IDENTYFIKATOR");
    w.find(LISTCONTROL)->icons = {"~elem20.ico", "~gr_zam20.ico"};
    auto kwota = [](const char* obraz) {
        std::string p = host::USTAWFORMAT(obraz);
        return p;
    };
    // The date and amount columns are right-aligned under headers aligned left.
    w.setFormat(LISTCONTROL, "60L(1)|MIT~Dokument/Forma płatności~@s30@*48L(1)|M~Urząd~@s20@*45R(1)|M~Termin~L@D17@*"
                             "50R(1)|M~Należność~L" + kwota("@n-14.2B@") + "*50R(1)|M~Zobowiązanie~L" +
                                 kwota("@n-14.2B@") + "*56R(1)|M~Pozostaje~L" + kwota("@n-14.2@") + "*");
    Long kolumna = 0;
    for (const char* pole : {"SFORMA", "SPODMIOT", "LTERMIN", "NNALEZNOSC", "NZOBOWIAZANIE", "NPOZOSTAJE", "ROZGID"})
        ZarejestrujKolumne(++kolumna, pole);
    const Long id = idProcedury(buf<PodNag>().TypPodatku);
    host::USTAWLISTE(id, 60, host::Grupa_konfiguracji().OperatorNumer, LISTCONTROL, &zebra, &kolor1, &kolor2);
    ustawFormatyListy(formaty, raporty, w, LISTCONTROL, 60, id);
}

void ListaRozliczen::KolejkaZaladuj() {
    RELOAD = 0;
    KolejkaCzysc();
    ostatniaPlatnosc_ = Gid{};
    pozostajeSaldo_ = Decimal{};
    const PodNag& n = buf<PodNag>();
    if (n.GIDNumer != 0) {
        for (const auto& v : host::erp::widokPlatnosci(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0})) {
            widok_ = v;
            KolejkaWypelnij();
        }
    }
    PodsumowanieWyswietl();
    Posortuj();
    OnNewSelection();
}

void ListaRozliczen::dopisz(WierszPlatnosci& r, bool pelny) {
    r.ICON = poziomWiersza(r) > 1 ? 1 : 2;
    if (pelny) {
        pozostajeSaldo_ = r.NNALEZNOSC.isZero() ? pozostajeSaldo_ + r.NPOZOSTAJE : pozostajeSaldo_ - r.NPOZOSTAJE;
        PodsumowanieDodaj();
        BrowseQueueClass::KolejkaWypelnij();
    }
    kolejka.add(r);
    UstawWewnetrznyStatusWiersza();
}

namespace {

// The amount of a payment or settlement in the column of its direction (1 liability, 2 receivable).
void kwotaWgKierunku(WierszPlatnosci& r, Short typ, const Decimal& kwota) {
    r.NNALEZNOSC = r.NZOBOWIAZANIE = Decimal{};
    if (typ == 1) r.NZOBOWIAZANIE = kwota;
    else if (typ == 2) r.NNALEZNOSC = kwota;
    // Message 1002 names the routine first and then the value, as every 1002 of the module does.
    else host::NieoczekiwanaWartosc("DeklEdycja", "TRP:Typ=" + std::to_string(typ));
}

// The number text of the document that owns a settling payment line; empty when it is not read.
std::string numerDokumentuPlatnosci(const Gid& g) {
    namespace tabela = host::erp::tabela;
    const Short t = GIDTYP2TABELA(g.Typ);
    if (t == tabela::TraNag) {
        host::db::BufferGuard<TraNag> keep;
        host::db::CLEAR<TraNag>();
        auto& n = buf<TraNag>();
        n.GIDTyp = g.Typ, n.GIDFirma = g.Firma, n.GIDNumer = g.Numer;
        return host::db::GET<TraNag>() == 0 ? FORMATUJNUMERDOKUMENTU(n) : std::string();
    }
    if (t == tabela::PodNag) {
        // The editor's own declaration is in this buffer: it is put back whatever the read did.
        host::db::BufferGuard<PodNag> keep;
        const PodNag wlasny = buf<PodNag>();
        host::db::CLEAR<PodNag>();
        auto& p = buf<PodNag>();
        p.GIDTyp = g.Typ, p.GIDFirma = g.Firma, p.GIDNumer = g.Numer;
        const std::string numer = host::db::GET<PodNag>() == 0 ? FORMATUJNUMERDOKUMENTUDEKL(p) : std::string();
        buf<PodNag>() = wlasny;
        if (host::db::GET<PodNag>() != 0)
            host::HYKERR(120, "PodNag", host::GID2NORM(Gid{wlasny.GIDTyp, wlasny.GIDFirma, wlasny.GIDNumer, 0}),
                         "DeklEdycja-Reget");
        return numer;
    }
    if (t == tabela::SadNag || t == tabela::ImpNag || t == tabela::PikNag || t == tabela::MemNag ||
        t == tabela::UpoNag || t == tabela::PozycjaBO) {
        std::string numer;
        Long data = 0;
        return PARAMETRYDOKUMENTU(g.Typ, g.Numer, numer, data) ? numer : std::string();
    }
    return "?";
}

}  // namespace

void ListaRozliczen::KolejkaWypelnij() {
    const auto& v = widok_;
    WierszPlatnosci r;
    r.SFORMA = host::cut(v.forma, 30);
    r.SPODMIOT = nazwaPlatnika(v.kontrahent, v.nrKonta);
    r.LTERMIN = v.termin;
    r.NPOZOSTAJE = v.pozostaje;
    kwotaWgKierunku(r, v.typ, v.kwota);
    r.LEVEL = 1;
    r.IDENTYFIKATOR = host::gidToText(v.platnosc);
    if (v.drugaStrona.Numer != 0) {
        if (!(v.platnosc == ostatniaPlatnosc_)) {
            WierszPlatnosci platnosc = r;
            dopisz(platnosc, false);
            ostatniaPlatnosc_ = v.platnosc;
        }
        r.LEVEL = 2;
        r.SPODMIOT.clear();
        // A settling element that cannot be read leaves the payment's amount still to pay.
        const Gid& g = v.drugaStrona;
        if (g.Typ == host::erp::typ::Zapis) {
            host::db::BufferGuard<Zapisy> keep;
            host::db::CLEAR<Zapisy>();
            buf<Zapisy>().GIDNumer = g.Numer;
            if (host::db::GET<Zapisy>() == 0) {
                r.SFORMA = host::cut(FORMATUJNUMERZAPISU(buf<Zapisy>()), 30);
                r.LTERMIN = buf<Zapisy>().Data;
                r.NPOZOSTAJE = Decimal{};
                kwotaWgKierunku(r, v.typ, v.kwotaRozliczenia);
            } else {
                host::HYKERR(120, "Zapisy", host::GID2NORM(g), "DeklEdycja - Get");
            }
        } else {
            host::db::BufferGuard<TraPlat> keep;
            host::db::CLEAR<TraPlat>();
            auto& t = buf<TraPlat>();
            t.GIDTyp = g.Typ, t.GIDFirma = g.Firma, t.GIDNumer = g.Numer, t.GIDLp = g.Lp;
            if (host::db::GET<TraPlat>() == 0) {
                const TraPlat druga = t;
                r.SFORMA = host::cut(host::CLIP(druga.FormaNazwa), 30);
                const std::string numer = numerDokumentuPlatnosci(g);
                if (!numer.empty()) r.SFORMA = host::cut(numer, 30);
                r.LTERMIN = druga.Termin;
                r.NPOZOSTAJE = Decimal{};
                kwotaWgKierunku(r, druga.Typ, v.kwotaRozliczenia);
            } else {
                host::HYKERR(120, "TraPlat", host::GID2NORM(g), "DeklEdycja - Get");
            }
        }
        r.IDENTYFIKATOR = host::gidToText(g);
        r.ROZGID = host::gidToText(v.rozrachunek);
    }
    dopisz(r);
}

void ListaRozliczen::PodsumowanieWyswietl() {
    BrowseQueueClass::PodsumowanieWyswietl();
    auto& w = e_.okno();
    constexpr Long KolumnaPozostaje = 6;
    if (auto* c = w.find(LISTCONTROL); c && c->totals.size() >= size_t(KolumnaPozostaje))
        c->totals[KolumnaPozostaje - 1] = w.columnText(LISTCONTROL, KolumnaPozostaje, pozostajeSaldo_);
}

void ListaRozliczen::Posortuj() {
    BrowseQueueClass::Posortuj();
    PomalujZebre();
}

// The bands over the rows a user sees, the first one in the normal background: the rows under a
// collapsed payment keep its colour.
void ListaRozliczen::PomalujZebre() {
    host::ui::PomalujDrzewo(kolejka, kolor1, zebra ? kolor2 : kolor1, [](const WierszPlatnosci& r) { return r.LEVEL; });
}

void ListaRozliczen::OnNewSelection() {
    auto& w = e_.okno();
    const auto* r = biezacy();
    if (kolejka.records() == 0 || !r) {
        for (auto c : {"?Platnosc:Change", "?Platnosc:Delete"}) w.disable(c);
        return;
    }
    // A view, or a window with saving locked, writes nothing: no settlement is added or deleted
    // there (the change button opens the row for view).
    const bool blokada = e_.blokadaZapisu();
    w.enable("?Platnosc:Change");
    blokada ? w.disable("?Platnosc:Delete") : w.enable("?Platnosc:Delete");
    const bool wylacz = blokada || r->LEVEL == 2 || (r->LEVEL == 1 && r->NPOZOSTAJE.isZero());
    for (auto c : {"?PopupButton", "?PopupCheck"}) wylacz ? w.disable(c) : w.enable(c);
}

const WierszPlatnosci* ListaRozliczen::biezacy() const {
    const Long n = selectedRow();
    if (n < 1 || size_t(n) > kolejka.records()) return nullptr;
    return &kolejka[size_t(n) - 1];
}

// ---- the add button ---------------------------------------------------------------------------------

void PopupRozliczen::PopupTworz() {
    auto& w = e_.okno();
    if (!(w.enabled(CHECKCONTROL) && !w.hidden(CHECKCONTROL)) && host::KEYCODE() == host::KEY::MouseRight) return;
    const bool czesciowe = host::Grupa_konfiguracji().RozliczeniaCzesciowe != 0;
    const auto& tl = host::OTLUMACZ();
    const std::string odstep(8, ' ');
    AddItem(tl.TlumaczTekst("Dodaj rozliczenie") + odstep, "ROZ");
    if (czesciowe) AddItem(tl.TlumaczTekst("Dodaj częściowe rozliczenie") + odstep, "ROZCZ");
    AddItem(tl.TlumaczTekst("Dodaj kompensatę") + odstep, "KOMP");
    if (czesciowe) AddItem(tl.TlumaczTekst("Dodaj częściową kompensatę") + odstep, "KOMPCZ");
    SDEFAULTITEM = "ROZ";
}

Long PopupRozliczen::TakeControlEvent() {
    if (e_.okno().acceptAllRunning()) return 0;
    return PopupButtonClass::TakeControlEvent();
}

void PopupRozliczen::PopupWykonaj(Long) {
    const std::string& p = SSELECTEDITEM;
    e_.rozliczenieCzesciowe = p == "ROZCZ" || p == "KOMPCZ" ? 1 : 0;
    if (p == "ROZ" || p == "ROZCZ") r_.DodajRoz();
    else if (p == "KOMP" || p == "KOMPCZ") r_.DodajKomp();
    e_.rozliczenieCzesciowe = 0;
    if (e_.zadanieZamkniecia) e_.okno().post(host::EVENT::CloseWindow);
}

}  // namespace payroll

// ---- the analytic description ----------------------------------------------------------------------

namespace payroll {

namespace {
// List columns: 1 the position, 2 to 21 the dimensions (5 edited as the contractor), 22 the
// percent, 23 the value.
constexpr Long KolumnaPozycji = 1, KolumnaKontrahenta = 5, KolumnaProcentu = 22, KolumnaWartosci = 23;
}  // namespace

Decimal wartoscZProcentu(const Decimal& baza, const Decimal& procent) {
    return (baza * procent * Decimal::of("0.01")).round(2).rescale(2);
}

Decimal procentZWartosci(const Decimal& baza, const Decimal& wartosc) {
    return baza.isZero() ? Decimal{}.rescale(2) : (wartosc * Decimal{100}).div(baza, 2);
}

Long ListaWymiarow::TakeControlEvent() {
    if (!o_.oOpisKosztow.WolnoOpisywac()) return 0;
    const Long r = BrowseQueueClass::TakeControlEvent();
    if (auto w = listWindow(); w && w->event() == 1298) o_.oOpisKosztow.Refresh();
    return r;
}

void ListaWymiarow::AfterWindowOpening() {
    auto& w = o_.e.okno();
    auto& opis = o_.oOpisKosztow;
    opis.Init(w, w.id("?WymiaryList"));
    opis.KontrolkaZatwierdzenia = w.id("?oOpisKosztow_lZatwierdzono");
    opis.KontrolkaOpisu = w.id("?oOpisKosztow_sOpis");
    opis.KontrolkaWypelnij = w.id("?WymiaryWypelnij");
    Init(w, w.id("?WymiaryList"), opis.QOPIS, "IDENTYFIKATOR");
    std::string format = "52L(2)|M*~Pozycja~@s100@";
    for (int n = 0; n < host::IloscKolumnWymiarow; ++n) format += "52L(2)|M*~Wymiar~@s100@";
    w.setFormat(LISTCONTROL, format + "52R(2)|M*~Procent~@n-7.2@52R(2)*~Wartość~@n-18.2@");
    ZarejestrujKolumne(KolumnaPozycji, "SNAZWA");
    // The fifth column is edited as the contractor: it shows the contractor code its editor writes.
    for (Long n = 1; n <= host::IloscKolumnWymiarow; ++n)
        ZarejestrujKolumne(n + 1, n + 1 == KolumnaKontrahenta ? std::string("SKONTRAHENTDOC") : "SWYMIAR" + std::to_string(n));
    ZarejestrujKolumne(KolumnaProcentu, "NPROCENT");
    ZarejestrujKolumne(KolumnaWartosci, "NWARTOSC");
    o_.eip.AfterWindowOpening();
    WlaczEIP(o_.eip);
}

void ListaWymiarow::KolejkaWypelnij() { PodsumowanieDodaj(); }

void ListaWymiarow::KolejkaZaladuj() {
    RELOAD = 0;
    PodsumowanieZeruj();
    for (wiersz_ = 1; wiersz_ <= o_.oOpisKosztow.QOPIS.records(); ++wiersz_) KolejkaWypelnij();
    wiersz_ = 0;
    PodsumowanieWyswietl();
}

void ListaWymiarow::PodsumowanieZeruj() { o_.oOpisKosztow.NROZBITO = Decimal{}; }

void ListaWymiarow::PodsumowanieDodaj() {
    auto& q = o_.oOpisKosztow.QOPIS;
    if (wiersz_ >= 1 && wiersz_ <= q.records()) o_.oOpisKosztow.Sumuj(q[wiersz_ - 1]);
}

void ListaWymiarow::PodsumowanieWyswietl() {
    auto& w = o_.e.okno();
    auto& opis = o_.oOpisKosztow;
    opis.NPOZOSTAJE = opis.NKWOTA - opis.NROZBITO;
    const auto& wzorce = opis.QDOSTEPNEWZORCE;
    const size_t biezacy = wzorce.pointer();
    const bool wolno = !opis.QOPIS.empty() && biezacy >= 1 && biezacy <= wzorce.records() &&
                       wzorce[biezacy - 1].WYMAGANY == 1;
    for (const char* c : {"?WymiaryChangeEIP", "?WymiaryDeleteEIP"}) wolno ? w.enable(c) : w.disable(c);
    w.display(w.id("?oOpisKosztow_nRozbito"));
}

void EdycjaWymiarow::AfterWindowOpening() {
    DodajEdytowalnaKolumne(KolumnaPozycji, o_.pozycja);
    for (Long n = 1; n <= host::IloscKolumnWymiarow; ++n) {
        if (n + 1 == KolumnaKontrahenta) continue;
        auto& edytor = o_.wymiary[size_t(n - 1)];
        edytor.Init(o_.oOpisKosztow, n);
        DodajEdytowalnaKolumne(n + 1, edytor);
    }
    DodajEdytowalnaKolumne(KolumnaKontrahenta, o_.kontrahent);
    DodajEdytowalnaKolumne(KolumnaProcentu, o_.procent);
    DodajEdytowalnaKolumne(KolumnaWartosci, o_.wartosc);
    SetQueueManager(o_.kolejka);
    o_.kolejka.SetQueue(o_.oOpisKosztow.QOPIS);
}

Byte EdycjaWymiarow::CzyKolumnaEdytowalna(Long column) {
    auto& opis = o_.oOpisKosztow;
    if (opis.LZATWIERDZONO) return 0;
    if (column == KolumnaPozycji || column == KolumnaProcentu || column == KolumnaWartosci) return 1;
    if (column > opis.ILOSCWYMIAROW + 1) return 0;
    if (column >= 2 && column <= 21) {
        opis.WypelnijKolejke(column - 1);
        return opis.KolumnaEdytowalna(column - 1);
    }
    return EIPManagerClass::CzyKolumnaEdytowalna(column);
}

Byte KolejkaWymiarow::zmieniono() {
    auto& opis = o_.oOpisKosztow;
    o_.lista.KolejkaZaladuj();
    opis.PomalujZebre();
    opis.Zmieniono();
    o_.e.zmienionoWBazie();
    return 1;
}

Byte KolejkaWymiarow::Insert() {
    if (o_.oOpisKosztow.LZATWIERDZONO || !o_.oOpisKosztow.WolnoOpisywac()) return 0;
    if (!QueueManagerClass::Insert()) return 0;
    return zmieniono();
}

Byte KolejkaWymiarow::Insert(Long beforeRow) {
    if (o_.oOpisKosztow.LZATWIERDZONO || !o_.oOpisKosztow.WolnoOpisywac()) return 0;
    if (!QueueManagerClass::Insert(beforeRow)) return 0;
    return zmieniono();
}

void KolejkaWymiarow::PrimeFields() {
    auto& opis = o_.oOpisKosztow;
    opis.QOPIS.buf = host::QOpisWiersz{};
    opis.UstawKwote(o_.e.kwotaAnalityczna());
    opis.PodpowiedzKwote(opis.QOPIS.buf);
    opis.QOPIS.buf.IDENTYFIKATOR = std::to_string(opis.QOPIS.records() + 1);
}

Byte KolejkaWymiarow::Delete(Long row) {
    if (o_.oOpisKosztow.LZATWIERDZONO) {
        host::HYKERR(8262);
        return 0;
    }
    if (!o_.oOpisKosztow.WolnoOpisywac() || !QueueManagerClass::Delete(row)) return 0;
    return zmieniono();
}

Byte KolejkaWymiarow::AcceptField(Long row, std::string_view field) {
    auto& opis = o_.oOpisKosztow;
    auto& q = opis.QOPIS;
    Byte wynik = 0;
    if (row >= 1 && q.get(size_t(row))) {
        auto& w = q.buf;
        std::string tekst;
        const std::string pole = host::UPPER(std::string(field));
        if (pole.starts_with("SWYMIAR")) {
            const int n = std::stoi(pole.substr(7));
            auto& elementy = opis.elementy(n);
            if (elementy.empty()) opis.WypelnijKolejke(n);
            const std::string typed = host::CLIP(w.wymiar(n));
            const size_t i = elementy.find([&](const host::QDropListWym& e) { return host::CLIP(e.SELEMENT) == typed; });
            const Long id = i ? elementy[i - 1].ID : 0;
            if (opis.AcceptField(pole, id, tekst)) {
                if (!tekst.empty()) w.wymiar(n) = typed + "." + tekst;
                w.ID[size_t(n - 1)] = id;
                w.SELEMENT[size_t(n - 1)] = tekst;
                q.put();
                o_.e.zmienionoWBazie();
                wynik = 1;
            }
        } else if (pole == "SNAZWA" || pole == "NPROCENT" || pole == "NWARTOSC" || pole == "SKONTRAHENTDOC") {
            if (opis.AcceptField(pole, 0, tekst)) {
                q.put();
                opis.Zmieniono();
                o_.e.zmienionoWBazie();
                wynik = 1;
            }
        }
    }
    o_.lista.KolejkaZaladuj();
    return wynik;
}

void EdycjaPozycji::PrepareEdit() {
    auto& opis = o_.oOpisKosztow;
    opis.WypelnijPozycje();
    CHOICES.clear();
    for (const auto& p : opis.QPOZYCJE) CHOICES.push_back(p.SNAZWA);
    DROPWIDTH = 100;
    FORMAT = "100L(1)@s100@";
}

Long EdycjaPozycji::TakeEvent(Long event) {
    const Long r = HYKEditDropListClass::TakeEvent(event);
    if (r == 4) return r;
    auto& opis = o_.oOpisKosztow;
    const std::string nazwa = host::CLIP(host::valueText(GetCurrentValue()));
    const Long wiersz = o_.eip.EDITROW;
    for (const auto& p : opis.QPOZYCJE) {
        if (host::CLIP(p.SNAZWA) != nazwa || !opis.QOPIS.get(size_t(wiersz))) continue;
        opis.QOPIS.buf.GIDLP = p.GIDLP, opis.QOPIS.buf.KIERUNEK = p.KIERUNEK, opis.QOPIS.buf.LTYPKWOTY = p.LTYPKWOTY;
        opis.QOPIS.put();
        break;
    }
    return r;
}

void EdycjaKwotyWymiaru::PrepareEdit() {
    if (procent_) SetRange(Decimal{}, Decimal{100});
    else SetRange(Decimal{-1000000000}, Decimal{1000000000});
}

Long EdycjaKwotyWymiaru::TakeEvent(Long event) {
    const Long r = HYKEditSpinClass::TakeEvent(event);
    if (r == 4) return r;
    auto& opis = o_.oOpisKosztow;
    if (!opis.QOPIS.get(size_t(o_.eip.EDITROW))) return r;
    auto& w = opis.QOPIS.buf;
    // The base: the amount of the row's position, else the whole amount to describe.
    Decimal baza = opis.NKWOTA;
    for (const auto& p : opis.QPOZYCJE)
        if (host::CLIP(p.SNAZWA) == host::CLIP(w.SNAZWA)) baza = p.NKWOTA;
    const Decimal nowa = host::valueDecimal(GetCurrentValue()).value_or(Decimal{});
    if (procent_) w.NWARTOSC = wartoscZProcentu(baza, nowa);
    else w.NPROCENT = procentZWartosci(baza, nowa);
    opis.QOPIS.put();
    return r;
}

}  // namespace payroll
