// `POBIERZUPO`: the official receipt (UPO) of a sent declaration. Asks the e-declaration
// component for it, shows the answer in the system log, and stores the answer (and, with a
// receipt group, the receipt's fields) as items of the declaration in `PodNag`'s buffer, in one
// transaction "PobierzUPO".
#include "engine/vatxml/PobierzUPO.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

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

bool czytajLinie(std::string_view linia, std::string& nazwa, std::string& wartosc) {
    size_t lt = linia.find('<');
    if (lt == std::string_view::npos) return false;
    size_t gt = linia.find('>', lt + 1);
    if (gt == std::string_view::npos) return false;
    nazwa = std::string(linia.substr(lt + 1, gt - lt - 1));
    size_t koniec = linia.find('<', gt + 1);
    // A value that no "<" closes is taken as empty.
    wartosc = koniec == std::string_view::npos ? std::string() : std::string(linia.substr(gt + 1, koniec - gt - 1));
    return true;
}

void wczytajPole(GRUPO& g, std::string_view linia) {
    std::string nazwa, wartosc;
    if (!czytajLinie(linia, nazwa, wartosc)) return;
    for (auto& p : PolaUPO)
        if (p.element == nazwa) g.*p.pole = host::cut(wartosc, DlugoscPolaUPO);
}

namespace {

std::string cyfryNIP(std::string_view t) {
    std::string s;
    for (char c : t)
        if (c >= '0' && c <= '9') s += c;
    return s;
}

// A receipt is the declaration's only when it carries, as the fields are read, every field of an
// official receipt and the declaration's NIP: "" then, else why not.
std::string obcePotwierdzenie(const PodNag& n, std::string_view upo) {
    GRUPO g;
    for (const auto& linia : liniePotwierdzenia(upo)) wczytajPole(g, linia);
    for (std::string_view pole : host::com::edekl::ReceiptFields)
        for (const auto& p : PolaUPO)
            if (p.element == pole && host::CLIP(g.*p.pole).empty())
                return tl("potwierdzenie UPO bez pola") + " " + std::string(pole);
    const std::string nip = NipDeklaracji(n);
    if (!nip.empty() && cyfryNIP(g.sNIP1) != nip)
        return tl("potwierdzenie UPO innego podatnika (NIP") + " " + host::CLIP(g.sNIP1) + ")";
    return {};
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
        if (n.TypPodatku == 207) return k.KatalogEksportu + "PIT4R_" + std::to_string(n.Rok);
        if (n.TypPodatku == 209) return k.KatalogEksportu + "PIT8AR_" + std::to_string(n.Rok);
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
        host::HYKERR(1002, "", tl("Bład komunikacji z obiektem COM") + ".");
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
    odpowiedz = host::cut(odpowiedz, 10240);
    const size_t k1 = odpowiedz.find('|');
    const size_t k2 = k1 == std::string::npos ? std::string::npos : odpowiedz.find('|', k1 + 1);
    const std::string status = host::cut(odpowiedz.substr(0, k1), DlugoscStatusu);
    const std::string opis =
        k1 == std::string::npos ? std::string() : host::cut(odpowiedz.substr(k1 + 1, k2 == std::string::npos ? std::string::npos : k2 - k1 - 1), DlugoscOpisuStatusu);
    const std::string upo = k2 == std::string::npos ? std::string() : odpowiedz.substr(k2 + 1);

    // A confirmed receipt is the official one: an answer that is no receipt (a status still in
    // progress, an error of the gateway) is shown, and stored over nothing of it.
    const bool odpowiedzUPO = std::atoi(status.c_str()) == 200 && !host::CLIP(upo).empty();
    if (const std::string why = odpowiedzUPO ? obcePotwierdzenie(n, upo) : std::string(); !why.empty()) {
        log.Stop();
        host::HYKERR(1002, "", tl("niepoprawna odpowiedź bramki: ") + why);
        return;
    }
    const bool zachowajUPO = !odpowiedzUPO && PotwierdzoneUPO(n);
    const GRUPO przekazana = Grupa ? *Grupa : GRUPO{};
    log.Dopisz(host::LogInformacja, tl("Otrzymano dane") + ": ");
    log.OtworzPoziom(tl("Potwierdzenie UPO") + ":");
    if (Grupa && !zachowajUPO) *Grupa = GRUPO{};
    for (const auto& linia : liniePotwierdzenia(upo)) {
        log.Dopisz(host::LogInformacja, tl("Status") + ": " + linia);
        if (Grupa && !zachowajUPO) wczytajPole(*Grupa, linia);
    }
    // The receipt's file beside the declaration's, only once the receipt is known to be its own.
    host::ZapisPliku zapis;
    zapis.zapisany = true;
    if (odpowiedzUPO && !sciezka.empty()) zapis = host::ZapiszPlik(sciezka + "_UPO.xml", upo);
    if (!zapis.zapisany) {
        log.Stop();
        if (zapis.odrzucony) host::HYKERR(904, sciezka + "_UPO.xml", zapis.blad);
        else host::HYKERR(1002, "", tl("Nie można zapisać potwierdzenia: ") + sciezka + "_UPO.xml: " + zapis.blad);
        if (Grupa) *Grupa = przekazana;
        return;
    }
    bool zapisano = false;
    if (!zachowajUPO) {
        kursor(true);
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
    }
    log.ZamknijPoziom();
    log.Dopisz(host::LogInformacja, tl("Status") + ": " + status);
    log.Dopisz(host::LogInformacja, tl("Opis statusu") + ": " + opis);
    if (zachowajUPO) log.Dopisz(host::LogOstrzezenie, tl("Zachowano potwierdzone UPO deklaracji."));
    log.ZamknijPoziom();
    log.ZamknijProgres();
    log.Przeglad();
    if (zachowajUPO) {
        host::HYKERR(1002, "", tl("Deklaracja ma potwierdzone UPO; odpowiedź bramki ze statusem") + " " + status + " " +
                                   tl("nie zastępuje go."));
    } else if (!zapisano) {
        // Nothing half-stored: the caller's group goes back as it came, so no form takes a
        // receipt that the declaration does not hold.
        if (Grupa) *Grupa = przekazana;
        host::HYKERR(1002, "", tl("Nie zapisano potwierdzenia UPO."));
    }
}

HOST_EXPORT(POBIERZUPO, "RefId", "PonGIDNumer", "Grupa")
