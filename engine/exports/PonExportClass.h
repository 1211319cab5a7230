#pragma once
// The exporter of user-defined declarations: walks one stored declaration (its PodNag row, its
// PodElem values and list rows) in the XML order of its definition and drives a writer with
// elements, lists, records and fields. With the XML text writer the result is the declaration's
// XML file, with the spreadsheet writer a workbook. Expressions in tag texts and skip conditions
// are evaluated by a declaration engine behind SilnikEksportu (used as they stand without one).
// The walk reads the definition and values through one SQL view (WidokPozycji) instead of opening
// the seven tables per thread, so expressions see the engine's bindings (the declaration's PON:
// names and values), not the walk's current row; no shipped definition's tag text names a DPE:,
// DPK:, POE:, PEL: or PEN: field. A view error is reported whatever the host's error level.
//
// Results of Generuj: 0 done; 1 file name dialog cancelled or view not opened; 30415 no writer;
// 1010 header not read (an unknown declaration included); 936 reading the view failed; else the
// writer's own code. PoGeneracji (the JPK validation) runs only when every step succeeded.
#include <memory>
#include <optional>
#include <string>

#include "engine/exports/EasyWriterBaseClass.h"
#include "engine/exports/SilnikEksportu.h"
#include "engine/exports/WidokPozycji.h"
#include "host/rt/types.h"

class PonExportClass {
public:
    PonExportClass() = default;
    virtual ~PonExportClass();
    PonExportClass(const PonExportClass&) = delete;
    PonExportClass& operator=(const PonExportClass&) = delete;

    /* 0 */ virtual void UstawNazweDomyslna();
    /* 1 */ virtual Long DodajNaglowek();
    /* 2 */ virtual Long Zakoncz();
    /* 3 */ virtual Long PoGeneracji() { return 0; }

    void Init(EasyWriterBaseClass* writer, Long ponId, std::optional<std::string> plikNazwa = {},
              std::optional<std::string> tytulOperacji = {}, std::optional<Byte> utf8 = {},
              std::optional<Long> maxRozmiar = {}, std::optional<Byte> bezPliku = {},
              std::optional<Byte> nowaLinia = {});
    Long Generuj();
    Long DodajPozycje(Long gidNumer);
    Long DodajZalaczniki();
    Long DodajRelacje(Long gidNumer, Short obiTyp, Long obiNumer);
    Long WczytajNaglowek();
    void InicjalizujSilnik();
    std::string DomyslnaNazwaPliku() const;
    std::string PodajDomyslnaNazwePliku();
    std::string PodajNazwePliku() const;
    std::string PodajTekst();
    Long PodajTypPodatku() const { return lTypPodatku; }
    std::string PrzeliczWyrazenieTekstowe(const std::string& tekst);
    Byte PrzeliczWyrazenieLiczbowe(const std::string& tekst);
    void UstawNazweOstatniejPozycji(const std::string& nazwa);
    std::string OpisPozycji(const std::string& nazwa, const PozycjaWidoku& p);
    std::string NumerPola(const PozycjaWidoku& p);

    bool silnikZainicjalizowany() const { return SilnikDeklaracjiZainicjalizowany != 0; }
    const std::string& nazwaDeklaracji() const { return NazwaDeklaracji; }

protected:
    EasyWriterBaseClass* oWriter = nullptr;
    std::unique_ptr<SilnikEksportu> oSD;
    Long PonId = 0;
    std::string cPlikNazwa;
    std::string NazwaDeklaracji;
    std::string cSkrot;
    Byte bBezPliku = 0;
    Long lMaxRozmiar = 0;
    Byte bNowaLinia = 0;
    std::string TytulOperacji;
    Long lTypPodatku = 0;
    Short lWersja = 0;
    Byte UTF8 = 1;
    Long lDataOd = 0, lDataDo = 0;
    Short lRok = 0;
    Byte lMiesiac = 0, lKwartal = 0;
    Long lParamL1 = 0;
    Long lNumer = 0;  // the declaration's number in its kind and period
    Byte lKorekta = 0;
    std::string NazwaOstatniejPozycji;
    Byte SilnikDeklaracjiZainicjalizowany = 0;
    // The definition's root tag and number levels (read with the header).
    std::string dpnXMLTagNazwa, dpnXMLTagAtrybuty;
    Byte dpnPoziomy = 0;

private:
    // The value text of a position and whether it counts as empty.
    std::string WartoscPozycji(const WierszWidoku& w, bool& pusta);
    bool CzyRelacjeJPKFA(const PozycjaWidoku& p) const;
    // One list cell: an empty field for a zero of a PusteGdy0 column, else the formatted value.
    Long DodajKomorke(const WierszWidoku& w);
};

namespace eksport {
// "Operacja anulowana. <cause> VIEW-PodElem - (<n>) <text>": the exporter's report of a view error.
Long BladWidoku(const std::string& przyczyna, const std::string& widok, const std::string& opis, Long wynik);
}  // namespace eksport
