#include "engine/vatcalc/GenerujAFW.h"

#include <fmt/format.h>

#include "engine/exports/Daty.h"
#include "engine/vatcalc/OkresArgumentu.h"
#include "engine/vatcalc/VatZDDokumenty.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/erp/document_api.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/services.h"

namespace vatcalc {
namespace {

constexpr Short KntTypKarta = 32;
using host::LogBlad;
using host::LogInformacja;

std::string odczytajWartoscGrupy(const char* nazwa) {
    try {
        return host::valueText(host::db::scalar(
            "SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE USU_OpeNumer = 0 AND USU_Klucz = ? "
            "AND USU_Nazwa = ? ORDER BY USU_ID DESC LIMIT 1",
            {std::string("Grupa_konfiguracji"), std::string(nazwa)}));
    } catch (const host::db::DbError&) {
        return {};
    }
}

// The text without its first n characters (UTF-8 aware).
std::string bezZnakow(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (n > 0 && i < s.size()) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --n;
    }
    return std::string(s.substr(i));
}

std::string przytnijAFW(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace

KonfiguracjaAfw konfiguracjaAfw() {
    KonfiguracjaAfw k;
    k.generuj = Byte(host::valueInt(host::Value(odczytajWartoscGrupy(KonfigGenerujAfw))));
    k.rejestr = host::clipText(odczytajWartoscGrupy(KonfigRejestrAfw), 5);
    k.stawka = host::cut(odczytajWartoscGrupy(KonfigStawkaAfw), 7);
    return k;
}

std::optional<Long> stawkaAfwZTekstu(std::string_view tekst) {
    const std::string t = host::cut(tekst, 7);
    const int procent = host::INSTRING("%", t);
    if (procent < 3) return std::nullopt;
    const std::string liczba = przytnijAFW(bezZnakow(host::cut(t, std::size_t(procent - 1)), 2));
    // Digits with at most one decimal separator and two decimals; no sign, no exponent.
    Long calosc = 0, grosze = 0;
    int cyfryCalosci = 0, cyfryUlamka = 0;
    bool separator = false;
    for (char c : liczba) {
        if (c == '.' || c == ',') {
            if (separator) return std::nullopt;
            separator = true;
        } else if (c >= '0' && c <= '9') {
            if (separator) {
                if (++cyfryUlamka > 2) return std::nullopt;
                grosze = grosze * 10 + (c - '0');
            } else {
                if (++cyfryCalosci > 3) return std::nullopt;
                calosc = calosc * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    if (cyfryCalosci == 0 && cyfryUlamka == 0) return std::nullopt;
    if (cyfryUlamka == 1) grosze *= 10;
    return calosc * 100 + grosze;
}

namespace {

std::string warunekMiesiaca(Byte okres, Byte kwartalny) {
    if (!kwartalny) return "= " + std::to_string(int(okres));
    const int ostatni = 3 * int(okres);
    return fmt::format("in ({},{},{})", ostatni - 2, ostatni - 1, ostatni);
}

}  // namespace

std::string zapytanieVatAfw(Long rok, Byte okres, Byte kwartalny) {
    const std::string r = std::to_string(rok);
    const std::string m = warunekMiesiaca(okres, kwartalny);
    const std::string kolumnaId = "select case when TrV_RodzajZakupu = 6 then 3 else 4 end as TrV_VATNalOd, TrV_VatR ";
    return "select TrV_VATNalOd, SUM(VatR) VatR from ( select TrV_VATNalOd, TrV_VatR VatR  from hyk.TraNag  "
           "join hyk.travat on TrV_GIDTyp = TrN_GIDTyp and TrV_GIDNumer = TrN_GIDNumer  "
           "where TrV_GIDTyp in (2036,2044) and TrV_DeklRok = " + r + " and TrV_DeklMiesiac " + m +
           " and TrN_Stan between 3 and 5 and TrV_Rozliczac = 1 and TrV_VATNalOd > 0 "
           "union all " + kolumnaId +
           "from hyk.TraNag  join hyk.travat on TrV_GIDTyp = TrN_GIDTyp and TrV_GIDNumer = TrN_GIDNumer  "
           "where (TrV_GIDTyp in (2036,2044) and TrV_ExpoNorm in (11,13) and TrV_RodzajZakupu in (6, 7) ) "
           "and TrV_DeklRok = " + r + " and TrV_DeklMiesiac " + m +
           " and TrN_Stan between 3 and 5 and TrV_Rozliczac = 1 and TrV_VatNalOd = 0 "
           "union all " + kolumnaId +
           "from hyk.SadNag  join hyk.travat on TrV_GIDTyp = SaN_GIDTyp and TrV_GIDNumer = SaN_GIDNumer  "
           "where (TrV_GIDTyp in (3379,3387) and TrV_ExpoNorm in (10,12) and TrV_RodzajZakupu in (6, 7) ) "
           "and TrV_DeklRok = " + r + " and TrV_DeklMiesiac " + m +
           " and SaN_Stan between 3 and 5 and TrV_Rozliczac = 1 ) a group by TrV_VATNalOd";
}

std::string tytulLoguAfw(Long rok, Byte okres, Byte kwartalny) {
    std::string okresTekst;
    if (kwartalny) {
        okresTekst = okres == 1 ? "I" : okres == 2 ? "II" : okres == 3 ? "III" : "IV";
    } else {
        okresTekst = fmt::format("{:02}", int(okres));
    }
    return fmt::format("Generacja dokumentów AFW na podstawie deklaracji za {:04}.{}", rok, okresTekst);
}

namespace {

// One call of VAT7_GENERUJAFW; the members are the procedure's local variables.
class GenerowanieAfw {
public:
    GenerowanieAfw(Long rok, Byte okres, Byte kwartalny, const WartosciDoAfwQueue& wartosci)
        : rok_(rok), okres_(okres), kwartalny_(kwartalny), wartosci_(wartosci) {}

    Short WykonajGenerowanieAFW();

private:
    [[nodiscard]] bool PobierzVatZRejestru();
    void WyliczRoznice();
    void RozpocznijLogAFW();
    void GenerujDokumentyAFW();
    Long NowyDokumentAFW(Short id);
    void PobierzKontrahentaFirmy();
    Long DodajPozycjeAFW(const QTV7_WARTOSCIDOAFW& roznica, int pozycja);
    Long ZamknijDokumentAFW();
    Long UsunDokumentAFW(Long oczekujacyBlad);
    void ZakonczLogAFW();
    Long ostatniDzienOkresu() const {
        return OstatniDzienMiesiaca(Short(rok_), Byte(kwartalny_ ? 3 * okres_ : okres_));
    }
    host::SystemLogClass& log() { return host::OGE().SystemLog(); }

    const Long rok_;
    const Byte okres_;
    const Byte kwartalny_;
    const WartosciDoAfwQueue& wartosci_;
    WartosciDoAfwQueue rejestr_;  // register VAT per id
    WartosciDoAfwQueue roznice_;  // id and amount to generate, ids ascending, no zero amounts
    KonfiguracjaAfw konfiguracja_;
    Long stawka_ = 0;             // rate of the lines times 100
    Long uchwyt_ = 0;             // handle of the open document
    Short wynik_ = 0;             // last failure code of the document interface
    std::string numer_;           // number text of the current document
    Short idDokumentu_ = 0;       // id of the row that opened the current document
    Short trybPrzechwytywania_ = 0;
    Long kontrahentFirmy_ = 0;
    std::string tytul_;
};

Short GenerowanieAfw::WykonajGenerowanieAFW() {
    host::VTProcedureManagerClass manager;
    manager.UstawInfoProcedury("VAT7_GenerujAFW");
    if (manager.Inicjalizacja() == 0) return 0;
    struct Koniec {
        host::VTProcedureManagerClass& m;
        ~Koniec() { m.Zakonczenie(); }
    } koniec{manager};

    wynik_ = 0;
    konfiguracja_ = konfiguracjaAfw();
    if (konfiguracja_.generuj == 0) return 0;
    if (!PobierzVatZRejestru()) {
        // Without the register amounts every declared amount would look like a difference.
        const std::string blad = host::FERROR().empty() ? host::ERROR() : host::FERROR();
        host::HYKERR(1010, "TraVat", blad);
        return Short(host::ERRORCODE() != 0 ? host::ERRORCODE() : host::ErrFileSystem);
    }
    WyliczRoznice();
    if (roznice_.empty()) return 0;

    // A rate text that is no rate stops the run before any document exists: a 0 rate would
    // put wrong lines into the register.
    const auto stawka = stawkaAfwZTekstu(konfiguracja_.stawka);
    if (!stawka) {
        host::HYKERR(2861, host::OTLUMACZ().TlumaczZmiennyTekst(
                               "Niepoprawna stawka VAT dokumentów AFW w konfiguracji: \"%1\". "
                               "Oczekiwano stawki przed znakiem %, np. \"A 23%\". Dokumenty AFW nie zostały "
                               "wygenerowane.",
                               konfiguracja_.stawka));
        return Short(host::ApiInvalidRate);
    }
    stawka_ = *stawka;

    RozpocznijLogAFW();
    GenerujDokumentyAFW();
    // ZakonczAFW: the manager ends with `koniec`, the log here; the result is the last code.
    ZakonczLogAFW();
    return wynik_;
}

bool GenerowanieAfw::PobierzVatZRejestru() {
    rejestr_.free();
    return host::db::OADOQUERY().Read(zapytanieVatAfw(rok_, okres_, kwartalny_), rejestr_) == 0;
}

void GenerowanieAfw::WyliczRoznice() {
    roznice_.free();
    auto dodaj = [&](Short id, const Decimal& kwota) {
        roznice_.buf = QTV7_WARTOSCIDOAFW{id, kwota};
        roznice_.add();
    };
    WartosciDoAfwQueue wartosci = wartosci_;  // looked up by id without moving the caller's pointer
    if (!rejestr_.empty()) {
        rejestr_.sort(&QTV7_WARTOSCIDOAFW::lIdWartosci);
        for (Short id = 1; id <= 4; ++id) {
            wartosci.buf.lIdWartosci = id;
            const bool zadeklarowano = wartosci.getBy(&QTV7_WARTOSCIDOAFW::lIdWartosci);
            // The declared amount as its DECIMAL(15,2) field holds it.
            const Decimal d = zadeklarowano ? wartosci.buf.dWartosc.round(2) : Decimal{};
            rejestr_.buf.lIdWartosci = id;
            if (!rejestr_.getBy(&QTV7_WARTOSCIDOAFW::lIdWartosci)) {
                if (zadeklarowano && !d.isZero()) dodaj(id, d);
                continue;
            }
            const Decimal r = rejestr_.buf.dWartosc;
            if (zadeklarowano) {
                if (d != r) dodaj(id, d - r);
            } else if (!r.isZero()) {
                dodaj(id, -r);
            }
        }
    } else {
        for (Short id = 1; id <= 4; ++id) {
            wartosci.buf.lIdWartosci = id;
            if (wartosci.getBy(&QTV7_WARTOSCIDOAFW::lIdWartosci) && !wartosci.buf.dWartosc.round(2).isZero())
                dodaj(id, wartosci.buf.dWartosc.round(2));
        }
    }
}

void GenerowanieAfw::RozpocznijLogAFW() {
    trybPrzechwytywania_ = host::OGE().GetCaptureMode();
    tytul_ = tytulLoguAfw(rok_, okres_, kwartalny_);
    log().Start(0, 0, tytul_, host::GID2NORM(host::Grupa_konfiguracji().Operator()));
    log().UstawMozliwoscPrzerwania(1);
    host::OGE().SetCaptureMode(1);
    log().OtworzProgres();
}

void GenerowanieAfw::GenerujDokumentyAFW() {
    log().OtworzPoziom(tytul_);
    bool dokument = false;  // a document of the current box pair was begun (created or not)
    bool nieudany = false;  // ...and failed: its remaining rows are skipped
    int pozycja = 0;
    auto zakonczPoziomDokumentu = [&] { log().ZamknijPoziom(nieudany ? LogBlad : 0); };
    auto obsluzBlad = [&](Long kod, bool utworzony) {
        if (utworzony) kod = UsunDokumentAFW(kod);
        wynik_ = Short(kod);
        nieudany = true;
    };

    const std::size_t ile = roznice_.records();
    for (std::size_t i = 1; i <= ile; ++i) {
        roznice_.get(i);
        const QTV7_WARTOSCIDOAFW wiersz = roznice_.buf;
        const bool nowy = !dokument || (idDokumentu_ <= 2 && wiersz.lIdWartosci >= 3);
        if (nowy && dokument) {
            // The boxes 36/37 document ends where the first row of boxes 38/39 arrives.
            if (!nieudany)
                if (Long kod = ZamknijDokumentAFW()) obsluzBlad(kod, true);
            zakonczPoziomDokumentu();
        }
        if (nowy) {
            log().OtworzPoziom(wiersz.lIdWartosci >= 3 ? "Generacja dokumentu dla pozycji 38 i 39"
                                                       : "Generacja dokumentu dla pozycji 36 i 37");
            dokument = true;
            nieudany = false;
            pozycja = 0;
            idDokumentu_ = wiersz.lIdWartosci;
            if (Long kod = NowyDokumentAFW(wiersz.lIdWartosci)) obsluzBlad(kod, false);
        }
        if (nieudany) continue;
        if (Long kod = DodajPozycjeAFW(wiersz, ++pozycja)) {
            obsluzBlad(kod, true);
            continue;
        }
        if (i == ile)
            if (Long kod = ZamknijDokumentAFW()) obsluzBlad(kod, true);
    }
    if (dokument) zakonczPoziomDokumentu();
    log().ZamknijPoziom(wynik_ != 0 ? LogBlad : 0);
}

void GenerowanieAfw::PobierzKontrahentaFirmy() {
    kontrahentFirmy_ = 0;
    host::db::GETSQL_LONG(
        " SELECT top 1 Frm_KntNumer FROM  HYK.Firma A LEFT OUTER JOIN HYK.Urzedy B ON  A.Frm_UrzNumerVAT= "
        "B.URZ_GIDNumer WHERE (  A.Frm_DataArc = 0 )  ORDER BY  A.Frm_Pozycja",
        kontrahentFirmy_);
}

Long GenerowanieAfw::NowyDokumentAFW(Short id) {
    const auto& konfig = host::Grupa_konfiguracji();
    PobierzKontrahentaFirmy();
    const Long data = ostatniDzienOkresu();
    const host::Gid operatorGid = konfig.Operator();

    host::NagDokumentuAPI n{};
    n.TYP = TypDokumentuAfw;
    n.REJESTR = konfiguracja_.rejestr;
    n.KNTTYP = KntTypKarta;
    n.KNTFIRMA = konfig.Firma;
    n.KNTNUMER = kontrahentFirmy_;
    n.KNTLP = 0;
    n.VATZDPEDNUMER = 0;
    n.VATNALOD = id;
    if (id == 3 || id == 4) {
        n.EXPONORM = 11;
        n.KRAJ = "AT";
    } else {
        n.EXPONORM = 1;
    }
    n.OPETYP = operatorGid.Typ;
    n.OPEFIRMA = operatorGid.Firma;
    n.OPENUMER = operatorGid.Numer;
    n.OPELP = operatorGid.Lp;
    n.DATA = n.DATASPR = n.DATAVAT = n.DATAMAG = data;
    n.WALUTA = konfig.Waluta;
    n.MIESIACVAT = host::MONTH(data);
    n.ROKVAT = host::YEAR(data);
    n.FORMA = 10;
    n.AVISTA = 1;

    uchwyt_ = 0;
    numer_.clear();
    const Long kod = host::NOWYDOKUMENT(konfig.DostepAPI, uchwyt_, n);
    if (kod != 0) {
        log().Dopisz(LogBlad, fmt::format("Błąd podczas tworzenia dokumentu: {} - {}", kod,
                                          host::HYKAPIKOMUNIKATY(host::FnNowyDokument, kod, 0, 2)));
        return kod;
    }
    numer_ = FORMATUJNUMERDOKUMENTU();  // the new document's number fields are in the TraNag buffer
    return 0;
}

Long GenerowanieAfw::DodajPozycjeAFW(const QTV7_WARTOSCIDOAFW& roznica, int pozycja) {
    log().OtworzPoziom("Generacja pozycji " + std::to_string(pozycja));
    const Long data = ostatniDzienOkresu();
    const std::string kwota = roznica.dWartosc.toPlainString();
    host::VatDokumentuAPI v{};
    v.STAWKAPOD = stawka_;
    v.FLAGAVAT = 1;
    v.DEKLROK = host::YEAR(data);
    v.DEKLMIESIAC = host::MONTH(data);
    v.RODZAJZAKUPU = 1;
    v.STRUKTURA = 0;
    v.ROZLICZAC = 1;
    v.WARTOSC = "0";
    v.WARTOSCVAT = kwota;
    v.VATNALOD = roznica.lIdWartosci;
    const Long kod = host::DODAJVAT(uchwyt_, v, 1);
    if (kod != 0) {
        log().Dopisz(LogBlad, fmt::format("Błąd podczas dodawania pozycji: {} - {}", kod,
                                          host::HYKAPIKOMUNIKATY(host::FnDodajVat, kod, 0, 2)));
        log().ZamknijPoziom(LogBlad);
        return kod;
    }
    log().Dopisz(LogInformacja, "Wygenerowano pozycję na kwotę " + kwota);
    log().ZamknijPoziom();
    return 0;
}

Long GenerowanieAfw::ZamknijDokumentAFW() {
    host::GIDDokumentuAPI gid{};
    const Long kod = host::ZAMKNIJDOKUMENT(uchwyt_, gid, 1, 2);
    if (kod != 0)
        log().Dopisz(LogBlad, fmt::format("Błąd podczad zamykania dokumentu: {} - {}", kod,
                                          host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, kod, 0, 2)));
    return kod;
}

Long GenerowanieAfw::UsunDokumentAFW(Long oczekujacyBlad) {
    log().OtworzPoziom("Usywanie wygenerowanych dokumentów");
    host::GIDDokumentuAPI gid{};
    Long wynik = oczekujacyBlad;
    const Long kod = host::ZAMKNIJDOKUMENT(uchwyt_, gid, -1);
    if (kod != 0) {
        log().Dopisz(LogBlad, fmt::format("Błąd podczas usuwania dokumentu {}: {} - {}", numer_, kod,
                                          host::HYKAPIKOMUNIKATY(host::FnZamknijDokument, kod, 0, 2)));
        wynik = kod;
    } else {
        log().Dopisz(LogInformacja, "Usunięto dokument " + numer_);
    }
    log().ZamknijPoziom(kod != 0 ? LogBlad : 0);
    return wynik;
}

void GenerowanieAfw::ZakonczLogAFW() {
    if (log().PodajPoziom() == 1) {
        log().ZamknijProgres();
        log().Stop();
        log().Przeglad();
        log().Czysc();
        host::OGE().SetCaptureMode(0);
    }
    host::OGE().SetCaptureMode(trybPrzechwytywania_);
}

}  // namespace
}  // namespace vatcalc

Short VAT7_GENERUJAFW(Long rok, Byte okres, Byte kwartalny, WartosciDoAfwQueue& wartosci, Long& /*rezerwa*/) {
    vatcalc::okres::miesiacLubKwartal(2, "okres", okres, kwartalny == 1);
    try {
        return vatcalc::GenerowanieAfw(rok, okres, kwartalny, wartosci).WykonajGenerowanieAFW();
    } catch (const std::exception& e) {
        // Nothing leaves an export: a failure of the database layer is reported like a failed read.
        host::HYKERR(1002, "VAT7_GenerujAFW", e.what());
        return Short(host::ApiDatabaseError);
    }
}

HOST_EXPORT(VAT7_GENERUJAFW, "rok", "okres", "kwartalny", "wartosci", "rezerwa")
