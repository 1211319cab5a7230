#include "host/erp/posting.h"
#include "host/erp/prepostings_query.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include <fmt/format.h>

#include "host/db/connection.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/numbers.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/paged_list.h"
#include "host/ui/window.h"

namespace host::erp {

const Layout<QSchemat>& QSchemat::layout() {
    static const Layout<QSchemat> l{{
        fld("NAZWASCHEMATU", &QSchemat::NAZWASCHEMATU, 20), fld("GIDTYP", &QSchemat::GIDTYP),
        fld("GIDFIRMA", &QSchemat::GIDFIRMA), fld("GIDNUMER", &QSchemat::GIDNUMER), fld("GIDLP", &QSchemat::GIDLP),
        fld("SCHDZIENNIK", &QSchemat::SCHDZIENNIK, 5),
    }};
    return l;
}

const Layout<QDziennik>& QDziennik::layout() {
    static const Layout<QDziennik> l{{fld("SYMBOL", &QDziennik::SYMBOL, 5), fld("NAZWA", &QDziennik::NAZWA, 40)}};
    return l;
}

void KolejkaDziennikow::GetQCopy(Queue<QDziennik>& cel) const {
    cel.free();
    db::Statement st("SELECT DZD_Symbol, DZD_Nazwa FROM HYK.Dzienniki ORDER BY DZD_Lp, DZD_Symbol");
    while (st.step()) cel.add(QDziennik{valueText(st.column(0)), valueText(st.column(1))});
}

DziennikiKsiegowe& ODZIENNIKI() {
    static DziennikiKsiegowe d;
    return d;
}

const Layout<WierszPredekretu>& WierszPredekretu::layout() {
    using W = WierszPredekretu;
    static const Layout<W> l{{
        LISTA_POLE(W, KONTODT, 30), LISTA_POLE(W, KONTOCT, 30), LISTA_POLE(W, KWOTADT, 15, 2),
        LISTA_POLE(W, KWOTACT, 15, 2), LISTA_POLE(W, OPIS, 256), fld("PDT:KWOTA", &W::KWOTA, 21, 2),
        fld("PDT:KWOTAWAL", &W::KWOTAWAL, 21, 2), fld("PDT:KONTODEBET", &W::KONTODEBET, 30),
        fld("PDT:KONTOCREDIT", &W::KONTOCREDIT, 30), fld("PDT:ZALOZKONTODEBET", &W::ZALOZKONTODEBET),
        fld("PDT:ZALOZKONTOCREDIT", &W::ZALOZKONTOCREDIT), fld("PDT:GIDTYP", &W::GIDTYP),
        fld("PDT:GIDFIRMA", &W::GIDFIRMA), fld("PDT:GIDNUMER", &W::GIDNUMER), fld("PDT:GIDLP", &W::GIDLP),
        fld("MARK", &W::MARK), fld("CANNOTMARK", &W::CANNOTMARK), fld("POSITION", &W::POSITION, 2048),
        fld("IDENTYFIKATORSUM", &W::IDENTYFIKATORSUM, 60),
    }};
    return l;
}

bool wierszPredekretu(const std::vector<Value>& v, WierszPredekretu& r) {
    r = WierszPredekretu{};
    r.KONTODEBET = CLIP(valueText(v[0]));
    r.KONTOCREDIT = CLIP(valueText(v[1]));
    r.KWOTA = valueDecimal(v[2]).value_or(Decimal{});
    r.KWOTAWAL = valueDecimal(v[3]).value_or(Decimal{});
    r.OPIS = valueText(v[4]);
    r.ZALOZKONTODEBET = Byte(valueInt(v[5]));
    r.ZALOZKONTOCREDIT = Byte(valueInt(v[6]));
    r.GIDTYP = Short(valueInt(v[7]));
    r.GIDFIRMA = Long(valueInt(v[8]));
    r.GIDNUMER = Long(valueInt(v[9]));
    r.GIDLP = Short(valueInt(v[10]));
    r.KONTODT = r.KONTODEBET;
    r.KONTOCT = r.KONTOCREDIT;
    if (!r.KONTODEBET.empty()) r.KWOTADT = r.KWOTA;
    if (!r.KONTOCREDIT.empty()) r.KWOTACT = r.KWOTA;
    kolorujKontaDoZalozenia(r);
    return true;
}

void kolorujKontaDoZalozenia(WierszPredekretu& r) {
    if (r.ZALOZKONTODEBET) r.KONTODTNormalFG = 32768, r.KONTODTSelectedFG = 65280;
    if (r.ZALOZKONTOCREDIT) r.KONTOCTNormalFG = 32768, r.KONTOCTSelectedFG = 65280;
}

bool czytajStronePredekretow(const std::function<int()>& czytaj, const std::function<bool()>& otworz,
                             std::string_view lista) {
    int rc = czytaj();
    if ((rc == host::ErrNotOpen || rc == host::ErrReopenView) && otworz()) rc = czytaj();
    if (rc == 0 || rc == host::ErrNoRecords) return true;
    host::OGE().SetErrors();
    host::HYKERR(120, "Predekrety", std::string(lista) + ":", "Next/Previous");
    return false;
}

void predekretDoRekordu(const WierszPredekretu& r) {
    auto& p = db::buf<Predekrety>();
    p = Predekrety{};
    p.GIDTyp = r.GIDTYP, p.GIDFirma = r.GIDFIRMA, p.GIDNumer = r.GIDNUMER, p.GIDLp = r.GIDLP;
    if (db::GET<Predekrety>() != 0) {
        p.Opis = r.OPIS, p.Kwota = r.KWOTA, p.KwotaWal = r.KWOTAWAL;
        p.KontoDebet = r.KONTODEBET, p.KontoCredit = r.KONTOCREDIT;
        p.ZalozKontoDebet = r.ZALOZKONTODEBET, p.ZalozKontoCredit = r.ZALOZKONTOCREDIT;
    }
}

namespace {

struct PostingState {
    std::mutex m;
    std::vector<PostingCall> calls;
};
PostingState& postingState() {
    static PostingState s;
    return s;
}

Long zapiszWywolanieKsiegowania(std::string name, std::vector<Gid> ids, std::vector<Long> numbers, Long result) {
    std::lock_guard lock(postingState().m);
    postingState().calls.push_back(PostingCall{std::move(name), GLOBALREQUEST(), std::move(ids), std::move(numbers), result});
    return result;
}

std::int64_t postingI64(long long v) { return std::int64_t(v); }

Long odmowa(std::string_view co, std::string_view powod) {
    HYKERR(2861, co, powod);
    return 0;
}

// The declaration's posted flag; nullopt when there is no such declaration.
std::optional<Byte> zaksiegowana(const Gid& dokument) {
    db::Statement st("SELECT PON_Zaksiegowano FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?");
    st.bindAll({postingI64(dokument.Typ), postingI64(dokument.Numer)});
    if (!st.step()) return std::nullopt;
    return Byte(valueInt(st.column(0)));
}

void usunPredekrety(const Gid& dokument) {
    db::execParams("DELETE FROM HYK.Predekrety WHERE PDT_GIDTyp = ? AND PDT_GIDNumer = ?",
                   {postingI64(dokument.Typ), postingI64(dokument.Numer)});
}

// One line of a posting: its accounts, description and amount (negative: the accounts swapped).
struct LiniaKsiegowania {
    std::string debet, credit, opis;
    Decimal kwota;
};

// The declaration's kind and period, for the payroll declarations whose liability is a difference.
struct OkresDeklaracji {
    Short typPodatku = 0, rok = 0, miesiac = 0;
    Long korekta = 0;
};
std::optional<OkresDeklaracji> okresDeklaracji(const Gid& dokument) {
    db::Statement st("SELECT PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Korekta FROM HYK.PodNag WHERE PON_GIDTyp = ? AND "
                     "PON_GIDNumer = ?");
    st.bindAll({postingI64(dokument.Typ), postingI64(dokument.Numer)});
    if (!st.step()) return std::nullopt;
    return OkresDeklaracji{Short(valueInt(st.column(0))), Short(valueInt(st.column(1))), Short(valueInt(st.column(2))),
                           Long(valueInt(st.column(3)))};
}

// The lines the declarations of the document's kind and period before it have posted. A
// declaration that owes only its difference to them (a payroll correction, a PPK) posts only that
// difference too, so that the period's journal holds its liability once.
std::vector<LiniaKsiegowania> zaksiegowanePrzed(const Gid& dokument, const OkresDeklaracji& o) {
    std::vector<LiniaKsiegowania> r;
    db::Statement st("SELECT PDT_KontoDebet, PDT_KontoCredit, PDT_Opis, PDT_Kwota FROM HYK.Predekrety JOIN HYK.PodNag ON "
                     "PON_GIDTyp = PDT_GIDTyp AND PON_GIDNumer = PDT_GIDNumer WHERE PON_GIDTyp = ? AND PON_TypPodatku = ? "
                     "AND PON_Rok = ? AND PON_Miesiac = ? AND PON_GIDNumer < ? AND PON_Zaksiegowano = 1 "
                     "ORDER BY PON_GIDNumer, PDT_GIDLp");
    st.bindAll({postingI64(dokument.Typ), postingI64(o.typPodatku), postingI64(o.rok), postingI64(o.miesiac),
                postingI64(dokument.Numer)});
    while (st.step())
        r.push_back({CLIP(valueText(st.column(0))), CLIP(valueText(st.column(1))), valueText(st.column(2)),
                     valueDecimal(st.column(3)).value_or(Decimal{}).rescale(2)});
    return r;
}

// The document's lines less what was posted before: each earlier line is taken off the first line
// on the same accounts (either way round), or reversed by a line of its own.
void odejmijZaksiegowane(std::vector<LiniaKsiegowania>& linie, const std::vector<LiniaKsiegowania>& przed) {
    for (const auto& z : przed) {
        auto l = std::find_if(linie.begin(), linie.end(), [&](const LiniaKsiegowania& x) {
            return (CLIP(x.debet) == z.debet && CLIP(x.credit) == z.credit) ||
                   (CLIP(x.debet) == z.credit && CLIP(x.credit) == z.debet);
        });
        if (l == linie.end()) linie.push_back({z.debet, z.credit, z.opis, Decimal{} - z.kwota});
        else if (CLIP(l->debet) == z.debet) l->kwota = l->kwota - z.kwota;
        else l->kwota = l->kwota + z.kwota;
    }
}

// The pre-postings the scheme's lines make from the document's stored items now: a line whose
// item has no amount makes none, a negative amount is posted with the accounts swapped.
std::vector<LiniaKsiegowania> linieSchematu(const Gid& dokument, Long schemat) {
    // A scheme's element names an item as the document's family numbers it: a compiled VAT
    // form by its field (POE_GIDLp: the same item on every version, whatever box prints it);
    // a payroll declaration by its item and a user-defined one by its position (POE_Pozycja).
    const bool wPozycji = deklaracjaPlacowa(dokument.Typ) || dokument.Typ == typ::DeklaracjaWlasna;
    const char* pozycja = wPozycji ? "POE_Pozycja" : "POE_GIDLp";
    db::Statement zapytanie(fmt::format(
        "SELECT SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, (SELECT total(POE_KwotaL) FROM HYK.PodElem WHERE "
        "POE_GIDTyp = ? AND POE_GIDNumer = ? AND {} = SCE_Element) FROM HYK.SchematyElem "
        "WHERE SCE_SchNumer = ? ORDER BY SCE_Lp",
        pozycja));
    zapytanie.bindAll({postingI64(dokument.Typ), postingI64(dokument.Numer), postingI64(schemat)});
    std::vector<LiniaKsiegowania> linie;
    while (zapytanie.step())
        linie.push_back({valueText(zapytanie.column(0)), valueText(zapytanie.column(1)), valueText(zapytanie.column(2)),
                         valueDecimal(zapytanie.column(3)).value_or(Decimal{}).rescale(2)});
    if (const auto o = okresDeklaracji(dokument); o && zobowiazanieRoznicowe(dokument.Typ, o->typPodatku, o->korekta))
        odejmijZaksiegowane(linie, zaksiegowanePrzed(dokument, *o));
    std::vector<LiniaKsiegowania> wynik;
    for (auto& l : linie) {
        if (l.kwota.isZero()) continue;
        if (l.kwota.sign() < 0) {
            std::swap(l.debet, l.credit);
            l.kwota = Decimal{} - l.kwota;
        }
        wynik.push_back(std::move(l));
    }
    return wynik;
}

bool takieSame(const LiniaKsiegowania& a, const LiniaKsiegowania& b) {
    return CLIP(a.debet) == CLIP(b.debet) && CLIP(a.credit) == CLIP(b.credit) && CLIP(a.opis) == CLIP(b.opis) &&
           a.kwota.rescale(2) == b.kwota.rescale(2);
}
bool takieSame(const std::vector<LiniaKsiegowania>& a, const std::vector<LiniaKsiegowania>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return takieSame(x, y);
           });
}

// The lines the scheme wrote for the document, and that scheme (nullopt: no scheme wrote the
// document's pre-postings, or none is known to have: they were typed, or made before this was
// kept).
struct ZapisSchematu {
    Long schemat = 0;
    std::vector<LiniaKsiegowania> linie;
};
std::optional<ZapisSchematu> zapisSchematu(const Gid& dokument) {
    db::Statement st("SELECT PDZ_SchNumer, PDZ_KontoDebet, PDZ_KontoCredit, PDZ_Opis, PDZ_Kwota FROM "
                     "HYK.PredekretySchematu WHERE PDZ_GIDTyp = ? AND PDZ_GIDNumer = ? ORDER BY PDZ_Lp");
    st.bindAll({postingI64(dokument.Typ), postingI64(dokument.Numer)});
    std::optional<ZapisSchematu> z;
    while (st.step()) {
        if (!z) z.emplace().schemat = Long(valueInt(st.column(0)));
        z->linie.push_back({valueText(st.column(1)), valueText(st.column(2)), valueText(st.column(3)),
                            valueDecimal(st.column(4)).value_or(Decimal{}).rescale(2)});
    }
    return z;
}

// The document's pre-postings as they stand, in their order.
std::vector<LiniaKsiegowania> predekretyDokumentu(const Gid& dokument) {
    db::Statement st("SELECT PDT_KontoDebet, PDT_KontoCredit, PDT_Opis, PDT_Kwota FROM HYK.Predekrety WHERE PDT_GIDTyp = ? "
                     "AND PDT_GIDNumer = ? ORDER BY PDT_GIDLp");
    st.bindAll({postingI64(dokument.Typ), postingI64(dokument.Numer)});
    std::vector<LiniaKsiegowania> r;
    while (st.step())
        r.push_back({valueText(st.column(0)), valueText(st.column(1)), valueText(st.column(2)),
                     valueDecimal(st.column(3)).value_or(Decimal{}).rescale(2)});
    return r;
}

void usunZapisSchematu(const Gid& dokument) {
    db::execParams("DELETE FROM HYK.PredekretySchematu WHERE PDZ_GIDTyp = ? AND PDZ_GIDNumer = ?",
                   {postingI64(dokument.Typ), postingI64(dokument.Numer)});
}

// The document's pre-postings replaced by the lines, which the scheme is kept as having written.
void zapiszLinie(const Gid& dokument, Long schemat, const std::vector<LiniaKsiegowania>& linie) {
    usunPredekrety(dokument);
    usunZapisSchematu(dokument);
    Short lp = 0;
    for (const auto& l : linie) {
        ++lp;
        db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, "
                       "PDT_Kwota, PDT_Waluta, PDT_KontoDebet, PDT_KontoCredit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {postingI64(dokument.Typ), postingI64(dokument.Firma), postingI64(dokument.Numer), postingI64(lp),
                        l.opis, l.kwota, Grupa_konfiguracji().Waluta, l.debet, l.credit});
        db::execParams("INSERT INTO HYK.PredekretySchematu (PDZ_GIDTyp, PDZ_GIDNumer, PDZ_Lp, PDZ_SchNumer, PDZ_Opis, "
                       "PDZ_Kwota, PDZ_KontoDebet, PDZ_KontoCredit) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       {postingI64(dokument.Typ), postingI64(dokument.Numer), postingI64(lp), postingI64(schemat), l.opis,
                        l.kwota, l.debet, l.credit});
    }
}

// Writes the pre-postings of the scheme's lines whose item has an amount.
Long predekretuj(const Gid& dokument, const Gid& schemat) {
    constexpr const char* co = "Nie można wykonać predekretacji:";
    if (!zaksiegowana(dokument)) return odmowa(co, "nie znaleziono dokumentu.");
    if (*zaksiegowana(dokument)) return odmowa(co, "dokument jest zaksięgowany.");
    const Value obiekt = db::scalar("SELECT SCH_ObiTyp FROM HYK.SchematyNag WHERE SCH_GIDNumer = ?", {postingI64(schemat.Numer)});
    if (std::holds_alternative<std::monostate>(obiekt)) return odmowa(co, "nie znaleziono schematu.");
    if (valueInt(obiekt) != dokument.Typ) return odmowa(co, "schemat dotyczy innego typu dokumentu.");
    db::Transaction t("Predekretacja");
    if (!t.begun()) return 0;
    try {
        zapiszLinie(dokument, schemat.Numer, linieSchematu(dokument, schemat.Numer));
        return t.commit() ? 1 : 0;
    } catch (const db::DbError& e) {
        t.rollback();
        return odmowa(co, e.what());
    }
}

std::string kwotaTekst(const Decimal& d) { return d.rescale(2).toString(); }

// The scheme's lines that no longer match the amounts: each line as the scheme made it against
// what the amounts make of it now.
std::vector<std::string> nieodpowiadajace(const std::vector<LiniaKsiegowania>& wtedy,
                                          const std::vector<LiniaKsiegowania>& teraz) {
    std::vector<std::string> r;
    auto opis = [](const LiniaKsiegowania& l) {
        return fmt::format("{} ({} / {})", CLIP(l.opis), CLIP(l.debet), CLIP(l.credit));
    };
    for (std::size_t i = 0; i < std::max(wtedy.size(), teraz.size()); ++i) {
        if (i < wtedy.size() && i < teraz.size() && takieSame(wtedy[i], teraz[i])) continue;
        if (i < wtedy.size() && i < teraz.size() && CLIP(wtedy[i].debet) == CLIP(teraz[i].debet) &&
            CLIP(wtedy[i].credit) == CLIP(teraz[i].credit))
            r.push_back(fmt::format("{}: {}, z kwot deklaracji {}", opis(wtedy[i]), kwotaTekst(wtedy[i].kwota),
                                    kwotaTekst(teraz[i].kwota)));
        else if (i < wtedy.size())
            r.push_back(fmt::format("{}: {}, z kwot deklaracji {}", opis(wtedy[i]), kwotaTekst(wtedy[i].kwota),
                                    i < teraz.size() ? opis(teraz[i]) + " " + kwotaTekst(teraz[i].kwota) : "brak"));
        else
            r.push_back(fmt::format("{}: brak, z kwot deklaracji {}", opis(teraz[i]), kwotaTekst(teraz[i].kwota)));
    }
    return r;
}

// The pre-posting editor's window.
const ui::WindowDef& oknoPredekretu() {
    static const ui::WindowDef def{
        "Predekret", "PDTEDYCJA",
        {
            ui::prompt("?KontoDebetPrompt", "Konto debet:"), ui::entry("?PDT:KontoDebet", "@s30"),
            ui::prompt("?KontoCreditPrompt", "Konto credit:"), ui::entry("?PDT:KontoCredit", "@s30"),
            ui::prompt("?KwotaPrompt", "Kwota:"), ui::entry("?PDT:Kwota", "@n-21.2"),
            ui::prompt("?OpisPrompt", "Opis:"), ui::entry("?PDT:Opis", "@s255"),
            ui::button("?OK", "OK").acceptAll(), ui::button("?Cancel", "Anuluj"),
        }};
    return def;
}

// Writes the buffer by the request; false (with the reason shown) when it cannot.
bool zapiszPredekret(Long zadanie) {
    auto& p = db::buf<Predekrety>();
    constexpr const char* co = "Nie można zapisać predekretu:";
    if (zadanie != request::Delete) {
        p.Kwota = p.Kwota.rescale(2);
        if (CLIP(p.KontoDebet).empty() && CLIP(p.KontoCredit).empty()) return odmowa(co, "podaj konto debet lub credit."), false;
        if (p.Kwota.sign() <= 0) return odmowa(co, "kwota musi być dodatnia."), false;
    }
    db::Transaction t("PDTEDYCJA");
    if (!t.begun()) return false;
    int rc = 0;
    if (zadanie == request::Insert) {
        p.GIDLp = Short(valueInt(db::scalar("SELECT ifnull(max(PDT_GIDLp), 0) + 1 FROM HYK.Predekrety WHERE PDT_GIDTyp = ? "
                                            "AND PDT_GIDNumer = ?",
                                            {postingI64(p.GIDTyp), postingI64(p.GIDNumer)})));
        if (p.Waluta.empty()) p.Waluta = Grupa_konfiguracji().Waluta;
        rc = db::ADD<Predekrety>();
    } else if (zadanie == request::Change) {
        rc = db::PUT<Predekrety>();
    } else {
        rc = db::DELETE<Predekrety>();
    }
    if (rc != 0 || !t.commit()) return odmowa(co, "błąd zapisu do bazy danych."), false;
    return true;
}

void pdtEdycja() {
    auto& p = db::buf<Predekrety>();
    const Predekrety poprzedni = p;
    Long zadanie = GLOBALREQUEST();
    const Gid dokument{p.GIDTyp, p.GIDFirma, p.GIDNumer, 0};
    if (zadanie != request::Insert && zadanie != request::Change && zadanie != request::Delete) zadanie = request::View;
    // A posted declaration's pre-postings are only shown.
    if (zaksiegowana(dokument).value_or(0)) zadanie = request::View;
    Long odpowiedz = response::Cancelled;
    ui::Window w{oknoPredekretu()};
    w.useRecord<Predekrety>();
    const bool tylkoOdczyt = zadanie == request::View || zadanie == request::Delete;
    for (const char* f : {"?PDT:KontoDebet", "?PDT:KontoCredit", "?PDT:Kwota", "?PDT:Opis"}) w.setReadOnly(f, tylkoOdczyt);
    if (zadanie == request::View) w.disable("?OK");
    w.setTitle(zadanie == request::Insert   ? "Predekret - dodawanie"
               : zadanie == request::Delete ? "Predekret - usuwanie"
               : zadanie == request::Change ? "Predekret - zmiana"
                                            : "Predekret - podgląd");
    w.open();
    while (w.next()) {
        // A closed window takes no more events: the loop ends with it (else the editor would sit
        // idle, closed, until its caller's user did something).
        if (w.event() == EVENT::Accepted && w.field() == w.id("?Cancel")) {
            w.close();
            break;
        } else if (w.event() == EVENT::Completed) {
            if (zapiszPredekret(zadanie)) {
                odpowiedz = response::Completed;
                w.close();
                break;
            } else {
                w.select("?PDT:KontoDebet");
            }
        }
    }
    if (odpowiedz != response::Completed) p = poprzedni;
    GLOBALRESPONSE() = odpowiedz;
    zapiszWywolanieKsiegowania("PDTEDYCJA", {Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp}}, {zadanie}, odpowiedz);
}

// The next accounting identifier of a journal in a year.
std::string identyfikator(const std::string& dziennik, Short rok) {
    const std::string wzor = dziennik + "/" + std::to_string(rok) + "/";
    // The highest number used plus one: a deleted entry's number is never given twice.
    const Long numer = Long(valueInt(db::scalar(
        "SELECT ifnull(max(CAST(substr(DZK_Identyfikator, ?) AS INTEGER)), 0) + 1 FROM HYK.Dziennik WHERE DZK_Symbol = ? "
        "AND substr(DZK_Identyfikator, 1, ?) = ?",
        {postingI64(Long(wzor.size()) + 1), dziennik, postingI64(Long(wzor.size())), wzor})));
    return fmt::format("{}{:06}", wzor, numer);
}

// A later declaration of the same kind and period that posts only its difference to this one and
// has its pre-postings (made against what was posted then) or is posted: posting this one now would
// put its amount into the period's journal twice. Its number and whether it is posted, else nullopt.
std::optional<std::pair<std::string, bool>> pozniejszaRoznicowa(const PodNag& p) {
    if (!deklaracjaPlacowa(p.GIDTyp)) return std::nullopt;
    db::BufferGuard<PodNag> zachowaj;
    db::Statement st("SELECT PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Korekta, PON_Zaksiegowano FROM HYK.PodNag "
                     "WHERE PON_GIDTyp = ? "
                     "AND PON_TypPodatku = ? AND PON_Rok = ? AND PON_Miesiac = ? AND PON_GIDNumer > ? AND "
                     "(PON_Zaksiegowano = 1 OR EXISTS (SELECT 1 FROM HYK.Predekrety WHERE PDT_GIDTyp = PON_GIDTyp AND "
                     "PDT_GIDNumer = PON_GIDNumer)) ORDER BY PON_GIDNumer");
    st.bindAll({postingI64(p.GIDTyp), postingI64(p.TypPodatku), postingI64(p.Rok), postingI64(p.Miesiac),
                postingI64(p.GIDNumer)});
    while (st.step()) {
        if (!zobowiazanieRoznicowe(p.GIDTyp, Short(valueInt(st.column(2))), Long(valueInt(st.column(3))))) continue;
        db::CLEAR<PodNag>();
        auto& n = db::buf<PodNag>();
        n.GIDTyp = p.GIDTyp, n.GIDFirma = Long(valueInt(st.column(0))), n.GIDNumer = Long(valueInt(st.column(1)));
        const bool zaksiegowana = valueInt(st.column(4)) != 0;
        return std::pair{db::GET<PodNag>() == 0 ? FORMATUJNUMERDOKUMENTUDEKL(n) : std::to_string(n.GIDNumer), zaksiegowana};
    }
    return std::nullopt;
}

// A payroll declaration just pre-posted whose period's posting does not hold together: a later
// declaration that owes its difference to this one already has its pre-postings or is posted (this
// one will not be posted), or this one owes its difference and an earlier one is not posted (its
// pre-postings hold the period's whole liability, and the earlier one will not be posted). The
// choice goes through; the warning says what "Księguj" will say.
void ostrzezOOkresie(const Gid& dokument) {
    if (!deklaracjaPlacowa(dokument.Typ)) return;
    db::BufferGuard<PodNag> zachowaj;
    db::CLEAR<PodNag>();
    auto& n = db::buf<PodNag>();
    n.GIDTyp = dokument.Typ, n.GIDFirma = dokument.Firma, n.GIDNumer = dokument.Numer;
    if (db::GET<PodNag>() != 0) return;
    const PodNag p = n;
    if (const auto pozniejsza = pozniejszaRoznicowa(p)) {
        HYKERR(2862,
               fmt::format("Późniejsza deklaracja tego okresu {} {} i ujmuje zobowiązanie całego okresu:", pozniejsza->first,
                           pozniejsza->second ? "jest już zaksięgowana" : "ma już predekrety"),
               "tej deklaracji nie będzie można zaksięgować (" + std::string(pozniejsza->second ? "zaksięgowana jest tamta"
                   : "zaksięguj tamtą zamiast tej albo usuń jej predekrety, zaksięguj tę, a potem wybierz tamtej schemat "
                     "ponownie") + ").");
        return;
    }
    if (!zobowiazanieRoznicowe(p.GIDTyp, p.TypPodatku, p.Korekta)) return;
    db::Statement st("SELECT PON_GIDFirma, PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_TypPodatku = ? AND "
                     "PON_Rok = ? AND PON_Miesiac = ? AND PON_GIDNumer < ? AND PON_Zaksiegowano = 0 AND "
                     "PON_NieKsiegowac = 0 ORDER BY PON_GIDNumer");
    st.bindAll({postingI64(p.GIDTyp), postingI64(p.TypPodatku), postingI64(p.Rok), postingI64(p.Miesiac),
                postingI64(p.GIDNumer)});
    std::vector<std::string> wczesniejsze;
    while (st.step()) {
        db::CLEAR<PodNag>();
        n.GIDTyp = p.GIDTyp, n.GIDFirma = Long(valueInt(st.column(0))), n.GIDNumer = Long(valueInt(st.column(1)));
        wczesniejsze.push_back(db::GET<PodNag>() == 0 ? FORMATUJNUMERDOKUMENTUDEKL(n) : std::to_string(n.GIDNumer));
    }
    if (wczesniejsze.empty()) return;
    std::string lista;
    for (const auto& w : wczesniejsze) lista += (lista.empty() ? "" : ", ") + w;
    HYKERR(2862,
           fmt::format("Wcześniejsza deklaracja tego okresu {} nie jest zaksięgowana: predekrety tej deklaracji ujmują "
                       "zobowiązanie całego okresu,",
                       lista),
           "a tamtej nie będzie można zaksięgować. Aby zaksięgować ją, usuń predekrety tej deklaracji, zaksięguj tamtą, "
           "a potem wybierz schemat tej ponownie (zaksięguje tylko różnicę).");
}

Long ksieguj() {
    const PodNag p = db::buf<PodNag>();
    constexpr const char* co = "Nie można zaksięgować deklaracji:";
    auto nie = [&](std::string_view powod) {
        odmowa(co, powod);
        return Long(1);
    };
    // The declaration is posted as the window holds it (its journal and flags may not be saved
    // yet); the stored row only has to be there and not posted already, by another window.
    db::Statement st("SELECT PON_Zaksiegowano FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?");
    st.bindAll({postingI64(p.GIDTyp), postingI64(p.GIDNumer)});
    if (!st.step()) return nie("nie znaleziono deklaracji.");
    const std::string dziennik = CLIP(p.Dziennik);
    if (p.Zaksiegowano || valueInt(st.column(0))) return nie("deklaracja jest już zaksięgowana.");
    if (p.NieKsiegowac) return nie("deklaracja jest oznaczona do nieksięgowania.");
    // Payroll declarations (PIT-4/PIT-8A, DRA, PPK) have no status workflow.
    const bool placowa = p.GIDTyp == 6272 || p.GIDTyp == 6400 || p.GIDTyp == 6402;
    if (!placowa && p.Status != 1 && p.Status != 2)
        return nie("księgować można tylko deklarację zaakceptowaną lub zatwierdzoną.");
    if (dziennik.empty() || valueInt(db::scalar("SELECT count(*) FROM HYK.Dzienniki WHERE DZD_Symbol = ?", {dziennik})) == 0)
        return nie("nie wskazano dziennika.");
    if (valueInt(db::scalar("SELECT count(*) FROM HYK.Predekrety WHERE PDT_GIDTyp = ? AND PDT_GIDNumer = ?",
                            {postingI64(p.GIDTyp), postingI64(p.GIDNumer)})) == 0)
        return nie("deklaracja nie ma predekretów.");
    if (const auto pozniejsza = pozniejszaRoznicowa(p))
        return nie(pozniejsza->second
                       ? fmt::format("późniejsza deklaracja tego okresu {} jest już zaksięgowana i ujmuje zobowiązanie "
                                     "całego okresu.",
                                     pozniejsza->first)
                       : fmt::format("późniejsza deklaracja tego okresu {} ma już predekrety, które ujmują zobowiązanie "
                                     "całego okresu: zaksięguj ją zamiast tej albo usuń jej predekrety, zaksięguj tę, "
                                     "a potem wybierz tamtej schemat ponownie (zaksięguje tylko różnicę).",
                                     pozniejsza->first));
    // The declaration's own posting date (its editor's posting-date controls), else its default.
    const Long dzien = p.DataKsiegowania > 0 ? p.DataKsiegowania : domyslnyDzienKsiegowania(p);
    const Gid op = Grupa_konfiguracji().Operator();
    db::Transaction t("KSIEGUJDEKL");
    if (!t.begun()) return 1;
    // What is posted are the declaration's amounts as they now stand: pre-postings its scheme made
    // from older amounts are made again, unless they were changed by hand since.
    const auto uzgodnienie = uzgodnijPredekrety(Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, 0});
    if (uzgodnienie.stan == UzgodnieniePredekretow::Reczne) {
        t.rollback();
        return nie(niezgodnePredekrety(uzgodnienie.linie));
    }
    if (uzgodnienie.stan == UzgodnieniePredekretow::Blad) {
        t.rollback();
        return nie("błąd zapisu do bazy danych.");
    }
    if (uzgodnienie.stan == UzgodnieniePredekretow::Przeliczone &&
        valueInt(db::scalar("SELECT count(*) FROM HYK.Predekrety WHERE PDT_GIDTyp = ? AND PDT_GIDNumer = ?",
                            {postingI64(p.GIDTyp), postingI64(p.GIDNumer)})) == 0) {
        t.rollback();
        return nie("deklaracja nie ma predekretów.");
    }
    try {
        const Long numer = Long(valueInt(db::scalar("SELECT ifnull(max(DZK_GIDNumer), 0) + 1 FROM HYK.Dziennik")));
        db::execParams("INSERT INTO HYK.Dziennik (DZK_GIDTyp, DZK_GIDFirma, DZK_GIDNumer, DZK_GIDLp, DZK_Identyfikator, "
                       "DZK_Symbol, DZK_Data, DZK_Opis) VALUES (?, ?, ?, 0, ?, ?, ?, ?)",
                       {postingI64(TypZapisuDziennika), postingI64(p.GIDFirma), postingI64(numer),
                        identyfikator(dziennik, Short(calendarDate(dzien).year)), dziennik, postingI64(dzien),
                        FORMATUJNUMERDOKUMENTUDEKL(p)});
        db::execParams("INSERT INTO HYK.Zrodla (ZRO_DTTyp, ZRO_DTNumer, ZRO_DTLp, ZRO_TrnTyp, ZRO_TrnNumer, ZRO_TrnLp) "
                       "VALUES (?, ?, 0, ?, ?, 0)",
                       {postingI64(TypZapisuDziennika), postingI64(numer), postingI64(p.GIDTyp), postingI64(p.GIDNumer)});
        db::execParams("UPDATE HYK.Predekrety SET PDT_DataKsiegowania = ? WHERE PDT_GIDTyp = ? AND PDT_GIDNumer = ?",
                       {postingI64(dzien), postingI64(p.GIDTyp), postingI64(p.GIDNumer)});
        // The row keeps the journal it was posted into: the window reads it back after the posting.
        // ... and the scheme its pre-postings came from, chosen in the window and perhaps not saved yet.
        db::execParams("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1, PON_NieKsiegowac = 0, PON_Dziennik = ?, "
                       "PON_DataKsiegowania = ?, PON_OpeKsiTyp = ?, PON_OpeKsiFirma = ?, PON_OpeKsiNumer = ?, "
                       "PON_SchematTyp = ?, PON_SchematFirma = ?, PON_SchematNumer = ?, PON_SchematLp = ? "
                       "WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                       {dziennik, postingI64(dzien), postingI64(op.Typ), postingI64(op.Firma), postingI64(op.Numer),
                        postingI64(p.SchematTyp), postingI64(p.SchematFirma), postingI64(p.SchematNumer),
                        postingI64(p.SchematLp), postingI64(p.GIDTyp), postingI64(p.GIDNumer)});
        // A window holding the declaration elsewhere must not save it back as not posted.
        if (db::markDeclarationChanged(p.GIDNumer) != 0) {
            t.rollback();
            return nie("błąd zapisu do bazy danych.");
        }
        if (!t.commit()) return nie("błąd zapisu do bazy danych.");
    } catch (const db::DbError& e) {
        t.rollback();
        return nie(e.what());
    }
    return 0;
}

}  // namespace

UzgodnieniePredekretow uzgodnijPredekrety(const Gid& dokument) {
    UzgodnieniePredekretow u;
    try {
        if (zaksiegowana(dokument).value_or(1)) return u;
        const auto zapis = zapisSchematu(dokument);
        if (!zapis) return u;
        const auto teraz = linieSchematu(dokument, zapis->schemat);
        if (takieSame(teraz, zapis->linie)) return u;
        if (!takieSame(predekretyDokumentu(dokument), zapis->linie)) {
            u.stan = UzgodnieniePredekretow::Reczne;
            u.linie = nieodpowiadajace(zapis->linie, teraz);
            return u;
        }
        db::Transaction t("Predekretacja");
        if (!t.begun()) return u.stan = UzgodnieniePredekretow::Blad, u;
        zapiszLinie(dokument, zapis->schemat, teraz);
        u.stan = t.commit() ? UzgodnieniePredekretow::Przeliczone : UzgodnieniePredekretow::Blad;
    } catch (const db::DbError&) {
        u.stan = UzgodnieniePredekretow::Blad;
    }
    return u;
}

std::string niezgodnePredekrety(const std::vector<std::string>& linie) {
    std::string t = "predekrety utworzone ze schematu zmieniono ręcznie, a kwoty deklaracji zmieniły się od ich "
                    "utworzenia; nie odpowiadają im: ";
    for (std::size_t i = 0; i < linie.size(); ++i) t += (i ? "; " : "") + linie[i];
    return t + ". Wybierz schemat ponownie, aby utworzyć je z obecnych kwot.";
}

Long domyslnyDzienKsiegowania(const PodNag& p) {
    const Long dzis = TODAY();
    if (!deklaracjaPlacowa(p.GIDTyp) || p.Miesiac < 1 || p.Miesiac > 12 || p.Rok < 1) return dzis;
    return std::min(dzis, lastDayOfMonth(p.Rok, p.Miesiac));
}

std::string identyfikatorKsiegowy(Short gidTyp, Long gidNumer) {
    // Both numbers are the document's own. The schema is named in lower case, as most forms give the
    // query (some write "HYK."): the database takes either.
    const std::string sql = "SELECT DZK_Identyfikator FROM hyk.dziennik join hyk.Zrodla  ON DZK_GIDNumer = ZRO_DTNumer AND "
                            "DZK_GIDtyp = ZRO_DTTyp  WHERE ZRO_TrnNumer=" +
                            std::to_string(gidNumer) + " AND ZRO_TrnTyp=" + std::to_string(gidTyp) +
                            " AND ZRO_TrnLp = 0 AND ZRO_DTLp = 0";
    std::string id;
    if (db::EXECSQL_STRING(sql, id) != 0) return {};
    return cut(CLIP(id), 40);
}

std::string pokazIdentyfikatorKsiegowy(ui::Window& w, const PodNag& p) {
    if (Grupa_konfiguracji().IdentyfikatoryKsiegowe == 0) {
        w.hide("?IdKsiegowePrompt");
        w.hide("?DZKIdentyfikator");
        return {};
    }
    w.unhide("?IdKsiegowePrompt");
    w.unhide("?DZKIdentyfikator");
    // Not posted, or the query failed: no identifier, rather than one kept from the declaration the
    // window showed before, which would name another declaration's journal entry.
    return p.Zaksiegowano != 0 ? identyfikatorKsiegowy(p.GIDTyp, p.GIDNumer) : std::string();
}

namespace {

// An amount column added exactly as `valueDecimal` reads it (a real as its shortest text rounded to
// 10^-9), without making a value or a decimal of each row: the sum of a large range is one pass.
class SumaKolumny {
public:
    void dodaj(sqlite3_stmt* st, int kolumna) {
        switch (sqlite3_column_type(st, kolumna)) {
            case SQLITE_INTEGER: m_ += Decimal::Int(sqlite3_column_int64(st, kolumna)) * Miliard; return;
            case SQLITE_FLOAT: {
                const double d = sqlite3_column_double(st, kolumna);
                // Below 2^45 the scaled double is within 0.01 of the scaled shortest text, so a
                // value that is not near a half rounds to the same integer.
                const double r = d * 1e9;
                if (std::fabs(r) < 0x1p45) {
                    const double k = std::nearbyint(r);
                    if (std::fabs(r - k) < 0.49) {
                        m_ += Decimal::Int(std::int64_t(k));
                        return;
                    }
                }
                reszta_ = reszta_ + Decimal::fromDouble(d, 9);
                return;
            }
            case SQLITE_NULL: return;
            default: {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, kolumna));
                reszta_ = reszta_ + valueDecimal(Value(std::string(t ? t : "", size_t(sqlite3_column_bytes(st, kolumna)))))
                                        .value_or(Decimal{});
            }
        }
    }
    Decimal suma() const { return (Decimal::raw(m_, 9) + reszta_).normalized(); }

private:
    static constexpr Decimal::Int Miliard = 1'000'000'000;
    Decimal::Int m_ = 0;  // at 10^-9
    Decimal reszta_;
};

// An account is given when it holds any character but a space.
bool kontoPodane(sqlite3_stmt* st, int kolumna) {
    const auto* t = sqlite3_column_text(st, kolumna);
    const int n = sqlite3_column_bytes(st, kolumna);
    for (int i = 0; i < n; ++i)
        if (t[i] != ' ') return true;
    return false;
}

constexpr const char* ZapytanieSum =
    "SELECT PDT_KontoDebet, PDT_KontoCredit, PDT_Kwota FROM HYK.Predekrety WHERE PDT_GIDTyp = ? AND PDT_GIDNumer = ?";

std::optional<SumyPredekretow> czytajSumyPredekretow(Short gidTyp, Long gidNumer) {
    SumyPredekretow s;
    try {
        db::Statement st(ZapytanieSum);
        st.bindAll({postingI64(gidTyp), postingI64(gidNumer)});
        sqlite3_stmt* h = st.handle();
        SumaKolumny debet, credit;
        while (st.step()) {
            s.wiersze = true;
            if (kontoPodane(h, 0)) debet.dodaj(h, 2);
            if (kontoPodane(h, 1)) credit.dodaj(h, 2);
        }
        s.debet = debet.suma();
        s.credit = credit.suma();
    } catch (const db::DbError&) {
        return std::nullopt;
    }
    return s;
}

// The totals the database keeps for the document (PredekretySumy), read as one row; nullopt when
// they are not known, so the rows are added up instead. A document without a totals row has no
// pre-postings, which one probe of the key confirms.
std::optional<SumyPredekretow> zachowaneSumyPredekretow(Short gidTyp, Long gidNumer) {
    try {
        db::Statement st("SELECT PDS_Debet, PDS_Credit, PDS_Wiersze FROM HYK.PredekretySumy "
                         "WHERE PDS_GIDTyp = ? AND PDS_GIDNumer = ?");
        st.bindAll({postingI64(gidTyp), postingI64(gidNumer)});
        if (!st.step()) {
            db::Statement sa("SELECT 1 FROM HYK.Predekrety WHERE PDT_GIDTyp = ? AND PDT_GIDNumer = ? LIMIT 1");
            sa.bindAll({postingI64(gidTyp), postingI64(gidNumer)});
            if (sa.step()) return std::nullopt;
            return SumyPredekretow{};
        }
        const auto debet = Decimal::parse(valueText(st.column(0)));
        const auto credit = Decimal::parse(valueText(st.column(1)));
        if (!debet || !credit || valueInt(st.column(2)) <= 0) return std::nullopt;
        return SumyPredekretow{debet->normalized(), credit->normalized(), true};
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<SumyPredekretow> sumyPredekretow(Short gidTyp, Long gidNumer) {
    if (auto s = zachowaneSumyPredekretow(gidTyp, gidNumer)) return s;
    return czytajSumyPredekretow(gidTyp, gidNumer);
}

std::array<std::string, 3> naglowkiSumPredekretow(const SumyPredekretow& s, std::string_view obraz,
                                                  std::string_view roznica) {
    const std::string o(obraz);
    std::array<std::string, 3> n{FORMAT(s.debet, o), FORMAT(s.credit, o), {}};
    if (s.debet != s.credit) n[2] = std::string(roznica) + ": " + CLIP(LEFT(FORMAT(s.debet - s.credit, o)));
    return n;
}

bool pokazSumyPredekretow(ui::Window& w, std::string_view lista, const std::array<std::string, 3>& naglowki) {
    auto format = w.listFormat(lista);
    if (!format || format->columns.size() < 5) return false;
    for (size_t i = 0; i < 3; ++i) {
        auto& k = format->columns[2 + i];
        k.hasHeader = true;
        k.header = naglowki[i];
    }
    w.setFormat(lista, format->text());
    return true;
}

std::vector<PostingCall> postingCalls() {
    std::lock_guard lock(postingState().m);
    return postingState().calls;
}

void resetPosting() {
    std::lock_guard lock(postingState().m);
    postingState().calls.clear();
}

}  // namespace host::erp

namespace {

using host::Byte;
using host::Long;
using host::Short;

void WYPELNIJKOLEJKESCHEMATOW(host::Queue<host::erp::QSchemat>& q, Short typObiektu, Byte opcja) {
    q.free();
    host::erp::QSchemat brak;
    brak.NAZWASCHEMATU = host::erp::BrakSchematu;
    q.add(brak);
    host::db::Statement st("SELECT SCH_Nazwa, SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_Dziennik FROM "
                           "HYK.SchematyNag WHERE SCH_ObiTyp = ? ORDER BY SCH_Nazwa, SCH_GIDNumer");
    st.bindAll({std::int64_t(typObiektu)});
    while (st.step())
        q.add(host::erp::QSchemat{host::valueText(st.column(0)), Short(host::valueInt(st.column(1))),
                                  Long(host::valueInt(st.column(2))), Long(host::valueInt(st.column(3))),
                                  Short(host::valueInt(st.column(4))), host::valueText(st.column(5))});
    host::erp::zapiszWywolanieKsiegowania("WYPELNIJKOLEJKESCHEMATOW", {}, {typObiektu, opcja, Long(q.records())}, 0);
}

Long PREDEKRETACJADOKUMENTU(Byte tryb, Gid dokument, Gid schemat) {
    Long wynik = 0;
    if (tryb == 0) {
        wynik = host::erp::predekretuj(dokument, schemat);
        if (wynik) host::erp::ostrzezOOkresie(dokument);
    } else if (tryb == 1) {
        auto z = host::erp::zaksiegowana(dokument);
        if (!z) wynik = host::erp::odmowa("Nie można usunąć predekretów:", "nie znaleziono dokumentu.");
        else if (*z) wynik = host::erp::odmowa("Nie można usunąć predekretów:", "dokument jest zaksięgowany.");
        else {
            host::erp::usunPredekrety(dokument);
            host::erp::usunZapisSchematu(dokument);
            wynik = 1;
        }
    }
    return host::erp::zapiszWywolanieKsiegowania("PREDEKRETACJADOKUMENTU", {dokument, schemat}, {tryb}, wynik);
}

void PDTEDYCJA() { host::erp::pdtEdycja(); }

Long KSIEGUJDEKL(Byte tryb, Long opcja1, Long opcja2) {
    const PodNag& p = host::db::buf<PodNag>();
    const Gid g{p.GIDTyp, p.GIDFirma, p.GIDNumer, 0};
    return host::erp::zapiszWywolanieKsiegowania("KSIEGUJDEKL", {g}, {tryb, opcja1, opcja2}, host::erp::ksieguj());
}

}  // namespace

HOST_EXPORT(WYPELNIJKOLEJKESCHEMATOW, "kolejka", "typObiektu", "opcja")
HOST_EXPORT(PREDEKRETACJADOKUMENTU, "tryb", "dokument", "schemat")
HOST_EXPORT(PDTEDYCJA)
HOST_EXPORT(KSIEGUJDEKL, "tryb", "opcja1", "opcja2")

bool host::erp::OtworzPredekretyObiektu(host::ui::PagedQuery& zapytanie, Long typ, Long numer) {
    if (zapytanie.tables().empty()) {
        if (!zapytanie.from("hyk.Predekrety", "A")) {
            host::STANDARDWARNING(36);
            return false;
        }
        zapytanie.select(KolumnyPredekretu);
        (void)zapytanie.setOrder("PDT:GIDTyp,PDT:GIDNumer,PDT:GIDLp");
    }
    zapytanie.close();
    // Both numbers are the object's own.
    if (!zapytanie.setFilterText(fmt::format("PDT_GIDTyp = {} AND PDT_GIDNumer = {}", typ, numer)) ||
        zapytanie.open() != 0) {
        host::STANDARDWARNING(36);
        return false;
    }
    return true;
}

std::string host::erp::porzadekPredekretow(std::string_view porzadek, std::span<const std::string> kolumny) {
    auto znana = [&](const std::string& duza) {
        if (duza == "PDT:GIDNUMER" || duza == "PDT:GIDLP") return true;
        for (const auto& k : kolumny)
            if (host::UPPER(k) == duza) return true;
        return false;
    };
    std::string p;
    bool numer = false, lp = false;
    std::size_t start = 0;
    while (start <= porzadek.size()) {
        const std::size_t przecinek = porzadek.find(',', start);
        const std::string czlon =
            host::LEFT(host::CLIP(porzadek.substr(start, przecinek == std::string_view::npos ? std::string_view::npos : przecinek - start)));
        const std::size_t znak = !czlon.empty() && (czlon[0] == '-' || czlon[0] == '+') ? 1 : 0;
        const std::string duza = host::UPPER(host::LEFT(std::string_view(czlon).substr(znak)));
        if (!duza.empty() && znana(duza)) {
            p += (p.empty() ? "" : ",") + czlon;
            numer = numer || duza == "PDT:GIDNUMER";
            lp = lp || duza == "PDT:GIDLP";
        }
        if (przecinek == std::string_view::npos) break;
        start = przecinek + 1;
    }
    if (p.empty()) return p;
    if (!numer) p += ",PDT:GIDNumer";
    if (!lp) p += ",PDT:GIDLp";
    return p;
}
