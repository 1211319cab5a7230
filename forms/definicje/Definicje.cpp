#include "forms/definicje/Definicje.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/babelkuj.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/db/view.h"
#include "host/rt/expr/expr.h"
#include "host/rt/text.h"
#include "host/rt/errors.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/global_request.h"
#include "host/ui/events.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace definicje {

using host::Value;

namespace {

std::int64_t i64(Long v) { return std::int64_t{v}; }

// One number of a query with bound parameters; `domyslna` when it fails or has no row.
Long liczba(const std::string& sql, const std::vector<Value>& p, Long domyslna = 0) {
    Long v = domyslna;
    if (host::db::runSqlParams(sql, p, [&](const std::vector<Value>& r) {
            if (!r.empty() && !host::valueIsNull(r[0])) v = Long(host::valueInt(r[0]));
        }) != 0)
        return domyslna;
    return v;
}

bool wykonaj(const std::string& sql, const std::vector<Value>& p) { return host::db::runSqlParams(sql, p) == 0; }

bool zaczynaSie(std::string_view tekst, std::string_view od) {
    const std::string t = host::LOWER(host::CLIP(std::string(tekst)));
    return !od.empty() && t.size() >= od.size() && t.compare(0, od.size(), od) == 0;
}

}  // namespace

// ---- period codes -------------------------------------------------------------------------------

std::optional<Byte> KodOkresu(std::string_view tekst) {
    if (zaczynaSie(tekst, "roku")) return Byte(1);
    if (zaczynaSie(tekst, "okresu")) return Byte(2);
    if (zaczynaSie(tekst, "miesiąca")) return Byte(3);
    if (zaczynaSie(tekst, "kwartału")) return Byte(4);
    return std::nullopt;
}

std::optional<std::string> TekstOkresu(Byte kod) {
    switch (kod) {
    case 1: return "roku";
    case 2: return "okresu";
    case 3: return "miesiąca";
    case 4: return "kwartału";
    default: return std::nullopt;
    }
}

// ---- element types --------------------------------------------------------------------------------

const std::vector<TypElementu>& TypyElementow() {
    static const std::vector<TypElementu> t{
        {"Separator", TypSeparator}, {"Tekst", TypTekst}, {"Tekst multiline", TypTekstMultiL},
        {"Liczba", TypLiczba}, {"Liczba całkowita", TypLiczbaCalk}, {"Procent", TypProcent},
        {"Flaga", TypFlaga}, {"Opcja", TypOpcja}, {"Nip", TypNIP}, {"Data", TypData}, {"Zmienna", TypZmienna},
        {"Lista", TypLista}, {"Lista Drop", TypListaDrop}, {"Zakładka", TypZakladka}, {"XMLTag", TypXMLTag},
        {"XMLOpcja", TypXMLOpcja}, {"XMLGrupa", TypXMLGrupa}, {"Zakładka pozioma", TypZakladkaPozioma},
        {"Zmienna wielowartościowa", TypZmiennaWielowart},
    };
    return t;
}

std::optional<Byte> KodTypu(std::string_view tekst) {
    const std::string t = host::CLIP(std::string(tekst));
    for (const auto& e : TypyElementow())
        if (t == e.tekst) return e.kod;
    return std::nullopt;
}

std::string TekstTypu(Byte kod) {
    for (const auto& e : TypyElementow())
        if (e.kod == kod) return e.tekst;
    return {};
}

// ---- caption style ------------------------------------------------------------------------------

Long SlowoStylu(bool bold, bool italic, bool underline) {
    return (bold ? StylBold : 0) + (italic ? StylItalic : 0) + (underline ? StylUnderline : 0);
}

void RozlozStyl(Long slowo, bool& bold, bool& italic, bool& underline) {
    bold = (slowo & StylBold) != 0;
    italic = (slowo & StylItalic) != 0;
    underline = (slowo & StylUnderline) != 0;
}

// ---- list columns -------------------------------------------------------------------------------

const std::vector<TypKolumny>& TypyKolumn() {
    static const std::vector<TypKolumny> t{
        {"Tekst", 1, "@s200"}, {"Liczba", 2, "@N-18.2"}, {"Liczba całkowita", 3, "@N17_"}, {"Flaga", 5, nullptr},
        {"Data", 8, "@d17"},
    };
    return t;
}

const TypKolumny* TypKolumnyZTekstu(std::string_view tekst) {
    const std::string t = host::CLIP(std::string(tekst));
    for (const auto& k : TypyKolumn())
        if (t == k.tekst) return &k;
    return nullptr;
}

std::optional<std::string> TekstTypuKolumny(Short kod) {
    if (kod < 0 || kod > 10) return std::nullopt;
    return TekstTypu(Byte(kod));
}

// ---- numbering ----------------------------------------------------------------------------------

// The kinds the system's own forms and files carry (CIT-8, the statistical reports, the JPK files,
// the VAT forms): a user's new definition never takes one, or it would be exported and filed as
// that form.
bool RodzajZastrzezony(Long r) {
    return r == 301 || (r >= 501 && r <= 509) || (r >= 601 && r <= 606) || r == 701 || r == 702 || r == 710;
}

std::optional<Short> NadajNumeracje(const host::Queue<QTDEFINICJE>& definicje) {
    Long najwyzszy = 0;
    for (std::size_t i = 0; i < definicje.records(); ++i) najwyzszy = std::max<Long>(najwyzszy, definicje[i].lTypPodatku);
    Long r = std::max<Long>(najwyzszy + 1, 200);
    while (RodzajZastrzezony(r)) ++r;
    if (r > 999) return std::nullopt;
    return Short(r);
}

// The item numbers of a declaration's own rows (751 the office code, 801-834 its e-sending data):
// a field with one of them would store its value over that row.
bool IdPolaZastrzezone(Long id) {
    return id == PozycjaKodUrzedu || (id >= PierwszaPozycjaSystemowa && id <= OstatniaPozycjaSystemowa);
}

// A failed query proposes nothing: a guessed 1 could be another field's id or number.
Long NastepneIdPola(Long dpnId, Long obecne) {
    Long id = liczba("SELECT ISNULL(MAX(DPE_ID),0)+1 FROM HYK.DefPodElem WHERE DPE_DPNID=?", {i64(dpnId)}, -1);
    if (id < 0) return obecne;
    while (IdPolaZastrzezone(id)) ++id;
    return id;
}

Long NastepnyNumerPola(Long dpnId, Long obecne) {
    const Long n = liczba("SELECT ISNULL(MAX(DPE_Numer),0)+1 FROM HYK.DefPodElem WHERE DPE_DPNID=?", {i64(dpnId)}, -1);
    return n < 0 ? obecne : n;
}

Long NastepneLpPola(Long dpnId) {
    return liczba("SELECT ISNULL(MAX(DPE_Lp),0)+1 FROM HYK.DefPodElem WHERE DPE_DPNID=?", {i64(dpnId)}, 1);
}

std::string BladIdPola(Long dpnId, Long lp, Long id) {
    if (id == 0) return {};
    if (IdPolaZastrzezone(id)) return "ID pola " + std::to_string(id) + " jest zarezerwowane dla pozycji systemowych.";
    if (liczba("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID=? AND DPE_ID=? AND DPE_Lp<>?",
               {i64(dpnId), i64(id), i64(lp)}) > 0)
        return "ID pola " + std::to_string(id) + " ma już inne pole tej definicji.";
    return {};
}

namespace {

// Whether a field's expression is a formula (lists, drop-downs and variables carry SQL).
bool maFormule(Byte typ, const std::string& wyrazenie) {
    return !wyrazenie.empty() && SilnikDeklaracjiClass::CzyTypZapisywany(typ) && typ != TypListaDrop;
}

// The fields (by ID) a formula reads by their values, "p<ID>".
std::vector<Long> polaFormuly(const std::string& wyrazenie) {
    std::vector<Long> r;
    std::string blad;
    (void)host::expr::check(wyrazenie, [&](std::string_view nazwa) {
        const std::string n = host::LOWER(std::string(nazwa));
        if (n.size() > 1 && n.size() < 10 && n[0] == 'p' &&
            std::all_of(n.begin() + 1, n.end(), [](unsigned char c) { return std::isdigit(c); }))
            r.push_back(Long(std::stol(n.substr(1))));
        return true;
    }, blad);
    return r;
}

// A formula that reads its own field, or reads a field whose formula leads back to it, would take
// its own result again at every computation: the fields of that cycle, from the field and back
// to it ("p1 → p2 → p1"), or "" when there is none.
std::string cyklFormuly(const DefPodElem& pole, const std::string& wyrazenie) {
    std::map<Long, std::vector<Long>> czyta;
    host::db::runSqlParams("SELECT DPE_ID, DPE_Typ, DPE_Wyrazenie FROM HYK.DefPodElem WHERE DPE_DPNID=? AND DPE_ID<>?",
                           {i64(pole.DPNID), i64(pole.ID)}, [&](const std::vector<Value>& r) {
                               const std::string w = host::CLIP(host::valueText(r[2]));
                               if (maFormule(Byte(host::valueInt(r[1])), w))
                                   czyta[Long(host::valueInt(r[0]))] = polaFormuly(w);
                           });
    czyta[pole.ID] = polaFormuly(wyrazenie);
    std::vector<Long> droga{pole.ID};
    std::set<Long> odwiedzone;
    std::function<bool(Long)> szukaj = [&](Long id) {
        for (Long n : czyta[id]) {
            if (n == pole.ID) {
                droga.push_back(n);
                return true;
            }
            if (!odwiedzone.insert(n).second || !czyta.contains(n)) continue;
            droga.push_back(n);
            if (szukaj(n)) return true;
            droga.pop_back();
        }
        return false;
    };
    if (!szukaj(pole.ID)) return {};
    std::string t;
    for (Long id : droga) t += (t.empty() ? "p" : " → p") + std::to_string(id);
    return t;
}

}  // namespace

std::string BladWyrazeniaPola(const DefPodElem& pole) {
    const std::string wyrazenie = host::CLIP(pole.Wyrazenie);
    // A drop-down takes its choices from its query: without one, a required one could never be
    // filled and its declarations never accepted.
    const std::string wymagane = host::CLIP(pole.Wymagane);
    if (pole.Typ == TypListaDrop && wyrazenie.empty() && !wymagane.empty() && wymagane != "0")
        return "Pole " + std::to_string(pole.Numer) + " \"" + host::CLIP(pole.Nazwa) + "\" (ID " + std::to_string(pole.ID) +
               ") jest wymagane, a nie ma zapytania listy wyboru: w deklaracji nie dałoby się go wypełnić. Podaj "
               "zapytanie listy w wyrażeniu pola albo zdejmij wymagalność.";
    if (!maFormule(pole.Typ, wyrazenie)) return {};
    auto znana = [&](std::string_view nazwa) {
        std::string n = host::LOWER(std::string(nazwa));
        std::size_t k = n.starts_with("pp") ? 2 : n.starts_with("p") ? 1 : 0;
        if (k == 0 || k == n.size() || !std::all_of(n.begin() + long(k), n.end(), [](unsigned char c) { return std::isdigit(c); }))
            return true;  // the engine's own names and functions are its to know
        const Long id = Long(std::stol(n.substr(k)));
        return id == pole.ID ||
               liczba("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID=? AND DPE_ID=?", {i64(pole.DPNID), i64(id)}) > 0;
    };
    std::string blad;
    if (host::expr::check(wyrazenie, znana, blad) == host::expr::ExprOk) {
        const std::string cykl = cyklFormuly(pole, wyrazenie);
        if (cykl.empty()) return {};
        blad = cykl == "p" + std::to_string(pole.ID) + " → p" + std::to_string(pole.ID)
                   ? "odczytuje wartość własnego pola (p" + std::to_string(pole.ID) + ")"
                   : "zamyka cykl pól " + cykl;
    }
    return "Wyrażenia pola " + std::to_string(pole.Numer) + " \"" + host::CLIP(pole.Nazwa) + "\" (ID " +
           std::to_string(pole.ID) + ") nie można obliczyć: " + blad + ". Popraw wyrażenie " + wyrazenie + ".";
}

std::string BladWyrazeniaPola(Long dpnId, Long poleId, const std::string& wyrazenie) {
    DefPodElem e{};
    bool jest = false;
    host::db::runSqlParams("SELECT * FROM HYK.DefPodElem WHERE DPE_DPNID=? AND DPE_ID=?", {i64(dpnId), i64(poleId)},
                           [&](const std::vector<Value>& r) {
                               DefPodElem::table().layout.fill(e, r);
                               jest = true;
                           });
    if (!jest) return {};
    e.Wyrazenie = wyrazenie;
    return BladWyrazeniaPola(e);
}

Long NastepnyNumerKolumny(Long dpnId, Long dpeLp) {
    return liczba("SELECT ISNULL(MAX(DPK_NrKolumny),0)+1 FROM HYK.DefPodElemKolumny WHERE DPK_DPNID=? AND DPK_DPELp=?",
                  {i64(dpnId), i64(dpeLp)}, -1);
}

Long NastepneIdKolumny(Long dpnId, Long dpeLp) {
    return liczba("SELECT ISNULL(MAX(DPK_Id),0)+1 FROM HYK.DefPodElemKolumny WHERE DPK_DPNId=? AND DPK_DPELp=?",
                  {i64(dpnId), i64(dpeLp)}, -1);
}

// ---- links ----------------------------------------------------------------------------------------

// A child list is one of the same definition: another definition's column naming the same
// ordinal as its parent list does not hold back this field's delete.
bool ListaMaPodrzedne(Long dpnId, Long dpeLp) {
    return liczba("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId=? AND DPK_ParentDPELp=?",
                  {i64(dpnId), i64(dpeLp)}) > 0;
}

// Only a column of the same definition can name this one as its parent: a column of another
// definition with the same list ordinal and id does not hold back its delete.
bool KolumnaMaPodrzedne(Long dpnId, Long dpeLp, Long dpkId) {
    return liczba("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId=? AND DPK_ParentDPELp=? AND "
                  "DPK_ParentDPKId=?",
                  {i64(dpnId), i64(dpeLp), i64(dpkId)}) > 0;
}

// ---- lists calling editors ------------------------------------------------------------------------

AkcjaListy AkcjaPrzycisku(bool wstaw, bool usun, bool wiersze) {
    AkcjaListy a;
    if (wstaw) {
        a.zadanie = host::request::Insert, a.akcja = 5;
        a.kopia = wiersze && (host::KEY::modifiers(host::KEYCODE()) & host::KEY::Ctrl);
    } else if (usun) {
        a.zadanie = host::request::Delete, a.akcja = 7;
    }
    return a;
}

bool WywolajEdytor(void (*edytor)(), const AkcjaListy& a, Long kontrolka, bool podglad) {
    host::ui::recordAction("ZalogujAkcje " + std::to_string(a.akcja) + " " + std::to_string(kontrolka));
    host::GLOBALREQUEST() = podglad ? host::request::View : a.zadanie;
    host::GLOBALRESPONSE() = 0;
    edytor();
    const bool zakonczona = host::GLOBALRESPONSE() == host::response::Completed;
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    return zakonczona;
}

// ---- whole writes -------------------------------------------------------------------------------

Long PrzepiszDefinicjeDeklaracji(Long zrodlo, Long cel) {
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("PrzepiszDefinicjeDeklaracji");
    if (!pm.Inicjalizacja()) return 0;
    if (!host::db::checkOpenAll({"DefPodElem"})) {
        pm.Zakonczenie();
        return 0;
    }
    // Every source row is read before the first write, so the writes never disturb the walk.
    // The list fields' columns come along (a copied list field without them would draw an empty
    // list), and the copy is one transaction: a failed insert leaves no half-copied version, and
    // says which row failed.
    std::vector<DefPodElem> pola;
    std::vector<DefPodElemKolumny> kolumny;
    {
        host::db::BufferGuard<DefPodElem> g;
        host::db::ViewBrowser<DefPodElem> v;
        v.SetFilter("DPE_DPNID = " + std::to_string(zrodlo));
        int rc = v.Open();
        while (rc == 0 && (rc = v.Next()) == 0) pola.push_back(host::db::buf<DefPodElem>());
        v.Close();
        host::db::BufferGuard<DefPodElemKolumny> gk;
        host::db::ViewBrowser<DefPodElemKolumny> vk;
        vk.SetFilter("DPK_DPNId = " + std::to_string(zrodlo));
        rc = vk.Open();
        while (rc == 0 && (rc = vk.Next()) == 0) kolumny.push_back(host::db::buf<DefPodElemKolumny>());
    }
    host::db::BufferGuard<DefPodElem> g;
    host::db::BufferGuard<DefPodElemKolumny> gk;
    host::db::Transaction tr("PrzepiszDefinicjeDeklaracji");
    auto blad = [&](const std::string& tabela, const std::string& co) {
        const std::string powod = host::FERROR();
        tr.rollback();
        host::HYKERR(1011, tabela, co + (powod.empty() ? "" : " " + powod));
        pm.Zakonczenie();
        return Long(0);
    };
    if (!tr.begun()) return blad("DefPodElem", "");
    for (const auto& p : pola) {
        host::db::buf<DefPodElem>() = p;
        host::db::buf<DefPodElem>().DPNID = cel;
        if (host::db::ADD<DefPodElem>() != 0) return blad("DefPodElem", "ID pola " + std::to_string(p.ID) + ".");
    }
    for (const auto& k : kolumny) {
        host::db::buf<DefPodElemKolumny>() = k;
        host::db::buf<DefPodElemKolumny>().DPNId = cel;
        if (host::db::ADD<DefPodElemKolumny>() != 0)
            return blad("DefPodElemKolumny", "Kolumna " + std::to_string(k.Id) + " pola Lp " + std::to_string(k.DPELp) + ".");
    }
    if (!tr.commit()) return blad("DefPodElem", "");
    pm.Zakonczenie();
    return 1;
}

// A definition that declarations use is not deleted: they could no longer be opened, computed or
// exported. Otherwise its columns, fields and header go in one transaction.
bool UsunDefinicje(Long dpnId) {
    const Long uzyta = liczba("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_DPNID=?", {i64(dpnId)});
    if (uzyta > 0) {
        host::HYKERR(2861, "Definicji nie można usunąć: używa jej deklaracji: " + std::to_string(uzyta) + ".",
                     "Usuń najpierw deklaracje tej definicji.");
        return false;
    }
    host::db::Transaction tr("UsunDefinicje");
    if (!tr.begun()) return false;
    if (!wykonaj("DELETE FROM HYK.DefPodElemKolumny WHERE DPK_DPNId=?", {i64(dpnId)}) ||
        !wykonaj("DELETE FROM HYK.DefPodElem WHERE DPE_DPNID=?", {i64(dpnId)}) ||
        !wykonaj("DELETE FROM HYK.DefPodNag WHERE DPN_ID=?", {i64(dpnId)}))
        return false;
    return tr.commit();
}

bool UsunPole(Long dpnId, Long dpeLp) {
    host::db::Transaction tr("UsunPole");
    if (!tr.begun()) return false;
    if (!wykonaj("DELETE FROM HYK.DefPodElemKolumny WHERE DPK_DPNId=? AND DPK_DPELp=?", {i64(dpnId), i64(dpeLp)}) ||
        !wykonaj("DELETE FROM HYK.DefPodElem WHERE DPE_DPNID=? AND DPE_Lp=?", {i64(dpnId), i64(dpeLp)}))
        return false;
    return tr.commit();
}

std::string PodpiszDefinicje(Long dpnId) {
    host::db::Transaction tr("PodpiszDefinicje");
    auto blad = [&](const DefPodNag& n) {
        tr.rollback();
        host::HYKERR(2861, "Nie udało się podpisać definicji " + host::CLIP(n.Symbol) + " wersja " +
                               std::to_string(n.Wersja) + ".",
                     host::FERROR());
        return std::string();
    };
    host::db::BufferGuard<DefPodNag> g;
    host::db::CLEAR<DefPodNag>();
    host::db::buf<DefPodNag>().ID = dpnId;
    if (!tr.begun() || host::db::GET<DefPodNag>() != 0) return blad(host::db::buf<DefPodNag>());
    DefPodNag n = host::db::buf<DefPodNag>();
    SilnikDeklaracjiClass silnik;
    silnik.ID = dpnId;
    if (!silnik.UstalKolejnoscObliczen()) return blad(n);
    // The fields in primary-key order, read in one statement and digested as they come: a
    // definition holds up to a thousand fields of some twenty texts each.
    PodpisDefinicjiStrumien strumien(n);
    DefPodElem e{};
    if (host::db::runSqlParams("SELECT * FROM HYK.DefPodElem WHERE DPE_DPNID=? ORDER BY DPE_DPNID, DPE_Lp",
                               {i64(dpnId)}, [&](const std::vector<Value>& r) {
                                   DefPodElem::table().layout.fill(e, r);
                                   strumien.dodajPole(e);
                               }) != 0)
        return blad(n);
    const std::string podpis = strumien.podpis();
    if (!wykonaj("UPDATE HYK.DefPodNag SET DPN_SumaKontrolna=? WHERE DPN_ID=?", {podpis, i64(dpnId)})) return blad(n);
    if (!tr.commit()) return blad(n);
    return podpis;
}

KolejnoscElementow kolejnoscElementow(Long dpnId, bool zakladkaXml, bool malejaco, bool tylkoXml) {
    KolejnoscElementow k;
    k.filtr = "DPE_DPNID = " + std::to_string(dpnId);
    if (zakladkaXml) {
        k.numer = 3;
        k.porzadek = "DPE:XMLLp, DPE:Lp";
        k.filtr += std::string(" AND (") +
                   (tylkoXml ? "(DPE_XMLTagNazwa<>'' or DPE_XMLParTagNazwa<>'' or DPE_XMLRekordTagNazwa<>'' or "
                               "DPE_XMLLp<>0)"
                             : "1=1") +
                   ")";
    } else {
        k.numer = malejaco ? 2 : 1;
        k.porzadek = malejaco ? "-DPE:Lp" : "DPE:Lp";
    }
    return k;
}

bool PrzesunPole(Long dpnId, Long dpeLp, bool wGore, const KolejnoscElementow& k) {
    // The columns of a list field and the parent links name the field by its row key: they move
    // with it, or the list would find another field's columns.
    auto zamien = [dpnId](Long a, Long b) {
        const Long wolna = std::min<Long>({a, b, 0}) - 1;
        const std::string sql = "UPDATE HYK.DefPodElemKolumny SET DPK_DPELp=? WHERE DPK_DPNId=? AND DPK_DPELp=?";
        return wykonaj(sql, {i64(wolna), i64(dpnId), i64(a)}) && wykonaj(sql, {i64(a), i64(dpnId), i64(b)}) &&
               wykonaj(sql, {i64(b), i64(dpnId), i64(wolna)}) &&
               wykonaj("UPDATE HYK.DefPodElemKolumny SET DPK_ParentDPELp = CASE WHEN DPK_ParentDPELp=? THEN ? ELSE ? "
                       "END WHERE DPK_DPNId=? AND DPK_ParentDPELp IN (?,?)",
                       {i64(a), i64(b), i64(a), i64(dpnId), i64(a), i64(b)}) &&
               !PodpiszDefinicje(dpnId).empty();
    };
    // In the list as it is shown: its filter, and in the XML order only among fields of one XML
    // number.
    return host::db::BABELKUJ({"DefPodElem", k.filtr, "DPE_Lp", k.numer == 2, k.numer == 3 ? "DPE_XMLLp" : ""}, dpeLp,
                              wGore ? 1 : 0, zamien) != 0;
}

}  // namespace definicje
