// The sending state text, the receipt date texts and the take-over of a downloaded receipt.
#include "forms/summary/summary_fixture.h"

namespace {

using summary::SummaryData;

TEST(SummarySending, StateTextByStatusAndReceipt) {
    struct Case {
        int rok, miesiac;
        const char* refId;
        const char* status;
        bool signing;  // only sSigningTime of the receipt is filled
        const char* want;
    };
    const Case cases[] = {
        {2007, 0, "x", "200", true, "Nie dotyczy"},
        {2022, 3, "  ", "200", true, "Nie wysłano"},
        {2022, 3, "ref", "350", false, "Wysłano/trwa przetwarzanie"},
        {2022, 3, "ref", "200", false, "Wysłano/nie odebrano UPO"},
        {2022, 3, "ref", "200", true, "Wysłano/odebrano UPO"},
        {2022, 3, "ref", "150", false, "Błąd wysyłania"},
        {2022, 3, "ref", "401", false, "Odrzucono"},
        {2022, 3, "ref", "400", false, "poprzedni"},
        {2022, 3, "ref", "300", false, "poprzedni"},
        {2022, 3, "ref", "abc", false, "poprzedni"},
    };
    for (const auto& k : cases) {
        SummaryData f(vatue::ue5, 17);
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.Rok = Short(k.rok);
        p.Miesiac = Short(k.miesiac);
        f.RefId = k.refId;
        f.StatusKod = k.status;
        f.PUPO.sSigningTime = k.signing ? "2022-02-03T10:11:12" : "";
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

}  // namespace
