// The subject section (Podmiot1) of the VAT-7 family: identification from the declaration's items
// (the kind of taxpayer, where the declaration lacks it, from the company record) and, in the oldest
// versions, the address.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Wezly.h"
#include "host/db/schema/data_urodzenia.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace vatxml {

namespace {

std::string nip(std::string_view t) { return numerVat(t); }

// A required child: the line names the element bare.
Krok pole(KontekstEksportu& k, host::com::XmlElement rodzic, const std::string& prefiks, const char* nazwa,
          std::string_view wartosc, Wymagany wym = Wymagany::Tak, std::string_view poBraku = ".") {
    return dodajWezel(k, rodzic, prefiks + nazwa, wartosc, wym, nazwa, poBraku);
}

// The address (AdresZamieszkaniaSiedziby) of the oldest versions from the subject record.
Byte adresPodmiotu(KontekstEksportu& k, const std::string& P, const DanePodmiotu& d, const char* poBraku,
                   const char* poBledzie, bool dwukropekKraju) {
    using W = Wymagany;
    auto el = [&](host::com::XmlElement rodzic, const char* nazwa, std::string_view wartosc, W wym,
                  const char* bledzie = nullptr) {
        return dodajWezel(k, rodzic, P + nazwa, wartosc, wym, nazwa, poBraku, bledzie ? bledzie : poBledzie);
    };
    host::com::XmlElement adres, rodzajAdresu;
    if (dodajSekcje(k, k.WezelPodmiot1, P + "AdresZamieszkaniaSiedziby", adres) == Krok::Stop) return 0;
    k.DokumentXML->setAttribute(adres, "rodzajAdresu", "RAD");
    const char* dk = dwukropekKraju ? ": " : nullptr;
    if (host::CLIP(d.KodKraju) == "PL") {
        if (dodajSekcje(k, adres, P + "AdresPol", rodzajAdresu) == Krok::Stop) return 0;
        if (el(rodzajAdresu, "KodKraju", "PL", W::Tak, dk) == Krok::Stop) return 0;
        const struct { const char* nazwa; const std::string& wartosc; W wym; } pola[] = {
            {"Wojewodztwo", d.Wojewodztwo, W::Tak}, {"Powiat", d.Powiat, W::Tak}, {"Gmina", d.Gmina, W::Tak},
            {"Ulica", d.Ulica, W::Nie}, {"NrDomu", d.NrDomu, W::Tak}, {"NrLokalu", d.NrLokalu, W::Nie},
            {"Miejscowosc", d.Miejscowosc, W::Tak}, {"KodPocztowy", d.KodPocztowy, W::Tak}, {"Poczta", d.Poczta, W::Tak}};
        for (const auto& f : pola)
            if (el(rodzajAdresu, f.nazwa, f.wartosc, f.wym) == Krok::Stop) return 0;
    } else {
        if (dodajSekcje(k, adres, P + "AdresZagr", rodzajAdresu) == Krok::Stop) return 0;
        if (el(rodzajAdresu, "KodKraju", d.KodKraju, W::Tak, dk) == Krok::Stop) return 0;
        const struct { const char* nazwa; const std::string& wartosc; W wym; const char* poBledzie; } pola[] = {
            {"KodPocztowy", d.KodPocztowy, W::Nie, nullptr}, {"Miejscowosc", d.Miejscowosc, W::Tak, dk},
            {"Ulica", d.Ulica, W::Nie, nullptr}, {"NrDomu", d.NrDomu, W::Nie, nullptr},
            {"NrLokalu", d.NrLokalu, W::Nie, nullptr}};
        for (const auto& f : pola)
            if (el(rodzajAdresu, f.nazwa, f.wartosc, f.wym, f.poBledzie) == Krok::Stop) return 0;
    }
    return 0;
}

// The kind of taxpayer the section is written for. The tax office rejects a Podmiot1 without the
// identification of an organisation or a person, so a declaration whose item `pole` holds neither 1
// nor 2 takes the company record's kind (a warning says so); when that has none either, the line
// naming the item fails the export and 0 is returned.
Byte rodzajPodmiotu(KontekstEksportu& k, long long zDeklaracji, int pole, std::string_view nip) {
    if (zDeklaracji == 1 || zDeklaracji == 2) return Byte(zDeklaracji);
    const Byte zFirmy = rodzajZDanychFirmy(nip);
    const std::string numer = std::to_string(pole);
    if (zFirmy == 0) {
        k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczZmiennyTekst(
            "Brak wypełnienia pola %1. deklaracji (rodzaj podatnika), a dane firmy nie podają rodzaju podatnika.", numer));
        return 0;
    }
    if (k.Log)
        k.Log->Dopisz(host::LogOstrzezenie,
                      host::OTLUMACZ().TlumaczZmiennyTekst(
                          "Brak wypełnienia pola %1. deklaracji (rodzaj podatnika): przyjęto rodzaj podatnika z danych "
                          "firmy: %2.",
                          numer, host::tl(zFirmy == 1 ? "podatnik niebędący osobą fizyczną" : "osoba fizyczna")));
    return zFirmy;
}

}  // namespace

Byte rodzajZDanychFirmy(std::string_view nipDeklaracji) {
    const std::string szukany = numerVat(host::CLIP(std::string(nipDeklaracji)));
    Byte rodzaj = 0;
    bool jest = false;
    host::db::runSql("SELECT FRM_Nip, FRM_RodzajPodatnika FROM HYK.Firma WHERE FRM_DataArc = 0 ORDER BY FRM_Pozycja",
                     [&](const std::vector<host::Value>& r) {
                         if (jest || (!szukany.empty() && numerVat(host::CLIP(host::valueText(r[0]))) != szukany))
                             return;
                         jest = true;
                         rodzaj = Byte(host::valueInt(r[1]));
                     });
    return rodzaj == 1 || rodzaj == 2 ? rodzaj : 0;
}

std::string numerVat(std::string_view t) {
    std::string s(t);
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '-' || c == ' '; }), s.end());
    return host::cut(s, 20);
}

std::string pelnaNazwa(KontekstEksportu& k, std::string_view tekst) {
    const std::string nazwa = host::PODMIENSTRINGDLAXML(host::LEFT(host::CLIP(tekst)));
    const std::size_t dlugosc = host::charLength(nazwa);
    if (dlugosc <= DlugoscPelnejNazwy) return nazwa;
    if (k.Log)
        k.Log->Dopisz(host::LogOstrzezenie, host::OTLUMACZ().TlumaczZmiennyTekst(
                                                "Znacznik PelnaNazwa skrócono do %1 znaków (nazwa ma ich %2).",
                                                std::to_string(DlugoscPelnejNazwy), std::to_string(dlugosc)));
    return host::cut(nazwa, DlugoscPelnejNazwy);
}

std::string dataUrodzenia(const DanePodmiotu& d) {
    const std::string t = host::LEFT(host::CLIP(d.DataUrodzenia));
    if (t.empty()) return {};
    // A day number, or a date as the forms keep it in the text: DD-MM-YYYY or YYYY-MM-DD. Every kind
    // writes the schemas' date, VAT-27 too: the system's short date format is no date the office reads.
    int dd = 0, mm = 0, rr = 0;
    if (t.size() == 10 && std::sscanf(t.c_str(), "%2d-%2d-%4d", &dd, &mm, &rr) == 3 && host::isValidDate(rr, mm, dd))
        return host::formatIsoDate(host::dayNumber(rr, mm, dd));
    if (auto iso = host::parseIsoDate(t)) return host::formatIsoDate(*iso);
    char* koniec = nullptr;
    const long dzien = std::strtol(t.c_str(), &koniec, 10);
    return dzien > 0 && koniec && *koniec == 0 ? host::formatIsoDate(Long(dzien)) : std::string();
}

Byte Podmiot1Dane(KontekstEksportu& k, const RegulyPodmiotu& r) {
    const std::string P = r.etd ? "etd:" : "";
    const DanePodmiotu& d = k.Podmiot;
    using W = Wymagany;
    auto el = [&](host::com::XmlElement rodzic, const char* nazwa, std::string_view wartosc, W wym,
                  const char* poBraku = nullptr, const char* poBledzie = nullptr) {
        return dodajWezel(k, rodzic, P + nazwa, wartosc, wym, nazwa, poBraku ? poBraku : r.poBraku,
                          poBledzie ? poBledzie : r.poBledzie);
    };
    for (int i = 0; i < r.ponownie; ++i)
        if (dolaczPonownie(k, k.WezelDeklaracja, k.WezelPodmiot1, ". ") == Krok::Stop) return 0;
    auto stop = [&] { return r.stopPoIdentyfikacji && k.BladEksportu; };
    const Byte rodzaj = rodzajPodmiotu(k, d.RodzajPodmiotu, r.poleRodzaju, d.NIP);
    if (rodzaj == 1) {
        host::com::XmlElement org;
        if (dodajSekcje(k, k.WezelPodmiot1, P + "OsobaNiefizyczna", org) == Krok::Stop) return 0;
        if (el(org, "NIP", numerVat(d.NIP), W::Tak) == Krok::Stop || stop()) return 0;
        if (el(org, "PelnaNazwa", pelnaNazwa(k, d.PelnaNazwa), W::Tak, r.poBrakuNazwy) == Krok::Stop || stop()) return 0;
        const std::string regon = host::LEFT(host::CLIP(d.REGON));
        if (r.regon == RegulyPodmiotu::Regon::Wymagany) {
            if (el(org, "REGON", regon, W::Tak) == Krok::Stop || stop()) return 0;
        } else if (r.regon == RegulyPodmiotu::Regon::DziewiecZnakow && !regon.empty()) {
            // Nine characters or the missing line (the element stays out).
            if (el(org, "REGON", host::charLength(regon) == 9 ? regon : std::string(), W::Tak, ". ") == Krok::Stop)
                return 0;
        }
    } else if (rodzaj == 2) {
        host::com::XmlElement osoba;
        if (dodajSekcje(k, k.WezelPodmiot1, P + "OsobaFizyczna", osoba) == Krok::Stop) return 0;
        if (el(osoba, "NIP", numerVat(d.NIP), W::Tak) == Krok::Stop || stop()) return 0;
        if (el(osoba, "ImiePierwsze", pierwszeImie(d.ImiePierwsze), W::Tak) == Krok::Stop || stop()) return 0;
        if (el(osoba, "Nazwisko", d.Nazwisko, W::Tak) == Krok::Stop || stop()) return 0;
        const std::string data = dataUrodzenia(d);
        if (el(osoba, "DataUrodzenia", data, W::Tak) == Krok::Stop || stop()) return 0;
        if (data.empty() && r.pustaDataKonczy) return 0;
    }
    if (!r.adres) return 0;

    return adresPodmiotu(k, P, d, r.poBraku, r.poBledzie, r.dwukropekKraju);
}

Byte Podmiot1VAT7(KontekstEksportu& k, const wersje::WersjaDokumentu& w) {
    const std::string P = w.etd ? "etd:" : "";
    const auto& t = k.TekstyPozycji;
    const Byte rodzaj = rodzajPodmiotu(k, k.KwotyPozycji[6].toInt64(), 6, t[1]);
    using W = Wymagany;
    if (rodzaj == 1) {
        const std::string p = w.organizacjaBezPrefiksu ? "" : P;
        host::com::XmlElement org;
        if (dodajSekcje(k, k.WezelPodmiot1, p + "OsobaNiefizyczna", org) == Krok::Stop) return 0;
        if (pole(k, org, p, "NIP", nip(t[1])) == Krok::Stop) return 0;
        if (pole(k, org, p, "PelnaNazwa", pelnaNazwa(k, t[7]), W::Tak, " ") == Krok::Stop) return 0;
    } else if (rodzaj == 2) {
        host::com::XmlElement osoba;
        if (dodajSekcje(k, k.WezelPodmiot1, (w.osobaBezPrefiksu ? "" : P) + "OsobaFizyczna", osoba) == Krok::Stop)
            return 0;
        const std::string p = w.daneOsobyBezPrefiksu ? "" : P;
        if (pole(k, osoba, p, "NIP", nip(t[1])) == Krok::Stop) return 0;
        if (pole(k, osoba, p, "ImiePierwsze", pierwszeImie(t[158])) == Krok::Stop) return 0;
        if (pole(k, osoba, p, "Nazwisko", t[157]) == Krok::Stop) return 0;
        if (w.dataUrodzenia) {
            const Long dzien = Long(k.KwotyPozycji[159].toInt64());
            if (pole(k, osoba, p, "DataUrodzenia", dzien > 0 ? host::formatIsoDate(dzien) : std::string()) == Krok::Stop)
                return 0;
        }
    }
    if (!w.adres) return 0;

    DanePodmiotu a;
    a.KodKraju = k.Podmiot.KodKraju;
    a.Wojewodztwo = t[16], a.Powiat = t[122], a.Gmina = t[17], a.Ulica = t[18], a.NrDomu = t[19];
    a.NrLokalu = t[20], a.Miejscowosc = t[21], a.KodPocztowy = t[22], a.Poczta = t[23];
    return adresPodmiotu(k, P, a, ".", ": ", false);
}

}  // namespace vatxml
