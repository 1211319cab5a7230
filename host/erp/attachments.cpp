#include "host/erp/attachments.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <tuple>

#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/erp/picker.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/opener.h"
#include "host/ui/driver.h"
#include "host/ui/row_colours.h"

namespace host::erp {

const Layout<T_BIN_QDaneBinarne>& T_BIN_QDaneBinarne::layout() {
    using T = T_BIN_QDaneBinarne;
    static const Layout<T> l{{
        fld("NAZWA", &T::NAZWA, 80),
        fld("NAZWA:NormalFG", &T::NAZWANormalFG),
        fld("NAZWA:NormalBG", &T::NAZWANormalBG),
        fld("NAZWA:SelectedFG", &T::NAZWASelectedFG),
        fld("NAZWA:SelectedBG", &T::NAZWASelectedBG),
        fld("NAZWA:ICON", &T::NAZWAICON),
        fld("URL", &T::URL, 255),
        fld("URL:NormalFG", &T::URLNormalFG),
        fld("URL:NormalBG", &T::URLNormalBG),
        fld("URL:SelectedFG", &T::URLSelectedFG),
        fld("URL:SelectedBG", &T::URLSelectedBG),
        fld("TYP", &T::TYP, 80),
        fld("TYP:NormalFG", &T::TYPNormalFG),
        fld("TYP:NormalBG", &T::TYPNormalBG),
        fld("TYP:SelectedFG", &T::TYPSelectedFG),
        fld("TYP:SelectedBG", &T::TYPSelectedBG),
        fld("ANALIZY", &T::ANALIZY),
        fld("ANALIZY:NormalFG", &T::ANALIZYNormalFG),
        fld("ANALIZY:NormalBG", &T::ANALIZYNormalBG),
        fld("ANALIZY:SelectedFG", &T::ANALIZYSelectedFG),
        fld("ANALIZY:SelectedBG", &T::ANALIZYSelectedBG),
        fld("ANALIZY:ICON", &T::ANALIZYICON),
        fld("MOBILE", &T::MOBILE),
        fld("MOBILE:NormalFG", &T::MOBILENormalFG),
        fld("MOBILE:NormalBG", &T::MOBILENormalBG),
        fld("MOBILE:SelectedFG", &T::MOBILESelectedFG),
        fld("MOBILE:SelectedBG", &T::MOBILESelectedBG),
        fld("MOBILE:ICON", &T::MOBILEICON),
        fld("WMS", &T::WMS),
        fld("WMS:NormalFG", &T::WMSNormalFG),
        fld("WMS:NormalBG", &T::WMSNormalBG),
        fld("WMS:SelectedFG", &T::WMSSelectedFG),
        fld("WMS:SelectedBG", &T::WMSSelectedBG),
        fld("WMS:ICON", &T::WMSICON),
        fld("PULPIT", &T::PULPIT),
        fld("PULPIT:NormalFG", &T::PULPITNormalFG),
        fld("PULPIT:NormalBG", &T::PULPITNormalBG),
        fld("PULPIT:SelectedFG", &T::PULPITSelectedFG),
        fld("PULPIT:SelectedBG", &T::PULPITSelectedBG),
        fld("PULPIT:ICON", &T::PULPITICON),
        fld("ESKLEP", &T::ESKLEP),
        fld("ESKLEP:NormalFG", &T::ESKLEPNormalFG),
        fld("ESKLEP:NormalBG", &T::ESKLEPNormalBG),
        fld("ESKLEP:SelectedFG", &T::ESKLEPSelectedFG),
        fld("ESKLEP:SelectedBG", &T::ESKLEPSelectedBG),
        fld("ESKLEP:ICON", &T::ESKLEPICON),
        fld("SERWIS", &T::SERWIS),
        fld("SERWIS:NormalFG", &T::SERWISNormalFG),
        fld("SERWIS:NormalBG", &T::SERWISNormalBG),
        fld("SERWIS:SelectedFG", &T::SERWISSelectedFG),
        fld("SERWIS:SelectedBG", &T::SERWISSelectedBG),
        fld("SERWIS:ICON", &T::SERWISICON),
        fld("PORTAL", &T::PORTAL),
        fld("PORTAL:NormalFG", &T::PORTALNormalFG),
        fld("PORTAL:NormalBG", &T::PORTALNormalBG),
        fld("PORTAL:SelectedFG", &T::PORTALSelectedFG),
        fld("PORTAL:SelectedBG", &T::PORTALSelectedBG),
        fld("PORTAL:ICON", &T::PORTALICON),
        fld("OBIEG", &T::OBIEG),
        fld("OBIEG:NormalFG", &T::OBIEGNormalFG),
        fld("OBIEG:NormalBG", &T::OBIEGNormalBG),
        fld("OBIEG:SelectedFG", &T::OBIEGSelectedFG),
        fld("OBIEG:SelectedBG", &T::OBIEGSelectedBG),
        fld("OBIEG:ICON", &T::OBIEGICON),
        fld("ARCHIWUM", &T::ARCHIWUM),
        fld("ARCHIWUM:NormalFG", &T::ARCHIWUMNormalFG),
        fld("ARCHIWUM:NormalBG", &T::ARCHIWUMNormalBG),
        fld("ARCHIWUM:SelectedFG", &T::ARCHIWUMSelectedFG),
        fld("ARCHIWUM:SelectedBG", &T::ARCHIWUMSelectedBG),
        fld("ARCHIWUM:ICON", &T::ARCHIWUMICON),
        fld("OPIS", &T::OPIS, 1024),
        fld("OPIS:NormalFG", &T::OPISNormalFG),
        fld("OPIS:NormalBG", &T::OPISNormalBG),
        fld("OPIS:SelectedFG", &T::OPISSelectedFG),
        fld("OPIS:SelectedBG", &T::OPISSelectedBG),
        fld("ID", &T::ID),
        fld("TYPID", &T::TYPID),
        fld("DOMYSLNA", &T::DOMYSLNA),
        fld("ROZMIAR", &T::ROZMIAR),
        fld("SYSTEMOWA", &T::SYSTEMOWA),
        fld("IDENTYFIKATOR", &T::IDENTYFIKATOR, 512),
        fld("POZYCJA", &T::POZYCJA)
    }};
    return l;
}

namespace {

// Files larger than this are not loaded into the database.
constexpr std::uintmax_t NajwiekszyPlik = 32u * 1024u * 1024u;

struct Obiekt {
    Short typ = 0;
    Long numer = 0;
    Short lp = 0;
    bool operator<(const Obiekt& o) const { return std::tie(typ, numer, lp) < std::tie(o.typ, o.numer, o.lp); }
};

struct State {
    std::mutex m;
    std::vector<AttachmentCall> calls;
    std::map<Obiekt, std::vector<Long>> wybrane;  // files chosen for an object, not linked yet
};
State& state() {
    static State s;
    return s;
}

Long zapiszWywolanie(std::string name, std::vector<Long> numbers, std::vector<std::string> texts, Long result) {
    std::lock_guard lock(state().m);
    state().calls.push_back(AttachmentCall{std::move(name), std::move(numbers), std::move(texts), result});
    return result;
}

std::vector<Long> wybrane(const Obiekt& o) {
    std::lock_guard lock(state().m);
    auto it = state().wybrane.find(o);
    return it == state().wybrane.end() ? std::vector<Long>{} : it->second;
}
void ustawWybrane(const Obiekt& o, Long id, bool jest) {
    std::lock_guard lock(state().m);
    auto& v = state().wybrane[o];
    std::erase(v, id);
    if (jest) v.push_back(id);
}

std::int64_t i64(long long v) { return std::int64_t(v); }
std::vector<Value> klucz(const Obiekt& o) { return {i64(o.typ), i64(o.numer), i64(o.lp)}; }
constexpr const char* WarunekObiektu = " DAO_ObiTyp = ? AND DAO_ObiNumer = ? AND DAO_ObiLp = ? AND DAO_ObiSubLp = 0 ";

Long typZRozszerzenia(std::string ext) {
    ext = LOWER(ext);
    for (const char* e : {".jpg", ".jpeg", ".png", ".gif", ".bmp", ".tif", ".tiff"})
        if (ext == e) return typZalacznika::Obraz;
    return ext == ".pdf" ? typZalacznika::Pdf : typZalacznika::Inny;
}

std::optional<std::string> czytajPlik(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec) || std::filesystem::file_size(p, ec) > NajwiekszyPlik) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}


// The first bytes of a UTF-8 text, at most `n` of them, never splitting a character.
std::string_view doBajtow(std::string_view s, std::size_t n) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

// Characters a file name cannot hold (controls, separators, wildcards) and ".." made "_".
std::string bezZnakowZakazanych(std::string_view nazwa) {
    std::string n;
    for (unsigned char c : nazwa) {
        const bool zly = c < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                         c == '>' || c == '|';
        n += zly ? '_' : char(c);
    }
    for (std::size_t p; (p = n.find("..")) != std::string::npos;) n.replace(p, 2, "_");
    return n;
}

struct Plik {
    std::string nazwa, rozszerzenie, dane;
    Byte systemowa = 0;
    bool jest = false;
};
Plik plik(Long id) {
    Plik p;
    db::Statement st("SELECT DAB_Nazwa, DAB_Rozszerzenie, DAB_Dane, DAB_Systemowa FROM HYK.DaneBinarne WHERE DAB_ID = ?");
    st.bindAll({i64(id)});
    if (!st.step()) return p;
    p.nazwa = CLIP(valueText(st.column(0)));
    p.rozszerzenie = CLIP(valueText(st.column(1)));
    p.dane = valueText(st.column(2));
    p.systemowa = Byte(valueInt(st.column(3)));
    p.jest = true;
    return p;
}

// The name to write the file under: the sanitised name, then "." and the stored extension unless
// the name ends with them already; at most `DlugoscNazwyPliku` bytes, the extension kept whole.
std::string nazwaPliku(const Plik& p) {
    std::string n = bezpiecznaNazwaPliku(p.nazwa);
    std::string ext = CLIP(LEFT(p.rozszerzenie));
    while (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    // At most the column's 10 characters of four bytes each.
    ext = CLIP(doBajtow(bezZnakowZakazanych(ext), 40));
    if (ext.empty()) return n;
    ext = "." + ext;
    if (n.size() > ext.size() && LOWER(n.substr(n.size() - ext.size())) == LOWER(ext)) return n;
    return CLIP(doBajtow(n, DlugoscNazwyPliku - ext.size())) + ext;
}

Long nastepnaPozycja(const Obiekt& o) {
    return Long(valueInt(db::scalar(std::string("SELECT ifnull(max(DAO_Pozycja), 0) + 1 FROM HYK.DaneObiekty WHERE") +
                                        WarunekObiektu,
                                    klucz(o))));
}

// Links a file to the object (the first file becomes the default).
void polacz(const Obiekt& o, Long id) {
    const bool pierwszy =
        valueInt(db::scalar(std::string("SELECT count(*) FROM HYK.DaneObiekty WHERE") + WarunekObiektu, klucz(o))) == 0;
    db::execParams("INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, "
                   "DAO_Domyslna) VALUES (?, ?, ?, ?, 0, ?, ?)",
                   {i64(id), i64(o.typ), i64(o.numer), i64(o.lp), i64(nastepnaPozycja(o)), i64(pierwszy ? 1 : 0)});
}

Long dodajPlik(const Obiekt& o, const std::string& nazwa, const std::string& url, const std::string& rozszerzenie,
               const std::string& dane, Long rodzaj = 0) {
    db::Transaction t("DaneBinarne");
    if (!t.begun()) return 0;
    try {
        const Long id = Long(valueInt(db::scalar("SELECT ifnull(max(DAB_ID), 0) + 1 FROM HYK.DaneBinarne")));
        db::execParams("INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, "
                       "DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_RodzajId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {i64(id), cut(nazwa, 80), i64(dane.empty() ? typZalacznika::Adres : typZRozszerzenia(rozszerzenie)),
                        cut(rozszerzenie, 10), i64(Long(dane.size())), url.substr(0, 255), i64(TODAY()),
                        i64(Grupa_konfiguracji().OperatorNumer), dane, i64(rodzaj)});
        polacz(o, id);
        return t.commit() ? id : 0;
    } catch (const db::DbError& e) {
        t.rollback();
        HYKERR(2861, "Nie można dodać załącznika:", e.what());
        return 0;
    }
}

Long blad(std::string_view co, std::string_view powod) {
    HYKERR(2861, co, powod);
    return 0;
}

Long edytuj(Long tryb, Long id, const Obiekt& o, std::string& identyfikator) {
    switch (tryb) {
    case 1: {
        auto nazwa = zapytajOWartosc("Nazwa załącznika", "");
        if (!nazwa || CLIP(*nazwa).empty()) return 0;
        auto url = zapytajOWartosc("Adres URL", "");
        if (!url) return 0;
        const Long nowy = dodajPlik(o, CLIP(*nazwa), CLIP(*url), "", "");
        if (nowy) identyfikator = std::to_string(nowy);
        return nowy ? 1 : 0;
    }
    case 11: {
        std::string sciezka;
        if (!FILEDIALOG("Dodaj załącznik z pliku", sciezka)) return 0;
        auto dane = czytajPlik(sciezka);
        if (!dane) return blad("Nie można wczytać pliku:", sciezka);
        const std::filesystem::path p(sciezka);
        const Long nowy = dodajPlik(o, p.filename().string(), "", p.extension().string(), *dane);
        if (nowy) identyfikator = std::to_string(nowy);
        return nowy ? 1 : 0;
    }
    case 2: {
        db::Statement st("SELECT DAB_Nazwa, DAB_URL FROM HYK.DaneBinarne WHERE DAB_ID = ?");
        st.bindAll({i64(id)});
        if (!st.step()) return 0;
        const std::string nazwa0 = CLIP(valueText(st.column(0))), url0 = CLIP(valueText(st.column(1)));
        auto nazwa = zapytajOWartosc("Nazwa załącznika", nazwa0);
        if (!nazwa || CLIP(*nazwa).empty()) return 0;
        auto url = zapytajOWartosc("Adres URL", url0);
        if (!url || (CLIP(*nazwa) == nazwa0 && CLIP(*url) == url0)) return 0;
        db::execParams("UPDATE HYK.DaneBinarne SET DAB_Nazwa = ?, DAB_URL = ? WHERE DAB_ID = ?",
                       {CLIP(*nazwa).substr(0, 80), CLIP(*url).substr(0, 255), i64(id)});
        return 1;
    }
    case 3: {
        if (HYKERR(932) != ButtonOk) return 0;
        const auto niepolaczone = wybrane(o);
        if (std::find(niepolaczone.begin(), niepolaczone.end(), id) != niepolaczone.end()) {
            ustawWybrane(o, id, false);
            return 1;
        }
        auto v = klucz(o);
        v.insert(v.begin(), i64(id));
        return db::execParams(std::string("DELETE FROM HYK.DaneObiekty WHERE DAO_DABId = ? AND") + WarunekObiektu, v) > 0;
    }
    case 100: {
        const auto niepolaczone = wybrane(o);
        if (std::find(niepolaczone.begin(), niepolaczone.end(), id) != niepolaczone.end()) {
            db::Transaction t("DaneObiekty");
            polacz(o, id);
            if (!t.commit()) return 0;
            ustawWybrane(o, id, false);
            identyfikator = std::to_string(id);
            return 1;
        }
        // The object's default file: this one, and only this one.
        db::Transaction t("DaneObiekty");
        auto v = klucz(o);
        v.insert(v.begin(), i64(id));
        db::execParams(std::string("UPDATE HYK.DaneObiekty SET DAO_Domyslna = CASE WHEN DAO_DABId = ? THEN 1 ELSE 0 END WHERE") +
                           WarunekObiektu,
                       v);
        return t.commit() ? 1 : 0;
    }
    case 103: {
        std::vector<Long> ids;
        std::vector<std::string> nazwy;
        db::Statement st(std::string("SELECT DAB_ID, DAB_Nazwa FROM HYK.DaneBinarne WHERE DAB_ID NOT IN (SELECT DAO_DABId FROM "
                                     "HYK.DaneObiekty WHERE") + WarunekObiektu + ") ORDER BY DAB_Nazwa, DAB_ID");
        st.bindAll(klucz(o));
        const auto niepolaczone = wybrane(o);
        while (st.step()) {
            const Long i = Long(valueInt(st.column(0)));
            if (std::find(niepolaczone.begin(), niepolaczone.end(), i) != niepolaczone.end()) continue;
            ids.push_back(i);
            nazwy.push_back(CLIP(valueText(st.column(1))));
        }
        auto wybor = wybierzZListy("Załączniki", nazwy);
        if (!wybor) return 0;
        ustawWybrane(o, ids[*wybor], true);
        identyfikator = std::to_string(ids[*wybor]);
        return 1;
    }
    default: return 0;
    }
}

}  // namespace

std::string bezpiecznaNazwaPliku(std::string_view nazwa) {
    std::string n = CLIP(LEFT(bezZnakowZakazanych(nazwa)));
    while (!n.empty() && n.front() == '.') n.erase(0, 1);
    n = CLIP(doBajtow(n, DlugoscNazwyPliku));
    return n.empty() ? std::string("zalacznik") : n;
}

bool PrzelaczFlageZalacznika(Long plik, const Gid& obiekt, std::size_t flaga) {
    if (flaga >= std::size(KolumnyFlag)) return false;
    const std::string kolumna = KolumnyFlag[flaga];  // a name from the fixed list, never outside text
    const std::vector<Value> link{i64(plik), i64(obiekt.Typ), i64(obiekt.Numer), i64(obiekt.Lp)};
    const std::string gdzie = " WHERE DAO_DABId = ? AND" + std::string(WarunekObiektu);
    db::Transaction t("FlagaZalacznika");
    if (!t.begun()) return false;
    try {
        // The stored value decides, not a list that may be older than the row. The switch is
        // "1 - ifnull(flag, 0)" on the one link, with the link's keys as bound values (this
        // database's spelling of the host's isnull).
        const Value stan = db::scalar("SELECT ifnull(" + kolumna + ", 0) FROM HYK.DaneObiekty" + gdzie, link);
        if (std::holds_alternative<std::monostate>(stan)) {
            t.rollback();
            return false;
        }
        if (flaga == 0 && valueInt(stan) == 0)
            db::execParams("UPDATE HYK.DaneObiekty SET DAO_Analizy = 0 WHERE DAO_ObiTyp = ? AND DAO_ObiNumer = ? AND "
                           "DAO_DABId <> ? AND DAO_Analizy <> 0",
                           {i64(obiekt.Typ), i64(obiekt.Numer), i64(plik)});
        db::execParams("UPDATE HYK.DaneObiekty SET " + kolumna + " = 1 - ifnull(" + kolumna + ", 0)" + gdzie, link);
        return t.commit();
    } catch (const db::DbError& e) {
        t.rollback();
        HYKERR(2862, e.what());
        return false;
    }
}

std::vector<AttachmentCall> attachmentCalls() {
    std::lock_guard lock(state().m);
    return state().calls;
}

void resetAttachments() {
    std::lock_guard lock(state().m);
    state().calls.clear();
    state().wybrane.clear();
}

}  // namespace host::erp

namespace {

using host::Byte;
using host::Long;
using host::Short;
using host::erp::T_BIN_QDaneBinarne;
using host::erp::zapiszWywolanie;

void DANEBINARNELADUJKOLEJKE(host::Queue<T_BIN_QDaneBinarne>& q, Gid obiekt, Long opcja) {
    q.free();
    const host::erp::Obiekt o{obiekt.Typ, obiekt.Numer, obiekt.Lp};
    auto wiersz = [&](const host::db::Statement& st, Byte domyslna, Short pozycja) {
        T_BIN_QDaneBinarne r;
        r.ID = Long(host::valueInt(st.column(0)));
        r.NAZWA = host::CLIP(host::valueText(st.column(1)));
        r.NAZWAICON = 1;
        r.URL = host::CLIP(host::valueText(st.column(2)));
        r.TYPID = Long(host::valueInt(st.column(3)));
        r.ROZMIAR = Long(host::valueInt(st.column(4)));
        r.SYSTEMOWA = Byte(host::valueInt(st.column(5)));
        r.TYP = host::CLIP(host::valueText(st.column(6)));
        r.OPIS = host::CLIP(host::valueText(st.column(7)));
        r.DOMYSLNA = domyslna;
        r.POZYCJA = pozycja;
        r.IDENTYFIKATOR = std::to_string(r.ID);
        Byte* flagi[] = {&r.ANALIZY, &r.MOBILE, &r.WMS, &r.PULPIT, &r.ESKLEP, &r.SERWIS, &r.PORTAL, &r.OBIEG, &r.ARCHIWUM};
        Long* ikony[] = {&r.ANALIZYICON, &r.MOBILEICON, &r.WMSICON,    &r.PULPITICON,  &r.ESKLEPICON,
                         &r.SERWISICON,  &r.PORTALICON, &r.OBIEGICON, &r.ARCHIWUMICON};
        for (int i = 0; i < 9; ++i) {
            *flagi[i] = st.columnCount() > 10 + i ? Byte(host::valueInt(st.column(10 + i))) : 0;
            *ikony[i] = *flagi[i] ? 3 : 2;
        }
        q.add(r);
    };
    // The file's own columns, with its data kind's name (a file of no kind has none).
    constexpr const char* Plik =
        "SELECT DAB_ID, DAB_Nazwa, DAB_URL, DAB_TypId, DAB_Rozmiar, DAB_Systemowa, IFNULL(DBR_Nazwa, ''), DAB_Opis";
    constexpr const char* Rodzaj = " LEFT JOIN HYK.DaneBinarneRodzaje ON DBR_ID = DAB_RodzajId";
    host::db::Statement st(std::string(Plik) +
                           ", DAO_Domyslna, DAO_Pozycja, DAO_Analizy, DAO_Mobile, DAO_Wms, DAO_Pulpit, DAO_ESklep, "
                           "DAO_Serwis, DAO_Portal, DAO_Obieg, DAO_Archiwum FROM HYK.DaneObiekty JOIN HYK.DaneBinarne "
                           "ON DAB_ID = DAO_DABId" +
                           Rodzaj + " WHERE" + host::erp::WarunekObiektu + "ORDER BY DAO_Pozycja, DAO_DABId");
    st.bindAll(host::erp::klucz(o));
    Short ostatnia = 0;
    while (st.step()) {
        ostatnia = Short(host::valueInt(st.column(9)));
        wiersz(st, Byte(host::valueInt(st.column(8)) ? 1 : 0), ostatnia);
    }
    for (Long id : host::erp::wybrane(o)) {
        host::db::Statement w(std::string(Plik) + " FROM HYK.DaneBinarne" + Rodzaj + " WHERE DAB_ID = ?");
        w.bindAll({std::int64_t(id)});
        if (w.step()) wiersz(w, 255, ++ostatnia);
    }
    zapiszWywolanie("DANEBINARNELADUJKOLEJKE", {obiekt.Typ, obiekt.Numer, obiekt.Lp, opcja, Long(q.records())}, {}, 0);
}

void DANEBINARNEWYSWIETL(Long id, Long region, Long obraz, Long typId, Long opcja1, Long opcja2, Long opcja3, Long rozmiar,
                         Long opcja4) {
    zapiszWywolanie("DANEBINARNEWYSWIETL", {id, region, obraz, typId, opcja1, opcja2, opcja3, rozmiar, opcja4}, {}, 0);
}

Long DANEBINARNEEDYTUJPOZYCJE(Long tryb, Long id, Short obiTyp, std::string& identyfikator, Short obiLp, Long obiNumer) {
    Long wynik = 0;
    try {
        wynik = host::erp::edytuj(tryb, id, host::erp::Obiekt{obiTyp, obiNumer, obiLp}, identyfikator);
    } catch (const host::db::DbError& e) {
        wynik = host::erp::blad("Nie można zmienić załączników:", e.what());
    }
    return zapiszWywolanie("DANEBINARNEEDYTUJPOZYCJE", {tryb, id, obiTyp, obiLp, obiNumer}, {identyfikator}, wynik);
}

Long DANEBINARNESKANUJ(Short obiTyp, Long obiNumer, Short obiLp, Long opcja, Long okno) {
    host::HYKERR(2862, "Brak komponentu do skanowania dokumentów.", "Nie dodano załącznika.");
    return zapiszWywolanie("DANEBINARNESKANUJ", {obiTyp, obiNumer, obiLp, opcja, okno}, {}, 0);
}

Long DANEBINARNEIMPORTPLIKU(Long id, Short obiTyp, Short obiLp, Long obiNumer) {
    Long wynik = 0;
    std::string sciezka;
    const host::erp::Plik p = host::erp::plik(id);
    if (!p.jest) {
        wynik = host::erp::blad("Nie można wczytać pliku:", "nie znaleziono załącznika.");
    } else if (p.systemowa) {
        wynik = host::erp::blad("Nie można wczytać pliku:", "do załącznika systemowego nie wczytuje się plików.");
    } else if (host::FILEDIALOG("Wczytaj z pliku", sciezka)) {
        if (auto dane = host::erp::czytajPlik(sciezka)) {
            const std::string ext = std::filesystem::path(sciezka).extension().string();
            host::db::execParams("UPDATE HYK.DaneBinarne SET DAB_Dane = ?, DAB_Rozmiar = ?, DAB_Rozszerzenie = ?, DAB_TypId = ? "
                                 "WHERE DAB_ID = ?",
                                 {*dane, std::int64_t(dane->size()), ext.substr(0, 10),
                                  std::int64_t(host::erp::typZRozszerzenia(ext)), std::int64_t(id)});
            wynik = 1;
        } else {
            wynik = host::erp::blad("Nie można wczytać pliku:", sciezka);
        }
    }
    return zapiszWywolanie("DANEBINARNEIMPORTPLIKU", {id, obiTyp, obiLp, obiNumer}, {sciezka}, wynik);
}

Long DANEBINARNEEKSPORTPLIKU(Long id) {
    Long wynik = 0;
    const host::erp::Plik p = host::erp::plik(id);
    std::string sciezka = p.jest ? host::erp::nazwaPliku(p) : std::string();
    if (!p.jest || p.dane.empty()) {
        wynik = host::erp::blad("Nie można zapisać pliku:", "załącznik nie ma zawartości.");
    } else if (host::FILEDIALOG("Zapisz do pliku", sciezka, {}, host::PlikDoZapisu)) {
        // By the host's file rule: a name that holds something other than a regular file (a link,
        // a device, a pipe, a folder) is refused, and the file appears whole or not at all.
        const host::ZapisPliku zapis = host::ZapiszPlik(sciezka, p.dane);
        if (zapis.zapisany) wynik = 1;
        else if (zapis.odrzucony) host::HYKERR(904, sciezka, zapis.blad);
        else host::erp::blad("Nie można zapisać pliku:", sciezka + ": " + zapis.blad);
    }
    return zapiszWywolanie("DANEBINARNEEKSPORTPLIKU", {id}, {sciezka}, wynik);
}

Long DANEBINARNEURUCHOM(Long okno, Long id) {
    Long wynik = 0;
    std::string sciezka;
    const host::erp::Plik p = host::erp::plik(id);
    if (!p.jest || p.dane.empty()) {
        wynik = host::erp::blad("Nie można uruchomić załącznika:", "załącznik nie ma zawartości.");
    } else {
        // A folder of our own (mode 0700) for each run: nobody else can put a file in its place.
        // The opener runs nothing and is done with the file when it returns: the folder goes then.
        const host::FolderTymczasowy folder("hyk-zalacznik-");
        if (folder.Jest()) {
            sciezka = folder.Plik(host::erp::nazwaPliku(p));
            if (host::ZapiszPlik(sciezka, p.dane).zapisany && host::svc::otworzPlik(sciezka)) wynik = 1;
        }
        if (!wynik) host::erp::blad("Nie można uruchomić załącznika:", "nie można zapisać pliku tymczasowego.");
    }
    return zapiszWywolanie("DANEBINARNEURUCHOM", {okno, id}, {sciezka}, wynik);
}

void DANEBINARNEKOLORUJZEBRA(host::Queue<T_BIN_QDaneBinarne>& q) {
    host::ui::PomalujZebre(q, 1, 0xF8F8F8, -1);
    zapiszWywolanie("DANEBINARNEKOLORUJZEBRA", {Long(q.records())}, {}, 0);
}

void DANEBINARNEUSTALROZMIAR(Long region, Long obraz) { zapiszWywolanie("DANEBINARNEUSTALROZMIAR", {region, obraz}, {}, 0); }

// A file given by its path attached to an object (no dialog): its content, or with `tylkoSciezka`
// its path as the address.
Long DANEBINARNEWSTAW(Short obiTyp, Long obiNumer, Short obiLp, Long rodzaj, std::string nazwa, std::string sciezka,
                      Byte tylkoSciezka) {
    const host::erp::Obiekt o{obiTyp, obiNumer, obiLp};
    const std::string ext = std::filesystem::path(sciezka).extension().string();
    Long id = 0;
    if (tylkoSciezka) {
        id = host::erp::dodajPlik(o, nazwa, sciezka.substr(0, 256), ext, {}, rodzaj);
    } else if (auto dane = host::erp::czytajPlik(sciezka)) {
        id = host::erp::dodajPlik(o, nazwa, {}, ext, *dane, rodzaj);
    } else {
        host::erp::blad("Nie można wczytać pliku:", sciezka);
    }
    return zapiszWywolanie("DANEBINARNEWSTAW", {obiTyp, obiNumer, obiLp, rodzaj, tylkoSciezka}, {nazwa, sciezka}, id);
}

}  // namespace

HOST_EXPORT(DANEBINARNEWSTAW, "obiTyp", "obiNumer", "obiLp", "rodzaj", "nazwa", "sciezka", "tylkoSciezka")
HOST_EXPORT(DANEBINARNELADUJKOLEJKE, "kolejka", "obiekt", "opcja")
HOST_EXPORT(DANEBINARNEWYSWIETL, "id", "region", "obraz", "typId", "opcja1", "opcja2", "opcja3", "rozmiar", "opcja4")
HOST_EXPORT(DANEBINARNEEDYTUJPOZYCJE, "tryb", "id", "obiTyp", "identyfikator", "obiLp", "obiNumer")
HOST_EXPORT(DANEBINARNESKANUJ, "obiTyp", "obiNumer", "obiLp", "opcja", "okno")
HOST_EXPORT(DANEBINARNEIMPORTPLIKU, "id", "obiTyp", "obiLp", "obiNumer")
HOST_EXPORT(DANEBINARNEEKSPORTPLIKU, "id")
HOST_EXPORT(DANEBINARNEURUCHOM, "okno", "id")
HOST_EXPORT(DANEBINARNEKOLORUJZEBRA, "kolejka")
HOST_EXPORT(DANEBINARNEUSTALROZMIAR, "region", "obraz")
