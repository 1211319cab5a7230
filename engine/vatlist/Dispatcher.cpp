#include "engine/vatlist/Dispatcher.h"

#include "host/svc/diagnostics.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/vatxml/wersje/Wersje.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/db/view.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/form_versions.h"
#include "host/rt/gid.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/diagnostics.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"

namespace vatlist {
namespace {

using A = Argumenty;

// Internal versions are not form numbers: from version 8 on a VAT-7 of version N+1 is the form of
// edition N (7 is "6A"), while VAT-7K and VAT-7D versions match their form numbers from 5 and 2 on.
constexpr Short Kazda = -32768, KazdaDo = 32767;
constexpr FormularzDeklaracji Tabela[] = {
    {typ::VAT7, 4, 4, "VAT_7_4", A::Okres, true, true, false, true},
    {typ::VAT7, 6, 6, "VAT_7_6", A::Okres, true, true, false, true},
    {typ::VAT7, 7, 7, "VAT_7_6A", A::Okres, true, true, false, true},
    {typ::VAT7, 8, 8, "VAT_7_7", A::Okres, true, true},
    {typ::VAT7, 9, 9, "VAT_7_8", A::Okres, true, true},
    {typ::VAT7, 10, 10, "VAT_7_9", A::Okres, true, true},
    {typ::VAT7, 11, 11, "VAT_7_10", A::Okres, true, true},
    {typ::VAT7, 12, 12, "VAT_7_11", A::Okres, true, true},
    {typ::VAT7, 13, 13, "VAT_7_12", A::Okres, true, true},
    {typ::VAT7, 14, 14, "VAT_7_13", A::Okres, true, true},
    {typ::VAT7, 15, 15, "VAT_7_14", A::Okres, true, true},
    {typ::VAT7, 16, 16, "VAT_7_15", A::Okres, true, true},
    {typ::VAT7, 17, 17, "VAT_7_16", A::Okres, true, true},
    {typ::VAT7, 18, 18, "VAT_7_17", A::Okres, true, true},
    {typ::VAT7, 19, 19, "VAT_7_18", A::Okres, true, false},
    {typ::VAT7, 20, 20, "VAT_7_19", A::Okres, true, false},
    {typ::VAT7, 21, 21, "VAT_7_20", A::Okres, true, false},
    {typ::VATUE, 1, 1, "VAT_UE", A::Brak, true, true},
    {typ::VATUE, 2, 2, "VAT_UE_2", A::TypPodatku, true, true},
    {typ::VATUE, 3, 4, "VAT_UE_3", A::TypPodatku, true, true},
    {typ::VATUE, 5, 5, "VAT_UE_3B", A::TypPodatku, true, true},
    {typ::VATUE, 6, 6, "VAT_UE_4", A::TypPodatku, true, true},
    {typ::VATUE, 7, 7, "VAT_UE_5", A::TypPodatku, true, false},
    {typ::VATUEA, Kazda, KazdaDo, "VAT_UE", A::Brak, true, true},
    {typ::VATUEB, Kazda, KazdaDo, "VAT_UE", A::Brak, true, true},
    {typ::VATUEK, 1, 1, "VAT_UEK", A::Brak, true, true},
    {typ::VATUEK, 2, 2, "VAT_UEK_2", A::TypPodatku, true, true},
    {typ::VATUEK, 3, 4, "VAT_UEK_3", A::TypPodatku, true, true},
    {typ::VATUEK, 5, 5, "VAT_UEK_3B", A::TypPodatku, true, true},
    {typ::VATUEK, 6, 6, "VAT_UEK_4", A::TypPodatku, true, true},
    {typ::VATUEK, 7, 7, "VAT_UEK_5", A::TypPodatku, true, false},
    {typ::Typ7692, Kazda, KazdaDo, nullptr, A::Brak, true, true},
    {typ::Typ7693, Kazda, KazdaDo, nullptr, A::Brak, true, true},
    {typ::VAT7K, 4, 4, "VAT_7K_3", A::Okres, true, true},
    {typ::VAT7K, 5, 5, "VAT_7K_5", A::Okres, true, true},
    {typ::VAT7K, 6, 6, "VAT_7K_6", A::Okres, true, true},
    {typ::VAT7K, 7, 7, "VAT_7K_7", A::Okres, true, true},
    {typ::VAT7K, 8, 8, "VAT_7K_8", A::Okres, true, true},
    {typ::VAT7K, 9, 9, "VAT_7K_9", A::Okres, true, true},
    {typ::VAT7K, 10, 10, "VAT_7K_10", A::Okres, true, true},
    {typ::VAT7K, 11, 11, "VAT_7K_11", A::Okres, true, true},
    {typ::VAT7K, 12, 12, "VAT_7K_12", A::Okres, true, false},
    {typ::VAT7K, 13, 13, "VAT_7K_13", A::Okres, true, false},
    {typ::VAT7K, 14, 14, "VAT_7K_14", A::Okres, true, false},
    {typ::VAT7D, 1, 1, "VAT_7D", A::Okres, true, true},
    {typ::VAT7D, 2, 2, "VAT_7D_2", A::Okres, true, true},
    {typ::VAT7D, 3, 3, "VAT_7D_3", A::Okres, true, true},
    {typ::VAT7D, 4, 4, "VAT_7D_4", A::Okres, true, true},
    {typ::VAT7D, 5, 5, "VAT_7D_5", A::Okres, true, true},
    {typ::VAT7D, 6, 6, "VAT_7D_6", A::Okres, true, true},
    {typ::VAT7D, 7, 7, "VAT_7D_7", A::Okres, true, true},
    {typ::VAT7D, 8, 8, "VAT_7D_8", A::Okres, true, true},
    {typ::VAT27, 1, 1, "VAT_27_1", A::TypPodatku, true, true},
    {typ::VAT27, 2, 2, "VAT_27_1GRP", A::TypPodatku, true, true, true},
    {typ::VAT27, 3, 3, "VAT_27_2", A::TypPodatku, true, true},
    {typ::VAT27, 4, 4, "VAT_27_2GRP", A::TypPodatku, true, true},
    {typ::VAT27K, 1, 1, "VAT_27K_1", A::TypPodatku, true, true},
};

struct RodzajListy {
    Short gidTyp;
    const char* nazwa;
    bool okresowa, kwartalna;
};
constexpr RodzajListy Rodzaje[] = {
    {typ::VAT7, "VAT-7", true, false},     {typ::VAT7K, "VAT-7K", true, true}, {typ::VAT7D, "VAT-7D", true, true},
    {typ::VATUE, "VAT-UE", false, false},  {typ::VATUEK, "VAT-UEK", false, false},
    {typ::VAT27, "VAT-27", false, false},  {typ::VAT27K, "VAT-27K", false, false},
};

const RodzajListy* rodzaj(Short gidTyp) {
    for (auto& r : Rodzaje)
        if (r.gidTyp == gidTyp) return &r;
    return nullptr;
}

Long& uzytkownicyPodNag() {
    thread_local Long n = 0;
    return n;
}
Long& uzytkownicyPodElem() {
    thread_local Long n = 0;
    return n;
}

Gid gidDeklaracji(const PodNag& p) { return Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp}; }

// The driver's text of the last failure, or the runtime's when the driver said nothing.
std::string bladPlikuListy() {
    if (!host::FERROR().empty()) return host::FERROR();
    if (!host::ERROR().empty()) return host::ERROR();
    return host::ERRORCODE() ? "kod " + std::to_string(host::ERRORCODE()) : std::string();
}

// Ends the procedure manager on every way out of a call it let run.
struct KoniecProceduryListy {
    host::VTProcedureManagerClass& pm;
    ~KoniecProceduryListy() { pm.Zakonczenie(); }
};

// ---- deleting --------------------------------------------------------------------------------

// The payment lines of the declaration, by the rules of the payment service (which says why it
// refuses). Without that service nothing may go: payment lines would be left behind.
bool usunPlatnosci(const PodNag& p) {
    Gid gid = gidDeklaracji(p);
    if (!host::exportHas<KasujPlatnosci>(KasujPlatnosciNazwa)) {
        host::HYKERR(KomunikatBrakProcedury, "usuwanie płatności deklaracji " + host::GID2NORM(gid),
                     KasujPlatnosciNazwa);
        return false;
    }
    return host::bind<KasujPlatnosci>(KasujPlatnosciNazwa)(host::gidToText(gid)) == 1;
}

// Deletes the attachment declarations (their own items, positions and rate rows go with them) and
// puts the header back into the buffer and the table's position. False after a reported failure;
// the transaction is then rolled back.
bool usunZalaczniki(const PodNag& naglowek, const std::string& pozycja, host::db::Transaction& tx) {
    auto& pon = host::db::buf<PodNag>();
    const std::string id = host::GID2NORM(gidDeklaracji(naglowek));
    bool ok = true;
    if (naglowek.GIDNumer > 0) {
        host::db::ViewBrowser<PodNag> widok;
        widok.Init("PON:KEYGLOWNA");
        widok.SetFilter("PON_Glowna= " + std::to_string(naglowek.GIDNumer));
        int usunieto = widok.Open() == 0 ? widok.ViewDeleteAll() : 0;
        if (!usunieto) {
            host::OGE().SetErrors();
            std::string blad = bladPlikuListy();
            tx.rollback();
            host::HYKERR(120, "PodNag", id, host::OTLUMACZ().TlumaczTekst("Usuń załączniki"), blad);
            ok = false;
        }
        widok.Close();
    }
    if (host::db::REGET<PodNag>(pozycja) != 0) {
        if (ok) {
            host::OGE().SetErrors();
            tx.rollback();
        }
        host::HYKERR(120, "PodNag", id, "DeklEdycja-Reget", bladPlikuListy());
        ok = false;
    }
    pon = naglowek;
    return ok;
}

}  // namespace

// The refusals of a delete (not in the buffer status, an accepted VAT-ZD attachment); each says why.
bool MoznaUsunac(const PodNag& naglowek) {
    const std::string id = host::GID2NORM(gidDeklaracji(naglowek));
    if (naglowek.Status != 0) {
        host::HYKERR(8254);
        return false;
    }
    if (DeklaracjaOkresowa(naglowek.GIDTyp)) {  // CzyJestZaakceptowanyVatZD
        Long jest = 0;
        std::string sql = "IF EXISTS(SELECT 1 FROM HYK.PodNag WHERE PON_GIDTyp= " + std::to_string(typ::VATZD) +
                          " AND PON_Glowna = " + std::to_string(naglowek.GIDNumer) +
                          " AND PON_Status=1) SELECT 1 ELSE SELECT 0";
        // A check that cannot run refuses, rather than lets an accepted attachment go.
        if (host::db::EXECSQL_LONG(sql, jest) != 0) {
            host::HYKERR(120, "PodNag", id, "CzyJestZaakceptowanyVatZD", bladPlikuListy());
            return false;
        }
        if (jest == 1) {
            host::HYKERR(2862, host::OTLUMACZ().TlumaczTekst(
                                   "Nie można usunąć dokumentu: deklaracja posiada zaakceptowany załącznik VAT-ZD. "));
            return false;
        }
    }
    return true;
}

namespace {

void usun() {
    auto& pon = host::db::buf<PodNag>();
    const PodNag zListy = pon;
    const std::string id = host::GID2NORM(gidDeklaracji(zListy));
    // Work on the row as stored (its status now, not when the list read it), which also puts the
    // table on it for the delete.
    if (host::db::GET<PodNag>("Primary") != 0) {
        host::HYKERR(120, "PodNag", id, "VAT_7 - Get()", bladPlikuListy());
        pon = zListy;
        return;
    }
    const PodNag naglowek = pon;
    if (!MoznaUsunac(naglowek)) return;
    if (host::HYKERR(932) != 1) return;

    // One transaction: payments, attachments with everything they own, the header.
    const std::string pozycja = host::db::POSITION<PodNag>();
    host::db::Transaction tx("VAT_7");
    if (!tx.begun()) {
        host::HYKERR(1014, "VAT_7", bladPlikuListy());
        return;
    }
    // The question may have stood open while another user accepted the declaration or its VAT-ZD:
    // decide again on the row as stored now, under the transaction's lock.
    if (host::db::REGET<PodNag>(pozycja) != 0) {
        std::string blad = bladPlikuListy();
        tx.rollback();
        host::HYKERR(120, "PodNag", id, "VAT_7 - Get()", blad);
        pon = naglowek;
        return;
    }
    if (!MoznaUsunac(pon)) {
        tx.rollback();
        return;
    }
    if (!usunPlatnosci(naglowek)) {
        tx.rollback();
        pon = naglowek;
        return;
    }
    pon = naglowek;
    if (!usunZalaczniki(naglowek, pozycja, tx)) return;
    if (host::db::DELETE<PodNag>() != 0) {
        host::OGE().SetErrors();
        std::string blad = bladPlikuListy();
        tx.rollback();
        host::HYKERR(120, "PodNag", id, "VAT_7 - Delete()  " + blad);
        pon = naglowek;
        return;
    }
    if (!tx.commit()) {
        host::HYKERR(120, "PodNag", id, "VAT_7 - Commit()  " + bladPlikuListy());
        pon = naglowek;
        return;
    }
    host::GLOBALRESPONSE() = host::response::Completed;
}

// ---- opening ---------------------------------------------------------------------------------

// Whether the form is registered with the signature the dispatcher calls it with; says so when not.
template <class Sig>
bool dostepny(Short gidTyp, const std::string& procedura, Short wersja) {
    if (host::exportHas<Sig>(procedura)) return true;
    host::HYKERR(KomunikatBrakProcedury,
                 "formularz deklaracji " + NazwaDeklaracji(gidTyp) + ", wersja " + std::to_string(wersja), procedura);
    host::GLOBALRESPONSE() = host::response::Cancelled;
    return false;
}
template <class Sig>
bool dostepny(const FormularzDeklaracji& f, Short wersja) {
    return dostepny<Sig>(f.gidTyp, f.procedura, wersja);
}

bool vat27Grupowana() { return CZYVAT27GRUPOWANA() > 0; }

// A declaration that another window opens: what the user is told instead of nothing happening.
std::string oknoInnejDeklaracji(const PodNag& p) {
    auto zakladka = [&](const char* nazwa) {
        return fmt::format("{} {} jest załącznikiem deklaracji VAT-7 {}: otwiera się na zakładce {} jej okna "
                           "(VAT_7 --podnag {}).",
                           nazwa, p.GIDNumer, p.Glowna, nazwa, p.Glowna);
    };
    switch (p.GIDTyp) {
    case 2769: return zakladka("ORD-ZU");
    case 2770: return zakladka("VAT-ZZ");
    case typ::VATZD:
        if (p.Glowna != 0) return zakladka("VAT-ZD");
        return fmt::format("Zawiadomienie VAT-ZD {} otwiera okno VATZD_2 (rok i miesiąc zawiadomienia).", p.GIDNumer);
    case 6272:
    case 6400:
    case 6401:
    case 6402:
        return fmt::format("Deklarację od wynagrodzeń {} otwiera DEKLEDYCJA (lista DEKLLISTA).", p.GIDNumer);
    case 7691: return fmt::format("Deklarację {} otwiera PONEDYCJA (lista PONLISTA).", p.GIDNumer);
    default: return {};
    }
}

void otworz(Lista lista, const char* nazwaProcedury) {
    auto& pon = host::db::buf<PodNag>();
    // A window that hands a declaration over across threads leaves its position in our record.
    if (host::OGLOBALTHREADS().GetRecord("VAT_7", Long(host::THREAD())) == host::VTGlobalThreadsClass::Found) {
        if (host::db::REGET<PodNag>(host::GLOBALTHREADS().position) != 0) {
            host::HYKERR(1010, "PodNag", bladPlikuListy());
            return;
        }
    }
    const bool nowa = host::GLOBALREQUEST() == host::request::Insert;
    const Short gidTyp = pon.GIDTyp;
    // "Nowy" makes the kind chosen in "Nowa deklaracja"; before a choice there is nothing to open,
    // and the highlighted row's number (Ctrl+Insert copies its buffer) says nothing about it.
    if (nowa && gidTyp == 0) {
        host::HYKERR(8101);
        host::svc::noteFailedOperation(nazwaProcedury, "brak rodzaju nowej deklaracji");
        return;
    }
    if (!nowa)
        if (const std::string inne = oknoInnejDeklaracji(pon); !inne.empty()) {
            host::HYKERR(2861, inne);
            host::svc::noteFailedOperation(nazwaProcedury, inne);
            return;
        }
    Short wersja = nowa ? NowaDeklaracjaWersja() : pon.Wersja;
    const std::string nazwa = NazwaDeklaracji(gidTyp);

    // The form of a version; nullptr when there is none (8089 said so where the type has forms).
    auto formularz = [&](Short w) -> const FormularzDeklaracji* {
        auto wybor = WybierzFormularz(gidTyp, w, lista, vat27Grupowana());
        if (wybor.rodzaj == WyborFormularza::Rodzaj::NieobslugiwanaWersja) host::HYKERR(8089, nazwa, std::to_string(w));
        // A declaration of a kind these forms do not hold (an attachment, a payroll or a
        // user-defined declaration) opens in its own list's window: the caller is told which.
        if (wybor.rodzaj == WyborFormularza::Rodzaj::Nic && !wybor.wiersz && !rodzaj(gidTyp)) {
            const std::string co = host::OTLUMACZ().TlumaczZmiennyTekst(
                "Deklaracja o numerze %1 (typ %2) nie otwiera się w formularzach deklaracji VAT.",
                std::to_string(pon.GIDNumer), std::to_string(gidTyp));
            host::HYKERR(2861, co, host::OTLUMACZ().TlumaczTekst("Otwórz ją z listy jej rodzaju."));
            host::svc::noteFailedOperation(nazwaProcedury, co);
        }
        return wybor.rodzaj == WyborFormularza::Rodzaj::Formularz ? wybor.wiersz : nullptr;
    };

    if (!DeklaracjaOkresowa(gidTyp)) {
        Short typPodatku = nowa ? NowaDeklaracjaTypPodatku() : pon.TypPodatku;
        for (int ponowne = 0;; ++ponowne) {
            const FormularzDeklaracji* wiersz = formularz(wersja);
            if (!wiersz) return;
            const FormularzDeklaracji& f = *wiersz;
            Short wynik = 0;
            if (f.argumenty == Argumenty::Brak) {
                if (dostepny<FormularzBezArgumentow>(f, wersja)) wynik = host::bind<FormularzBezArgumentow>(f.procedura)();
            } else if (f.argumenty == Argumenty::TypPodatku) {
                if (dostepny<FormularzTypuPodatku>(f, wersja)) wynik = host::bind<FormularzTypuPodatku>(f.procedura)(typPodatku);
            }
            // A summary hands on only a new declaration, with the period and kind typed into it: it
            // opens as a new one of the version that files that period, as the periodic forms' do.
            const auto& b = host::db::buf<PodNag>();
            if (wynik == 0 || wynik == wersja || b.GIDNumer != 0 || b.Rok <= 0 || b.Miesiac <= 0) return;
            if (ponowne == MaksymalnieOtwarc) {
                host::HYKERR(8089, nazwa, std::to_string(wynik));
                return;
            }
            if (b.TypPodatku != 0) typPodatku = b.TypPodatku;
            host::HYKERR(8325, std::to_string(b.Miesiac));
            host::GLOBALREQUEST() = host::request::Insert;
            wersja = wynik;
        }
    }

    // The period variables live through the whole reopen loop.
    Short rok = 0, miesiac = 0, kwartal = 0;
    const bool kwartalna = DeklaracjaKwartalna(gidTyp);
    if (nowa) {
        auto okres = kwartalna ? PierwszyKwartalPoMiesiecznych(ProponowanyOkres(host::TODAY()))
                               : PierwszyMiesiacPoKwartalnych(ProponowanyOkres(host::TODAY()));
        // After a switch to monthly filing a VAT-7K is made only to correct a quarter filed with one:
        // it proposes the last of them, not a quarter the company no longer files.
        if (gidTyp == typ::VAT7K)
            if (const auto ostatni = OstatniKwartalPoZmianie()) okres = *ostatni;
        // The VAT-7D is filed for the quarters up to 2016 only (quarterly settlement with advances ended
        // on 01.01.2017): a new one proposes the last of them rather than a quarter it cannot be computed for.
        if (gidTyp == typ::VAT7D && okres.rok > OstatniRokVAT7D) okres = {OstatniRokVAT7D, 12, 4};
        // Decision: an older version proposes the last period of its own years, as the VAT-7D does,
        // not today's, which a newer version files (its declaration there would open in that form).
        if (const Short ostatni = vatxml::wersje::ostatniRokWersji(gidTyp, wersja); ostatni != 0 && okres.rok > ostatni)
            okres = {ostatni, 12, 4};
        rok = okres.rok;
        miesiac = okres.miesiac;
        if (kwartalna) kwartal = okres.kwartal;
    } else {
        rok = pon.Rok;
        (kwartalna ? kwartal : miesiac) = pon.Miesiac;
    }
    for (int ponowne = 0;; ++ponowne) {
        const ProceduraOkresowa f = WybierzProcedureOkresowa(gidTyp, wersja, lista);
        if (f.rodzaj == WyborFormularza::Rodzaj::NieobslugiwanaWersja) host::HYKERR(8089, nazwa, std::to_string(wersja));
        if (f.rodzaj != WyborFormularza::Rodzaj::Formularz) return;
        if (!dostepny<FormularzOkresowy>(gidTyp, f.procedura, wersja)) return;
        // The older list traces its calls of the last form version it knows.
        const bool slad = lista == Lista::Starsza && f.procedura == "VAT_7_17";
        if (slad) {
            host::DV("vat7  3");
            host::DV("vat7  4");
        }
        Short wynik = host::bind<FormularzOkresowy>(f.procedura)(rok, kwartalna ? kwartal : miesiac);
        if (slad) host::DV("vat7  5");
        if (f.odpowiedzZakonczona) host::GLOBALRESPONSE() = host::response::Completed;
        if (wynik == 0) return;
        // A form that keeps asking for another version would never let the list back.
        if (ponowne == MaksymalnieOtwarc) {
            host::HYKERR(8089, nazwa, std::to_string(wynik));
            return;
        }
        // A new declaration handed back for another version comes with the period typed into it and
        // opens in that version as a new one.
        const auto& b = host::db::buf<PodNag>();
        const bool nowaWInnej = b.GIDNumer == 0 && b.Rok > 0 && b.Miesiac > 0;
        if (nowaWInnej) {
            rok = b.Rok;
            (kwartalna ? kwartal : miesiac) = b.Miesiac;
        }
        host::HYKERR(8325, std::to_string(miesiac));
        host::GLOBALREQUEST() = nowaWInnej ? host::request::Insert : host::request::Change;
        wersja = wynik;
    }
}

}  // namespace

std::span<const FormularzDeklaracji> TabelaFormularzy() { return Tabela; }

std::string NazwaDeklaracji(Short gidTyp) {
    auto r = rodzaj(gidTyp);
    return r ? r->nazwa : "";
}

bool DeklaracjaOkresowa(Short gidTyp) {
    auto r = rodzaj(gidTyp);
    return r && r->okresowa;
}

bool DeklaracjaKwartalna(Short gidTyp) {
    auto r = rodzaj(gidTyp);
    return r && r->kwartalna;
}

WyborFormularza WybierzFormularz(Short gidTyp, Short wersja, Lista lista, bool vat27Grupowana) {
    bool znanyTyp = false;
    for (auto& f : Tabela) {
        if (f.gidTyp != gidTyp) continue;
        znanyTyp = true;
        if (wersja < f.wersjaOd || wersja > f.wersjaDo) continue;
        if (!(lista == Lista::Nowsza ? f.nowsza : f.starsza)) continue;
        if (f.tylkoVat27Grupowana && !vat27Grupowana) continue;
        if (!f.procedura) return {WyborFormularza::Rodzaj::Nic, &f};
        return {WyborFormularza::Rodzaj::Formularz, &f};
    }
    // Any other type code opens nothing and says nothing.
    return {znanyTyp ? WyborFormularza::Rodzaj::NieobslugiwanaWersja : WyborFormularza::Rodzaj::Nic, nullptr};
}

ProceduraOkresowa WybierzProcedureOkresowa(Short gidTyp, Short wersja, Lista lista) {
    const WyborFormularza tabela = WybierzFormularz(gidTyp, wersja, lista, false);
    ProceduraOkresowa p;
    if (DeklaracjaOkresowa(gidTyp))
        if (auto rekord = host::findFormVersion(gidTyp, wersja)) {
            // A version the table knows for the other list only stays closed in this one.
            bool tylkoInnaLista = false;
            for (auto& f : Tabela)
                if (f.gidTyp == gidTyp && wersja >= f.wersjaOd && wersja <= f.wersjaDo &&
                    !(lista == Lista::Nowsza ? f.nowsza : f.starsza))
                    tylkoInnaLista = true;
            if (!tylkoInnaLista || tabela.rodzaj == WyborFormularza::Rodzaj::Formularz) {
                p.rodzaj = WyborFormularza::Rodzaj::Formularz;
                p.procedura = rekord->procedura;
                p.zKatalogu = true;
                p.odpowiedzZakonczona = tabela.wiersz && tabela.wiersz->odpowiedzZakonczona;
                return p;
            }
        }
    p.rodzaj = tabela.rodzaj;
    if (tabela.rodzaj == WyborFormularza::Rodzaj::Formularz) {
        p.procedura = tabela.wiersz->procedura;
        p.odpowiedzZakonczona = tabela.wiersz->odpowiedzZakonczona;
    }
    return p;
}

OkresNowejDeklaracji ProponowanyOkres(Long dzis) {
    int rok = host::YEAR(dzis), miesiac = host::MONTH(dzis) - 1;
    if (miesiac == 0) {
        miesiac = 12;
        --rok;
    }
    return {Short(rok), Short(miesiac), Short((miesiac - 1) / 3 + 1)};
}

namespace {
bool tylkoMiesieczne() {
    const auto& k = host::Grupa_konfiguracji();
    return k.DeklaracjeVAT7 && !k.DeklaracjeVAT7K && !k.DeklaracjeVAT7D;
}
}  // namespace

OkresNowejDeklaracji PierwszyMiesiacPoKwartalnych(OkresNowejDeklaracji okres) {
    if (!tylkoMiesieczne()) return okres;
    bool kwartalny = false;
    host::db::runSqlParams("select top 1 1 from hyk.PodNag where PON_GIDTyp = ? and PON_Status in (1, 2) and "
                           "PON_Rok = ? and PON_Miesiac = ?",
                           {std::int64_t{typ::VAT7K}, std::int64_t{okres.rok}, std::int64_t{okres.kwartal}},
                           [&](const std::vector<host::Value>&) { kwartalny = true; });
    if (!kwartalny) return okres;
    if (okres.kwartal == 4) return {Short(okres.rok + 1), 1, 1};
    return {okres.rok, Short(okres.kwartal * 3 + 1), Short(okres.kwartal + 1)};
}

std::optional<OkresNowejDeklaracji> OstatniKwartalPoZmianie() {
    if (!tylkoMiesieczne()) return std::nullopt;
    std::optional<OkresNowejDeklaracji> ostatni;
    host::db::runSqlParams("select top 1 PON_Rok, PON_Miesiac from hyk.PodNag where PON_GIDTyp = ? and PON_Status in (1, 2) "
                           "order by PON_Rok desc, PON_Miesiac desc",
                           {std::int64_t{typ::VAT7K}}, [&](const std::vector<host::Value>& r) {
                               const Short rok = Short(host::valueInt(r[0])), kwartal = Short(host::valueInt(r[1]));
                               if (kwartal >= 1 && kwartal <= 4) ostatni = OkresNowejDeklaracji{rok, Short(3 * kwartal), kwartal};
                           });
    return ostatni;
}

OkresNowejDeklaracji PierwszyKwartalPoMiesiecznych(OkresNowejDeklaracji okres) {
    // A month of the proposed quarter filed with a monthly return (accepted or approved).
    bool miesieczny = false;
    host::db::runSqlParams("select top 1 1 from hyk.PodNag where PON_GIDTyp = ? and PON_Status in (1, 2) and "
                           "PON_Rok = ? and PON_Miesiac between ? and ?",
                           {std::int64_t{typ::VAT7}, std::int64_t{okres.rok}, std::int64_t{okres.kwartal * 3 - 2},
                            std::int64_t{okres.kwartal * 3}},
                           [&](const std::vector<host::Value>&) { miesieczny = true; });
    if (!miesieczny) return okres;
    // The quarter after it: its months are no longer filed monthly.
    if (okres.kwartal == 4) return {Short(okres.rok + 1), 1, 1};
    return {okres.rok, Short(okres.kwartal * 3 + 1), Short(okres.kwartal + 1)};
}

void Dyspozytor(Lista lista, const char* nazwaProcedury) {
    // Cancelled from the start: a call that ends early must not leave the caller an earlier "completed".
    host::GLOBALRESPONSE() = host::response::Cancelled;
    host::VTProcedureManagerClass pm;
    pm.UstawInfoProcedury(nazwaProcedury);
    if (!pm.Inicjalizacja()) return;
    KoniecProceduryListy koniec{pm};
    try {
        if (host::db::VTCHECKOPEN("", "PodElem", uzytkownicyPodElem()) != 0) return;
        if (host::db::VTCHECKOPEN("", "PodNag", uzytkownicyPodNag()) != 0) return;
        // Decision: a delete is the dispatcher's own for every version, the oldest forms too, which
        // could delete on their own: one transaction takes the payments, the attachments and the
        // header, under the same refusals, whichever form the declaration has.
        if (host::GLOBALREQUEST() == host::request::Delete) usun();
        else otworz(lista, nazwaProcedury);
    } catch (const std::exception& e) {
        // Nothing may leave an exported procedure; a form's failure is reported here.
        host::HYKERR(2861, std::string(nazwaProcedury) + ":", e.what());
    }
}

}  // namespace vatlist

Short& NowaDeklaracjaWersja() {
    thread_local Short w = 0;
    return w;
}

Short& NowaDeklaracjaTypPodatku() {
    thread_local Short t = 0;
    return t;
}

Short CZYVAT27GRUPOWANA() { return host::Grupa_konfiguracji().VAT27Grupowana > 0 ? 1 : 0; }

void VAT_7() { vatlist::Dyspozytor(vatlist::Lista::Nowsza, "VAT_7"); }
void VAT_7_NOWA_VAT7KOR() { vatlist::Dyspozytor(vatlist::Lista::Starsza, "VAT_7_Nowa_VAT7Kor"); }

HOST_EXPORT(VAT_7)
HOST_EXPORT(VAT_7_NOWA_VAT7KOR)
HOST_EXPORT(CZYVAT27GRUPOWANA)
