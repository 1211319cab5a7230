#include "engine/exports/CITXmle.h"


#include "engine/exports/PonExportClass.h"
#include "engine/exports/XMLEasyClass.h"
#include "host/rt/exports.h"
#include "host/svc/procedure_manager.h"

namespace {

// The exporter of this export: no overrides.
class PonGeneracjaExportClass : public PonExportClass {};


}  // namespace

std::string PONGeneracjaXML(Long PonGIDNumer, Byte NowaLinia, Byte BezPliku, Long MaxRozmiar) {
    host::Procedura procedura("PONGeneracjaXML");
    if (!procedura.dziala()) return {};
    PonGeneracjaExportClass eksport;
    XMLEasyClass writer;
    eksport.Init(&writer, PonGIDNumer, std::nullopt, std::string("Deklaracja %1"), Byte(BezPliku ? 0 : 1), MaxRozmiar,
                 BezPliku, NowaLinia);
    Long wynik = eksport.Generuj();
    // A failed generation never hands out a partial document.
    if (!BezPliku || wynik != 0) return {};
    return eksport.PodajTekst();
}

HOST_EXPORT(PONGeneracjaXML, "PonGIDNumer", "NowaLinia", "BezPliku", "MaxRozmiar")
