#include "engine/SilnikDeklaracji/Symbole.h"

#include <cstring>

#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/procedure_manager.h"

using namespace host;

const Layout<QTDEFINICJE>& QTDEFINICJE::layout() {
    using Q = QTDEFINICJE;
    static const Layout<Q> l{{
        fld("ID", &Q::ID), fld("sSymbol", &Q::sSymbol, 20), fld("sNadrzedna", &Q::sNadrzedna, 20),
        fld("lWersja", &Q::lWersja), fld("lDataOd", &Q::lDataOd), fld("lDataDo", &Q::lDataDo),
        fld("lTypPodatku", &Q::lTypPodatku), fld("PoczatekOkresu", &Q::PoczatekOkresu),
        fld("KoniecOkresu", &Q::KoniecOkresu), fld("PoczatekPodOkresu", &Q::PoczatekPodOkresu),
        fld("KoniecPodOkresu", &Q::KoniecPodOkresu), fld("MaPodokres", &Q::MaPodokres),
        fld("lWersjaNadrzednej", &Q::lWersjaNadrzednej), fld("Ksiegowanie", &Q::Ksiegowanie),
        fld("NrPozIloscPodpoziomow", &Q::NrPozIloscPodpoziomow),
    }};
    return l;
}

std::string DefinicjaBezEksportu(const DefPodNag& n) {
    // A JPK file exists only to be exported, and its export opens the file with the header's tag.
    if (SilnikDeklaracjiClass().CzyJPK(n.TypPodatku) && n.Zalacznik == 0 && CLIP(n.XMLTagNazwa).empty())
        return "Definicja pliku JPK " + CLIP(n.Symbol) +
               " nie ma tagu XML nagłówka (zakładka XML, pole XMLTagNazwa): jej pliku nie można wyeksportować.";
    return {};
}

Queue<QTDEFINICJE>& definicjeWatku() {
    thread_local Queue<QTDEFINICJE> q;
    return q;
}

Long WczytajSymboleDeklaracji(Byte tryb) {
    VTProcedureManagerClass pm;
    pm.UstawInfoProcedury("WczytajSymboleDeklaracji");
    if (!pm.Inicjalizacja()) {
        pm.Zakonczenie();
        return 0;
    }
    auto& q = definicjeWatku();
    q.free();
    const std::string fragment = "DPN_TypPodatku in (";
    std::string filtr = fragment + "501,502,503)";
    if (tryb == 3) filtr = fragment + "603,601,604,602,606,605)";
    else if (tryb == 1) filtr = "not " + filtr;
    else if (tryb == 0) filtr = "1=1";
    std::string sql =
        "SELECT DPN_ID, DPN_Symbol, CASE WHEN DPN_Zalacznik<>0 AND DPN_Nadrzedna<>'' THEN DPN_Nadrzedna ELSE '' END, "
        "DPN_Wersja, DPN_DataOd, DPN_DataDo, DPN_TypPodatku, DPN_PoczatekOkresu,DPN_KoniecOkresu,"
        "DPN_PoczatekPodOkresu,DPN_KoniecPodOkresu, case when DPN_PoczatekOkresu=DPN_PoczatekPodOkresu and "
        "DPN_KoniecOkresu=DPN_KoniecPodOkresu then 0 else 1 end, CASE WHEN DPN_Zalacznik<>0 AND DPN_Nadrzedna<>'' "
        "THEN DPN_WersjaNadrzednej ELSE 0 END, DPN_Ksiegowanie, DPN_NrPozIloscPodpoziomow FROM HYK.DefPodNag WHERE " +
        filtr + " ORDER BY DPN_Symbol, DPN_Wersja, DPN_ID";
    Long rc = db::readIntoQueue(sql, q) == 0 ? 1 : 0;
    pm.Zakonczenie();
    return rc;
}

Long SPISDEKLARACJI(Queue<QTLISTADEKLARACJI>& lista) {
    lista.free();
    WczytajSymboleDeklaracji(0);
    for (const auto& d : definicjeWatku()) {
        if (!d.sNadrzedna.empty()) continue;
        QTLISTADEKLARACJI r;
        // Cut to 10 characters, never inside a character (the field holds bytes).
        std::string s = cut(d.sSymbol, 10);
        while (s.size() > 10) s = cut(s, charLength(s) - 1);
        std::memcpy(r.Symbol, s.data(), s.size());
        r.Id = d.ID;
        r.Ksiegowanie = d.Ksiegowanie;
        lista.add(r);
    }
    return Long(lista.records());
}

HOST_EXPORT(SPISDEKLARACJI, "lista")
