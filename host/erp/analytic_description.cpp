#include "host/erp/analytic_description.h"

#include <algorithm>
#include <vector>

#include "host/db/schema/analytic.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"

namespace host {

namespace {

using Pole = std::string QOpisWiersz::*;
constexpr std::array<Pole, IloscKolumnWymiarow> PolaWymiarow{
    &QOpisWiersz::SWYMIAR1,  &QOpisWiersz::SWYMIAR2,  &QOpisWiersz::SWYMIAR3,  &QOpisWiersz::SWYMIAR4,
    &QOpisWiersz::SWYMIAR5,  &QOpisWiersz::SWYMIAR6,  &QOpisWiersz::SWYMIAR7,  &QOpisWiersz::SWYMIAR8,
    &QOpisWiersz::SWYMIAR9,  &QOpisWiersz::SWYMIAR10, &QOpisWiersz::SWYMIAR11, &QOpisWiersz::SWYMIAR12,
    &QOpisWiersz::SWYMIAR13, &QOpisWiersz::SWYMIAR14, &QOpisWiersz::SWYMIAR15, &QOpisWiersz::SWYMIAR16,
    &QOpisWiersz::SWYMIAR17, &QOpisWiersz::SWYMIAR18, &QOpisWiersz::SWYMIAR19, &QOpisWiersz::SWYMIAR20};

std::vector<Value> kluczDokumentu(const Gid& d) {
    return {std::int64_t{d.Typ}, std::int64_t{d.Firma}, std::int64_t{d.Numer}};
}

// The dimension column a field name fills ("SWYMIAR7" -> 7), 0 for any other field.
int wymiarPola(std::string_view pole) {
    if (pole.size() < 8 || !iequals(pole.substr(0, 7), "SWYMIAR")) return 0;
    int n = 0;
    for (char c : pole.substr(7)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= IloscKolumnWymiarow ? n : 0;
}

}  // namespace

std::string& QOpisWiersz::wymiar(int n) { return this->*PolaWymiarow.at(std::size_t(n - 1)); }

const Layout<QOpisWiersz>& QOpisWiersz::layout() {
    using W = QOpisWiersz;
    static const Layout<W> l = [] {
        Layout<W> r{{LISTA_POLE(W, SNAZWA, 100)}};
        for (int n = 1; n <= IloscKolumnWymiarow; ++n) {
            const Pole p = PolaWymiarow[std::size_t(n - 1)];
            r.fields.push_back(fld("SWYMIAR" + std::to_string(n), p, 100));
        }
        for (auto& f : std::vector<Field<W>>{LISTA_POLE(W, NPROCENT, 7, 2), LISTA_POLE(W, NWARTOSC, 15, 2),
                                              fld("STYPKWOTY", &W::STYPKWOTY, 30),
                                              LISTA_POLE(W, SKONTRAHENTDOC, 20), fld("LP", &W::LP),
                                              fld("GIDLP", &W::GIDLP), fld("KIERUNEK", &W::KIERUNEK),
                                              fld("LTYPKWOTY", &W::LTYPKWOTY), fld("PRCGID", &W::PRCGID, 12),
                                              fld("IDENTYFIKATOR", &W::IDENTYFIKATOR, 512)})
            r.fields.push_back(f);
        return r;
    }();
    return l;
}

const Layout<QPozycjaOpisu>& QPozycjaOpisu::layout() {
    using W = QPozycjaOpisu;
    static const Layout<W> l{{fld("SNAZWA", &W::SNAZWA, 120), fld("SOPIS", &W::SOPIS, 100), fld("POZYCJA", &W::POZYCJA),
                              fld("GIDLP", &W::GIDLP), fld("KIERUNEK", &W::KIERUNEK), fld("LTYPKWOTY", &W::LTYPKWOTY),
                              fld("GID", &W::GID, 12), fld("NKWOTA", &W::NKWOTA, 15, 2)}};
    return l;
}

const Layout<QDropListWym>& QDropListWym::layout() {
    using W = QDropListWym;
    static const Layout<W> l{{fld("SELEMENT", &W::SELEMENT, 100), fld("SOPIS", &W::SOPIS, 100), fld("ID", &W::ID)}};
    return l;
}

const Layout<QWzorzecOpisu>& QWzorzecOpisu::layout() {
    using W = QWzorzecOpisu;
    static const Layout<W> l{{fld("NAZWA", &W::NAZWA, 50), fld("ID", &W::ID), fld("WYMAGANY", &W::WYMAGANY)}};
    return l;
}

const Layout<QKategoriaOpisu>& QKategoriaOpisu::layout() {
    using W = QKategoriaOpisu;
    static const Layout<W> l{{fld("NAZWA", &W::NAZWA, 50), fld("ID", &W::ID)}};
    return l;
}

const Layout<QDataOpisu>& QDataOpisu::layout() {
    using W = QDataOpisu;
    static const Layout<W> l{{fld("NAZWA", &W::NAZWA, 50), fld("DATA", &W::DATA)}};
    return l;
}

// ---- rows and totals -------------------------------------------------------------------------------

void WymiaryClass::UstawKwote(const Decimal& kwota) {
    NKWOTA = kwota;
    for (auto& p : QPOZYCJE) p.NKWOTA = kwota;
    NPOZOSTAJE = NKWOTA - NROZBITO;
}

void WymiaryClass::PomalujZebre() { ui::PomalujZebre(QOPIS, ZEBRA, KOLOR1, KOLOR2); }

Byte WymiaryClass::KolumnaEdytowalna(Long n) { return n >= 1 && n <= ILOSCWYMIAROW ? 1 : 0; }

void WymiaryClass::WypelnijKolejke(Long n) {
    if (n < 1 || n > IloscKolumnWymiarow) return;
    auto& q = elementy(n);
    q.free();
    db::runSqlParams("SELECT WEL_Element, WEL_Opis, WEL_ID FROM HYK.WymElementy JOIN HYK.Wymiary ON WEL_WYMID = WYM_ID "
                     "WHERE WYM_Nr = ? ORDER BY WEL_Element",
                     {std::int64_t{n}}, [&](const std::vector<Value>& r) {
                         q.fillBuffer(r);
                         q.add();
                     });
}

void WymiaryClass::Refresh() {
    NROZBITO = Decimal{};
    for (const auto& w : QOPIS) Sumuj(w);
    NPOZOSTAJE = NKWOTA - NROZBITO;
    if (okno_) okno_->display();
}

void WymiaryClass::WpiszZatwierdzajacego() {
    if (LZATWIERDZONO) {
        OPEZATW = Grupa_konfiguracji().OperatorNumer;
        DATAZATW = TODAY();
    } else {
        OPEZATW = DATAZATW = 0;
    }
    Zmieniono();
}

Byte WymiaryClass::Save() {
    if (!zmieniono_) return 1;
    if (dokument_.Numer == 0) return 0;
    db::Transaction trans("WymDekretacja");
    if (!trans.begun()) return 0;
    const auto klucz = kluczDokumentu(dokument_);
    bool ok = KasujOpisAnalityczny(dokument_) == 0;
    auto z = [&](std::vector<Value> v) {
        auto p = klucz;
        p.insert(p.end(), v.begin(), v.end());
        return p;
    };
    ok = ok && db::runSqlParams("INSERT INTO HYK.OpisNag (OPN_GIDTyp, OPN_GIDFirma, OPN_GIDNumer, OPN_Zatwierdzono, "
                                "OPN_OpeZatw, OPN_DataZatw, OPN_DataAnalityczna, OPN_KategoriaID, OPN_WzorzecID) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                z({std::int64_t{LZATWIERDZONO}, std::int64_t{OPEZATW}, std::int64_t{DATAZATW},
                                   std::int64_t{DATAANALITYCZNA}, std::int64_t{KATEGORIA},
                                   std::int64_t{wzorzec_ <= QDOSTEPNEWZORCE.records() ? QDOSTEPNEWZORCE[wzorzec_ - 1].ID
                                                                                     : 0}})) == 0;
    std::int64_t lp = 0;
    for (auto& w : QOPIS) {
        if (!ok) break;
        w.LP = Short(++lp);
        ok = db::runSqlParams("INSERT INTO HYK.OpisElem (OPE_GIDTyp, OPE_GIDFirma, OPE_GIDNumer, OPE_Lp, OPE_Nazwa, "
                              "OPE_PozGIDLp, OPE_Kierunek, OPE_TypKwoty, OPE_TypKwotyTekst, OPE_Procent, OPE_Wartosc, "
                              "OPE_KontrahentDoc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              z({lp, w.SNAZWA, std::int64_t{w.GIDLP}, std::int64_t{w.KIERUNEK}, std::int64_t{w.LTYPKWOTY},
                                 w.STYPKWOTY, w.NPROCENT, w.NWARTOSC, w.SKONTRAHENTDOC})) == 0;
        for (int n = 1; ok && n <= IloscKolumnWymiarow; ++n) {
            const auto i = std::size_t(n - 1);
            if (w.ID[i] == 0 && CLIP(w.wymiar(n)).empty()) continue;
            ok = db::runSqlParams("INSERT INTO HYK.OpisElemWymiary (OPW_GIDTyp, OPW_GIDFirma, OPW_GIDNumer, OPW_Lp, "
                                  "OPW_Wymiar, OPW_ElementID, OPW_Tekst, OPW_Szczegol) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                  z({lp, std::int64_t{n}, std::int64_t{w.ID[i]}, w.wymiar(n), w.SELEMENT[i]})) == 0;
        }
    }
    if (!ok || !trans.commit()) return 0;
    zmieniono_ = false;
    return 1;
}

// ---- templates -------------------------------------------------------------------------------------

Byte WymZWzorcemClass::ZmienWzorzec() {
    const size_t wybrany = QDOSTEPNEWZORCE.pointer();
    if (wybrany == 0 || wybrany == wzorzec_) return 1;
    wzorzec_ = wybrany;
    Zmieniono();
    return 0;
}

// ---- the description object ------------------------------------------------------------------------

void WymDekretacjaClass::Init(ui::Window& w, Long listControl) {
    okno_ = &w;
    lista_ = listControl;
    ILOSCWYMIAROW = 0;
    Long ile = 0;
    db::EXECSQL_LONG("SELECT ISNULL(MAX(WYM_Nr),0) FROM HYK.Wymiary", ile);
    ILOSCWYMIAROW = std::clamp<Long>(ile, 0, IloscKolumnWymiarow);
    // Describing by hand needs no template; stored templates follow.
    QDOSTEPNEWZORCE.free();
    QDOSTEPNEWZORCE.buf = QWzorzecOpisu{"Bez wzorca", 0, 1};
    QDOSTEPNEWZORCE.add();
    db::runSqlParams("SELECT WWZ_Nazwa, WWZ_ID, WWZ_Wymagany FROM HYK.WymWzorce ORDER BY WWZ_Nazwa", {},
                     [&](const std::vector<Value>& r) {
                         QDOSTEPNEWZORCE.fillBuffer(r);
                         QDOSTEPNEWZORCE.add();
                     });
    QDOSTEPNEKATEGORIE.free();
    db::runSqlParams("SELECT WKA_Nazwa, WKA_ID FROM HYK.WymKategorie ORDER BY WKA_Nazwa", {},
                     [&](const std::vector<Value>& r) {
                         QDOSTEPNEKATEGORIE.fillBuffer(r);
                         QDOSTEPNEKATEGORIE.add();
                     });
}

void WymDekretacjaClass::Wczytaj(const Gid& dokument, std::string nazwa) {
    dokument_ = dokument;
    nazwaDokumentu_ = std::move(nazwa);
    QOPIS.free();
    LZATWIERDZONO = 0;
    OPEZATW = DATAZATW = DATAANALITYCZNA = KATEGORIA = 0;
    wzorzec_ = 1;
    zmieniono_ = false;
    const auto klucz = kluczDokumentu(dokument);
    Long wzorzecId = 0;
    db::runSqlParams("SELECT OPN_Zatwierdzono, OPN_OpeZatw, OPN_DataZatw, OPN_DataAnalityczna, OPN_KategoriaID, "
                     "OPN_WzorzecID FROM HYK.OpisNag WHERE OPN_GIDTyp = ? AND OPN_GIDFirma = ? AND OPN_GIDNumer = ?",
                     klucz, [&](const std::vector<Value>& r) {
                         LZATWIERDZONO = Byte(valueInt(r[0]));
                         OPEZATW = Long(valueInt(r[1]));
                         DATAZATW = Long(valueInt(r[2]));
                         DATAANALITYCZNA = Long(valueInt(r[3]));
                         KATEGORIA = Long(valueInt(r[4]));
                         wzorzecId = Long(valueInt(r[5]));
                     });
    for (size_t i = 0; i < QDOSTEPNEWZORCE.records(); ++i)
        if (wzorzecId != 0 && QDOSTEPNEWZORCE[i].ID == wzorzecId) wzorzec_ = i + 1;
    QDOSTEPNEWZORCE.get(wzorzec_);
    db::runSqlParams("SELECT OPE_Lp, OPE_Nazwa, OPE_PozGIDLp, OPE_Kierunek, OPE_TypKwoty, OPE_TypKwotyTekst, "
                     "OPE_Procent, OPE_Wartosc, OPE_KontrahentDoc FROM HYK.OpisElem WHERE OPE_GIDTyp = ? AND "
                     "OPE_GIDFirma = ? AND OPE_GIDNumer = ? ORDER BY OPE_Lp",
                     klucz, [&](const std::vector<Value>& r) {
                         QOpisWiersz w;
                         w.LP = Short(valueInt(r[0]));
                         w.SNAZWA = valueText(r[1]);
                         w.GIDLP = Short(valueInt(r[2]));
                         w.KIERUNEK = Short(valueInt(r[3]));
                         w.LTYPKWOTY = Short(valueInt(r[4]));
                         w.STYPKWOTY = valueText(r[5]);
                         w.NPROCENT = valueDecimal(r[6]).value_or(Decimal{}).rescale(2);
                         w.NWARTOSC = valueDecimal(r[7]).value_or(Decimal{}).rescale(2);
                         w.SKONTRAHENTDOC = valueText(r[8]);
                         w.IDENTYFIKATOR = std::to_string(w.LP);
                         QOPIS.add(w);
                     });
    db::runSqlParams("SELECT OPW_Lp, OPW_Wymiar, OPW_ElementID, OPW_Tekst, OPW_Szczegol FROM HYK.OpisElemWymiary "
                     "WHERE OPW_GIDTyp = ? AND OPW_GIDFirma = ? AND OPW_GIDNumer = ?",
                     klucz, [&](const std::vector<Value>& r) {
                         const auto lp = Short(valueInt(r[0]));
                         const int n = int(valueInt(r[1]));
                         if (n < 1 || n > IloscKolumnWymiarow) return;
                         for (auto& w : QOPIS) {
                             if (w.LP != lp) continue;
                             w.ID[std::size_t(n - 1)] = Long(valueInt(r[2]));
                             w.wymiar(n) = valueText(r[3]);
                             w.SELEMENT[std::size_t(n - 1)] = valueText(r[4]);
                         }
                     });
    WypelnijPozycje();
    Refresh();
}

void WymDekretacjaClass::Kill() {
    QOPIS.free();
    QPOZYCJE.free();
    for (auto& q : elementy_) q.free();
    okno_ = nullptr;
}

void WymDekretacjaClass::WypelnijPozycje() {
    QPOZYCJE.free();
    if (dokument_.Numer == 0) return;
    QPozycjaOpisu p;
    p.SNAZWA = nazwaDokumentu_;
    p.POZYCJA = 1;
    p.GID = gidToText(dokument_);
    p.NKWOTA = NKWOTA;
    QPOZYCJE.add(p);
}

void WymDekretacjaClass::PodpowiedzKwote(QOpisWiersz& w) {
    Refresh();
    Decimal baza = NKWOTA;
    for (const auto& p : QPOZYCJE)
        if (!CLIP(w.SNAZWA).empty() && CLIP(p.SNAZWA) == CLIP(w.SNAZWA)) baza = p.NKWOTA;
    Decimal reszta = NKWOTA - NROZBITO;
    if (reszta < Decimal{}) reszta = Decimal{};
    w.NWARTOSC = reszta.rescale(2);
    w.NPROCENT = baza.isZero() ? Decimal{}.rescale(2) : (reszta * Decimal{100}).div(baza, 2);
}

Byte WymDekretacjaClass::AcceptField(std::string_view pole, Long id, std::string& tekst) {
    tekst.clear();
    if (!WolnoOpisywac()) return 0;
    if (const int n = wymiarPola(pole)) {
        if (n > ILOSCWYMIAROW) return 0;
        auto& q = elementy(n);
        if (q.empty()) WypelnijKolejke(n);
        return id != 0 && q.find([&](const QDropListWym& e) { return e.ID == id; }) ? 1 : 0;
    }
    if (iequals(pole, "SNAZWA")) {
        if (QPOZYCJE.empty()) WypelnijPozycje();
        const std::string nazwa = CLIP(QOPIS.buf.SNAZWA);
        return nazwa.empty() || QPOZYCJE.find([&](const QPozycjaOpisu& p) { return CLIP(p.SNAZWA) == nazwa; }) ? 1 : 0;
    }
    return iequals(pole, "NPROCENT") || iequals(pole, "NWARTOSC") || iequals(pole, "SKONTRAHENTDOC") ? 1 : 0;
}

Byte WymDekretacjaClass::ZatwierdzRecznieOpisAnalityczny(const Gid& dokument) {
    if (dokument.Numer != dokument_.Numer || dokument.Typ != dokument_.Typ) Wczytaj(dokument, nazwaDokumentu_);
    LZATWIERDZONO = 1;
    WpiszZatwierdzajacego();
    if (!Save()) return 0;
    Refresh();
    return 1;
}

void WymDekretacjaClass::Wypelnij() {
    if (!WolnoOpisywac()) return;
    if (QPOZYCJE.empty()) WypelnijPozycje();
    QOPIS.free();
    for (const auto& p : QPOZYCJE) {
        QOpisWiersz w;
        w.SNAZWA = p.SNAZWA;
        w.GIDLP = p.GIDLP, w.KIERUNEK = p.KIERUNEK, w.LTYPKWOTY = p.LTYPKWOTY;
        w.NWARTOSC = p.NKWOTA.rescale(2);
        w.NPROCENT = Decimal{100}.rescale(2);
        w.IDENTYFIKATOR = std::to_string(QOPIS.records() + 1);
        QOPIS.add(w);
    }
    Zmieniono();
    Refresh();
}

// ---- host routines ---------------------------------------------------------------------------------

Long KASOWANIEOPISU() { return POPUP("Usuń bieżącą pozycję|Usuń wszystkie pozycje"); }

Long ZATWIERDZAUTOMATYCZNIEOPISANALITYCZNY(const Gid& dokument) {
    const auto klucz = kluczDokumentu(dokument);
    db::Transaction trans("WymDekretacja");
    if (!trans.begun()) return 0;
    Long jest = 0;
    bool ok = db::EXECSQL_LONG("SELECT COUNT(*) FROM HYK.OpisNag WHERE OPN_GIDTyp = " + std::to_string(dokument.Typ) +
                                   " AND OPN_GIDFirma = " + std::to_string(dokument.Firma) +
                                   " AND OPN_GIDNumer = " + std::to_string(dokument.Numer),
                               jest) == 0;
    if (ok && jest == 0)
        ok = db::runSqlParams("INSERT INTO HYK.OpisNag (OPN_GIDTyp, OPN_GIDFirma, OPN_GIDNumer) VALUES (?, ?, ?)",
                              klucz) == 0;
    std::vector<Value> p{std::int64_t{Grupa_konfiguracji().OperatorNumer}, std::int64_t{TODAY()}};
    p.insert(p.end(), klucz.begin(), klucz.end());
    ok = ok && db::runSqlParams("UPDATE HYK.OpisNag SET OPN_Zatwierdzono = 1, OPN_OpeZatw = ?, OPN_DataZatw = ? WHERE "
                                "OPN_GIDTyp = ? AND OPN_GIDFirma = ? AND OPN_GIDNumer = ?",
                                p) == 0;
    return ok && trans.commit() ? 1 : 0;
}

int KasujOpisAnalityczny(const Gid& dokument) {
    const auto klucz = kluczDokumentu(dokument);
    for (const char* sql : {"DELETE FROM HYK.OpisElemWymiary WHERE OPW_GIDTyp = ? AND OPW_GIDFirma = ? AND OPW_GIDNumer = ?",
                            "DELETE FROM HYK.OpisElem WHERE OPE_GIDTyp = ? AND OPE_GIDFirma = ? AND OPE_GIDNumer = ?",
                            "DELETE FROM HYK.OpisNag WHERE OPN_GIDTyp = ? AND OPN_GIDFirma = ? AND OPN_GIDNumer = ?"})
        if (const int e = db::runSqlParams(sql, klucz)) return e;
    return 0;
}

void WymDropListClass::PrepareEdit() {
    CHOICES.clear();
    if (!opis_) return;
    auto& q = opis_->elementy(wymiar_);
    if (q.empty()) opis_->WypelnijKolejke(wymiar_);
    for (const auto& e : q) CHOICES.push_back(e.SELEMENT);
}

}  // namespace host
