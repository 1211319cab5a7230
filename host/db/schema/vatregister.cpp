#include "host/db/schema/vatregister.h"

#include "host/db/change_stamp.h"
#include "host/db/kept_statement.h"

namespace {

// The declaration months of the register's lines that a written row may change as a read sees
// them (the line's own and its splits', the split's own and its line's, every line and split of a
// header's document), as a SELECT of (r, m) for the row named `row`.
std::string miesiaceNaglowka(const std::string& row, const char* prefiks) {
    const std::string typ = row + "." + prefiks + "_GIDTyp", numer = row + "." + prefiks + "_GIDNumer";
    return "SELECT TRV_DeklRok AS r, TRV_DeklMiesiac AS m FROM TraVat WHERE TRV_GIDTyp = " + typ +
           " AND TRV_GIDNumer = " + numer + " UNION SELECT TSV_DeklRok, TSV_DeklMiesiac FROM TraSVat WHERE TSV_GIDTyp = " +
           typ + " AND TSV_GIDNumer = " + numer;
}
std::string miesiaceLinii(const std::string& row) {
    return "SELECT " + row + ".TRV_DeklRok AS r, " + row + ".TRV_DeklMiesiac AS m UNION SELECT TSV_DeklRok, TSV_DeklMiesiac "
           "FROM TraSVat WHERE TSV_GIDTyp = " + row + ".TRV_GIDTyp AND TSV_GIDNumer = " + row +
           ".TRV_GIDNumer AND TSV_GIDLp = " + row + ".TRV_GIDLp";
}
std::string miesiaceRozbicia(const std::string& row) {
    return "SELECT " + row + ".TSV_DeklRok AS r, " + row + ".TSV_DeklMiesiac AS m UNION SELECT TRV_DeklRok, TRV_DeklMiesiac "
           "FROM TraVat WHERE TRV_GIDTyp = " + row + ".TSV_GIDTyp AND TRV_GIDNumer = " + row +
           ".TSV_GIDNumer AND TRV_GIDLp = " + row + ".TSV_GIDLp";
}

long long ostatniWiersz(const char* tabela) {
    host::db::KeptStatement st(std::string("SELECT coalesce(max(rowid), 0) FROM HYK.") + tabela);
    return st->step() ? host::valueInt(st->column(0)) : 0;
}

}  // namespace

WstawioneDokumenty::WstawioneDokumenty()
    : naglowki_(ostatniWiersz("TraNag")), linie_(ostatniWiersz("TraVat")), rozbicia_(ostatniWiersz("TraSVat")) {}

void WstawioneDokumenty::policz() const {
    host::db::countInsertedRows("TraNag", naglowki_);
    host::db::countInsertedRows("TraVat", linie_);
    host::db::countInsertedRows("TraSVat", rozbicia_);
    // The months as the insert triggers see them when a document is written header first, then
    // each line followed by its split: a header none (its lines come after it), a line its own
    // (its split comes after it), a split its own and its line's.
    host::db::KeptStatement st(
        "INSERT INTO HYK.ZmianyMiesiecy (ZMM_Rok, ZMM_Miesiac, ZMM_Licznik) SELECT r, m, n FROM (SELECT r, m, count(*) "
        "AS n FROM (SELECT TRV_DeklRok AS r, TRV_DeklMiesiac AS m FROM HYK.TraVat WHERE rowid > ?1 UNION ALL SELECT "
        "TSV_DeklRok, TSV_DeklMiesiac FROM HYK.TraSVat WHERE rowid > ?2 UNION ALL SELECT v.TRV_DeklRok, "
        "v.TRV_DeklMiesiac FROM HYK.TraSVat s JOIN HYK.TraVat v ON v.TRV_GIDTyp = s.TSV_GIDTyp AND v.TRV_GIDNumer = "
        "s.TSV_GIDNumer AND v.TRV_GIDLp = s.TSV_GIDLp WHERE s.rowid > ?2 AND NOT (v.TRV_DeklRok IS s.TSV_DeklRok AND "
        "v.TRV_DeklMiesiac IS s.TSV_DeklMiesiac)) WHERE r IS NOT NULL AND m IS NOT NULL GROUP BY r, m) WHERE true "
        "ON CONFLICT (ZMM_Rok, ZMM_Miesiac) DO UPDATE SET ZMM_Licznik = ZMM_Licznik + excluded.ZMM_Licznik");
    st->bind(1, std::int64_t{linie_});
    st->bind(2, std::int64_t{rozbicia_});
    st->step();
}

const host::db::TableDef<TraNag>& TraNag::table() {
    using host::fld;
    static const host::db::TableDef<TraNag> t = zKluczamiRejestru(host::db::withMonthCounter(host::db::withChangeCounter(host::db::TableDef<TraNag>{
        "TraNag", "TRN",
        {
            fld("GIDTyp", &TraNag::GIDTyp), fld("GIDFirma", &TraNag::GIDFirma),
            fld("GIDNumer", &TraNag::GIDNumer), fld("GIDLp", &TraNag::GIDLp), fld("TrNTyp", &TraNag::TrNTyp),
            fld("TrNNumer", &TraNag::TrNNumer), fld("TrNRok", &TraNag::TrNRok),
            fld("TrNMiesiac", &TraNag::TrNMiesiac), fld("TrNSeria", &TraNag::TrNSeria, 5),
            fld("TrNLp", &TraNag::TrNLp), fld("SpiTyp", &TraNag::SpiTyp), fld("SpiNumer", &TraNag::SpiNumer),
            fld("KntTyp", &TraNag::KntTyp), fld("KntFirma", &TraNag::KntFirma),
            fld("KntNumer", &TraNag::KntNumer), fld("KntLp", &TraNag::KntLp), fld("KnATyp", &TraNag::KnATyp),
            fld("KnANumer", &TraNag::KnANumer), fld("KnPTyp", &TraNag::KnPTyp),
            fld("KnPNumer", &TraNag::KnPNumer), fld("KonTyp", &TraNag::KonTyp),
            fld("KonNumer", &TraNag::KonNumer), fld("ZwrTyp", &TraNag::ZwrTyp),
            fld("ZwrFirma", &TraNag::ZwrFirma), fld("ZwrNumer", &TraNag::ZwrNumer),
            fld("ZwrLp", &TraNag::ZwrLp), fld("OpeTyp", &TraNag::OpeTyp), fld("OpeFirma", &TraNag::OpeFirma),
            fld("OpeNumer", &TraNag::OpeNumer), fld("OpeLp", &TraNag::OpeLp), fld("Data2", &TraNag::Data2),
            fld("Data3", &TraNag::Data3), fld("DataOdb", &TraNag::DataOdb), fld("DataPO", &TraNag::DataPO),
            fld("DataOdprawyPotwierdzenia", &TraNag::DataOdprawyPotwierdzenia), fld("Termin", &TraNag::Termin),
            fld("Forma", &TraNag::Forma), fld("Waluta", &TraNag::Waluta, 3), fld("Kraj", &TraNag::Kraj, 2),
            fld("Stan", &TraNag::Stan), fld("Aktywny", &TraNag::Aktywny), fld("Fiskalny", &TraNag::Fiskalny),
            fld("VatTyp", &TraNag::VatTyp), fld("VatRejestr", &TraNag::VatRejestr, 5),
            fld("VatRok", &TraNag::VatRok), fld("VatMiesiac", &TraNag::VatMiesiac),
            fld("VatDzien", &TraNag::VatDzien), fld("VatNumer", &TraNag::VatNumer),
            fld("VatKorekta", &TraNag::VatKorekta), fld("KorektaOdlicz", &TraNag::KorektaOdlicz),
            fld("KorektaDanych", &TraNag::KorektaDanych), fld("RolnikRyczalt", &TraNag::RolnikRyczalt),
            fld("MPP", &TraNag::MPP), fld("MetodaKasowa", &TraNag::MetodaKasowa), fld("OCR", &TraNag::OCR),
            fld("ExpoNorm", &TraNag::ExpoNorm), fld("Zaksiegowano", &TraNag::Zaksiegowano),
            fld("NieKsiegowac", &TraNag::NieKsiegowac), fld("DokumentObcy", &TraNag::DokumentObcy, 40),
            fld("FrsID", &TraNag::FrsID), fld("ADPNumer", &TraNag::ADPNumer),
            fld("NettoP", &TraNag::NettoP, 15, 2), fld("NettoR", &TraNag::NettoR, 15, 2),
            fld("VatP", &TraNag::VatP, 15, 2), fld("VatR", &TraNag::VatR, 15, 2),
            fld("VatZDPeDNumer", &TraNag::VatZDPeDNumer), fld("VatZDPeDLp", &TraNag::VatZDPeDLp),
            fld("Opis", &TraNag::Opis, 200), fld("DataMag", &TraNag::DataMag), fld("Cecha", &TraNag::Cecha, 40),
            fld("NrKorekty", &TraNag::NrKorekty, 40), fld("FlagaNB", &TraNag::FlagaNB, 1),
            fld("KndTyp", &TraNag::KndTyp), fld("KndNumer", &TraNag::KndNumer),
            fld("DeklaracjaVat7", &TraNag::DeklaracjaVat7)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyGID", {"GIDTyp", "GIDNumer"}},
            // The register month, in the order the register lists a month's documents by date.
            {"KeyVATZDPeD", {"VatZDPeDNumer", "VatZDPeDLp"}},
            // The corrections of a document: the EU summaries take them in its period.
            {"KeyKorygowany", {"ZwrNumer", "ZwrTyp"}},
            {"KeyVatOkres", {"VatRok", "VatMiesiac", "VatDzien", "GIDTyp", "GIDNumer"}},
            {"KeyRejestr", {"VatTyp", "VatRejestr", "VatRok", "VatMiesiac", "VatNumer", "GIDTyp", "GIDNumer"}},
            // With the type and the external number: the register import's check for a document
            // already there is one seek, however many documents the contractor has that day.
            {"KeyKontrahent", {"KntTyp", "KntNumer", "Data2", "GIDTyp", "DokumentObcy"}},
            // The numbering's whole condition, so the next number is one seek, not a pass over the year.
            {"KeyNumer", {"GIDTyp", "TrNTyp", "TrNRok", "TrNMiesiac", "TrNSeria", "TrNNumer"}}
        },
        "GIDNumer"
    }), [](const std::string& row) { return miesiaceNaglowka(row, "TRN"); }));
    return t;
}
HOST_TABLE(TraNag)

const host::db::TableDef<TraVat>& TraVat::table() {
    using host::fld;
    static const host::db::TableDef<TraVat> t = zKluczamiRejestru(host::db::withMonthCounter(host::db::withChangeCounter(host::db::TableDef<TraVat>{
        "TraVat", "TRV",
        {
            fld("GIDTyp", &TraVat::GIDTyp), fld("GIDFirma", &TraVat::GIDFirma),
            fld("GIDNumer", &TraVat::GIDNumer), fld("GIDLp", &TraVat::GIDLp),
            fld("StawkaPod", &TraVat::StawkaPod, 5, 2), fld("FlagaVat", &TraVat::FlagaVat),
            fld("Zrodlowa", &TraVat::Zrodlowa, 5, 2), fld("Struktura", &TraVat::Struktura),
            fld("VatNalOd", &TraVat::VatNalOd), fld("RodzajZakupu", &TraVat::RodzajZakupu),
            fld("OdliczeniaVat", &TraVat::OdliczeniaVat), fld("NettoP", &TraVat::NettoP, 15, 2),
            fld("NettoR", &TraVat::NettoR, 15, 2), fld("VatP", &TraVat::VatP, 15, 2),
            fld("VatR", &TraVat::VatR, 15, 2), fld("KnANumer", &TraVat::KnANumer),
            fld("KorektaDanych", &TraVat::KorektaDanych), fld("ExpoNorm", &TraVat::ExpoNorm),
            fld("DeklRok", &TraVat::DeklRok), fld("DeklMiesiac", &TraVat::DeklMiesiac),
            fld("Rozliczac", &TraVat::Rozliczac), fld("RozliczacP", &TraVat::RozliczacP),
            fld("KatDatyOP", &TraVat::KatDatyOP), fld("DataOP", &TraVat::DataOP),
            fld("DataPO", &TraVat::DataPO), fld("MetodaKasowa", &TraVat::MetodaKasowa),
            fld("FlagaNB", &TraVat::FlagaNB, 1), fld("Opis", &TraVat::Opis, 40)
        },
        {
            {"Primary", {"GIDTyp", "GIDNumer", "GIDLp"}, true}, {"KeyDekl", {"DeklRok", "DeklMiesiac"}}
        }
    }), miesiaceLinii));
    return t;
}
HOST_TABLE(TraVat)

const host::db::TableDef<TraSVat>& TraSVat::table() {
    using host::fld;
    static const host::db::TableDef<TraSVat> t = zKluczamiRejestru(host::db::withMonthCounter(host::db::withChangeCounter(host::db::TableDef<TraSVat>{
        "TraSVat", "TSV",
        {
            fld("GIDTyp", &TraSVat::GIDTyp), fld("GIDFirma", &TraSVat::GIDFirma),
            fld("GIDNumer", &TraSVat::GIDNumer), fld("GIDLp", &TraSVat::GIDLp), fld("Lp", &TraSVat::Lp),
            fld("DeklRok", &TraSVat::DeklRok), fld("DeklMiesiac", &TraSVat::DeklMiesiac),
            fld("RodzajZakupu", &TraSVat::RodzajZakupu), fld("OdliczeniaVat", &TraSVat::OdliczeniaVat),
            fld("NettoP", &TraSVat::NettoP, 15, 2), fld("NettoR", &TraSVat::NettoR, 15, 2),
            fld("VatP", &TraSVat::VatP, 15, 2), fld("VatR", &TraSVat::VatR, 15, 2),
            fld("Rozliczac", &TraSVat::Rozliczac), fld("RozliczacP", &TraSVat::RozliczacP),
            fld("DataPO", &TraSVat::DataPO), fld("DataOP", &TraSVat::DataOP),
            fld("KatDatyOP", &TraSVat::KatDatyOP), fld("MetodaKasowa", &TraSVat::MetodaKasowa)
        },
        {
            {"Primary", {"GIDTyp", "GIDNumer", "GIDLp", "Lp"}, true}, {"KeyDekl", {"DeklRok", "DeklMiesiac"}},
            // The register's rows by tax-obligation and deduction date, in the lists' order.
            {"KeyDataOP", {"DataOP", "GIDTyp", "GIDNumer"}}, {"KeyDataPO", {"DataPO", "GIDTyp", "GIDNumer"}}
        }
    }), miesiaceRozbicia));
    return t;
}
HOST_TABLE(TraSVat)

const host::db::TableDef<SadNag>& SadNag::table() {
    using host::fld;
    static const host::db::TableDef<SadNag> t = zKluczamiRejestru(host::db::withMonthCounter(host::db::withChangeCounter(host::db::TableDef<SadNag>{
        "SadNag", "SAN",
        {
            fld("GIDTyp", &SadNag::GIDTyp), fld("GIDFirma", &SadNag::GIDFirma),
            fld("GIDNumer", &SadNag::GIDNumer), fld("GIDLp", &SadNag::GIDLp), fld("SaNTyp", &SadNag::SaNTyp),
            fld("SaNNumer", &SadNag::SaNNumer), fld("SaNRok", &SadNag::SaNRok),
            fld("SaNMiesiac", &SadNag::SaNMiesiac), fld("SaNSeria", &SadNag::SaNSeria, 5),
            fld("SaNLp", &SadNag::SaNLp), fld("NumerSAD", &SadNag::NumerSAD, 40),
            fld("DataZgloszenia", &SadNag::DataZgloszenia), fld("DataWplywu", &SadNag::DataWplywu),
            fld("DataPO", &SadNag::DataPO), fld("Stan", &SadNag::Stan), fld("Aktywny", &SadNag::Aktywny),
            fld("VatTyp", &SadNag::VatTyp), fld("VatRejestr", &SadNag::VatRejestr, 5),
            fld("VatRok", &SadNag::VatRok), fld("VatMiesiac", &SadNag::VatMiesiac),
            fld("VatDzien", &SadNag::VatDzien), fld("VatNumer", &SadNag::VatNumer),
            fld("KNATyp", &SadNag::KNATyp), fld("KNANumer", &SadNag::KNANumer), fld("KntTyp", &SadNag::KntTyp),
            fld("KntNumer", &SadNag::KntNumer), fld("PdmTyp", &SadNag::PdmTyp),
            fld("PdmNumer", &SadNag::PdmNumer), fld("DstAdres", &SadNag::DstAdres),
            fld("ExpoNorm", &SadNag::ExpoNorm), fld("Zaksiegowano", &SadNag::Zaksiegowano),
            fld("NieKsiegowac", &SadNag::NieKsiegowac), fld("FrsID", &SadNag::FrsID),
            fld("ADPNumer", &SadNag::ADPNumer), fld("NettoP", &SadNag::NettoP, 15, 2),
            fld("NettoR", &SadNag::NettoR, 15, 2), fld("VatP", &SadNag::VatP, 15, 2),
            fld("VatR", &SadNag::VatR, 15, 2)
        },
        {
            {"Primary", {"GIDNumer"}, true}, {"KeyGID", {"GIDTyp", "GIDNumer"}},
            {"KeyVatOkres", {"VatRok", "VatMiesiac", "VatDzien", "GIDTyp", "GIDNumer"}},
            {"KeyRejestr", {"VatTyp", "VatRejestr", "VatRok", "VatMiesiac", "VatNumer", "GIDTyp", "GIDNumer"}}
        },
        "GIDNumer"
    }), [](const std::string& row) { return miesiaceNaglowka(row, "SAN"); }));
    return t;
}
HOST_TABLE(SadNag)

const host::db::TableDef<Nazwy>& Nazwy::table() {
    using host::fld;
    static const host::db::TableDef<Nazwy> t{
        "Nazwy", "NAZ",
        {fld("GIDTyp", &Nazwy::GIDTyp), fld("GIDNumer", &Nazwy::GIDNumer), fld("Nazwa", &Nazwy::Nazwa, 40),
         fld("Nazwa1", &Nazwy::Nazwa1, 40)},
        {{"Primary", {"GIDNumer"}, true}, {"KeyNazwa", {"GIDTyp", "Nazwa"}}},
        "GIDNumer"
    };
    return t;
}
HOST_TABLE(Nazwy)
