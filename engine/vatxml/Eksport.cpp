// The export frame: entry, reading, dispatch, folder and file name, dialog, save and ending.
#include "engine/vatxml/Eksport.h"

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "engine/okna/urzad_rekord.h"
#include "engine/vatcalc/ZapisanaDeklaracja.h"
#include "engine/vatxml/Bramka.h"
#include "host/db/record.h"
#include "host/db/row_reader.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/translator.h"
#include "host/ui/driver.h"

namespace vatxml {

namespace {

std::map<std::pair<Short, Short>, Pisarz>& pisarze() {
    static std::map<std::pair<Short, Short>, Pisarz> p;
    return p;
}

// The thread's use counters of the tables the exports open.
Long& uzytkownicy(const std::string& tabela) {
    thread_local std::map<std::string, Long> n;
    return n[tabela];
}

using host::tl;
std::string tlz(std::string_view t, std::string_view a = {}, std::string_view b = {}, std::string_view c = {}) {
    return host::OTLUMACZ().TlumaczZmiennyTekst(t, a, b, c);
}

// The log level text of a case, for Tryb 0 and Tryb 1 (the spellings are the texts' own).
struct TekstPrzypadku {
    Short typ;
    Short typPodatku;   // 0: any kind
    const char* plik;
    const char* tekst;
};
constexpr TekstPrzypadku tekstyPrzypadkow[] = {
    {typ::VAT7, 0, "Eksportowanie dokumentu VAT7 na miesiac %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VAT7 na miesiac %1 roku %2 o numerze: %3"},
    {typ::VAT7K, 0, "Eksportowanie dokumentu VAT7K na kwartał %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VAT7K na kwartał %1 roku %2 o numerze: %3"},
    {typ::VAT7D, 0, "Eksportowanie dokumentu VAT7D na kwartal %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VAT7D na kwartał %1 roku %2 o numerze: %3"},
    {typ::VATUE, 11, "Eksportowanie dokumentu VATUE na kwartał %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VATUE na kwartał %1 roku %2 o numerze: %3"},
    {typ::VATUE, 0, "Eksportowanie dokumentu VATUE na miesiąc %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VATUE na miesiąc %1 roku %2 o numerze: %3"},
    {typ::VATUEK, 14, "Eksportowanie dokumentu VATUEK na kwartal %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VATUEK na kwartal %1 roku %2 o numerze: %3"},
    {typ::VATUEK, 0, "Eksportowanie dokumentu VATUEK na miesiąc %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VATUEK na miesiąc %1 roku %2 o numerze: %3"},
    {typ::VAT27, 0, "Eksportowanie dokumentu VAT-27 na miesiąc %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VAT-27 na miesiac %1 roku %2 o numerze: %3"},
    {typ::VAT27K, 0, "Eksportowanie dokumentu VAT-27K na kwartał %1 roku %2 o numerze: %3",
     "Generowanie pliku xml dla dokumentu VAT-27K na kwartał %1 roku %2 o numerze: %3"},
};
TekstPrzypadku tekstPrzypadku(const PodNag& n) {
    for (const auto& t : tekstyPrzypadkow)
        if (t.typ == n.GIDTyp && (t.typPodatku == 0 || t.typPodatku == n.TypPodatku)) return t;
    return {n.GIDTyp, 0, nullptr, nullptr};
}

// The refusal of a version below the first exported one (VAT-7K below 5, VAT-7D below 2).
const char* odmowaWersji(const PodNag& n) {
    if (n.GIDTyp == typ::VAT7K && n.Wersja < 5)
        return "Eksport deklaracji VAT-7K nie jest obsługiwany dla wersji wcześniejszych niż wersja 5.";
    if (n.GIDTyp == typ::VAT7D && n.Wersja < 2)
        return "Eksport deklaracji VAT-7D nie jest obsługiwany dla wersji wcześniejszych niż wersja 2.";
    return nullptr;
}

bool koniecSeparatorem(const std::string& s) { return !s.empty() && (s.back() == '/' || s.back() == '\\'); }

std::string dwieCyfry(Short n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void KontekstEksportu::info(std::string_view text) {
    if (Log) Log->Dopisz(host::LogInformacja, tl(text));
}

void KontekstEksportu::blad(std::string_view text) {
    if (Log) Log->Dopisz(host::LogBlad, tl(text));
    BladEksportu = 1;
}

void KontekstEksportu::bladPrzetlumaczony(std::string text) {
    if (Log) Log->Dopisz(host::LogBlad, text);
    BladEksportu = 1;
}

std::string KontekstEksportu::bladCom() { return host::CCERRDESCRIPTION() + "|" + std::to_string(host::CCERRNUMBER()); }

Pisarz zarejestrujPisarza(Short gidTyp, Short odWersji, Pisarz p) {
    auto& m = pisarze();
    auto it = m.find({gidTyp, odWersji});
    Pisarz byl = it == m.end() ? nullptr : it->second;
    if (p) m[{gidTyp, odWersji}] = p;
    else if (it != m.end()) m.erase(it);
    return byl;
}

namespace {
std::map<Short, KodFormularzaDla>& kodyFormularzy() {
    static std::map<Short, KodFormularzaDla> k;
    return k;
}
}  // namespace

void zarejestrujKodFormularza(Short gidTyp, KodFormularzaDla kod) {
    if (kod) kodyFormularzy()[gidTyp] = kod;
    else kodyFormularzy().erase(gidTyp);
}

std::string KodFormularza(const PodNag& n) {
    const auto it = kodyFormularzy().find(n.GIDTyp);
    const char* kod = it == kodyFormularzy().end() ? nullptr : it->second(n);
    return kod ? kod : "";
}

Pisarz pisarzDla(Short gidTyp, Short wersja) {
    // The entry of the highest starting version not above the declaration's.
    Pisarz found = nullptr;
    for (const auto& [klucz, p] : pisarze())
        if (klucz.first == gidTyp && klucz.second <= wersja) found = p;
    return found;
}

void przegladajElementy(const std::function<void(const PodElem&)>& f) {
    // One ordered query over the primary key's range (type, company, number), not a cursor step
    // per row: a declaration of many thousand rows is read in one pass, each row in place into one
    // record whose text buffers are reused. Each value is set by its field's own rules (widths,
    // scales), as a whole-row read would set it.
    static const auto pola = [] {
        const auto& uklad = PodElem::table().layout;
        return std::array<const host::Field<PodElem>*, 5>{uklad.find(&PodElem::GIDLp), uklad.find(&PodElem::Nazwa),
                                                          uklad.find(&PodElem::Opis), uklad.find(&PodElem::KwotaL),
                                                          uklad.find(&PodElem::KwotaM)};
    }();
    static const std::string sql = [] {
        std::string kolumny;
        for (const auto* p : pola) kolumny += (kolumny.empty() ? "" : ", ") + PodElem::table().column(p->name);
        return "SELECT " + kolumny + " FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDFirma = ? AND POE_GIDNumer = ? "
               "ORDER BY POE_GIDLp";
    }();
    const auto& pon = host::db::buf<PodNag>();
    PodElem poe;
    poe.GIDTyp = pon.GIDTyp;
    poe.GIDFirma = pon.GIDFirma;
    poe.GIDNumer = pon.GIDNumer;
    host::db::readRows(sql, {host::Value(std::int64_t(pon.GIDTyp)), host::Value(std::int64_t(pon.GIDFirma)),
                             host::Value(std::int64_t(pon.GIDNumer))},
                       [&](const host::db::RowView& r) {
                           poe.GIDLp = Short(r.integer(0));
                           r.textInto(1, poe.Nazwa, pola[1]->width);
                           r.textInto(2, poe.Opis, pola[2]->width);
                           poe.KwotaL = r.decimal(3, pola[3]->scale);
                           poe.KwotaM = r.decimal(4, pola[4]->scale);
                           if (pon.USNumer == 0 && poe.GIDLp == okna::pozycjaKoduUrzedu(pon.GIDTyp)) return;
                           f(poe);
                       });
}

Krok WczytajPozycje(KontekstEksportu& k) {
    const auto& pon = host::db::buf<PodNag>();
    const bool vat7d = pon.GIDTyp == typ::VAT7D;
    przegladajElementy([&](const PodElem& poe) {
        const Short n = poe.GIDLp;
        if ((n >= 201 && n <= 211) || n == 213) {
            k.KwotyDodatkowe[n == 213 ? 11 : n - 201] = poe.KwotaL;
        } else if (n == 141) {
            for (std::size_t i = 0; i < 6; ++i)
                k.FlagiCzynnosci[i] = i < poe.Opis.size() && poe.Opis[i] >= '0' && poe.Opis[i] <= '9'
                                          ? Byte(poe.Opis[i] - '0') : 0;
        } else if (n == 171 && (pon.GIDTyp == typ::VAT7 || pon.GIDTyp == typ::VAT7K)) {
            k.NieZaokraglajKwot = Byte(poe.KwotaL.toInt64());
        } else if (n >= 1 && n <= 200) {
            k.TekstyPozycji[n] = host::cut(poe.Opis, 255);
            // Item 136 of a VAT-7D (the application to credit the overpayment) holds its answer in
            // the text as 121 and 134 do: its positions compare that number.
            const bool liczbaWTekscie = n == 6 || n == 121 || n == 134 || n == 137 || n == 194 || n == 195 ||
                                        (vat7d && (n == 136 || n == 151 || n == 179));
            // The birth date (159) is stored as the day's number in the text, as the form saves it;
            // an item written with the amount (by another program) is read from there.
            const auto dzienUrodzenia = n == 159 ? Decimal::parse(host::CLIP(poe.Opis)) : std::nullopt;
            if (liczbaWTekscie) {
                auto v = Decimal::parse(host::CLIP(poe.Opis));
                k.KwotyPozycji[n] = v ? *v : Decimal{};
            } else if (dzienUrodzenia && !dzienUrodzenia->isZero()) {
                k.KwotyPozycji[n] = *dzienUrodzenia;
            } else if (!poe.KwotaM.isZero()) {
                k.KwotyPozycji[n] = poe.KwotaL.div(poe.KwotaM, 2);
            } else {
                k.KwotyPozycji[n] = poe.KwotaL;
            }
        }
    });
    WczytajDaneZalacznikow(k);
    return Krok::Dalej;
}

namespace {
std::string katalogEksportu(bool zUstawien) {
    namespace fs = std::filesystem;
    std::string wynik;
    if (zUstawien) {
        // The folder is used by its absolute path: the process's current folder never changes.
        std::string katalog = host::CLIP(host::GETFROMREGISTRY(host::HKEY_CURRENT_USER, KluczKatalogu, "Katalog"));
        std::error_code ec;
        if (!katalog.empty() && fs::is_directory(katalog, ec)) wynik = fs::absolute(katalog, ec).string();
    }
    if (wynik.empty()) {
        std::error_code ec;
        wynik = fs::current_path(ec).string();
    }
    if (!koniecSeparatorem(wynik)) wynik += '/';
    return wynik;
}
}  // namespace

std::string KatalogEksportuUstawien() { return katalogEksportu(true); }

void UstalKatalog(KontekstEksportu& k) { k.KatalogEksportu = katalogEksportu(k.Tryb == 0); }

std::string PrzyrostekNazwyPliku(Long numer, Long korekta) {
    return std::string(korekta != 0 ? "_korekta" : "") + (numer > 1 ? "_" + std::to_string(numer) : std::string());
}

void UstalNazwePliku(KontekstEksportu& k) {
    const PodNag& n = k.Naglowek;
    UstalKatalog(k);
    const std::string rok = std::to_string(n.Rok), okres = std::to_string(n.Miesiac);
    // A summary's name by its period: a quarter of the quarterly kind, else a month of two digits.
    const auto podsumowanie = [&](const std::string& przedrostek, Short kwartalny) {
        return przedrostek + rok + (n.TypPodatku == kwartalny ? "_Kwartal_" + okres : "_Miesiac_" + dwieCyfry(n.Miesiac));
    };
    std::string nazwa;
    switch (n.GIDTyp) {
        case typ::VAT7: nazwa = "VAT7_" + rok + "_" + okres; break;
        case typ::VAT7K: nazwa = "VAT7K_" + rok + "_" + okres; break;
        case typ::VAT7D: nazwa = "VAT7D_" + rok + "_" + okres; break;
        case typ::VATUE: nazwa = podsumowanie("VATUE_", 11); break;
        case typ::VATUEK: nazwa = podsumowanie("VATUEK_", 14); break;
        // The domestic reverse-charge summaries as the EU ones: quarterly kinds 24 (VAT-27) and 25
        // (VAT-27K), the monthly ones 26 and 27.
        case typ::VAT27: nazwa = podsumowanie("VAT27_", 24); break;
        case typ::VAT27K: nazwa = podsumowanie("VAT27K_", 25); break;
        default: break;
    }
    // The name is kept whole (no cut to the host's 99 characters: a cut path names another file).
    k.NazwaPliku =
        nazwa.empty() ? std::string() : k.KatalogEksportu + nazwa + PrzyrostekNazwyPliku(n.Numer, n.Korekta) + ".xml";
}

Krok WybierzPlik(KontekstEksportu& k) {
    std::string nazwa = k.NazwaPliku;
    if (!host::HYKFILEDIALOG(0, tl("Plik eksportu"), nazwa,
                             {{tl("PLiki xml(*.xml)"), "*.xml"}, {tl("Wszystkie pliki (*.*)"), "*.*"}}, "*.xml", 2))
        return Krok::Stop;
    // A folder or a link answered for the file is refused now, in one message: nothing is made
    // or written for a name the writer would not replace.
    namespace fs = std::filesystem;
    std::error_code ec;
    if (std::string powod; fs::is_directory(nazwa, ec) || !host::NazwaDoZapisu(nazwa, powod)) {
        host::HYKERR(904, nazwa, powod.empty() ? "to nie jest nazwa pliku" : powod);
        return Krok::Stop;
    }
    fs::path wybrany = fs::absolute(nazwa, ec);
    k.NazwaPliku = wybrany.string();
    k.KatalogEksportu = wybrany.parent_path().string();
    return Krok::Dalej;
}

namespace {

// What the document repaired as texts entered it (a character XML forbids, bytes that are no
// UTF-8), one warning a place, naming it: the file is well-formed, but not what was stored.
void zglosNaprawyXML(KontekstEksportu& k) {
    if (k.DokumentXML && k.Log) host::com::zglosNaprawyXml(*k.Log, k.DokumentXML->repairs());
}

}  // namespace

namespace {

void zapiszPlik(KontekstEksportu& k) {
    zglosNaprawyXML(k);
    k.DokumentXML->save(k.NazwaPliku);
    if (!host::CCCATCH()) return;
    // A name that holds no regular file (a pipe, a device, a link, a folder) is refused as the
    // other writers refuse it; the log says the file was not written.
    if (host::CCERRNUMBER() == host::com::E_INVALIDARG_) host::HYKERR(904, k.NazwaPliku, host::CCERRDESCRIPTION());
    k.bladPrzetlumaczony(tl("Błąd zapisu pliku: ") + KontekstEksportu::bladCom());
}

// The schema gate on the finished text: each finding is an error line (element, value, rule) and
// the export fails, so that neither the file nor the text for sending leaves it.
void sprawdzWBramce(KontekstEksportu& k) {
    const WynikBramki wynik = SprawdzDeklaracje(k.Naglowek, k.TekstXML);
    if (wynik.ok()) return;
    k.bladPrzetlumaczony(tlz("Dokument jest niezgodny ze schematem %1.", wynik.schemat));
    for (const auto& u : wynik.uwagi) k.bladPrzetlumaczony(tl("Niezgodność ze schematem: ") + u.tekst());
}

}  // namespace

void ZapiszPlikXML(KontekstEksportu& k) {
    if (k.Tryb != 0 || k.BladEksportu || !k.DokumentXML) return;
    if (k.ZapisWRamce) k.DoZapisu = true;
    else zapiszPlik(k);
}

namespace {

void zwolnijTabele(KontekstEksportu& k) {
    for (const std::string& t : k.Tabele) --uzytkownicy(t);
    k.Tabele.clear();
    k.TabeleOtwarte = 0;
}

// The ending: releases the tables, ends the registration, writes the closing line (each followed
// by `koncowka`), shows an own log and gives the result.
std::string ZakonczEksport(KontekstEksportu& k, host::ProcedureManagerClass& pm, const std::string& koncowka) {
    zwolnijTabele(k);
    pm.Zakonczenie();
    std::string wynik;
    if (k.BladEksportu) {
        k.Log->Dopisz(host::LogBlad, tl(k.Tryb == 0 ? "Podczas eksportu wystąpiły błędy, plik nie został zapisany."
                                                     : "Plik xml nie został prawidłowo wygenerowany.") + koncowka);
    } else if (k.Tryb == 0) {
        k.Log->Dopisz(host::LogInformacja,
                      tlz("Zapisano plik: %1", host::SSTRINGREPLACE(k.NazwaPliku, "\\\\", "\\")) + koncowka);
        wynik = "OK";
    } else {
        k.Log->Dopisz(host::LogInformacja, tl("Plik został prawidłowo wygenerowany.") + koncowka);
        // The text serialised once for its length is the one returned.
        std::string tekst = std::move(k.TekstXML);
        if (k.RozmiarBufora && k.DlugoscXML > *k.RozmiarBufora) {
            *k.RozmiarBufora = k.DlugoscXML;
            wynik = "Brak pamieci";
        } else {
            wynik = std::move(tekst);
        }
    }
    if (!k.SystemLog) k.Log->Przeglad();
    return wynik;
}

}  // namespace

}  // namespace vatxml

using namespace vatxml;

namespace vatxml {

namespace {
std::string eksport(const RamkaEksportu& r, Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora,
                    host::SystemLogClass* SystemLog);
}  // namespace

std::string wykonajEksport(const RamkaEksportu& r, Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora,
                           host::SystemLogClass* SystemLog) {
    // "" is the result of every way the export ends without its file or text (an error, a refused
    // declaration, a cancelled dialog): the caller's command has failed.
    std::string wynik = eksport(r, PonGIDNumer, Tryb, RozmiarBufora, SystemLog);
    if (wynik.empty())
        host::svc::noteFailedOperation(r.procedura, std::string(r.procedura) + " " + std::to_string(PonGIDNumer) +
                                       (Tryb == 0 ? ": plik nie został zapisany" : ": nie wygenerowano pliku xml"));
    return wynik;
}

namespace {

std::string eksport(const RamkaEksportu& r, Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora,
                    host::SystemLogClass* SystemLog) {
    KontekstEksportu k;
    k.ZapisWRamce = true;
    k.PonGIDNumer = PonGIDNumer;
    k.Tryb = Tryb;
    k.RozmiarBufora = RozmiarBufora;
    k.SystemLog = SystemLog;

    host::ProcedureManagerClass pm;
    pm.UstawInfoProcedury(r.procedura);
    if (!pm.Inicjalizacja()) return {};

    for (const char* t : {"KrajeCelne", "PodElem", "PodNag", r.urzedy ? "Urzedy" : nullptr}) {
        if (!t) continue;
        if (host::db::VTCHECKOPEN("", t, uzytkownicy(t)) != 0) {
            zwolnijTabele(k);
            pm.Zakonczenie();
            return {};
        }
        k.Tabele.emplace_back(t);
    }
    k.TabeleOtwarte = 1;
    auto& pon = host::db::buf<PodNag>();
    pon = PodNag{};
    pon.GIDNumer = PonGIDNumer;
    // Only the row of this id: a missing one is an error, never whatever the buffer held before.
    const bool znaleziona = host::db::GET<PodNag>("PrimaryNoType") == 0;
    if (!znaleziona) pon = PodNag{};
    k.Naglowek = pon;

    // The name and the dialog only for a declaration that can be exported; a draft computed before
    // its register changed only on the user's word, as at its acceptance.
    const bool obslugiwana = znaleziona && r.obslugiwana(k);
    if (obslugiwana && !deklaracje::eksportWgRejestru(pon)) {
        zwolnijTabele(k);
        pm.Zakonczenie();
        return {};
    }
    r.ustalNazwe(k);
    if (k.Tryb == 0 && obslugiwana && WybierzPlik(k) == Krok::Stop) {
        zwolnijTabele(k);
        pm.Zakonczenie();
        return {};
    }

    if (SystemLog) {
        k.Log = SystemLog;
    } else {
        k.wlasnyLog = std::make_unique<host::SystemLogClass>();
        k.Log = k.wlasnyLog.get();
    }
    if (!k.Log->running())
        k.Log->Start(1, 0, tl(k.Tryb == 0 ? "Eksport dokumentu" : "Generowanie dokumentu"),
                     host::cut(host::Grupa_konfiguracji().OperatorAkronim, 12));
    if (!SystemLog) {
        k.Log->UstawMozliwoscPrzerwania(0);
        k.Log->OtworzProgres();
    }
    const std::size_t poziomy = k.Log->openLevels();
    k.info("Przygotowanie operacji");
    k.Log->OtworzPoziom(tl("Trwa wykonywanie"));
    k.Log->OtworzPoziom(tlz(k.Tryb == 0 ? "Eksportowanie dokumentu o numerze: %1"
                                         : "Generowanie pliku xml dla dokumentu o numerze: %1",
                            std::to_string(PonGIDNumer)));
    k.TypDeklaracji = pon.GIDTyp;
    k.NumerDeklaracji = pon.GIDNumer;

    bool stop = false;
    if (!znaleziona) k.bladPrzetlumaczony(tlz("Nie znaleziono deklaracji o numerze: %1", std::to_string(PonGIDNumer)));
    else {
        // Nothing may leave the export: a failure of the reading or the writers is an error of the
        // export, logged, and no file or text is made.
        try {
            stop = r.generuj(k, obslugiwana) == Krok::Stop;
        } catch (const std::exception& e) {
            k.bladPrzetlumaczony(tlz("Błąd eksportu deklaracji o numerze %1: ", std::to_string(PonGIDNumer)) + e.what());
        }
    }
    if (!stop && !k.BladEksportu && k.DokumentXML) {
        if (k.Tryb != 0) zglosNaprawyXML(k);   // a file's save reported them
        k.TekstXML = k.DokumentXML->xml();
        k.DlugoscXML = Long(host::charLength(k.TekstXML));
        sprawdzWBramce(k);
        if (k.Tryb == 0 && k.DoZapisu && !k.BladEksportu) zapiszPlik(k);
    }
    while (k.Log->openLevels() > poziomy) k.Log->ZamknijPoziom(2);
    if (!SystemLog) k.Log->ZamknijProgres();
    if (stop) {
        zwolnijTabele(k);
        pm.Zakonczenie();
        return {};
    }
    return ZakonczEksport(k, pm, r.koncowka);
}

bool obslugiwanaVAT(KontekstEksportu& k) {
    const PodNag& n = k.Naglowek;
    // A VAT-7 above the newest known version is refused, not written with the wrong namespaces; a
    // stored period or amount the forms refuse asks for no file (generujVAT says why).
    return !odmowaWersji(n) && pisarzDla(n.GIDTyp, n.Wersja) && !(n.GIDTyp == typ::VAT7 && n.Wersja > 21) &&
           vatcalc::zapisana::blad(n).empty();
}

Krok generujVAT(KontekstEksportu& k, bool obslugiwana) {
    const PodNag& pon = k.Naglowek;
    if (const char* odmowa = odmowaWersji(pon)) {
        k.Log->OtworzPoziom(tl(odmowa));
        k.BladEksportu = 1;
        return Krok::Dalej;
    }
    if (const std::string blad = vatcalc::zapisana::blad(pon); !blad.empty()) {
        k.bladPrzetlumaczony(blad);
        return Krok::Dalej;
    }
    if (!obslugiwana) {
        k.bladPrzetlumaczony(tlz("Eksport deklaracji typu %1 nie jest obsługiwany.", std::to_string(pon.GIDTyp)));
        return Krok::Dalej;
    }
    const bool czytaj = pon.GIDTyp == typ::VAT7 || pon.GIDTyp == typ::VAT7K || pon.GIDTyp == typ::VAT7D;
    if (czytaj && WczytajPozycje(k) == Krok::Stop) return Krok::Stop;
    const TekstPrzypadku przypadek = tekstPrzypadku(pon);
    k.Log->OtworzPoziom(tlz(k.Tryb == 0 ? przypadek.plik : przypadek.tekst, std::to_string(pon.Miesiac),
                            std::to_string(pon.Rok), std::to_string(pon.GIDNumer)));
    return pisarzDla(pon.GIDTyp, pon.Wersja)(k);
}

constexpr RamkaEksportu RamkaVAT{"EksportXMLVat7", false, "", obslugiwanaVAT, UstalNazwePliku, generujVAT};

}  // namespace

}  // namespace vatxml

std::string EKSPORTXMLVAT7(Long PonGIDNumer, Byte Tryb, Long* RozmiarBufora, host::SystemLogClass* SystemLog) {
    return vatxml::wykonajEksport(vatxml::RamkaVAT, PonGIDNumer, Tryb, RozmiarBufora, SystemLog);
}

HOST_EXPORT(EKSPORTXMLVAT7, "PonGIDNumer", "Tryb", "RozmiarBufora", "SystemLog")
