// Storage of a summary declaration: the save of header and rows below the call-off stock section
// in one transaction, the load of every row, and the VAT-UEK call-off stock pairs.
#include <fmt/format.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/vatcalc/ZapisanaDeklaracja.h"
#include "forms/okna/akceptacja.h"
#include "forms/summary/form_data.h"
#include "forms/summary/header.h"
#include "forms/summary/store.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace summary {

using host::db::buf;

namespace {

Long liczbaZeZnakow(const std::string& t) {
    try {
        return host::CLIP(t).empty() ? 0 : Long(std::stol(host::LEFT(t)));
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::string bladZapisu() {
    host::OGE().SetErrors();
    if (!host::FERROR().empty()) return host::FERROR();
    // A row changed since it was read is the host's refusal, not the database's.
    if (host::ERRORCODE() == host::ErrChangedByOther) return host::ERROR();
    return host::db::POBIERZBLADADO();
}

bool zapiszDeklaracje(const ZapisDeklaracji& z, std::string& blad) {
    auto& p = buf<PodNag>();
    const PodNag przed = p;
    auto& fm = host::db::OPODNAG();
    const auto watekPrzed = fm.SaveWatch();
    host::db::Transaction tx(z.transakcja);
    // `numer` 0: the cause was reported where it arose.
    auto nieudany = [&](Long numer, std::string_view tabela, std::string tekst) {
        if (numer) {
            blad = tekst.empty() ? bladZapisu() : std::move(tekst);
            host::HYKERR(numer, tabela, blad);
        }
        tx.rollback();
        p = przed;
        fm.RestoreWatch(watekPrzed);  // the stored row is again the one this station read
        return false;
    };
    // A unit that cannot start writes nothing and says so: a save that returned without a word
    // would look done.
    if (!tx.begun()) return nieudany(1012, "PodNag", {});
    if (z.sprawdz && !z.sprawdz()) return nieudany(0, {}, {});
    const int usuniete =
        z.usun.empty()
            ? host::db::runSqlParams("DELETE FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND POE_GIDLp < ?",
                                     {std::int64_t(p.GIDTyp), std::int64_t(p.GIDNumer), z.ponizej})
            : host::db::runSqlParams(z.usun, {std::int64_t(p.GIDTyp), std::int64_t(p.GIDNumer)});
    if (usuniete != 0) {
        blad = host::db::POBIERZBLADADO();
        // One order of the texts for every summary version: the table, the declaration, the
        // place ("DELETE"), the driver's text last.
        host::HYKERR(120, "PodElem", host::GID2NORM(Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, 0}), "DELETE", blad);
        return nieudany(0, {}, {});
    }
    if (z.przedNaglowkiem && !z.przedNaglowkiem()) return nieudany(0, {}, {});
    const Gid op = host::Grupa_konfiguracji().Operator();
    if (z.stempelZawsze || p.TStamp == 0) p.TStamp = host::TIMESTAMP();
    if (z.wstawienie) ustawOperatora(p, Operator::Wprowadzil, op);
    ustawOperatora(p, Operator::Zmodyfikowal, op);
    if (p.Status == 0 || (p.Status == 3 && z.anulowanaBezZatwierdzajacego)) ustawOperatora(p, Operator::Zatwierdzil, Gid{});
    else if (p.Status == 2 && z.statusPrzyWczytaniu <= 1) ustawOperatora(p, Operator::Zatwierdzil, op);
    p.Wersja = z.wersja;
    if (host::db::PUT<PodNag>() != 0) return nieudany(1012, "PodNag", {});
    // Every row of the range was deleted above: each one is an add.
    host::db::BulkInsert<PodElem> wstaw;
    std::string bladWiersza;
    bool odmowaKwoty = false;
    const ZapisDeklaracji::Pisz pisz = [&](const PodElem& e) {
        // An amount its column cannot hold is refused (and said) before anything of the row goes.
        if (!vatcalc::zapisana::doZapisu(p, e)) {
            odmowaKwoty = true;
            return false;
        }
        try {
            if (wstaw.add(e) == 0) return true;
            bladWiersza = bladZapisu();
        } catch (const std::exception& x) {
            bladWiersza = x.what();
        }
        return false;
    };
    if (z.wiersze && !z.wiersze(pisz)) return nieudany(odmowaKwoty ? 0 : 1011, "PodElem", bladWiersza);
    wstaw = {};
    // Accepted from "Bufor" only when the office would take its file (the rows just written).
    if (okna::OdmowaAkceptacji(p, z.statusPrzyWczytaniu)) return nieudany(0, {}, {});
    if (!tx.commit()) return nieudany(1012, "PodNag", {});
    return true;
}

void ustawOperatora(PodNag& p, Operator o, const Gid& g) {
    switch (o) {
    case Operator::Wprowadzil: std::tie(p.OpeWprTyp, p.OpeWprFirma, p.OpeWprNumer, p.OpeWprLp) = std::tie(g.Typ, g.Firma, g.Numer, g.Lp); break;
    case Operator::Zmodyfikowal: std::tie(p.OpeModTyp, p.OpeModFirma, p.OpeModNumer, p.OpeModLp) = std::tie(g.Typ, g.Firma, g.Numer, g.Lp); break;
    case Operator::Zatwierdzil: std::tie(p.OpeZatTyp, p.OpeZatFirma, p.OpeZatNumer, p.OpeZatLp) = std::tie(g.Typ, g.Firma, g.Numer, g.Lp); break;
    }
}

WierszSekcji wierszPozycji(const StoredColumns& c, const PodElem& e) {
    WierszSekcji w;
    if (c.labelValue == LabelValue::NipName) {
        w.Nip = e.Nazwa;
        w.Nazwa = e.Opis;
    } else {
        // The list's country and VAT number hold 20 characters: a longer stored text is read cut.
        w.Kraj = host::cut(e.Nazwa, 20);
        w.Nip = host::cut(e.Opis, 20);
    }
    w.Wartosc = e.KwotaL;
    if (c.triangular) w.Trojstronne = Long(e.KwotaM.toInt64());
    if (c.contractor) w.KntNumer = e.KntNumer;
    if (c.address) {
        w.KnaPierwotny = e.KNAIdGrupy;
        w.KnaNumer = e.KNAId;
    }
    if (c.rowStatus) w.CzyscKnt = e.StatusWiersza;
    return w;
}

WartoscElementu wartoscNaglowka(const HeaderItem& h, const PodNag& p, const WartosciNaglowka& w) {
    WartoscElementu x;
    std::string& t = x.opis;
    switch (h.source) {
    case Source::Nip: t = w.nip; break;
    case Source::Month: t = std::to_string(p.Miesiac); break;
    case Source::Year: t = std::to_string(p.Rok); break;
    case Source::OfficeText: t = w.urzadTekst; break;
    case Source::OfficeCode: t = w.urzadKod; break;
    case Source::TaxpayerKind: t = std::to_string(w.rodzaj); break;
    case Source::Regon: t = w.regon; break;
    case Source::FullName:
        t = w.rodzaj == 2 ? nazwaPelnaOsoby(w.nazwisko, w.imie, w.dataUrodzenia) : host::CLIP(w.nazwaPelna);
        if (w.rodzaj == 2 && w.nazwaZPeselem && !host::CLIP(w.pesel).empty()) t += " " + host::CLIP(w.pesel);
        break;
    case Source::Pesel: t = w.pesel; break;
    case Source::Surname: t = w.nazwisko; break;
    case Source::FirstName: t = w.imie; break;
    case Source::BirthDate: t = w.dataUrodzeniaTekst; break;
    case Source::SheetsA: t = std::to_string(w.arkusze[0]); break;
    case Source::SheetsB: t = std::to_string(w.arkusze[1]); break;
    case Source::SheetsC: t = std::to_string(w.arkusze[2]); break;
    case Source::FilerFirstName: t = w.imieSkladajacego; break;
    case Source::FilerSurname: t = w.nazwiskoSkladajacego; break;
    case Source::Phone: t = w.telefon; break;
    case Source::FillDate: t = dataD06(w.dataWypelnienia); break;
    case Source::Purpose: t = std::to_string(p.Korekta); break;
    // The count of corrections is an amount; the item's text is 0.
    case Source::CorrectionCount: t = "0", x.kwotaM = Decimal(w.iloscKorekt); break;
    case Source::SumSupplies: x.kwotaL = w.sumaDostaw; break;
    case Source::SumServices: x.kwotaL = w.sumaUslug; break;
    case Source::Quarter: t = std::to_string(p.Kwartal); break;
    // The own count as text and amount (what the period's other corrections sum), the period's as count.
    case Source::CorrectionSheets:
        t = std::to_string(w.arkuszeKorekty);
        x.kwotaL = Decimal(w.arkuszeKorekty);
        x.kwotaM = Decimal(w.arkuszeOkresu ? w.arkuszeOkresu : w.arkuszeKorekty);
        break;
    case Source::SheetCounter: break;  // read back only
    default:
        if (isAddress(h.source)) t = w.adres[std::size_t(Byte(h.source) - Byte(FirstAddressSource))];
        break;
    }
    if (h.width) t = host::cut(t, std::size_t(h.width));
    return x;
}

void wczytajNaglowek(const HeaderItem& h, const PodElem& e, WartosciNaglowka& w) {
    auto tekst = [&] { return h.width ? host::cut(e.Opis, std::size_t(h.width)) : e.Opis; };
    switch (h.source) {
    case Source::Nip: w.nip = tekst(); break;
    case Source::OfficeText: w.urzadTekst = tekst(); break;
    case Source::OfficeCode: w.urzadKod = tekst(); break;
    case Source::TaxpayerKind: w.rodzaj = Short(liczbaZeZnakow(e.Opis)); break;
    case Source::Regon: w.regon = tekst(); break;
    case Source::FullName: w.nazwaPelna = tekst(); break;
    case Source::Surname: w.nazwisko = tekst(); break;
    case Source::FirstName: w.imie = tekst(); break;
    case Source::BirthDate:
        w.dataUrodzeniaTekst = tekst();
        w.dataUrodzenia = liczbaZeZnakow(e.Opis);
        break;
    case Source::SheetsA: w.arkusze[0] = liczbaZeZnakow(e.Opis); break;
    case Source::SheetsB: w.arkusze[1] = liczbaZeZnakow(e.Opis); break;
    case Source::SheetsC: w.arkusze[2] = liczbaZeZnakow(e.Opis); break;
    case Source::FilerFirstName: w.imieSkladajacego = tekst(); break;
    case Source::FilerSurname: w.nazwiskoSkladajacego = tekst(); break;
    case Source::Phone: w.telefon = tekst(); break;
    case Source::FillDate: w.dataWypelnienia = dataZD06(e.Opis); break;
    case Source::SheetCounter: case Source::CorrectionSheets:
        w.licznikArkuszy = Long(e.KwotaL.toInt64());
        w.arkuszeOkresu = Long(e.KwotaM.toInt64());
        break;
    case Source::CorrectionCount: w.iloscKorekt = Long(e.KwotaM.toInt64()); break;
    case Source::SumSupplies: w.sumaDostaw = e.KwotaL; break;
    case Source::SumServices: w.sumaUslug = e.KwotaL; break;
    case Source::Pesel: w.pesel = tekst(); break;
    case Source::Month: case Source::Year: case Source::Purpose: case Source::Quarter:
        break;  // the header row holds them
    default:
        if (isAddress(h.source)) w.adres[std::size_t(Byte(h.source) - Byte(FirstAddressSource))] = tekst();
        break;
    }
}

PodElem elementDeklaracji(const PodNag& p, Short item, Long ordinal, std::string nazwa, std::string opis, Decimal kwotaL,
                          Decimal kwotaM) {
    PodElem e;
    e.GIDTyp = p.GIDTyp;
    e.GIDFirma = p.GIDFirma;
    e.GIDNumer = p.GIDNumer;
    e.GIDLp = item;
    e.TypPodatku = p.TypPodatku;
    e.Rok = p.Rok;
    e.Miesiac = p.Miesiac;
    e.Pozycja = ordinal;
    e.Nazwa = std::move(nazwa);
    e.Opis = std::move(opis);
    e.KwotaL = std::move(kwotaL);
    e.KwotaM = std::move(kwotaM);
    return e;
}

void wierszeWysylki(const std::array<std::string_view, 4>& wysylka, const PiszElement& pisz, bool zEtykietami) {
    static constexpr Short items[] = {ItemRefId, ItemStatus, ItemStatusText, ItemUpo};
    static constexpr std::string_view etykiety[] = {"RefId", "Status", "Opis Statusu", "UPO"};
    static constexpr std::size_t szerokosci[] = {64, 8, 128, 255};
    for (std::size_t i = 0; i < wysylka.size(); ++i)
        pisz(items[i], zEtykietami ? std::string(etykiety[i]) : std::string(),
             host::cut(std::string(wysylka[i]), szerokosci[i]), Decimal{});
}

void wierszePotwierdzenia(const std::function<std::string_view(Short)>& upo, const Decimal& znacznikWyslania,
                          const PiszElement& pisz) {
    for (Short item = ItemReceiptFirst; item <= ItemReceiptLast; ++item) {
        std::string etykieta = "<" + std::string(ReceiptTags[std::size_t(item - ItemReceiptFirst)]) + ">";
        if (item == ItemSendingStamp) pisz(item, std::move(etykieta), "", znacznikWyslania);
        else pisz(item, std::move(etykieta), host::cut(std::string(upo(item)), 255), Decimal{});
    }
}

bool SummaryData::naglowekDlaRodzaju(const HeaderItem& h) const { return forKind(h, RodzajPodatnika); }

WartosciNaglowka SummaryData::wartosciNaglowka() const {
    WartosciNaglowka w;
    w.nip = Nip;
    w.urzadTekst = UrzadTekst;
    w.urzadKod = UrzadKod;
    w.regon = Regon;
    w.nazwaPelna = NazwaPelna;
    w.nazwisko = Nazwisko;
    w.imie = Imie;
    w.dataUrodzenia = DataUrodzenia;
    w.dataUrodzeniaTekst = std::to_string(DataUrodzenia);
    w.rodzaj = RodzajPodatnika;
    w.imieSkladajacego = ImieSkladajacego;
    w.nazwiskoSkladajacego = NazwiskoSkladajacego;
    w.telefon = Telefon;
    w.dataWypelnienia = DataWypelnienia;
    w.licznikArkuszy = LicznikArkuszy;
    w.pesel = Pesel;
    w.adres = Adres;
    w.nazwaZPeselem = v_->features.personName == PersonName::DatePesel;
    w.arkuszeKorekty = IloscKorekt;
    w.arkuszeOkresu = ArkuszeOkresu;
    static constexpr Source arkusze[] = {Source::SheetsA, Source::SheetsB, Source::SheetsC};
    for (std::size_t i = 0; i < 3; ++i)
        for (auto& sek : sekcje)
            if (sek.def && sek.def->sheetSource == arkusze[i]) {
                w.arkusze[i] = sek.arkusze;
                break;
            }
    return w;
}

void SummaryData::przyjmijNaglowek(const WartosciNaglowka& w) {
    Nip = w.nip;
    UrzadTekst = w.urzadTekst;
    UrzadKod = w.urzadKod;
    Regon = w.regon;
    NazwaPelna = w.nazwaPelna;
    Nazwisko = w.nazwisko;
    Imie = w.imie;
    DataUrodzenia = w.dataUrodzenia;
    RodzajPodatnika = w.rodzaj;
    ImieSkladajacego = w.imieSkladajacego;
    NazwiskoSkladajacego = w.nazwiskoSkladajacego;
    Telefon = w.telefon;
    DataWypelnienia = w.dataWypelnienia;
    LicznikArkuszy = w.licznikArkuszy;
    Pesel = w.pesel;
    Adres = w.adres;
    static constexpr Source arkusze[] = {Source::SheetsA, Source::SheetsB, Source::SheetsC};
    for (std::size_t i = 0; i < 3; ++i)
        for (auto& sek : sekcje)
            if (sek.def && sek.def->sheetSource == arkusze[i]) sek.arkusze = w.arkusze[i];
}

std::string SummaryData::usuwaneElementy(bool przelacznik) const {
    // Only the rows this save writes again: its catalogue, 161-164, the switches and the sections.
    std::string sql = "DELETE FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=?";
    std::string items = fmt::format("{}, {}, {}, {}", ItemRefId, ItemStatus, ItemStatusText, ItemUpo);
    for (const auto& h : v_->header)
        if (h.written) items += ", " + std::to_string(h.item);
    if (przelacznik) items += fmt::format(", {}, {}", ItemNoRounding, ItemNoRoundingWas);
    sql += " AND (POE_GIDLp IN (" + items + ")";
    for (const auto& s : sekcje)
        if (s.def) sql += fmt::format(" OR POE_GIDLp BETWEEN {} AND {}", s.def->firstItem, s.def->lastItem);
    return sql + ")";
}

Step SummaryData::WczytajWysylke() {
    const auto& p = buf<PodNag>();
    std::string* pola[] = {&RefId, &StatusKod, &OpisStatusu, &TekstUPO};
    std::string* grupa[] = {&PUPO.RefId, &PUPO.sStatus, &PUPO.sOpisStatusu, &PUPO.sUPO};
    const int rc = host::db::runSqlParams(
        "SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND POE_GIDLp BETWEEN ? "
        "AND ?",
        {std::int64_t(p.GIDTyp), std::int64_t(p.GIDNumer), std::int64_t(ItemRefId), std::int64_t(ItemUpo)},
        [&](const std::vector<host::Value>& r) {
            const auto i = std::size_t(host::valueInt(r[0]) - ItemRefId);
            *pola[i] = *grupa[i] = host::valueText(r[1]);
        });
    if (rc != 0) {
        blad_ = host::db::POBIERZBLADADO();
        host::HYKERR(1010, "PodElem", blad_);
        return Step::Refused;
    }
    (void)UstawStatusWysylki();
    return Step::GoOn;
}

PodElem SummaryData::element(const Element& el) const {
    PodElem e = elementDeklaracji(buf<PodNag>(), el.item, el.ordinal, el.nazwa, el.opis, el.kwotaL, el.kwotaM);
    e.SubPozycja = el.sub;
    e.KntNumer = el.knt;
    e.KNAIdGrupy = el.knaGrupa;
    e.KNAId = el.kna;
    e.StatusWiersza = el.status;
    return e;
}

bool SummaryData::ZapiszElement(const Element& el, std::string_view tabela) {
    // The rows of the range were deleted in the same transaction: every row is an add.
    if (wstaw_.add(element(el)) != 0) {
        blad_ = bladZapisu();
        host::HYKERR(1011, std::string(tabela), blad_);
        return false;
    }
    return true;
}

bool SummaryData::OdmowaZapisuWOkresie() const {
    const auto& n = buf<PodNag>();
    if (!zapisWOkresieZamknietym(*v_, TypPodatku, n, wstawiana())) return false;
    host::HYKERR(2862, host::TlumaczClass().TlumaczZmiennyTekst(v_->period.closedSaveText, std::to_string(n.Miesiac),
                                                                std::to_string(n.Rok)));
    return true;
}

Step SummaryData::ZapiszFormularz() {
    // A view writes nothing; a quarterly-kind declaration of a monthly form is only shown.
    if (Zadanie == 6 || !obslugiwanyRodzaj() || OdmowaZapisuWOkresie() ||
        odmowaOkresuSprzedPliku(*v_, buf<PodNag>()))
        return Step::Refused;
    if (correction()) {
        // Without a declaration to correct there is nothing to save; the window keeps the work.
        if (Step s = szukajPoprzedniej(); stops(s)) return s;
    }
    // A section past its item range would spill into the next one: refused before anything is written.
    for (const auto& s : sekcje) {
        const Long pozycji = Long(s.detale.records()), miesci = s.def ? s.def->lastItem - s.def->firstItem + 1 : 0;
        if (s.def && pozycji > miesci) {
            host::HYKERR(2861, fmt::format("{} Sekcja {}: {} pozycji, mieści {}.", TekstPelnejSekcji, s.def->code,
                                           pozycji, miesci));
            return Step::Refused;
        }
    }
    // Call-off pairs a computation could not write are refused alike until they fit: saved without
    // them, the declaration would lose them without a word.
    if (ParyCoSNiezapisane && SprawdzZakresCoS() == Step::Refused) return Step::Refused;
    auto& p = buf<PodNag>();
    // A declaration leaves "Bufor" only with every position identified (its country code, its
    // buyer's NIP), whichever way its status was set.
    if ((p.Status == 1 || p.Status == 2) && StatusPrzyWczytaniu == 0 &&
        (!PozycjeKompletne(true) || !PotwierdzAkceptacje(false)))
        return Step::Refused;
    ZapisDeklaracji z;
    z.transakcja = v_->id.saveTransaction;
    z.wersja = Wersja;
    // The no-rounding switch exists only where amounts are rounded.
    const bool przelacznik = v_->rounding == Rounding::WholeUnlessSwitch;
    if (v_->features.saveScope == SaveScope::OwnItems) z.usun = usuwaneElementy(przelacznik);
    // Otherwise every row below the call-off stock pairs (kept by their own writes); a version
    // without them, every row.
    else if (v_->features.callOffStock) z.ponizej = v_->callOffStock.firstItem;
    // The operator who entered the declaration is the saving one only for a new declaration: a
    // VAT-UE/UEK insert window whose period search took over a stored one saves it as a change
    // (its own entering operator stays); the VAT-27 forms go by the request their window opened with.
    const bool rodzinaUe = v_->id.family == Family::VatUe || v_->id.family == Family::VatUek;
    z.wstawienie = (rodzinaUe ? Zadanie : ZadanieWejsciowe) == 1;
    z.statusPrzyWczytaniu = StatusPrzyWczytaniu;
    z.stempelZawsze = correction() && v_->features.correctionStampsEverySave;
    z.anulowanaBezZatwierdzajacego = !v_->features.cancelledKeepsApprover;
    z.sprawdz = [&] {
        if (stops(SprawdzOkres())) return false;
        if (OkresZmieniony) {
            host::HYKERR(2862, std::string(TekstZmienionegoOkresu));
            return false;
        }
        // Where the services keep the e-sending items themselves, the stored texts are the newest
        // (a receipt downloaded after the load, on this station or another): they are written back.
        return v_->features.saveScope != SaveScope::OwnItems || !stops(WczytajWysylke());
    };
    z.przedNaglowkiem = [&] { return !stops(NumerPrzeniesionej()); };
    z.wiersze = [&](const ZapisDeklaracji::Pisz& zapisz) {
        bool ok = true;
        auto pisz = [&](const Element& e) { ok = ok && zapisz(element(e)); };
        const WartosciNaglowka naglowek = wartosciNaglowka();
        // The header items in the record's catalogue order (a derived version's, not its form's
        // box order), the sending rows, then the sections: every reader orders the rows by item.
        for (const auto& h : v_->header)
            if (h.written && naglowekDlaRodzaju(h)) {
                auto x = wartoscNaglowka(h, p, naglowek);
                pisz({h.item, h.ordinal, 0, std::string(h.label), std::move(x.opis), x.kwotaL, x.kwotaM});
            }
        // The sending and receipt rows carry 1 as count in every version (VAT-UE/UEK (4) would leave 0):
        // the e-sending services write the same rows with 1, so they stay alike whoever wrote them last.
        const PiszElement piszWysylke = [&](Short item, std::string etykieta, std::string opis, Decimal kwota) {
            pisz({item, item, 0, std::move(etykieta), std::move(opis), std::move(kwota), Decimal(1)});
        };
        wierszeWysylki({RefId, StatusKod, OpisStatusu, TekstUPO}, piszWysylke, v_->features.sendingLabels);
        if (przelacznik)
            pisz({ItemNoRounding, ItemNoRounding, 0, std::string(LabelNoRounding), {}, Decimal(int(NieZaokraglaj))});
        if (przelacznik && correction())
            pisz({ItemNoRoundingWas, ItemNoRoundingWas, 0, std::string(LabelNoRoundingWas), {},
                  Decimal(int(NieZaokraglajBylo))});
        // The receipt details belong to the services where the save keeps to its own rows.
        if (v_->features.saveScope == SaveScope::AllRows)
            wierszePotwierdzenia([&](Short item) { return poleUPO(item); }, ZnacznikWyslania, piszWysylke);
        for (const auto& s : sekcje) {
            if (!s.def) continue;
            const StoredColumns& c = s.def->stored;
            Short item = s.def->firstItem;
            Long n = 0;
            std::vector<const WierszSekcji*> kolejnosc;
            for (const auto& d : s.detale) kolejnosc.push_back(&d);
            if (s.def->listsSorted && s.def->storedAsListed && !correction())
                std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                                 [def = s.def](auto a, auto b) { return def->listedBefore(a->Kraj, b->Kraj); });
            for (const auto* w : kolejnosc) {
                const auto& d = *w;
                const bool nipNazwa = c.labelValue == LabelValue::NipName;
                const std::string& etykieta = nipNazwa ? d.Nip : d.Kraj;
                Element e{item, item, 0, c.labelWidth ? host::cut(etykieta, std::size_t(c.labelWidth)) : etykieta,
                          nipNazwa ? d.Nazwa : d.Nip, d.Wartosc, Decimal(c.triangular && d.Trojstronne ? 1 : 0)};
                if (c.contractor) e.knt = d.KntNumer;
                if (c.address) {
                    e.knaGrupa = d.KnaPierwotny;
                    e.kna = d.KnaNumer;
                }
                if (c.rowStatus && correction()) e.status = Byte(d.CzyscKnt);
                if (s.def->sheetColumn) e.sub = Short(n / (c.sheetRows ? c.sheetRows : s.def->sheetRule.perSheet) + 1);
                pisz(e);
                ++item;
                ++n;
            }
        }
        return ok;
    };
    if (!zapiszDeklaracje(z, blad_)) return Step::Refused;
    // The pairs that fit now are written as the computation would have written them.
    if (ParyCoSNiezapisane) {
        if (ZapiszPozycjeCoS() == Step::Refused) return Step::Refused;
        ParyCoSNiezapisane = false;
    }
    const bool wstawienie = wstawiana();
    NaglowekTymczasowy = 0;
    NowaDeklaracja = false;
    OkresZablokowany = true;
    Zadanie = 2;
    StatusPrzyWczytaniu = p.Status;
    // The program's own save owes its entry until the window is left.
    if (zapisAutomatyczny_) HistoriaOczekuje = v_->features.history;
    else ZapiszHistorie(wstawienie ? 11 : 12);
    Niezmieniony = true;
    ZapisanoPozaZapisem = false;
    return Step::GoOn;
}

bool wczytajDeklaracje(const SummaryVersion& v, WartosciNaglowka& naglowek, DaneWysylki& wysylka, const PrzyjmijPozycje& pozycja,
                       const std::function<void(const PodElem&)>& inny) {
    const auto& p = buf<PodNag>();
    wysylka.wyczyscWysylke();
    WierszOdczytu w;
    PodElem& e = w.e;
    const int rc = host::db::runSqlParams(
        "SELECT POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM, POE_KntNumer, POE_KNAIdGrupy, POE_KNAId, "
        "POE_StatusWiersza, ISNULL(KnA_Akronim, ''), POE_Pozycja, POE_SubPozycja, ISNULL(KnA_GIDNumer, 0) FROM "
        "HYK.PodElem LEFT JOIN "
        "HYK.KntAdresy ON KnA_GIDNumer = POE_KNAId WHERE POE_GIDTyp=? AND POE_GIDNumer=? ORDER BY POE_GIDLp",
        {std::int64_t(p.GIDTyp), std::int64_t(p.GIDNumer)}, [&](const std::vector<host::Value>& r) {
            e.GIDLp = Short(host::valueInt(r[0]));
            e.Nazwa = host::valueText(r[1]);
            e.Opis = host::valueText(r[2]);
            e.KwotaL = host::valueDecimal(r[3]).value_or(Decimal{}).rescale(2);
            e.KwotaM = host::valueDecimal(r[4]).value_or(Decimal{});
            e.KntNumer = Long(host::valueInt(r[5]));
            e.KNAIdGrupy = Long(host::valueInt(r[6]));
            e.KNAId = Long(host::valueInt(r[7]));
            e.StatusWiersza = Byte(host::valueInt(r[8]));
            e.Pozycja = Long(host::valueInt(r[10]));
            e.SubPozycja = Short(host::valueInt(r[11]));
            const Short n = e.GIDLp;
            if (const HeaderItem* h = headerItem(v, n)) return wczytajNaglowek(*h, e, naglowek);
            if (wysylka.wczytajWysylke(e)) return;
            // A section's positions are the items its save writes, from its first position on: an
            // item below it is none of the section's, as no save of the section stores one there.
            for (const auto& s : v.sections)
                if (n >= s.firstItem && n <= s.lastItem) {
                    w.akronim = host::CLIP(host::valueText(r[9]));
                    w.adres = Long(host::valueInt(r[12]));
                    return pozycja(s, w);
                }
            if (inny) inny(e);
        });
    if (rc != 0) {
        host::HYKERR(1010, "PodElem", host::db::POBIERZBLADADO());
        return false;
    }
    return true;
}

Step SummaryData::WczytajElementy() {
    for (auto& s : sekcje) {
        s.wyniki.free();
        s.listaPar.clear();
    }
    paryCoS.free();
    // A correction stored without the corrected declaration's switch (item 172) takes the
    // configuration's, not that of a declaration shown before.
    if (correction()) NieZaokraglajBylo = host::Grupa_konfiguracji().KwotyBezZaokraglen ? 1 : 0;
    const auto& cos = v_->callOffStock;
    // Items not stored keep what the form holds; the period's sheet count is only what item 6 says.
    WartosciNaglowka naglowek = wartosciNaglowka();
    naglowek.arkuszeOkresu = 0;
    const PrzyjmijPozycje pozycja = [&](const SectionDef& d, const WierszOdczytu& r) {
        Section& s = sekcje[std::size_t(&d - v_->sections.data())];
        WierszSekcji w = wierszPozycji(d.stored, r.e);
        w.Akronim = r.akronim;
        if (v_->features.positionDebugLog && !correction())
            host::ODL().Dopisz(fmt::format("POE:GIDlp= {} POE:KNAId= {}\tKNA:Akronim= {}\tKNA:GIDNumer= {}", r.e.GIDLp,
                                           r.e.KNAId, w.Akronim, r.adres));
        if (correction()) w.Jest = r.e.GIDLp % 2 == 0 ? 1 : 0;
        else w.CzyscKnt = 0;
        s.wyniki.add(w);
    };
    const bool ok = wczytajDeklaracje(*v_, naglowek, *this, pozycja, [&](const PodElem& e) {
        const Short n = e.GIDLp;
        if (n == ItemNoRounding) NieZaokraglaj = e.KwotaL.isZero() ? 0 : 1;
        else if (n == ItemNoRoundingWas && correction()) NieZaokraglajBylo = e.KwotaL.isZero() ? 0 : 1;
        else if (correction() && n >= cos.firstItem && n <= cos.lastItem) wczytajWierszCoS(e);
    });
    przyjmijNaglowek(naglowek);
    if (!ok) {
        blad_ = host::db::POBIERZBLADADO();
        return Step::Refused;
    }
    (void)UstawStatusWysylki();
    (void)FormatujDatyUPO();
    if (correction()) {
        for (auto& s : sekcje) {
            if (paryParzyste()) {
                // The stored pairs are the rows, in their stored order.
                s.detale = s.wyniki;
                continue;
            }
            s.listaPar.assign(s.wyniki.begin(), s.wyniki.end());
            GrupujParyKorekty(s);
        }
        SumujKorekty();
        (void)PoliczArkuszeOkresu();
        // "Ilość deklaracji" shows the period's count stored with the correction (its own while
        // that is 0); only a computation counts the period again.
        if (naglowek.arkuszeOkresu) ArkuszeOkresu = naglowek.arkuszeOkresu;
    } else {
        for (auto& s : sekcje) GrupujPozycjeSekcji(s);
        SumujSekcje();
        PoliczArkusze();
    }
    if (v_->hooks.afterLoad) v_->hooks.afterLoad(*this);
    Niezmieniony = true;
    return Step::GoOn;
}

void SummaryData::wczytajWierszCoS(const PodElem& e) {
    const auto& cos = v_->callOffStock;
    std::size_t i = paryCoS.find([&](const QTParyCoS& q) { return q.Pozycja == e.Pozycja; });
    if (i == 0) {
        QTParyCoS q;
        q.Pozycja = e.Pozycja;
        paryCoS.add(q);
        i = paryCoS.records();
    }
    CallOffStockSide& strona = e.GIDLp % 2 == 1 ? paryCoS[i - 1].B : paryCoS[i - 1].J;
    strona.GidLp = e.GIDLp;
    strona.SubPozycja = e.SubPozycja;
    strona.tekst.unpackMain(e.Nazwa, cos);
    strona.tekst.unpackReplaced(e.Opis, cos);
    strona.KntNumer = e.KntNumer;
    strona.KnaIdGrupy = e.KNAIdGrupy;
    strona.KnaId = e.KNAId;
    strona.PowrotnePrzem = e.KwotaM.isZero() ? 0 : 1;
}

Step SummaryData::WczytajPozycjeCoS() {
    paryCoS.free();
    const auto& p = buf<PodNag>();
    int rc = host::db::runSqlParams(
        "SELECT POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaM, POE_KntNumer, POE_KNAIdGrupy, POE_KNAId, POE_Pozycja, "
        "POE_SubPozycja FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND POE_GIDLp>=? ORDER BY POE_GIDLp",
        {std::int64_t(p.GIDTyp), std::int64_t(p.GIDNumer), std::int64_t(v_->callOffStock.firstItem)},
        [&](const std::vector<host::Value>& r) {
            PodElem e;
            e.GIDLp = Short(host::valueInt(r[0]));
            e.Nazwa = host::valueText(r[1]);
            e.Opis = host::valueText(r[2]);
            e.KwotaM = host::valueDecimal(r[3]).value_or(Decimal{});
            e.KntNumer = Long(host::valueInt(r[4]));
            e.KNAIdGrupy = Long(host::valueInt(r[5]));
            e.KNAId = Long(host::valueInt(r[6]));
            e.Pozycja = Long(host::valueInt(r[7]));
            e.SubPozycja = Short(host::valueInt(r[8]));
            wczytajWierszCoS(e);
        });
    if (rc != 0) {
        host::HYKERR(1010, "PodElem", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    return Step::GoOn;
}

bool SummaryData::ParyCoSMieszczaSie() const {
    const auto& cos = v_->callOffStock;
    return Long(paryCoS.records()) <= (cos.lastItem - cos.firstItem + 1) / 2;
}

Step SummaryData::SprawdzZakresCoS() const {
    if (ParyCoSMieszczaSie()) return Step::GoOn;
    const auto& cos = v_->callOffStock;
    const Long par = Long(paryCoS.records()), miesci = (cos.lastItem - cos.firstItem + 1) / 2;
    host::HYKERR(2861, fmt::format("{} Call-off stock: {} par pozycji, mieści {}.", TekstPelnejSekcji, par, miesci));
    return Step::Refused;
}

Step SummaryData::ZapiszPozycjeCoS() {
    const auto& p = buf<PodNag>();
    const auto& cos = v_->callOffStock;
    // Pairs past the range would be dropped: refused, as a full section is, before anything is
    // deleted or written.
    if (SprawdzZakresCoS() == Step::Refused) return Step::Refused;
    // A level of its own: nested in whatever is open, it never commits another's work.
    host::db::Transaction tx(v_->id.pairTransaction);
    if (!tx.begun()) return Step::Refused;
    if (host::db::runSqlParams(
            "DELETE FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND POE_GIDLp >= ? AND POE_GIDLp <= ?",
            {std::int64_t(p.GIDTyp), std::int64_t(p.GIDNumer), std::int64_t(cos.firstItem),
             std::int64_t(cos.lastItem)}) != 0) {
        host::HYKERR(120, "PodElem", host::GID2NORM(Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, 0}), "DELETE-CoS",
                     host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    wstaw_ = {};
    Short k = 0;
    for (auto& para : paryCoS) {
        if (cos.firstItem + 2 * k + 1 > cos.lastItem) break;
        for (CallOffStockSide* s : {&para.B, &para.J}) {
            const bool bylo = s == &para.B;
            const Short item = Short(cos.firstItem + 2 * k + (bylo ? 0 : 1));
            if (!ZapiszElement({item, cos.firstItem + k, Short(bylo ? 1 : 2), s->tekst.packMain(cos),
                                s->tekst.packReplaced(cos), Decimal{}, Decimal(int(s->PowrotnePrzem)), s->KntNumer,
                                s->KnaIdGrupy, s->KnaId},
                               bylo ? "PodElem-BYŁO" : "PodElem-JEST"))
                return Step::Refused;
            s->GidLp = item;
            s->SubPozycja = bylo ? 1 : 2;
        }
        para.Pozycja = cos.firstItem + k;
        ++k;
    }
    wstaw_ = {};
    if (!tx.commit()) return Step::Refused;
    ZapisanoPozaZapisem = true;
    return Step::GoOn;
}

}  // namespace summary
