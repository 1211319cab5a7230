// The OCR component of purchase documents: a client of the OCR service at the configured address.
// The service reads a scan and answers with the document it found (the result XML below); the
// component writes that answer to the result file it was given, reads it back, finds or creates
// the seller's contractor card and makes a purchase document in the chosen register through the
// document interface, marked as not verified. The register window then shows the document.
//
//   GET  {address}/ocr/zgoda                       {"zaakceptowano": true|false}
//   POST {address}/ocr/rozpoznaj?rejestr=SYMBOL    the file as the body; 200 and the result XML,
//                                                  422 when the scan holds no document
//   <DokumentOCR><Numer/><DataWystawienia/><DataWplywu/><Termin/><FormaPlatnosci/>
//     <Sprzedawca nip="" nazwa="" miasto="" kraj=""/><Pozycja stawka="23|8|5|0|zw|np" netto="" vat=""/>...
//   </DokumentOCR>                                 (UTF-8, dates YYYY-MM-DD, amounts with a point)
//
// Recognition status: 0 the document was made; the service's HTTP status when it refused the
// file; 2 an answer not of that shape; 3 no service (no address, or none answered); 4 the
// document refused (a number longer than the register keeps) or the contractor or document
// interface refused (its text through the log callback); 5 the file
// could not be read or the result file written.
#include "host/com/ocr.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "host/com/http.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/contractor_api.h"
#include "host/erp/document_api.h"
#include "host/erp/numbers.h"
#include "host/erp/register_lines.h"
#include "host/rt/date.h"
#include "host/rt/decimal.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"

namespace host::com {

namespace {

constexpr long CzasZgody = 5000;          // ms: a question of one flag
constexpr long CzasRozpoznania = 60000;   // ms: a scan of several pages takes the service a while
// The positions of one document: the register's keys sum a document's lines again at each line
// written, so that a document's save grows with the square of its lines (some 20 s at 4,000); an
// answer of more is refused as it is read, before anything is stored.
constexpr std::size_t NajwiecejPozycji = 1000;

struct PozycjaOCR {
    Long stawka = 0;  // times 100
    Long flaga = 1;   // 0 exempt, 1 taxed, 2 not subject
    Decimal netto, vat;
};

struct DokumentOCR {
    std::string numer;
    Long dataWystawienia = 0, dataWplywu = 0, termin = 0;
    std::string forma;
    std::string nip, nazwa, miasto, kraj;
    std::vector<PozycjaOCR> pozycje;
};

struct XmlDocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

std::string atrybut(xmlNode* n, const char* nazwa) {
    xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nazwa));
    if (!v) return {};
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return host::CLIP(s);
}

std::string tekst(xmlNode* n) {
    xmlChar* v = xmlNodeGetContent(n);
    if (!v) return {};
    std::string s(reinterpret_cast<const char*>(v));
    xmlFree(v);
    const auto od = s.find_first_not_of(" \t\r\n");
    return od == std::string::npos ? std::string{} : host::CLIP(s.substr(od));
}

std::optional<Decimal> kwota(const std::string& t) {
    auto d = Decimal::parse(t);
    if (!d || d->scale() > 2) return std::nullopt;
    return d;
}

// The result file read into a document; the first thing not of the shape, when any.
std::optional<DokumentOCR> czytajWynik(const std::string& plik, std::string& blad) {
    constexpr int opcje = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, XmlDocFree> doc(xmlReadFile(plik.c_str(), nullptr, opcje));
    xmlNode* korzen = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!korzen || xmlStrcmp(korzen->name, reinterpret_cast<const xmlChar*>("DokumentOCR")) != 0) {
        blad = "brak elementu DokumentOCR";
        return std::nullopt;
    }
    DokumentOCR d;
    bool sprzedawca = false;
    auto data = [&](xmlNode* n, Long& cel, bool wymagana) {
        const std::string t = tekst(n);
        if (t.empty() && !wymagana) return true;
        const auto dzien = host::parseIsoDate(t);
        if (!dzien) {
            blad = std::string("data ") + reinterpret_cast<const char*>(n->name) + " \"" + t + "\"";
            return false;
        }
        cel = *dzien;
        return true;
    };
    for (xmlNode* n = korzen->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        const std::string nazwa = reinterpret_cast<const char*>(n->name);
        if (nazwa == "Numer") d.numer = tekst(n);
        else if (nazwa == "DataWystawienia") { if (!data(n, d.dataWystawienia, true)) return std::nullopt; }
        else if (nazwa == "DataWplywu") { if (!data(n, d.dataWplywu, false)) return std::nullopt; }
        else if (nazwa == "Termin") { if (!data(n, d.termin, false)) return std::nullopt; }
        else if (nazwa == "FormaPlatnosci") d.forma = tekst(n);
        else if (nazwa == "Sprzedawca") {
            sprzedawca = true;
            d.nip = atrybut(n, "nip");
            d.nazwa = atrybut(n, "nazwa");
            d.miasto = atrybut(n, "miasto");
            d.kraj = host::UPPER(atrybut(n, "kraj"));
        } else if (nazwa == "Pozycja") {
            if (d.pozycje.size() == NajwiecejPozycji) {
                blad = "ponad " + std::to_string(NajwiecejPozycji) + " pozycji dokumentu";
                return std::nullopt;
            }
            PozycjaOCR p;
            const std::string s = atrybut(n, "stawka");
            if (s == "zw") p.flaga = 0;
            else if (s == "np") p.flaga = 2;
            else if (s == "23" || s == "8" || s == "5" || s == "0") p.stawka = std::stol(s) * 100;
            else {
                blad = "stawka \"" + s + "\"";
                return std::nullopt;
            }
            const auto netto = kwota(atrybut(n, "netto")), vat = kwota(atrybut(n, "vat"));
            if (!netto || !vat) {
                blad = "kwoty pozycji \"" + atrybut(n, "netto") + "\" / \"" + atrybut(n, "vat") + "\"";
                return std::nullopt;
            }
            p.netto = *netto;
            p.vat = *vat;
            d.pozycje.push_back(p);
        }
    }
    if (d.numer.empty()) blad = "brak numeru dokumentu";
    else if (!d.dataWystawienia) blad = "brak daty wystawienia";
    else if (!sprzedawca || d.nip.empty()) blad = "brak NIP sprzedawcy";
    else if (d.pozycje.empty()) blad = "brak pozycji";
    if (!blad.empty()) return std::nullopt;
    if (!d.dataWplywu) d.dataWplywu = d.dataWystawienia;
    return d;
}

// The NIP without blanks and dashes, its two-letter prefix moved to the country.
void rozdzielNip(DokumentOCR& d) {
    std::string n;
    for (char c : d.nip)
        if (c != ' ' && c != '-') n += c;
    if (n.size() > 2 && std::isalpha(static_cast<unsigned char>(n[0])) && std::isalpha(static_cast<unsigned char>(n[1]))) {
        if (d.kraj.empty()) d.kraj = host::UPPER(n.substr(0, 2));
        n = n.substr(2);
    }
    d.nip = n;
}

bool krajUnii(const std::string& kraj) {
    return host::valueInt(host::db::scalar(
               "SELECT CASE WHEN EXISTS (SELECT * FROM HYK.KrajeCelne WHERE KPC_gkrID = 1 AND KPC_Kod = ?) THEN 1 ELSE 0 END",
               {kraj})) != 0;
}

constexpr Long TypFakturyZakupu = 1521;
constexpr Short KntTypKarty = 32;  // a document's contractor that is a card

// The transaction kind by the seller's country, as the register import gives it by territory: a
// domestic purchase (no country, or PL) 1; an intra-EU acquisition 10, 11 when a line has a
// rate; a purchase from outside the EU 3.
Long rodzajTransakcji(const DokumentOCR& d) {
    if (d.kraj.empty() || d.kraj == "PL") return 1;
    if (!krajUnii(d.kraj)) return 3;
    const bool stawka =
        std::any_of(d.pozycje.begin(), d.pozycje.end(), [](const PozycjaOCR& p) { return p.stawka != 0; });
    return stawka ? 11 : 10;
}

Long formaPlatnosci(const std::string& forma) {
    const std::string f = host::LOWER(forma);
    return f == "gotówka" || f == "gotowka" ? 10 : 20;
}

class UslugaOCR : public KomponentOCR {
public:
    Long CzyZaakceptowano(Long& zaakceptowano) override {
        zaakceptowano = 0;
        const std::string adres = host::CLIP(host::Grupa_konfiguracji().AdresOCR);
        if (!sprawdzAdres(adres).empty()) return E_FAIL_;
        const HttpWynik w = wyslijHttp(adres + "/ocr/zgoda", nullptr, {}, CzasZgody);
        if (w.status != 200) return E_FAIL_;
        const auto j = nlohmann::json::parse(w.body, nullptr, false);
        if (!j.is_object() || !j.contains("zaakceptowano") || !j["zaakceptowano"].is_boolean()) return E_FAIL_;
        zaakceptowano = j["zaakceptowano"].get<bool>() ? 1 : 0;
        return 0;
    }

    Long Rozpoznaj(const std::string& plik, const std::string& plikWyniku, const std::string& rejestr,
                   Long& status) override {
        status = rozpoznaj(plik, plikWyniku, rejestr);
        return 0;
    }
    Long UstawKomunikaty(Komunikat k) override {
        komunikat_ = std::move(k);
        return 0;
    }
    Long UstawZalaczniki(Zalacznik z) override {
        zalacznik_ = std::move(z);
        return 0;
    }

private:
    void komunikat(Long rodzaj, const std::string& t, const std::string& obiekt = {}) {
        if (komunikat_) komunikat_(rodzaj, t, obiekt);
    }

    Long rozpoznaj(const std::string& plik, const std::string& plikWyniku, const std::string& rejestr) {
        const std::string adres = host::CLIP(host::Grupa_konfiguracji().AdresOCR);
        if (const std::string zly = sprawdzAdres(adres); !zly.empty()) {
            komunikat(4, "Adres usługi OCR jest " + zly + ": \"" + adres + "\"");
            return 3;
        }
        std::string tresc;
        {
            std::ifstream f(plik, std::ios::binary);
            std::ostringstream s;
            if (f) s << f.rdbuf();
            if (!f || f.bad()) {
                komunikat(4, "Nie można odczytać pliku " + plik);
                return 5;
            }
            tresc = s.str();
        }
        const HttpWynik w = wyslijHttp(adres + "/ocr/rozpoznaj?rejestr=" + kodujUrl(rejestr), &tresc,
                                       typTresci(plik), CzasRozpoznania);
        if (!w.dotarla()) {
            komunikat(4, "Usługa OCR nie odpowiada: " + w.blad);
            return 3;
        }
        if (w.status != 200) return Long(w.status);
        // The service's answer is this user's data: a private file, by the host's file rule.
        if (const ZapisPliku zapis = ZapiszPlik(plikWyniku, w.body, 0600); !zapis.zapisany) {
            komunikat(4, "Nie można zapisać pliku wyniku " + plikWyniku + ": " + zapis.blad);
            return 5;
        }
        std::string blad;
        auto dok = czytajWynik(plikWyniku, blad);
        if (!dok) {
            komunikat(4, "Odpowiedź usługi OCR nie ma oczekiwanej postaci: " + blad);
            return 2;
        }
        rozdzielNip(*dok);
        // A line below zero is a correction invoice's: the scan names no invoice it corrects, and
        // stored as an ordinary purchase it would lower the period's VAT linked to nothing.
        for (std::size_t i = 0; i < dok->pozycje.size(); ++i)
            if (const PozycjaOCR& p = dok->pozycje[i]; p.netto.sign() < 0 || p.vat.sign() < 0) {
                komunikat(4, "Nie zapisano dokumentu " + dok->numer + ": " + nazwaPozycji(i, p) + " ma kwotę ujemną (netto " +
                                 p.netto.toString(2) + ", VAT " + p.vat.toString(2) +
                                 "), jak faktura korygująca, a skan nie wskazuje faktury, którą koryguje; wprowadź "
                                 "korektę z korygowaną fakturą (plik importu rejestru: pola BRV:LKOREKTA i "
                                 "BRV:SKOREKTA_DO, docs/import.md).");
                return 4;
            }
        // The document's own number is stored in its column's width: a longer one would be cut,
        // and two documents that differ past it would be stored under one number.
        const int dlugosc = TraNag::table().findColumn("TRN_DokumentObcy")->spec.width;
        if (host::clipText(dok->numer, dlugosc) != dok->numer) {
            komunikat(4, "Nie zapisano dokumentu " + dok->numer + ": numer dokumentu ma ponad " + std::to_string(dlugosc) +
                             " znaków.");
            return 4;
        }
        return zapisz(*dok, plik, rejestr);
    }

    // "pozycja 2 (stawka 23%)": a line of the scan as its warnings and refusals name it.
    static std::string nazwaPozycji(std::size_t i, const PozycjaOCR& p) {
        const std::string stawka = p.flaga == 0 ? "zw" : p.flaga == 2 ? "np" : Decimal::raw(p.stawka, 2).toPlainString() + "%";
        return "pozycja " + std::to_string(i + 1) + " (stawka " + stawka + ")";
    }

    // What the stored document may hold wrong, or still lacks, said as the register file's
    // import says it of its records: each line by the register's line checks, and for a
    // purchase whose output VAT the buyer accounts for, that a scan gives its input VAT alone.
    static std::vector<std::string> uwagi(const DokumentOCR& d) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < d.pozycje.size(); ++i) {
            const PozycjaOCR& p = d.pozycje[i];
            for (const host::erp::UwagaLiniiVat& u :
                 host::erp::uwagiLiniiVat(Byte(p.flaga), Decimal::raw(p.stawka, 2), p.netto, p.vat))
                out.push_back("Dokument " + d.numer + ", " + nazwaPozycji(i, p) + ": " + u.tekst + ".");
        }
        if (const Long rodzaj = rodzajTransakcji(d); rodzaj == 10 || rodzaj == 11)
            out.push_back("Zakup " + d.numer + " to wewnątrzwspólnotowe nabycie (rodzaj transakcji " + std::to_string(rodzaj) +
                          "); skan daje jego VAT naliczony, VAT należny nabycia (VAT-7 pola 23/24) trzeba wprowadzić "
                          "osobno dokumentem wewnętrznym.");
        return out;
    }

    static std::string typTresci(const std::string& plik) {
        std::string r = host::LOWER(std::filesystem::path(plik).extension().string());
        if (r == ".pdf") return "application/pdf";
        if (r == ".png") return "image/png";
        if (r == ".jpg" || r == ".jpeg") return "image/jpeg";
        if (r == ".gif") return "image/gif";
        if (r == ".bmp") return "image/bmp";
        if (r == ".tif" || r == ".tiff") return "image/tiff";
        return "application/octet-stream";
    }

    // The contractor card and the document, in one transaction: a refusal leaves neither.
    Long zapisz(const DokumentOCR& d, const std::string& plik, const std::string& rejestr) {
        std::vector<std::string> poZapisie;
        std::string obiekt;
        {
            host::db::Transaction t("OCR");
            std::string akronim;
            Long numerKarty = 0;
            if (!kontrahent(d, akronim, numerKarty, poZapisie)) return 4;
            // The same invoice read again (the same scan, or another of it) is the register
            // import's duplicate: refused, so that its input VAT is not deducted twice.
            if (numerKarty != 0 &&
                host::erp::documentInRegister(TypFakturyZakupu, KntTypKarty, numerKarty, d.dataWplywu, d.numer)) {
                komunikat(4, "Nie zapisano dokumentu " + d.numer + ": dokument o tym numerze i dacie od kontrahenta " +
                                 akronim + " jest już w rejestrze.");
                return 4;
            }
            if (!dokument(d, akronim, rejestr, obiekt)) return 4;
            poZapisie.push_back("Dodano dokument: " + ::FORMATUJNUMERDOKUMENTU());
            if (!t.commit()) {
                komunikat(4, "Nie zapisano dokumentu " + d.numer + ": transakcja została wycofana.");
                return 4;
            }
        }
        for (std::size_t i = 0; i < poZapisie.size(); ++i)
            komunikat(2, poZapisie[i], i + 1 == poZapisie.size() ? obiekt : std::string{});
        for (const std::string& t : uwagi(d)) komunikat(3, t);
        if (zalacznik_) zalacznik_(plik, std::filesystem::path(plik).filename().string(), obiekt);
        return 0;
    }

    // The seller's card by its NIP; a new card (the NIP as its acronym) when there is none.
    // `numerKarty` is the card's number when it was there before, 0 for a new one.
    bool kontrahent(const DokumentOCR& d, std::string& akronim, Long& numerKarty, std::vector<std::string>& poZapisie) {
        std::vector<std::string> karty;
        {
            host::db::Statement st(
                "SELECT KNT_Akronim, KNT_GIDNumer FROM HYK.KntKarty WHERE replace(replace(KNT_Nip, '-', ''), ' ', '') = ?1 "
                "OR replace(replace(KNT_NipE, '-', ''), ' ', '') = ?1 ORDER BY KNT_GIDNumer");
            st.bindAll({d.nip});
            while (st.step()) {
                karty.push_back(host::CLIP(host::valueText(st.column(0))));
                numerKarty = Long(host::valueInt(st.column(1)));
            }
        }
        if (karty.size() > 1) {
            std::string lista;
            for (const auto& k : karty) lista += (lista.empty() ? "" : ", ") + k;
            komunikat(4, "Nie zapisano dokumentu " + d.numer + ": NIP " + d.nip + " ma kilku kontrahentów (" + lista + ").");
            return false;
        }
        if (karty.size() == 1) {
            akronim = karty[0];
            return true;
        }
        host::KontrahentAPI k;
        k.TRYB = 2;
        k.AKRONIM = d.nip;
        k.NAZWA1 = d.nazwa.substr(0, std::min<std::size_t>(d.nazwa.size(), 50));
        k.MIASTO = d.miasto;
        k.NIPE = d.nip;
        if (!d.kraj.empty() && d.kraj != "PL") {
            k.NIPPREFIKS = d.kraj;
            k.EXPOKRAJ = krajUnii(d.kraj) ? 3 : 2;
        } else {
            k.EXPOKRAJ = 1;
        }
        const auto& cfg = host::Grupa_konfiguracji();
        Long uchwyt = 0;
        Long rc = host::NOWYKONTRAHENT(cfg.DostepAPI, uchwyt, k);
        if (rc == 0) {
            host::GIDKontrahentaAPI gid;
            rc = host::ZAMKNIJKONTRAHENT(uchwyt, gid, 0);
            if (rc != 0) {
                host::GIDKontrahentaAPI brak;
                (void)host::ZAMKNIJKONTRAHENT(uchwyt, brak, -1);
            }
        }
        if (rc != 0) {
            komunikat(4, "Nie dodano kontrahenta " + d.nip + ": " + host::HYKAPIKOMUNIKATY(host::FnNowyKontrahent, rc));
            return false;
        }
        akronim = k.AKRONIM;
        poZapisie.push_back("Dodano kontrahenta: " + akronim);
        return true;
    }

    bool dokument(const DokumentOCR& d, const std::string& akronim, const std::string& rejestr, std::string& obiekt) {
        const auto& cfg = host::Grupa_konfiguracji();
        host::NagDokumentuAPI h;
        h.TYP = TypFakturyZakupu;
        h.TRYB = 2;
        h.EXPONORM = rodzajTransakcji(d);
        h.DATA = d.dataWplywu;
        h.DATASPR = d.dataWystawienia;
        h.DATAVAT = d.dataWplywu;
        h.TERMIN = d.termin;
        h.FORMA = formaPlatnosci(d.forma);
        h.AKRONIM = akronim;
        h.REJESTR = rejestr;
        h.DOKUMENTOBCY = d.numer;
        h.WALUTA = cfg.Waluta;
        h.OCR = 1;  // made from a scan, not verified yet
        h.IGNORUJRODZAJKNT = 1;
        Long uchwyt = 0;
        Long rc = host::NOWYDOKUMENT(cfg.DostepAPI, uchwyt, h);
        if (rc != 0) {
            komunikat(4, "Nie zapisano dokumentu " + d.numer + ": " + host::HYKAPIKOMUNIKATY(host::FnNowyDokument, rc, h.FLAGI));
            return false;
        }
        auto odrzuc = [&](Byte funkcja, Long kod) {
            host::GIDDokumentuAPI brak;
            (void)host::ZAMKNIJDOKUMENT(uchwyt, brak, -1);
            komunikat(4, "Nie zapisano dokumentu " + d.numer + ": " + host::HYKAPIKOMUNIKATY(funkcja, kod));
            return false;
        };
        Decimal brutto;
        for (const auto& p : d.pozycje) {
            host::VatDokumentuAPI v;
            v.FLAGAVAT = p.flaga;
            v.STAWKAPOD = p.stawka;
            v.WARTOSC = p.netto.toString(2);
            v.WARTOSCVAT = p.vat.toString(2);
            v.DEKLROK = v.DEKLMIESIAC = v.RODZAJZAKUPU = v.ODLICZENIAVAT = v.ROZLICZAC = v.STRUKTURA = v.ROZLICZACP = -1;
            if ((rc = host::DODAJVAT(uchwyt, v, 1)) != 0) return odrzuc(host::FnDodajVat, rc);
            brutto = brutto + p.netto + p.vat;
        }
        host::PlatnoscDokumentuAPI pl;
        pl.FORMA = h.FORMA;
        pl.DATA = d.termin;
        pl.KWOTA = brutto.toString(2);
        if ((rc = host::DODAJPLATNOSC(uchwyt, pl, 1)) != 0) return odrzuc(host::FnDodajPlatnosc, rc);
        host::GIDDokumentuAPI gid;
        if ((rc = host::ZAMKNIJDOKUMENT(uchwyt, gid, 0, 1)) != 0) return odrzuc(host::FnZamknijDokument, rc);
        obiekt = std::to_string(gid.TTYP) + ";" + std::to_string(gid.TFIRMA) + ";" + std::to_string(gid.TNUMER) + ";" +
                 std::to_string(gid.TLP);
        return true;
    }

    Komunikat komunikat_;
    Zalacznik zalacznik_;
};

}  // namespace

void zarejestrujUslugeOCR() {
    registerComponent(
        ProgIdOCR, [] { return std::make_shared<UslugaOCR>(); },
        [] { return !host::CLIP(host::Grupa_konfiguracji().AdresOCR).empty(); });
}

namespace {
const bool zarejestrowana = (zarejestrujUslugeOCR(), true);
}

}  // namespace host::com
