// The attachments of the VAT-7 family: reading the attachment declarations and the VAT-ZD
// invoices, and writing their sections under Zalaczniki.
#include <algorithm>

#include "engine/vatxml/Dokumenty.h"
#include "engine/vatxml/Wezly.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/translator.h"

namespace vatxml {

namespace {

constexpr Short TypORDZU = 2769, TypVATZZ = 2770, TypVATZT = 2771, TypNADZP = 7713, TypVATZD = 7714;
// VAT-ZD invoices are accepted from this issue date on (2011-01-01).
constexpr Long PierwszyDzienZD = 76705;

using host::tl;

using host::com::XmlElement;

// An element of the current section (the prefix before its name).
XmlElement dodaj(KontekstEksportu& k, XmlElement rodzic, std::string_view nazwa, std::string_view tekst) {
    return host::XMLDODAJWEZEL(*k.DokumentXML, rodzic, k.PrefiksElementu + std::string(nazwa), tekst);
}

bool bladCom(KontekstEksportu& k, std::string_view etykieta) {
    if (!host::CCCATCH()) return false;
    k.bladPrzetlumaczony(tl("Błąd dodania znacznika ") + std::string(etykieta) + KontekstEksportu::bladCom());
    return true;
}

// The section header: the form code, its attributes (null: not set) and the variant.
Byte Naglowek(KontekstEksportu& k, XmlElement sekcja, XmlElement naglowek, const char* kodFormularza,
              const char* kodSystemowy, const char* wersjaSchemy, Short wariant) {
    if (dolaczPonownie(k, sekcja, naglowek, ". ") == Krok::Stop) return 0;
    XmlElement kod = dodaj(k, naglowek, "KodFormularza", kodFormularza);
    if (!kod) {
        k.BladEksportu = 1;
        return 0;
    }
    if (kodSystemowy) k.DokumentXML->setAttribute(kod, "kodSystemowy", kodSystemowy);
    if (wersjaSchemy) k.DokumentXML->setAttribute(kod, "wersjaSchemy", wersjaSchemy);
    dodaj(k, naglowek, "WariantFormularza", host::PODMIENSTRINGDLAXML(std::to_string(wariant)));
    bladCom(k, "WariantFormularza : ");
    return 0;
}

// An amount element of a positions routine (no line when refused).
bool kwota(KontekstEksportu& k, std::string_view nazwa, const Decimal& v) {
    if (dodaj(k, k.WezelPozycje, nazwa, v.toPlainString())) return true;
    k.BladEksportu = 1;
    return false;
}

// The justification text of a positions routine; blank gives `brak`.
bool uzasadnienie(KontekstEksportu& k, const char* nazwa, const std::string& tresc, const char* brak) {
    const std::string t = host::CLIP(tresc);
    if (host::LEFT(t).empty()) {
        k.blad(brak);
        return false;
    }
    XmlElement e = dodaj(k, k.WezelPozycje, nazwa, host::PODMIENSTRINGDLAXML(t));
    if (bladCom(k, std::string(nazwa) + " : ")) return false;
    if (!e) {
        k.BladEksportu = 1;
        return false;
    }
    return true;
}

Decimal nieujemna(const Decimal& d) { return d.sign() < 0 ? Decimal() : d; }

Byte PozycjeNADZP(KontekstEksportu& k) {
    const auto& z = k.Zalaczniki.NADZP;
    if (!kwota(k, "P_8", nieujemna(z.KwotaNadplat))) return 0;
    uzasadnienie(k, "P_9", z.TrescUzasadnienia, "Brak wypełnienia pola 9. załącznika NAD-ZP");
    return 0;
}

Byte PozycjeVATZZ(KontekstEksportu& k) {
    const auto& z = k.Zalaczniki.VATZZ;
    if (!kwota(k, "P_8", Decimal(int(z.lPowodZwrotu)))) return 0;
    if (!kwota(k, "P_9", nieujemna(z.WnioskowanaKwotaZw))) return 0;
    uzasadnienie(k, "P_10", z.TrescUzasadnienia, "Brak wypełnienia pola 10. załącznika VAT-ZZ");
    return 0;
}

Byte PozycjeVATZT(KontekstEksportu& k) {
    const auto& z = k.Zalaczniki.VATZT;
    if (!kwota(k, "P_10", nieujemna(z.KwotaZwrotu25Dni))) return 0;
    uzasadnienie(k, "P_11", z.TrescUzasadnienia, "Brak wypełnienia pola 11. załącznika VAT-ZT");
    return 0;
}

Byte PozycjeORDZU(KontekstEksportu& k) {
    uzasadnienie(k, "P_13", k.Zalaczniki.ORDZU.TrescUzasadnienia, "");
    return 0;
}

std::string bezKresekISpacji(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '-' || c == ' '; }), s.end());
    return s;
}

Byte PozycjeVATZD(KontekstEksportu& k) {
    Decimal netto, vat;
    // A failed check: its line, the flag, the end of the positions.
    auto brak = [&k](const char* tekst) {
        k.bladPrzetlumaczony(tl("Nie dodano znacznika ") + tl(tekst) + KontekstEksportu::bladCom());
        return Byte(0);
    };
    for (const FakturaZD& f : k.WIERZZD) {
        XmlElement pb = dodaj(k, k.WezelPozycje, "P_B", "");
        if (!pb) {
            k.BladEksportu = 1;
            return 0;
        }
        k.DokumentXML->setAttribute(pb, "typ", "G");
        auto element = [&](const char* nazwa, const std::string& tekst) {
            if (dodaj(k, pb, nazwa, tekst)) return true;
            k.BladEksportu = 1;
            return false;
        };
        if (host::LEFT(host::CLIP(f.Nazwa1)).empty()) return brak("P_BB - Nazwa podatnika (dłużnika). ");
        // The name's parts, trimmed, one blank apart: an empty second or third part adds no blank.
        std::string nazwa = host::CLIP(host::LEFT(f.Nazwa1));
        for (const std::string& czesc : {host::CLIP(host::LEFT(f.Nazwa2)), host::CLIP(host::LEFT(f.Nazwa3))})
            if (!czesc.empty()) nazwa += " " + czesc;
        if (!element("P_BB", nazwa)) return 0;
        if (host::LEFT(host::CLIP(f.Nip)).empty()) return brak("P_BC - Identyfikator podatkowy NIP podatnika (dłużnika). ");
        if (!element("P_BC", host::PODMIENSTRINGDLAXML(bezKresekISpacji(f.Nip)))) return 0;
        if (host::LEFT(host::CLIP(f.NrFaktury)).empty()) return brak("P_BD1 - Nr faktury. ");
        if (!element("P_BD1", host::CLIP(f.NrFaktury))) return 0;
        if (f.DataWyst < PierwszyDzienZD) return brak("P_BD2 - Data wystawienia faktury. ");
        if (!element("P_BD2", host::formatIsoDate(f.DataWyst))) return 0;
        if (f.Termin <= 0)
            return brak("P_BE - Data upływu terminu płatności określonego w fakturze lub umowie. ");
        if (!element("P_BE", host::formatIsoDate(f.Termin))) return 0;
        if (f.Netto.sign() < 0) return brak("P_BF - Kwota korekty podstawy opodatkowania. ");
        if (!element("P_BF", f.Netto.toPlainString())) return 0;
        if (f.Vat.sign() < 0) return brak("P_BG - Kwota korekty podatku należnego. ");
        if (!element("P_BG", f.Vat.toPlainString())) return 0;
        netto += f.Netto;
        vat += f.Vat;
    }
    if (netto.sign() < 0) return brak("P_10 - Ogółem kwota korekty podstawy opodatkowania. ");
    if (!kwota(k, "P_10", netto.roundWhole())) return 0;
    if (vat.sign() < 0) return brak("P_11 - Ogółem kwota korekty podatku należnego. ");
    kwota(k, "P_11", vat.roundWhole());
    return 0;
}

// The section frame shared by the five kinds.
struct SekcjaZalacznika {
    const char* element;     // "Wniosek_VAT-ZD"
    const char* rodzaj;      // "VAT-ZD", the form code and the log's kind
    Byte (*pozycje)(KontekstEksportu&);
};

void zapiszSekcje(KontekstEksportu& k, const SekcjaZalacznika& s, const char* kodSystemowy, const char* wersjaSchemy,
                  Short wariant) {
    XmlElement sekcja, naglowek;
    if (!(sekcja = dodaj(k, k.WezelZalaczniki, s.element, ""))) {
        k.BladEksportu = 1;
        return;
    }
    if (!(naglowek = dodaj(k, sekcja, "Naglowek", ""))) {
        k.BladEksportu = 1;
        return;
    }
    if (std::string_view(s.rodzaj) == "VAT-ZD") zapisanoSekcje(k, "Naglowek");
    Naglowek(k, sekcja, naglowek, s.rodzaj, kodSystemowy, wersjaSchemy, wariant);
    const std::string przed = std::string("Zapisano sekcję ") + s.rodzaj + ": ";
    k.info(przed + "Naglowek");
    if (!(k.WezelPozycje = dodaj(k, sekcja, "PozycjeSzczegolowe", ""))) {
        k.BladEksportu = 1;
        return;
    }
    s.pozycje(k);
    k.info(przed + "PozycjeSzczegolowe");
    k.info(przed + s.element);
}

constexpr SekcjaZalacznika SekcjaVATZD{"Wniosek_VAT-ZD", "VAT-ZD", PozycjeVATZD};
constexpr SekcjaZalacznika SekcjaNADZP{"Wniosek_NAD-ZP", "NAD-ZP", PozycjeNADZP};
constexpr SekcjaZalacznika SekcjaORDZU{"Zalacznik_ORD-ZU", "ORD-ZU", PozycjeORDZU};
constexpr SekcjaZalacznika SekcjaVATZZ{"Wniosek_VAT-ZZ", "VAT-ZZ", PozycjeVATZZ};
constexpr SekcjaZalacznika SekcjaVATZT{"Wniosek_VAT-ZT", "VAT-ZT", PozycjeVATZT};

// NAD-ZP: kodSystemowy for variant 2.
void ZapiszWniosekNADZP(KontekstEksportu& k, const wersje::WersjaDokumentu& w) {
    const auto& z = k.Zalaczniki.NADZP;
    if (z.GIDNumer <= 0) return;
    zapiszSekcje(k, SekcjaNADZP, z.Wersja == 2 ? "NAD-ZP (2)" : nullptr, z.Wersja == 2 ? w.schematy.nadzp : nullptr,
                 z.Wersja);
}

void ZapiszWniosekVATZD(KontekstEksportu& k, const wersje::WersjaDokumentu& w) {
    const auto& z = k.Zalaczniki.VATZD;
    if (z.GIDNumer <= 0 || k.WIERZZD.empty()) return;
    const bool atrybuty = z.Wersja >= 1;
    // The section names the form VAT-ZD (1), so it carries that form's variant 1, whatever version of the
    // notification the user keeps (a new one is version 2): the office knows no VAT-ZD (1) of variant 2.
    zapiszSekcje(k, SekcjaVATZD, atrybuty ? "VAT-ZD (1)" : nullptr, atrybuty ? w.schematy.vatzd : nullptr,
                 atrybuty ? Short(1) : z.Wersja);
}

void ZapiszZalacznikORDZU(KontekstEksportu& k, const wersje::WersjaDokumentu& w) {
    const auto& z = k.Zalaczniki.ORDZU;
    if (z.GIDNumer <= 0 || host::LEFT(host::CLIP(z.TrescUzasadnienia)).empty()) return;
    const char* kod = nullptr;
    const char* schemat = nullptr;
    if (z.Wersja == 3 && w.schematy.ordzu3) {
        kod = "ORD-ZU (3)";
        schemat = w.schematy.ordzu3;
    } else if (z.Wersja == 2) {
        kod = "ORD-ZU (2)";
        schemat = w.schematy.ordzu2;
    }
    zapiszSekcje(k, SekcjaORDZU, kod, schemat, z.Wersja);
}

// VAT-ZZ and VAT-ZT: kodSystemowy from variant 5.
void ZapiszWniosek(KontekstEksportu& k, const SekcjaZalacznika& s, Long gid, Short wersja, const char* kod, const char* schemat) {
    if (gid <= 0) return;
    zapiszSekcje(k, s, wersja == 5 ? kod : nullptr, wersja == 5 ? schemat : nullptr, wersja);
}

// A VAT-ZZ or VAT-ZT section needs its prefix declared on the root; a version without it refuses
// the attachment instead of writing an element of an undeclared prefix.
bool zadeklarowany(KontekstEksportu& k, const char* przestrzen, Long gid, const char* rodzaj) {
    if (gid <= 0 || przestrzen) return true;
    k.bladPrzetlumaczony(host::OTLUMACZ().TlumaczZmiennyTekst("Załącznik %1 nie występuje w tej wersji deklaracji.", rodzaj));
    return false;
}

}  // namespace

Byte WczytajDaneZalacznikow(KontekstEksportu& k) {
    DaneZalacznikow& z = k.Zalaczniki;
    const auto nadzp = z.NADZP;
    z = DaneZalacznikow{};
    z.NADZP = nadzp;
    // Ordered, so that of two attachments of a kind the newest one wins every time; a linked VAT-ZD
    // notification (version 2) wins over an annex the declaration's form wrote.
    host::db::runSqlParams(
        "SELECT PON_GIDTyp, PON_GIDNumer, POE_GIDLp, PON_Wersja, POE_KwotaL, POE_Opis, PON_TrescUzasadnienia, "
        "PON_Status FROM HYK.PodNag LEFT JOIN HYK.PodElem ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer "
        "AND POE_GIDLp > 10 WHERE PON_Glowna = ? ORDER BY (PON_GIDTyp = 7714 AND PON_Wersja = 2), PON_GIDNumer, POE_GIDLp",
        {host::Value(k.Naglowek.GIDNumer)}, [&](const std::vector<host::Value>& r) {
            const Short typ = Short(host::valueInt(r[0]));
            const Long numer = Long(host::valueInt(r[1]));
            const Short lp = Short(host::valueInt(r[2]));
            const Short wersja = Short(host::valueInt(r[3]));
            const Decimal kwota = host::valueDecimal(r[4]).value_or(Decimal{});
            const std::string opis = host::valueText(r[5]);
            const std::string tresc = host::cut(host::valueText(r[6]), 3500);
            switch (typ) {
                case TypORDZU: z.ORDZU = {numer, wersja, tresc}; break;
                case TypVATZZ:
                    z.VATZZ.GIDNumer = numer;
                    z.VATZZ.Wersja = wersja;
                    z.VATZZ.TrescUzasadnienia = tresc;
                    if (lp == 11) z.VATZZ.sPowodZwrotu = opis + z.VATZZ.sPowodZwrotu;
                    if (lp == 12) z.VATZZ.sPowodZwrotu += opis;
                    if (lp == 11 || lp == 12) z.VATZZ.lPowodZwrotu = Byte(kwota.toInt64());
                    if (lp == 13) z.VATZZ.WnioskowanaKwotaZw = kwota;
                    break;
                case TypVATZT:
                    z.VATZT.GIDNumer = numer;
                    z.VATZT.Wersja = wersja;
                    z.VATZT.TrescUzasadnienia = tresc;
                    if (lp == 11) z.VATZT.KwotaZwrotu25Dni = kwota;
                    break;
                case TypNADZP:
                    z.NADZP.GIDNumer = numer;
                    z.NADZP.Wersja = wersja;
                    z.NADZP.TrescUzasadnienia = tresc;
                    if (lp == 11) z.NADZP.KwotaNadplat = kwota;
                    break;
                case TypVATZD: z.VATZD = {numer, wersja, Byte(host::valueInt(r[7]))}; break;
                default: break;
            }
        });
    if (z.VATZD.GIDNumer > 0) WczytajFakturyVatZD(k);
    return 0;
}

Byte WczytajFakturyVatZD(KontekstEksportu& k) {
    k.WIERZZD.clear();
    // The address is left-joined and grouped with the invoice: an invoice without its address row
    // fails its name check with a line instead of dropping out of the notification.
    const int rc = host::db::runSqlParams(
        "SELECT SUM(PEV_Netto), SUM(PEV_Vat), PED_NrFaktury, KnA_Nazwa1, KnA_Nazwa2, KnA_Nazwa3, KnA_NipE, "
        "PED_DataWystawienia, PED_TerminPlat FROM HYK.PodElemDok JOIN HYK.PodElemDokVat ON PED_PONNumer = PEV_PONNumer "
        "AND PED_Lp = PEV_PEDLp LEFT JOIN HYK.KntAdresy ON PED_KnANumer = KnA_GIDNumer "
        "WHERE PED_PONNumer = ? AND PED_StronaWD = 0 "
        "GROUP BY PED_TRPTyp, PED_TRPNumer, PED_TRPLp, PEV_PONNumer, PEV_PEDLp, PED_Lp, PED_DataWystawienia, "
        "PED_TerminPlat, PED_NrFaktury, PED_KntNumer, PED_KnANumer, KnA_Nazwa1, KnA_Nazwa2, KnA_Nazwa3, KnA_NipE "
        "ORDER BY PED_DataWystawienia, PED_Lp",
        {host::Value(k.Zalaczniki.VATZD.GIDNumer)}, [&](const std::vector<host::Value>& r) {
            FakturaZD f;
            f.Netto = host::valueDecimal(r[0]).value_or(Decimal{});
            f.Vat = host::valueDecimal(r[1]).value_or(Decimal{});
            f.NrFaktury = host::cut(host::valueText(r[2]), 50);
            f.Nazwa1 = host::cut(host::valueText(r[3]), 50);
            f.Nazwa2 = host::cut(host::valueText(r[4]), 50);
            f.Nazwa3 = host::cut(host::valueText(r[5]), 250);
            f.Nip = host::cut(host::valueText(r[6]), 13);
            f.DataWyst = Long(host::valueInt(r[7]));
            f.Termin = Long(host::valueInt(r[8]));
            k.WIERZZD.push_back(std::move(f));
        });
    // Invoices that cannot be read are no notification without invoices: the export fails, naming why.
    if (rc != 0) {
        k.WIERZZD.clear();
        k.bladPrzetlumaczony(tl("Błąd odczytu pozycji VAT-ZD: ") + host::db::POBIERZBLADADO());
    }
    return 0;
}

Byte ZapiszZalacznikiXML(KontekstEksportu& k, const wersje::WersjaDokumentu& w) {
    k.PrefiksElementu.clear();
    const auto& z = k.Zalaczniki;
    const auto& s = w.schematy;
    switch (w.zalaczniki) {
        case wersje::UkladZalacznikow::Brak: break;
        case wersje::UkladZalacznikow::BezPrefiksow:
            ZapiszWniosek(k, SekcjaVATZT, z.VATZT.GIDNumer, z.VATZT.Wersja, "VAT-ZT (5)", s.vatzt);
            ZapiszWniosek(k, SekcjaVATZZ, z.VATZZ.GIDNumer, z.VATZZ.Wersja, "VAT-ZZ (5)", s.vatzz);
            ZapiszZalacznikORDZU(k, w);
            break;
        case wersje::UkladZalacznikow::BezPrefiksowD:
            ZapiszWniosek(k, SekcjaVATZZ, z.VATZZ.GIDNumer, z.VATZZ.Wersja, "VAT-ZZ (5)", s.vatzz);
            ZapiszWniosek(k, SekcjaVATZT, z.VATZT.GIDNumer, z.VATZT.Wersja, "VAT-ZT (5)", s.vatzt);
            ZapiszWniosekNADZP(k, w);
            ZapiszZalacznikORDZU(k, w);
            break;
        case wersje::UkladZalacznikow::ZPrefiksami:
        case wersje::UkladZalacznikow::ZPrefiksamiD:
            k.PrefiksElementu = "vzz:";
            if (zadeklarowany(k, w.zestaw->vzz, z.VATZZ.GIDNumer, "VAT-ZZ"))
                ZapiszWniosek(k, SekcjaVATZZ, z.VATZZ.GIDNumer, z.VATZZ.Wersja, "VAT-ZZ (5)", s.vatzz);
            k.PrefiksElementu = "vzt:";
            if (zadeklarowany(k, w.zestaw->vzt, z.VATZT.GIDNumer, "VAT-ZT"))
                ZapiszWniosek(k, SekcjaVATZT, z.VATZT.GIDNumer, z.VATZT.Wersja, "VAT-ZT (5)", s.vatzt);
            if (w.zalaczniki == wersje::UkladZalacznikow::ZPrefiksamiD) {
                k.PrefiksElementu = "znzp:";
                ZapiszWniosekNADZP(k, w);
            }
            k.PrefiksElementu = "vzd:";
            ZapiszWniosekVATZD(k, w);
            k.PrefiksElementu = "zzu:";
            ZapiszZalacznikORDZU(k, w);
            break;
    }
    k.PrefiksElementu.clear();
    return 0;
}

}  // namespace vatxml
