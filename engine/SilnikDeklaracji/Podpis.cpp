// The definition checksum: an integrity check of the header and the fields that a script
// installs, less what users may change in an installed definition.
#include "engine/SilnikDeklaracji/Podpis.h"

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/db/view.h"
#include "host/rt/codepage.h"
#include "host/rt/digest.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

using namespace host;

namespace {
bool naLiscie(const std::vector<std::string>& lista, const std::string& nazwa) {
    for (auto& n : lista)
        if (iequals(n, nazwa)) return true;
    return false;
}
}  // namespace

template <class T>
std::vector<std::pair<std::string, std::string>> WartosciRekordu(const T& r, const std::vector<std::string>& pomin,
                                                                 const std::vector<std::string>& puste) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto& t = T::table();
    for (const auto& f : t.layout.fields) {
        std::string kolumna = t.column(f.name);
        if (naLiscie(pomin, kolumna)) continue;
        std::string w;
        if (!naLiscie(puste, kolumna)) {
            Value v = f.stored(r);
            w = f.type == FieldType::String ? VTQUOTE(CLIP(valueText(v)), 1, 0, 1) : CLIP(valueText(v));
        }
        out.emplace_back(kolumna, w);
    }
    return out;
}
template std::vector<std::pair<std::string, std::string>> WartosciRekordu(const DefPodNag&, const std::vector<std::string>&,
                                                                          const std::vector<std::string>&);
template std::vector<std::pair<std::string, std::string>> WartosciRekordu(const DefPodElem&, const std::vector<std::string>&,
                                                                          const std::vector<std::string>&);
template std::vector<std::pair<std::string, std::string>> WartosciRekordu(const DefPodElemKolumny&,
                                                                          const std::vector<std::string>&,
                                                                          const std::vector<std::string>&);

std::string ZlaczPrzecinkami(const std::vector<std::string>& elementy) {
    std::string s;
    for (const auto& e : elementy) s += (s.empty() ? "" : ",") + e;
    return s;
}

namespace {
// What the canonical text takes of each field of a table, decided once per table and field set
// rather than by name for every row (a re-sign goes over up to a thousand rows).
enum class Wpis : char { Pomin, Pusty, Wartosc };

template <class T>
std::vector<Wpis> plan(const std::vector<std::string>& pomin, const std::vector<std::string>& puste) {
    const auto& t = T::table();
    std::vector<Wpis> p;
    p.reserve(t.layout.fields.size());
    for (const auto& f : t.layout.fields) {
        const std::string kolumna = t.column(f.name);
        p.push_back(naLiscie(pomin, kolumna) ? Wpis::Pomin : naLiscie(puste, kolumna) ? Wpis::Pusty : Wpis::Wartosc);
    }
    return p;
}

// Appends the values of `r` as `wartosci(WartosciRekordu(...))` joins them: the comma goes before
// a value only when this record's text so far is not empty.
template <class T>
void dopisz(std::string& tekst, const T& r, const std::vector<Wpis>& p) {
    const auto& pola = T::table().layout.fields;
    const std::size_t poczatek = tekst.size();
    for (std::size_t i = 0; i < pola.size(); ++i) {
        if (p[i] == Wpis::Pomin) continue;
        const auto& f = pola[i];
        std::string w;
        if (p[i] == Wpis::Wartosc) {
            Value v = f.stored(r);
            w = f.type == FieldType::String ? VTQUOTE(CLIP(valueText(v)), 1, 0, 1) : CLIP(valueText(v));
        }
        if (tekst.size() > poczatek) tekst += ',';
        tekst += w;
    }
}

const std::vector<Wpis>& planNaglowka() {
    static const auto p = plan<DefPodNag>({"DPN_ID", "DPN_SumaKontrolna"}, {});
    return p;
}
// A field's values, or none for a list or a multi-valued variable (only its row mark counts).
const std::vector<Wpis>* planPola(const DefPodElem& e) {
    static const auto stale = plan<DefPodElem>({"DPE_DFNID"}, {"DPE_DPNID"});
    static const auto definiowalne = plan<DefPodElem>({"DPE_DFNID", "DPE_Wyrazenie"}, {"DPE_DPNID"});
    if (e.Typ == TypLista || e.Typ == TypZmiennaWielowart) return nullptr;
    return e.Definiowalne ? &definiowalne : &stale;
}

constexpr std::size_t DlugoscTekstu = 999999;   // the canonical text is cut to this many characters
}  // namespace

std::string TekstKanonicznyDefinicji(const DefPodNag& naglowek, const std::vector<DefPodElem>& pola) {
    std::string tekst;
    dopisz(tekst, naglowek, planNaglowka());
    tekst.reserve(tekst.size() + pola.size() * 256);
    for (const auto& e : pola) {
        tekst += "\r\n*";
        if (const auto* p = planPola(e)) dopisz(tekst, e, *p);
    }
    return tekst.size() > DlugoscTekstu ? cut(tekst, DlugoscTekstu) : tekst;
}

// The CP1250 bytes are gathered a record at a time: one character is one byte there, so the cut
// of the text to its length in characters is a cut of the bytes after the marker.
PodpisDefinicjiStrumien::PodpisDefinicjiStrumien(const DefPodNag& naglowek) : bajty_(ZnacznikPodpisu) {
    dopisz(segment_, naglowek, planNaglowka());
    bajty_ += cp1250_.convert(segment_);
}

void PodpisDefinicjiStrumien::dodajPole(const DefPodElem& e) {
    segment_ = "\r\n*";
    if (const auto* p = planPola(e)) dopisz(segment_, e, *p);   // commas counted after the row mark
    bajty_ += cp1250_.convert(segment_);
}

std::string PodpisDefinicjiStrumien::podpis() {
    const std::size_t granica = std::char_traits<char>::length(ZnacznikPodpisu) + DlugoscTekstu;
    if (bajty_.size() > granica) bajty_.resize(granica);
    return MD5String(bajty_);
}

std::string TekstKanonicznyDefinicji(const DefPodNag& naglowek) {
    std::vector<DefPodElem> pola;
    db::BufferGuard<DefPodElem> g;
    db::ViewBrowser<DefPodElem> v;
    v.SetFilter("DPE_DPNID=" + std::to_string(naglowek.ID));
    int rc = v.Open();
    while (rc == 0 && (rc = v.Next()) == 0) pola.push_back(db::buf<DefPodElem>());
    return TekstKanonicznyDefinicji(naglowek, pola);
}

std::string PodpisDefinicji(const DefPodNag& naglowek, const std::vector<DefPodElem>& pola) {
    PodpisDefinicjiStrumien s(naglowek);
    for (const auto& e : pola) s.dodajPole(e);
    return s.podpis();
}

std::string PodpisDefinicji(const DefPodNag& naglowek) {
    // One statement for all the fields, digested as they come (the check runs at every drawing).
    PodpisDefinicjiStrumien s(naglowek);
    DefPodElem e{};
    db::runSqlParams("SELECT * FROM HYK.DefPodElem WHERE DPE_DPNID=? ORDER BY DPE_DPNID, DPE_Lp",
                     {std::int64_t{naglowek.ID}}, [&](const std::vector<Value>& r) {
                         DefPodElem::table().layout.fill(e, r);
                         s.dodajPole(e);
                     });
    return s.podpis();
}

Byte SilnikDeklaracjiClass::Podpis(std::string& wynik) {
    db::BufferGuard<DefPodNag> g;
    auto& n = db::buf<DefPodNag>();
    if (n.ID != ID) {
        n = DefPodNag{};
        n.ID = ID;
        if (db::GET<DefPodNag>() != 0) {
            HYKERR(1010, "DefPodNag", "ID=" + std::to_string(ID), "Podpis()");
            return 0;
        }
    }
    wynik = PodpisDefinicji(n);
    return 1;
}
