// The pre-postings, the scheme, the journal and the posting controls of the payroll editor.
#include "forms/payroll/PredekretyDeklaracji.h"

#include <fmt/format.h>

#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/posting.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/prepostings_query.h"
#include "host/rt/exports.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/ui/list_format.h"
#include "host/ui/window_manager.h"

namespace payroll {

using host::db::buf;

namespace {

using PredekretacjaSig = Long(Byte, Gid, Gid);
using SchematySig = void(host::Queue<host::erp::QSchemat>&, Short, Byte);

}  // namespace

PredekretyDeklaracji::PredekretyDeklaracji(EdytorDeklaracji& e)
    : ListaPredekretow(*this, {"?BRW4::TotalWorking", "BRW4", 6,
                               // The amounts show 0.00 on the other side's line, as the opening sets them.
                               "60L(2)|M*~Konto debet~@s30@60L(2)|M*~Konto credit~@s30@50R(1)|M*~Kwota debet~@n-21.2@"
                               "50R(1)|M*~Kwota credit~@n-21.2@160L(1)|M*~Opis~@s40@",
                               // Without pre-postings the switched-on totals read 0.00 and 0.00.
                               true, true}),
      e_(e) {}

void PredekretyDeklaracji::zamknijPoBledzie() {
    e_.zadanieZamkniecia = true;
    e_.okno().post(host::EVENT::CloseWindow);
}

void PredekretyDeklaracji::Ustaw() {
    auto& w = e_.okno();
    const PodNag& n = buf<PodNag>();
    UstawListe(idProcedury(n.TypPodatku));
    // After the operator's layout, so a saved layout shows the sides the configured way too.
    if (host::Grupa_konfiguracji().NazwyStron == 2) w.setFormat(Lista, host::POLSKIENAZWYSTRON(w.format(Lista)));

    // The schemes of the declaration's type; the header's one, or the first when it is not there.
    schematy.free();
    host::bind<SchematySig>("WYPELNIJKOLEJKESCHEMATOW")(schematy, n.GIDTyp, 1);
    std::vector<std::string> nazwy;
    Long wybrany = 1;
    for (size_t i = 0; i < schematy.records(); ++i) {
        const auto& s = schematy[i];
        nazwy.push_back(host::CLIP(s.NAZWASCHEMATU));
        if (s.GIDNUMER == n.SchematNumer && s.GIDTYP == n.SchematTyp && n.SchematNumer != 0) wybrany = Long(i + 1);
    }
    w.setFrom("?sSchemat", nazwy);
    w.use("?sSchemat", sSchemat);
    w.setSelection("?sSchemat", wybrany);
    sSchemat = poprzedniSchemat = nazwy.empty() ? std::string() : nazwy[size_t(wybrany - 1)];

    // The journals, the header's one selected.
    host::Queue<host::erp::QDziennik> dzienniki;
    host::erp::ODZIENNIKI().QUEUE.GetQCopy(dzienniki);
    std::vector<std::string> symbole;
    Long dziennik = 0;
    for (size_t i = 0; i < dzienniki.records(); ++i) {
        symbole.push_back(host::CLIP(dzienniki[i].SYMBOL));
        if (symbole.back() == host::CLIP(n.Dziennik)) dziennik = Long(i + 1);
    }
    w.setFrom("?PON:Dziennik", symbole);
    if (dziennik) w.setSelection("?PON:Dziennik", dziennik);
    w.use("?DZKIdentyfikator", DZKIdentyfikator);
    PobierzIdentyfikatorDziennika();
}

void PredekretyDeklaracji::ZmienSchemat() {
    auto& w = e_.okno();
    // The same scheme chosen again makes the pre-postings again, from the amounts as they stand.
    if (sSchemat == poprzedniSchemat && buf<PodNag>().SchematNumer == 0) return;
    const Long pozycja = w.selection("?sSchemat");
    if (pozycja < 1 || size_t(pozycja) > schematy.records()) return;
    const auto& s = schematy[size_t(pozycja - 1)];
    PodNag& n = buf<PodNag>();
    const Gid dokument{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0};
    const Gid schemat{s.GIDTYP, s.GIDFIRMA, s.GIDNUMER, s.GIDLP};
    if (host::bind<PredekretacjaSig>("PREDEKRETACJADOKUMENTU")(0, dokument, schemat) != 0) {
        poprzedniSchemat = sSchemat;
        n.SchematTyp = schemat.Typ, n.SchematFirma = schemat.Firma, n.SchematNumer = schemat.Numer,
        n.SchematLp = schemat.Lp;
        e_.zmienionoWBazie();
        e_.zatwierdzOpis();
        przeladuj = true;
        e_.odswiezPelne();
        return;
    }
    PrzywrocSchemat();
}

void PredekretyDeklaracji::PrzywrocSchemat() {
    auto& w = e_.okno();
    Long pozycja = 1;
    for (size_t i = 0; i < schematy.records(); ++i)
        if (host::CLIP(schematy[i].NAZWASCHEMATU) == poprzedniSchemat) pozycja = Long(i + 1);
    w.setSelection("?sSchemat", pozycja);
    sSchemat = poprzedniSchemat;
    buf<PodNag>().Dziennik = dziennikPrzed;
    const auto symbole = w.from("?PON:Dziennik");
    for (size_t i = 0; i < symbole.size(); ++i)
        if (symbole[i] == host::CLIP(dziennikPrzed)) w.setSelection("?PON:Dziennik", Long(i + 1));
}

void PredekretyDeklaracji::PobierzIdentyfikatorDziennika() {
    auto& w = e_.okno();
    DZKIdentyfikator = host::erp::pokazIdentyfikatorKsiegowy(w, buf<PodNag>());
    w.display(w.id("?DZKIdentyfikator"));
}

void PredekretyDeklaracji::UstawKsiegowanie() {
    auto& w = e_.okno();
    const PodNag& n = buf<PodNag>();
    auto ustaw = [&](const char* c, bool on) { on ? w.enable(c) : w.disable(c); };
    ustaw("?PON:NieKsiegowac", n.Zaksiegowano == 0 && !maWiersze());
    static const char* const Sterowanie[] = {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik"};
    static const char* const Grupa[] = {"?Insert", "?Change", "?Delete"};
    if (n.NieKsiegowac) {
        for (auto c : Sterowanie) w.disable(c);
        w.disable("?Ksieguj:Button");
        for (auto c : Grupa) w.disable(c);
        return;
    }
    if (n.Zaksiegowano == 0 && !e_.blokadaZapisu()) {
        for (auto c : Sterowanie) w.enable(c);
        if (n.SchematNumer != 0) {
            w.enable("?Ksieguj:Button");
            for (auto c : Grupa) w.enable(c);
        } else {
            // Posting takes the pre-postings a chosen scheme makes.
            w.disable("?Ksieguj:Button", "?sSchemat");
            w.enable("?Insert");
        }
        ustaw("?Change", maWiersze());
        ustaw("?Delete", maWiersze());
    } else if (e_.blokadaZapisu()) {
        // A view, or a window with saving locked, writes nothing: no scheme, journal, posting or
        // new or deleted pre-posting; an existing one opens for view.
        for (auto c : Sterowanie) w.disable(c);
        for (auto c : {"?Ksieguj:Button", "?Insert", "?Delete"}) w.disable(c);
        ustaw("?Change", maWiersze());
    }
}

}  // namespace payroll
