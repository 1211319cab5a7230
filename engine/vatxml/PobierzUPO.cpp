// `POBIERZUPO`: the official receipt (UPO) of a sent declaration. Asks the e-declaration
// component for it, shows the answer in the system log, and stores the answer (and, with a
// receipt group, the receipt's fields) as items of the declaration in `PodNag`'s buffer, in one
// transaction "PobierzUPO".
#include "engine/vatxml/PobierzUPO.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/vatxml/EDeklaracje.h"
#include "engine/vatxml/Eksport.h"
#include "engine/vatxml/PozycjeWysylki.h"
#include "host/com/edeklaracje/Component.h"
#include "host/com/edeklaracje/GatewayClient.h"
#include "host/db/record.h"
#include "host/db/transaction.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/textfile.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"
#include "host/ui/window_manager.h"

namespace vatxml {

namespace {
using host::tl;
}  // namespace

void kursor(bool zajety) { host::ui::recordAction(zajety ? "SETCURSOR BUSY" : "SETCURSOR NORMAL"); }

std::string GRUPO::text() const {
    std::string out = "RefId: " + RefId + "\nsStatus: " + sStatus + "\nsOpisStatusu: " + sOpisStatusu +
                      "\nsUPO: " + sUPO;
    for (auto& p : PolaUPO) out += "\n" + std::string(p.nazwaPola) + ": " + this->*p.pole;
    return out;
}

std::vector<std::string> liniePotwierdzenia(std::string_view tekst) {
    std::vector<std::string> linie;
    size_t p = 0, e;
    while ((e = tekst.find("\r\n", p)) != std::string_view::npos) {
        linie.emplace_back(tekst.substr(p, e - p));
        p = e + 2;
    }
    // The text after the last line break is a line too (a receipt without a final break keeps
    // its last field); a text without any break is one line.
    if (p < tekst.size() || linie.empty()) linie.emplace_back(tekst.substr(p));
    return linie;
}

namespace {

std::string cyfryNIP(std::string_view t) {
    std::string s;
    for (char c : t)
        if (c >= '0' && c <= '9') s += c;
    return s;
}

std::string bezOdstepow(std::string_view t) {
    const size_t p = t.find_first_not_of(" \t\r\n");
    if (p == std::string_view::npos) return {};
    return std::string(t.substr(p, t.find_last_not_of(" \t\r\n") - p + 1));
}

// The status stored for a receipt whose Przyjeto is not "tak": a code of the rejected range, so
// that no form approves on it and each shows "Odrzucono"; the description says why.
constexpr const char* StatusNieprzyjetej = "499";

// Reads the receipt once into `g` (its thirteen fields) and says whether it is this sending's: ""
// when it is, else why not. It is when it is an official receipt with the declaration's NIP, the
// reference that the declaration's sending stored and the declaration's form code.
std::string czytajPotwierdzenie(const PodNag& n, std::string_view upo, GRUPO& g) {
    host::com::edekl::ReceiptValues pola;
    if (std::string why = host::com::edekl::readReceiptDocument(upo, pola); !why.empty()) return tl(why);
    for (const auto& p : PolaUPO) {
        const auto it = pola.find(p.element);
        g.*p.pole = it == pola.end() ? std::string() : host::cut(it->second, DlugoscPolaUPO);
    }
    const std::string nip = NipDeklaracji(n);
    if (!nip.empty() && cyfryNIP(g.sNIP1) != nip)
        return tl("potwierdzenie UPO innego podatnika (NIP") + " " + bezOdstepow(g.sNIP1) + ")";
    const std::string numer = bezOdstepow(pola["NumerReferencyjny"]);
    if (numer != bezOdstepow(CzytajPozycje(n, pozycjeWysylki(n.GIDTyp).refId)))
        return tl("potwierdzenie UPO innej wysyłki (numer referencyjny") + " " + numer + ")";
    const std::string kod = KodFormularza(n);
    if (kod.empty() || bezOdstepow(g.sKodFormularza) != kod)
        return tl("potwierdzenie UPO innego formularza (") + bezOdstepow(g.sKodFormularza) + ")";
    return {};
}

// The reference of the confirmed receipt (Przyjeto "tak") that the file holds; "" when it holds
// none (no file, no receipt, a refusal).
std::string potwierdzenieWPliku(const std::string& nazwa) {
    // Only a regular file is read (a pipe under the name would never end); anything else is the
    // writer's to refuse.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(nazwa, ec))) return {};
    std::ifstream f(nazwa, std::ios::binary);
    if (!f) return {};
    std::ostringstream tekst;
    tekst << f.rdbuf();
    host::com::edekl::ReceiptValues pola;
    if (!host::com::edekl::readReceiptDocument(tekst.str(), pola).empty()) return {};
    if (bezOdstepow(pola["Przyjeto"]) != "tak") return {};
    return bezOdstepow(pola["NumerReferencyjny"]);
}

// The file beside a confirmed receipt for an answer that must not replace it: NAME_UPO_2.xml, or
// the next number, the first that holds nothing yet or this same answer.
std::string nazwaObok(const std::string& sciezka, const std::string& upo) {
    for (int i = 2;; ++i) {
        const std::string nazwa = sciezka + "_UPO_" + std::to_string(i) + ".xml";
        std::error_code ec;
        const auto stan = std::filesystem::symlink_status(nazwa, ec);
        if (!std::filesystem::exists(stan)) return nazwa;
        if (!std::filesystem::is_regular_file(stan)) continue;
        std::ifstream f(nazwa, std::ios::binary);
        std::ostringstream tekst;
        tekst << f.rdbuf();
        if (tekst.str() == upo) return nazwa;
    }
}

}  // namespace

std::string sciezkaUPO(const PodNag& n) {
    // The folder and the period names of the export's proposed files (an absolute folder, read,
    // never made the process's current one; the path kept whole). So a monthly VAT-UE or VAT-UEK
    // receipt is named by its month ("_Miesiac_07"), not as a quarter with the month's number, and
    // lies beside the file that was sent.
    KontekstEksportu k;
    k.Tryb = 0;
    k.Naglowek = n;
    UstalNazwePliku(k);
    if (n.GIDTyp == TypDeklaracjiDefiniowanej) {
        const std::string przyrostek = PrzyrostekNazwyPliku(n.Numer, n.Korekta);
        if (n.TypPodatku == 207) return k.KatalogEksportu + "PIT4R_" + std::to_string(n.Rok) + przyrostek;
        if (n.TypPodatku == 209) return k.KatalogEksportu + "PIT8AR_" + std::to_string(n.Rok) + przyrostek;
        return {};
    }
    if (k.NazwaPliku.size() < 4) return {};
    return k.NazwaPliku.substr(0, k.NazwaPliku.size() - 4);   // without ".xml"
}

}  // namespace vatxml

using namespace vatxml;

void POBIERZUPO(std::string RefId, Long PonGIDNumer, GRUPO* Grupa) {
    (void)PonGIDNumer;   // the declaration is the one in PodNag's buffer
    host::SystemLogClass log;
    SilnikDeklaracjiClass silnik;
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("PobierzUPO");
    if (!pm.Inicjalizacja()) return;
    struct Koniec {
        host::VTProcedureManagerClass& pm;
        ~Koniec() { pm.Zakonczenie(); }
    } koniec{pm};
    if (!host::db::checkOpenAll({"PodElem", "PodNag"})) return;

    const PodNag n = host::db::buf<PodNag>();
    const std::string sciezka = sciezkaUPO(n);
    EDeklaracje e;
    if (!e.Utworz()) return;

    log.Start(1, 0, tl("Pobieranie UPO"), host::cut(host::Grupa_konfiguracji().OperatorAkronim, 12));
    log.UstawMozliwoscPrzerwania(0);
    log.OtworzProgres();
    log.OtworzPoziom(tl("Trwa wykonywanie"));
    std::string odpowiedz = silnik.CzyJPK(n.TypPodatku)
                                ? e.CheckStatus(BramkaTestowaJPK() != 0, "", RefId)
                                : e.PobierzUPO(RefId, "");
    if (host::CCFAILED()) {
        log.Stop();
        host::HYKERR(1002, "", BladKomunikacji(tl("Bład komunikacji z obiektem COM")) + ".");
        return;
    }
    if (czyBlad(host::cut(odpowiedz, 10240))) {
        log.Stop();
        host::HYKERR(1002, "", trescBledu(host::cut(odpowiedz, 10240)));
        return;
    }
    // An answer of another shape overwrites no confirmed receipt: it is an error like any other.
    if (const std::string why = host::com::edekl::checkReceiptAnswer(odpowiedz); !why.empty()) {
        log.Stop();
        host::HYKERR(1002, "", tl("Niepoprawna odpowiedź bramki: ") + tl(why));
        return;
    }
    // The whole answer is read (the HTTP client keeps it within 4 MB): a receipt longer than the
    // error check's 10,240 characters is still one whole document.
    const size_t k1 = odpowiedz.find('|');
    const size_t k2 = k1 == std::string::npos ? std::string::npos : odpowiedz.find('|', k1 + 1);
    std::string status = host::cut(odpowiedz.substr(0, k1), DlugoscStatusu);
    std::string opis =
        k1 == std::string::npos ? std::string() : host::cut(odpowiedz.substr(k1 + 1, k2 == std::string::npos ? std::string::npos : k2 - k1 - 1), DlugoscOpisuStatusu);
    const std::string upo = k2 == std::string::npos ? std::string() : odpowiedz.substr(k2 + 1);

    // A receipt is read once, and it is stored only when it is this sending's. A confirmed
    // receipt is the official one: an answer that is no receipt (a status still in progress, an
    // error of the gateway) is shown, and stored over nothing of it.
    const bool odpowiedzUPO = std::atoi(status.c_str()) == 200 && !bezOdstepow(upo).empty();
    GRUPO odczytana;
    if (const std::string why = odpowiedzUPO ? czytajPotwierdzenie(n, upo, odczytana) : std::string(); !why.empty()) {
        log.Stop();
        host::HYKERR(1002, "", tl("niepoprawna odpowiedź bramki: ") + why);
        return;
    }
    // A receipt that says the declaration was not taken approves nothing: it is stored as a refusal.
    const bool nieprzyjeta = odpowiedzUPO && bezOdstepow(odczytana.sPrzyjeto) != "tak";
    if (nieprzyjeta) {
        status = StatusNieprzyjetej;
        opis = host::cut(tl("Deklaracja nie została przyjęta (Przyjeto:") + " " + bezOdstepow(odczytana.sPrzyjeto) + ")",
                         DlugoscOpisuStatusu);
    }
    // A confirmed receipt is the proof of filing and is never replaced: an answer that is no
    // receipt is shown only; a receipt saying the declaration was not taken is kept beside it.
    const bool potwierdzona = PotwierdzoneUPO(n);
    const bool zachowajUPO = (!odpowiedzUPO || nieprzyjeta) && potwierdzona;
    const GRUPO przekazana = Grupa ? *Grupa : GRUPO{};
    log.Dopisz(host::LogInformacja, tl("Otrzymano dane") + ": ");
    log.OtworzPoziom(tl("Potwierdzenie UPO") + ":");
    if (Grupa && !zachowajUPO) *Grupa = odczytana;
    for (const auto& linia : liniePotwierdzenia(upo)) log.Dopisz(host::LogInformacja, tl("Status") + ": " + linia);
    // The receipt's file beside the declaration's, only once the receipt is known to be its own.
    // It is written to a private temporary file beside it first and put in place only once the
    // receipt is stored: a store that fails (a lock held by another session, an ended run) leaves
    // the earlier file, so the file and the declaration never hold different receipts.
    // The name is the period's: a confirmed receipt of another sending in it (the first filing's,
    // when this is its correction) or the one this declaration keeps stays, and this answer's
    // file goes beside it.
    std::string nazwaUPO = sciezka + "_UPO.xml";
    const bool zPlikiem = odpowiedzUPO && !sciezka.empty();
    bool plikObok = false;
    if (zPlikiem) {
        const std::string wPliku = potwierdzenieWPliku(nazwaUPO);
        plikObok = zachowajUPO || (!wPliku.empty() && wPliku != bezOdstepow(RefId));
        if (plikObok) nazwaUPO = nazwaObok(sciezka, upo);
    }
    host::PlikTekstowyClass plikUPO;
    auto bladPliku = [&] {
        if (plikUPO.CelOdrzucony()) host::HYKERR(904, nazwaUPO, plikUPO.OstatniBlad());
        else host::HYKERR(1002, "", tl("Nie można zapisać potwierdzenia: ") + nazwaUPO + ": " + plikUPO.OstatniBlad());
    };
    if (zPlikiem && !(plikUPO.Init(host::PlikTekstowyClass::Zapis, nazwaUPO) && plikUPO.DodajWiersz(upo))) {
        log.Stop();
        bladPliku();
        if (Grupa) *Grupa = przekazana;
        return;
    }
    bool zapisano = false, plikNaMiejscu = true;
    if (zachowajUPO && zPlikiem) plikNaMiejscu = plikUPO.Zamknij() == 1;
    if (!zachowajUPO) {
        kursor(true);
        // Decision: the receipt goes to the items of the declaration's kind (pozycjeWysylki: a VAT
        // form's receipt at 220 to 233, a user-defined declaration's from 801 on), not from 801 on
        // for every kind: the VAT forms load and write their receipt at 220 to 233, so items from
        // 801 on would be a second copy that no form reads.
        const PozycjeWysylki p = pozycjeWysylki(n.GIDTyp);
        host::db::Transaction t("PobierzUPO");
        bool ok = t.begun();
        ok = ok && ZapiszPozycje(n, p.status, "Status", status, {}, false);
        ok = ok && ZapiszPozycje(n, p.opisStatusu, "Opis Statusu", opis, {}, false);
        ok = ok && ZapiszPozycje(n, p.upo, "UPO", upo, {}, false);
        if (Grupa) {
            Grupa->RefId = host::cut(RefId, DlugoscRefId);
            Grupa->sStatus = status;
            Grupa->sOpisStatusu = opis;
            Grupa->sUPO = host::cut(upo, DlugoscUPO);
            for (auto& pole : PolaUPO)
                ok = ok && ZapiszPozycje(n, Short(p.pierwszePoleUPO + pole.przesuniecie),
                                         "<" + std::string(pole.element) + ">", (*Grupa).*pole.pole, {}, false);
        }
        zapisano = ok && t.commit();
        kursor(false);
        if (zPlikiem) {
            if (zapisano) plikNaMiejscu = plikUPO.Zamknij() == 1;
            else plikUPO.Porzuc();
        }
    }
    log.ZamknijPoziom();
    log.Dopisz(host::LogInformacja, tl("Status") + ": " + status);
    log.Dopisz(host::LogInformacja, tl("Opis statusu") + ": " + opis);
    if (zachowajUPO) log.Dopisz(host::LogOstrzezenie, tl("Zachowano potwierdzone UPO deklaracji."));
    log.ZamknijPoziom();
    log.ZamknijProgres();
    log.Przeglad();
    if (zachowajUPO && zPlikiem && plikNaMiejscu) {
        host::HYKERR(2861, opis + ".",
                     tl("Deklaracja ma potwierdzone UPO, które zostaje bez zmian. Tę odpowiedź zapisano obok:") + " " +
                         nazwaUPO);
    } else if (zachowajUPO && zPlikiem) {
        bladPliku();
    } else if (zachowajUPO) {
        host::HYKERR(1002, "", tl("Deklaracja ma potwierdzone UPO; odpowiedź bramki ze statusem") + " " + status + " " +
                                   tl("nie zastępuje go."));
    } else if (!zapisano) {
        // Nothing half-stored: the caller's group goes back as it came, so no form takes a
        // receipt that the declaration does not hold.
        if (Grupa) *Grupa = przekazana;
        host::HYKERR(1002, "", tl("Nie zapisano potwierdzenia UPO."));
    } else if (!plikNaMiejscu) {
        // Stored, but the file could not be put in place (something took its name meanwhile):
        // the earlier file stays, and the command says so.
        bladPliku();
    } else if (nieprzyjeta) {
        host::HYKERR(2861, opis + ".", tl("Zapisano odmowę; deklaracja nie jest zatwierdzona."));
    }
    if (plikObok && !zachowajUPO && plikNaMiejscu)
        host::HYKERR(2861, tl("Plik") + " " + sciezka + "_UPO.xml " + tl("zawiera potwierdzone UPO innej wysyłki i zostaje bez zmian."),
                     tl("Potwierdzenie tej wysyłki zapisano obok:") + " " + nazwaUPO);
}

HOST_EXPORT(POBIERZUPO, "RefId", "PonGIDNumer", "Grupa")
