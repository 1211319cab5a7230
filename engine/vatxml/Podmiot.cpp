// The subject section (Podmiot1) of the VAT-7 family: identification from the declaration's items
// and, in the oldest versions, the address.
#include <algorithm>

#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Wezly.h"
#include "host/rt/date.h"
#include "host/rt/text.h"

namespace vatxml {

namespace {

std::string nip(std::string_view t) {
    std::string s(t);
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '-' || c == ' '; }), s.end());
    return host::cut(s, 20);
}

// A required child: the line names the element bare.
Krok pole(KontekstEksportu& k, host::com::XmlElement rodzic, const std::string& prefiks, const char* nazwa,
          std::string_view wartosc, Wymagany wym = Wymagany::Tak, std::string_view poBraku = ".") {
    return dodajWezel(k, rodzic, prefiks + nazwa, wartosc, wym, nazwa, poBraku);
}

}  // namespace

Byte Podmiot1VAT7(KontekstEksportu& k, const wersje::WersjaDokumentu& w) {
    const std::string P = w.etd ? "etd:" : "";
    const auto& t = k.TekstyPozycji;
    const auto rodzaj = k.KwotyPozycji[6].toInt64();
    using W = Wymagany;
    if (rodzaj == 1) {
        const std::string p = w.organizacjaBezPrefiksu ? "" : P;
        host::com::XmlElement org;
        if (dodajSekcje(k, k.WezelPodmiot1, p + "OsobaNiefizyczna", org) == Krok::Stop) return 0;
        if (pole(k, org, p, "NIP", nip(t[1])) == Krok::Stop) return 0;
        if (pole(k, org, p, "PelnaNazwa", t[7], W::Tak, " ") == Krok::Stop) return 0;
    } else if (rodzaj == 2) {
        host::com::XmlElement osoba;
        if (dodajSekcje(k, k.WezelPodmiot1, (w.osobaBezPrefiksu ? "" : P) + "OsobaFizyczna", osoba) == Krok::Stop)
            return 0;
        const std::string p = w.daneOsobyBezPrefiksu ? "" : P;
        if (pole(k, osoba, p, "NIP", nip(t[1])) == Krok::Stop) return 0;
        if (pole(k, osoba, p, "ImiePierwsze", t[158]) == Krok::Stop) return 0;
        if (pole(k, osoba, p, "Nazwisko", t[157]) == Krok::Stop) return 0;
        if (w.dataUrodzenia) {
            const Long dzien = Long(k.KwotyPozycji[159].toInt64());
            if (pole(k, osoba, p, "DataUrodzenia", dzien > 0 ? host::formatIsoDate(dzien) : std::string()) == Krok::Stop)
                return 0;
        }
    }
    if (!w.adres) return 0;

    host::com::XmlElement adres, rodzajAdresu;
    if (dodajSekcje(k, k.WezelPodmiot1, P + "AdresZamieszkaniaSiedziby", adres) == Krok::Stop) return 0;
    k.DokumentXML->setAttribute(adres, "rodzajAdresu", "RAD");
    const std::string& kraj = k.Podmiot.KodKraju;
    if (host::CLIP(kraj) == "PL") {
        if (dodajSekcje(k, adres, P + "AdresPol", rodzajAdresu) == Krok::Stop) return 0;
        if (pole(k, rodzajAdresu, P, "KodKraju", "PL") == Krok::Stop) return 0;
        const struct { const char* nazwa; int pozycja; W wym; } pola[] = {
            {"Wojewodztwo", 16, W::Tak}, {"Powiat", 122, W::Tak}, {"Gmina", 17, W::Tak}, {"Ulica", 18, W::Nie},
            {"NrDomu", 19, W::Tak}, {"NrLokalu", 20, W::Nie}, {"Miejscowosc", 21, W::Tak},
            {"KodPocztowy", 22, W::Tak}, {"Poczta", 23, W::Tak}};
        for (const auto& f : pola)
            if (pole(k, rodzajAdresu, P, f.nazwa, t[std::size_t(f.pozycja)], f.wym) == Krok::Stop) return 0;
    } else {
        if (dodajSekcje(k, adres, P + "AdresZagr", rodzajAdresu) == Krok::Stop) return 0;
        if (pole(k, rodzajAdresu, P, "KodKraju", kraj) == Krok::Stop) return 0;
        const struct { const char* nazwa; int pozycja; W wym; } pola[] = {
            {"KodPocztowy", 22, W::Nie}, {"Miejscowosc", 21, W::Tak}, {"Ulica", 18, W::Nie},
            {"NrDomu", 19, W::Nie}, {"NrLokalu", 20, W::Nie}};
        for (const auto& f : pola)
            if (pole(k, rodzajAdresu, P, f.nazwa, t[std::size_t(f.pozycja)], f.wym) == Krok::Stop) return 0;
    }
    return 0;
}

}  // namespace vatxml
