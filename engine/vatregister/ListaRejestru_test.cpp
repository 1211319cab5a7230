#include "engine/vatregister/ListaRejestru.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/vatregister/KolumnyUzytkownika.h"
#include "engine/vatregister/ListaRejestrVAT.h"
#include "engine/vatregister/okno_fixture.h"
#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vatregister {

namespace {

// The purchase register of 2026 grown by a few hundred documents: repeated dates, contractors and
// invoice numbers (ties that only the key columns order), some documents with two VAT lines (rows
// the grouping joins), and the register's own seeded documents among them.
class ListaPomocniczaTest : public vatregister::test::OknoRejestruTest {
protected:
    void SetUp() override {
        OknoRejestruTest::SetUp();
        std::vector<std::int64_t> adresy;
        host::db::runSql("select KnA_GIDNumer from HYK.KntAdresy order by KnA_GIDNumer",
                         [&](const std::vector<host::Value>& w) { adresy.push_back(host::valueInt(w[0])); });
        ASSERT_FALSE(adresy.empty());
        host::db::execRaw("BEGIN");
        host::db::Statement nag(
            "INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_GIDLp, TRN_SpiTyp, TRN_TrNTyp,"
            " TRN_TrNNumer, TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_VatTyp, TRN_VatRejestr, TRN_VatRok,"
            " TRN_VatMiesiac, TRN_VatDzien, TRN_VatNumer, TRN_Data2, TRN_DataPO, TRN_Data3, TRN_DokumentObcy, TRN_Stan,"
            " TRN_KnATyp, TRN_KnANumer) VALUES (1521, 1, ?, 0, 1521, 1, ?, 2026, 10, 'B', 1, 'ZAKUP', 2026, 10, ?, ?,"
            " ?, ?, ?, ?, 3, 864, ?)");
        host::db::Statement vat(
            "INSERT INTO HYK.TraVat (TRV_GIDTyp, TRV_GIDFirma, TRV_GIDNumer, TRV_GIDLp, TRV_StawkaPod, TRV_FlagaVat,"
            " TRV_NettoP, TRV_VatP, TRV_NettoR, TRV_VatR, TRV_ExpoNorm, TRV_Rozliczac, TRV_KnANumer) VALUES (1521, 1, ?,"
            " ?, 23, 2, ?, ?, 0, 0, 1, 1, ?)");
        host::db::Statement svat(
            "INSERT INTO HYK.TraSVat (TSV_GIDTyp, TSV_GIDFirma, TSV_GIDNumer, TSV_GIDLp, TSV_Lp, TSV_NettoP, TSV_VatP,"
            " TSV_NettoR, TSV_VatR, TSV_DataOP, TSV_DataPO, TSV_DeklRok, TSV_DeklMiesiac, TSV_Rozliczac,"
            " TSV_RodzajZakupu) VALUES (1521, 1, ?, ?, 1, ?, ?, 0, 0, ?, ?, 2026, 10, 1, 1)");
        for (std::int64_t i = 1; i <= Dokumenty; ++i) {
            const std::int64_t id = 100000 + i, dzien = 1 + i % 5;
            const std::int64_t data = host::dayNumber(2026, 10, int(dzien)), adres = adresy[std::size_t(i) % adresy.size()];
            nag.reset();
            nag.bindAll({id, i, dzien, i % 40, data, data + i % 3, data, "FV " + std::to_string(i % 17), adres});
            nag.step();
            for (std::int64_t lp = 1; lp <= 1 + (i % 4 == 0); ++lp) {
                const double netto = double(100 + (i * 37) % 500), podatek = netto / 4;
                vat.reset();
                vat.bindAll({id, lp, netto, podatek, adres});
                vat.step();
                svat.reset();
                svat.bindAll({id, lp, netto, podatek, data, data});
                svat.step();
            }
        }
        host::db::execRaw("COMMIT");
    }

    // The purchases of 2026 with the user's order.
    static void rok(PrzegladRejestru& p, const std::string& sortowanie) {
        p.Filtr.Rejestr = WszystkieZakupu;
        p.Filtr.lZakupSprzedaz = 1;
        p.Filtr.FirmaNumer = 1;
        p.Filtr.MiesiacCzyKwartal = 2;
        p.UstawSortowanie(sortowanie);
        ASSERT_TRUE(p.Przygotuj());
    }

    // A row as the list shows it, every field but its page number.
    static std::vector<std::string> pola(const QTLISTAREJESTRUVAT& r) {
        std::vector<std::string> out;
        for (const auto& f : QTLISTAREJESTRUVAT::layout().fields)
            if (f.name != "StronaID") out.push_back(f.name + "=" + host::valueText(f.get(r)));
        out.insert(out.end(), r.PolaUzytkownika.begin(), r.PolaUzytkownika.end());
        return out;
    }

    static constexpr std::int64_t Dokumenty = 300;
};

// A user order names its columns with "-" (descending) or "+" (ascending) in front; a column no
// mapping knows is reported once, in the translated text, unless it is one of the "VT_" columns.
TEST_F(ListaPomocniczaTest, UserOrderTakesItsDirectionsAndReportsAnUnknownColumn) {
    host::svc::PrefixingTranslator tlumacz;
    PrzegladRejestru p;
    rok(p, "+vatnumer,-DATAWYST,NIEZNANA,VT_NIP");
    const auto& sort = p.Definicja().qPolaSortujace;
    ASSERT_GE(sort.size(), 2u);
    EXPECT_EQ(sort[0].Nazwa, "TTV_VatNumer");
    EXPECT_EQ(sort[0].Malejaco, 0);
    EXPECT_EQ(sort[1].Malejaco, 1);
    std::vector<std::string> teksty;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == 1002) teksty.push_back(m.text);
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_NE(teksty[0].find("[T]Błędnie zdefiniowana metoda wirtualna dla pola NIEZNANA"), std::string::npos) << teksty[0];
}

// The auxiliary read (the export's and the marking of all rows) reads the whole query in one
// statement: it gives the rows the list pages through, built alike and in the list's order, under
// the default order, plain and computed sorts, descending ones, and with user-defined columns.
TEST_F(ListaPomocniczaTest, ReadsTheListsRowsInItsOrderUnderEverySort) {
    KolumnyUzytkownika k;
    k.Init(ProceduraOkna, 1, NumerListyRejestru);
    UstawZrodloRejestru(k);
    host::CustomColumnDefinition d;
    d.context = 1;
    d.position = 1;
    d.name = "VT_Nip";
    d.header = "NIP kontrahenta";
    d.expression = "KNT.KnT_Nip";
    ASSERT_TRUE(k.Define(d));

    for (const char* sortowanie : {"", "-VATNUMER,DATAWYST", "DATAVAT", "NUMERFAKTURY", "-KNAAKRONIM", "NETTO"}) {
        SCOPED_TRACE(sortowanie);
        PrzegladRejestru p;
        rok(p, sortowanie);
        ASSERT_EQ(p.Kolumny.Lista.columns().size(), 1u);
        // The list, paged through seven rows at a time with three pages held.
        p.Silnik().UstawKonfiguracje(7, 1000, 100, 3);
        std::vector<std::vector<std::string>> stronami;
        for (Long rc = p.Silnik().NaPoczatek(); rc == 0; rc = p.Silnik().WierszWDol())
            stronami.push_back(pola(p.Lista()[std::size_t(p.Silnik().ListaPozycjaKursora) - 1]));
        ASSERT_GT(stronami.size(), std::size_t(Dokumenty));

        ListaPomocnicza l(p.Definicja(), &p.Kolumny.Lista);
        std::vector<std::vector<std::string>> jednym;
        Long rc = 0;
        while ((rc = l.Nastepny()) == 0) jednym.push_back(pola(l.Wiersz()));
        EXPECT_EQ(rc, 2);
        EXPECT_EQ(l.Nastepny(), 2);  // and stays at the end
        ASSERT_EQ(jednym.size(), stronami.size());
        for (std::size_t i = 0; i < jednym.size(); ++i) ASSERT_EQ(jednym[i], stronami[i]) << "row " << i;
    }
}

}  // namespace

}  // namespace vatregister
