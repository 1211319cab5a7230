// The sending state text, the receipt date texts and the take-over of a downloaded receipt.
#include "forms/summary/summary_fixture.h"

namespace {

using summary::SummaryData;

TEST(SummarySending, StateTextByStatusAndReceipt) {
    struct Case {
        int rok, miesiac;
        const char* refId;
        const char* status;
        const char* signing;  // sSigningTime, the only receipt field filled
        const char* want;
    };
    const Case cases[] = {
        {2007, 0, "x", "200", "2022-02-03T10:11:12", "Nie dotyczy"},
        {2022, 3, "  ", "200", "2022-02-03T10:11:12", "Nie wysłano"},
        {2022, 3, "ref", "350", "", "Wysłano/trwa przetwarzanie"},
        {2022, 3, "ref", "200", "", "Wysłano/nie odebrano UPO"},
        {2022, 3, "ref", "200", "   ", "Wysłano/nie odebrano UPO"},  // a blank field is no receipt
        {2022, 3, "ref", "200", "2022-02-03T10:11:12", "Wysłano/odebrano UPO"},
        {2022, 3, "ref", " 200 ", "2022-02-03T10:11:12", "Wysłano/odebrano UPO"},
        {2022, 3, "ref", "150", "", "Błąd wysyłania"},
        {2022, 3, "ref", "401", "", "Odrzucono"},
        {2022, 3, "ref", "400", "", "poprzedni"},
        {2022, 3, "ref", "300", "", "poprzedni"},
        {2022, 3, "ref", "abc", "", "poprzedni"},
    };
    for (const auto& k : cases) {
        SummaryData f(vatue::ue5, 17);
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.Rok = Short(k.rok);
        p.Miesiac = Short(k.miesiac);
        f.RefId = k.refId;
        f.StatusKod = k.status;
        f.PUPO.sSigningTime = k.signing;
        f.StanWysylki = "poprzedni";
        (void)f.UstawStatusWysylki();
        EXPECT_EQ(f.StanWysylki, k.want) << k.status;
    }
}

TEST(SummarySending, ReceiptDatesAndTakeOver) {
    SummaryData f(vatue::uek5, 18);
    f.RefId = "REF-OLD";
    f.PUPO.sDataWplyniecia = "2021-02-03T10:11:12.345+01:00";
    f.PUPO.sSigningTime = "2021-02-04";
    f.PUPO.sStatus = "200";
    f.PUPO.sOpisStatusu = "Przetworzono";
    f.PUPO.sUPO = "<UPO/>";
    host::db::buf<PodNag>() = PodNag{};
    host::db::buf<PodNag>().Rok = 2021;
    (void)f.PrzejmijUPO();
    EXPECT_EQ(f.DataRejestracjiTekst, "2021-02-03 10:11:12");
    EXPECT_EQ(f.DataPotwierdzeniaTekst, "2021-02-04");
    // A download without a reference number keeps the declaration's own.
    EXPECT_EQ(f.RefId, "REF-OLD");
    EXPECT_EQ(f.StatusKod, "200");
    EXPECT_EQ(f.OpisStatusu, "Przetworzono");
    EXPECT_EQ(f.StanWysylki, "Wysłano/odebrano UPO");
    f.PUPO.RefId = "REF-NEW";
    (void)f.PrzejmijUPO();
    EXPECT_EQ(f.RefId, "REF-NEW");
}

// The texts every summary form stores and shows (the VAT-27 forms read the same copy).
TEST(SummaryTexts, ReceiptTimeStampAndFillDate) {
    struct {
        const char* wej;
        const char* wyj;
    } tab[] = {{"2017-06-01T10:11:12.345+02:00", "2017-06-01 10:11:12"}, {"2017-06-01", "2017-06-01"},
               {"2017-06-01T10", "2017-06-01"}, {"2017-06-01T10:11", "2017-06-01"}, {"", ""}};
    for (auto& c : tab) EXPECT_EQ(summary::TekstZnacznikaCzasu(c.wej), c.wyj) << c.wej;
    EXPECT_EQ(summary::dataZD06("31-05-2017"), host::dayNumber(2017, 5, 31));
    EXPECT_EQ(summary::dataZD06(" 31-05-2017 "), host::dayNumber(2017, 5, 31));
    EXPECT_EQ(summary::dataD06(host::dayNumber(2017, 5, 31)), "31-05-2017");
    EXPECT_EQ(summary::dataD06(0), "");
    EXPECT_EQ(summary::dataZD06("31-02-2017"), 0);
    EXPECT_EQ(summary::dataZD06("2017-05-31"), 0);
}

}  // namespace
