// Which texts of the family's forms pass the host translator, seen through a translator that marks
// what it translates: the quarterly forms (VAT-7K (14) and (12), VAT-7D (8)) and VAT-7 (17)
// translate the text of their annex messages, the VAT-ZD log of a generation for marked payments
// (VAT-7K (12), VAT-7D (8) and VAT-7 (17) with their own spelling, VAT-7 (17) 2018B without it), the
// existing-corrections message
// word by word and the pre-postings' difference caption; VAT-7 (20), (18), (15) and (14),
// VAT-7K (10), (9) and (8), and VAT-7D (7) show them as they stand.
#include <functional>

#include "forms/vat7/window/form_test.h"
#include "host/erp/marked_rows.h"
#include "host/svc/system_log.h"
#include "host/svc/translator.h"

namespace {

using host::ui::Window;

struct Rekord {
    const vat7::FormVersion* v;
    Short rok, okres;
    Long dzis;
    const char* aneks;      // message 1010 of a failed annex numbering
    const char* tytulLogu;  // the VAT-ZD generation log and its level
    const char* korekty;    // both sides already have their correction documents
    const char* roznica;    // the difference caption of the pre-postings' totals
};

std::string nazwa(const ::testing::TestParamInfo<Rekord>& i) { return std::string(i.param.v->id.exportName); }

const Rekord Rekordy[] = {
    {&vat7::v20, 2020, 12, host::dayNumber(2021, 4, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7::v18, 2019, 12, host::dayNumber(2020, 1, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7::v15, 2015, 12, host::dayNumber(2016, 1, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7::v14, 2014, 9, host::dayNumber(2014, 10, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7::v17, 2017, 12, host::dayNumber(2018, 1, 12), "PodNag - [T]Modyfikacja załączników",
     "[T]Generacja pozycji VAT-ZD;",
     "[T]Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla [T]wierzyciela[T] i [T]dłużnika[T].",
     "[T]Różnica: 0.50"},
    // Edition 2018B translates as VAT-7 (17) does; its log is spelt without VAT-7 (17)'s semicolon.
    {&vat7::v17_2018b, 2017, 12, host::dayNumber(2018, 1, 12), "PodNag - [T]Modyfikacja załączników",
     "[T]Generacja pozycji VAT-ZD",
     "[T]Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla [T]wierzyciela[T] i [T]dłużnika[T].",
     "[T]Różnica: 0.50"},
    {&vat7k::v14, 2020, 4, host::dayNumber(2021, 4, 12), "PodNag - [T]Modyfikacja załączników",
     "[T]Generacja pozycji VAT-ZD",
     "[T]Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla [T]wierzyciela[T] i [T]dłużnika[T].",
     "[T]Różnica: 0.50"},
    {&vat7k::v12, 2018, 1, host::dayNumber(2018, 4, 12), "PodNag - [T]Modyfikacja załączników",
     "[T]Generacja pozycji VAT-ZD;",
     "[T]Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla [T]wierzyciela[T] i [T]dłużnika[T].",
     "[T]Różnica: 0.50"},
    {&vat7k::v10, 2016, 3, host::dayNumber(2016, 10, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7k::v9, 2015, 4, host::dayNumber(2016, 1, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7::v13, 2013, 3, host::dayNumber(2013, 4, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7k::v7, 2013, 1, host::dayNumber(2013, 4, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD;",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7k::v8, 2014, 3, host::dayNumber(2014, 10, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7::kVat7D_7, 2016, 2, host::dayNumber(2016, 10, 12), "PodNag - Modyfikacja załączników", "Generacja pozycji VAT-ZD",
     "Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla wierzyciela i dłużnika.", "Różnica: 0.50"},
    {&vat7::kVat7D_8, 2016, 3, host::dayNumber(2016, 10, 12), "PodNag - [T]Modyfikacja załączników",
     "[T]Generacja pozycji VAT-ZD;",
     "[T]Istnieją już wygenerowane dokumenty do wskazanej deklaracji VAT-ZD dla [T]wierzyciela[T] i [T]dłużnika[T].",
     "[T]Różnica: 0.50"},
};

class TlumaczoneTeksty : public vat7::test::FormTest, public ::testing::WithParamInterface<Rekord> {
protected:
    void SetUp() override {
        wersja = GetParam().v;
        rok = GetParam().rok;
        miesiac = GetParam().okres;
        FormTest::SetUp();
        host::setToday(GetParam().dzis);
    }
    // The record's declaration of its period, computed, with the VAT-ZD notice (and so its child).
    Long zapisana() {
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        f->PrzygotujNowa = true;
        EXPECT_EQ(f->PrzygotujNowaDeklaracje(), vat7::Step::GoOn);
        EXPECT_EQ(f->ObliczFormularz(), vat7::Step::GoOn);
        f->Liczba[195] = Decimal(1);
        return zapisz();
    }
    // The stored declaration opened for change in the record's window; `krok` runs inside it and
    // the window is then saved and closed.
    void wOknie(Long id, const std::function<void(vat7::Vat7Form&, Window&)>& krok) {
        auto& p = host::db::buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = wersja->id.gidTyp;
        p.GIDNumer = id;
        ASSERT_EQ(host::db::GET<PodNag>(), 0);
        host::GLOBALREQUEST() = 2;
        vat7::Vat7Form form{*wersja, rok, miesiac};
        const std::string procedura(wersja->id.procedureName);
        host::test::UiScript s;
        s.in(procedura).check([&](Window& w) { krok(form, w); }).press("?Cli_Zapisz");
        EXPECT_EQ(form.run(), 0);
        EXPECT_EQ(s.pending(), 0u);
    }
};

TEST_P(TlumaczoneTeksty, AnnexMessage) {
    host::svc::clearShownMessages();
    host::db::execRaw("ALTER TABLE HYK.PodNag RENAME COLUMN PON_Numer TO PON_NumerX");
    {
        host::svc::PrefixingTranslator tlumacz;
        (void)f->AutoNumZalacznik();
    }
    host::db::execRaw("ALTER TABLE HYK.PodNag RENAME COLUMN PON_NumerX TO PON_Numer");
    ASSERT_EQ(host::svc::shownMessages().size(), 1u);
    EXPECT_EQ(host::svc::shownMessages()[0].number, 1010);
    EXPECT_EQ(host::svc::shownMessages()[0].texts[0], GetParam().aneks);
}

TEST_P(TlumaczoneTeksty, VatZdLogCorrectionsMessageAndDifferenceCaption) {
    const Long id = zapisana();
    const Long zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    // Both sides have their correction documents; the pre-postings differ by 0.50.
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = " + std::to_string(zd));
    for (auto [typ, numer] : {std::pair{35, 900001}, {34, 900002}})
        host::db::execParams("INSERT INTO HYK.TraNag (TRN_GIDTyp, TRN_GIDFirma, TRN_GIDNumer, TRN_TrNTyp, TRN_VATZDPeDNumer) "
                             "VALUES (2041, 1, ?, ?, ?)",
                             {std::int64_t{numer}, std::int64_t{typ}, std::int64_t{zd}});
    for (auto [lp, dt, ct, kwota] : {std::tuple{1, "221", "", "1000.00"}, {2, "", "222", "999.50"}})
        host::db::execParams("INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, PDT_Opis, PDT_Kwota, "
                             "PDT_KwotaWal, PDT_Waluta, PDT_KontoDebet, PDT_KontoCredit) VALUES (?, ?, ?, ?, 'w', ?, ?, 'PLN', ?, ?)",
                             {std::int64_t{wersja->id.gidTyp}, std::int64_t{host::Grupa_konfiguracji().Firma}, std::int64_t{id},
                              std::int64_t{lp}, Decimal::of(kwota), Decimal::of(kwota), std::string(dt), std::string(ct)});
    using GenerujPozycjeSig = Short(Long&, Byte, Long, std::optional<host::Gid>, Byte, Short, std::optional<Byte>,
                                    std::optional<Byte>, std::optional<Byte>, std::string*);
    host::ExportOverride<GenerujPozycjeSig> generuj("VAT7_ZD_GENERUJPOZYCJE",
                                                    [](Long&, Byte, Long, std::optional<host::Gid>, Byte, Short, std::optional<Byte>,
                                                       std::optional<Byte>, std::optional<Byte>, std::string*) -> Short { return 0; });
    wOknie(id, [&](vat7::Vat7Form& form, Window& w) {
        host::svc::PrefixingTranslator tlumacz;
        host::svc::clearReviewedLogs();
        host::erp::Q_KolejkaKolejekZaznaczonych().ustaw(Long(host::THREAD()), {host::gidToText(host::Gid{2033, 1, 11, 1}, 60)});
        ASSERT_FALSE(form.PobierzZaznaczone());
        ASSERT_EQ(host::svc::reviewedLogs().size(), 1u);
        const auto& log = host::svc::reviewedLogs().back();
        EXPECT_EQ(log.title, GetParam().tytulLogu);
        ASSERT_FALSE(log.root.children.empty());
        EXPECT_EQ(log.root.children.front().text, GetParam().tytulLogu);

        ASSERT_FALSE(form.GenerujKorektyVatZD());
        ASSERT_TRUE(host::svc::lastShownMessage());
        EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
        EXPECT_EQ(host::svc::lastShownMessage()->texts[0], GetParam().korekty);

        form.listaPredekretow.Odswiez();
        form.listaPredekretow.Sumuj();
        const auto format = w.listFormat("?List");
        ASSERT_TRUE(format);
        ASSERT_GE(format->columns.size(), 5u);
        EXPECT_EQ(format->columns[4].header, GetParam().roznica);
    });
}

INSTANTIATE_TEST_SUITE_P(Rodzina, TlumaczoneTeksty, ::testing::ValuesIn(Rekordy), nazwa);

// The messages of a VAT-ZD amount edited in place: translated on VAT-7K (11) and VAT-7 (17), as they
// stand on VAT-7K (10), the editions 2018 and 2018B of VAT-7 (17), VAT-7K (14) and VAT-7 (20). The update
// refused by the service, then two columns whose headers give no rate (no blank before the "%", a
// rate the positions do not carry).
struct KwotyZD {
    const vat7::FormVersion* v;
    Short rok, okres;
    bool tlumaczone;
};

const KwotyZD WersjeKwotZD[] = {
    {&vat7k::v11, 2017, 4, true},      {&vat7::v17, 2017, 12, true},      {&vat7::v17_2018, 2017, 3, false},
    {&vat7k::v10, 2016, 3, false},     {&vat7::v17_2018b, 2017, 3, false}, {&vat7k::v14, 2020, 4, false},
    {&vat7::v20, 2020, 12, false},
};

class TlumaczoneKwotyZD : public vat7::test::FormTest, public ::testing::WithParamInterface<KwotyZD> {};

TEST_P(TlumaczoneKwotyZD, MessagesOfAnAmountEditedInPlace) {
    const auto& r = GetParam();
    const Long id = zapisanaWersji(*r.v, r.rok, r.okres, [](vat7::FormData& d) { d.Liczba[195] = Decimal(1); });
    const Long zd = f->VATZD.GIDNUMER;
    ASSERT_GT(zd, 0);
    vat7::test::pozycjaZD(zd, 1, 0);
    using AktualizujKwotySig = Short(Long, Short, const std::string&, Byte, const std::string&, const std::string&, Byte);
    host::ExportOverride<AktualizujKwotySig> odmowa(
        "VAT7_ZD_AKTUALIZUJKWOTY",
        [](Long, Short, const std::string&, Byte, const std::string&, const std::string&, Byte) -> Short { return 5; });
    host::svc::PrefixingTranslator tlumacz;
    host::svc::clearShownMessages();
    uruchomFormeWersji(*r.v, id, 2, [&](vat7::Vat7Form&, host::test::UiScript& s) {
        s.press("?VatZDTab").command("edit ?bqWierzyciel 1 11 150").check([&](Window& w) {
            auto format = w.listFormat("?bqWierzyciel");
            ASSERT_TRUE(format);
            ASSERT_GE(format->columns.size(), 15u);
            format->columns[12].header = "Netto8";
            format->columns[14].header = "Netto 3%";
            ASSERT_TRUE(w.setFormat(w.id("?bqWierzyciel"), format->text()));
        });
        s.command("edit ?bqWierzyciel 1 13 40").command("edit ?bqWierzyciel 1 15 40").close();
    });
    std::vector<std::string> teksty;
    for (const auto& m : host::svc::shownMessages())
        if (m.number == 2862) teksty.push_back(m.texts.empty() ? std::string{} : m.texts[0]);
    const std::string t = r.tlumaczone ? host::svc::PrefixingTranslator::Prefix : "";
    EXPECT_EQ(teksty, (std::vector<std::string>{t + "Wystąpił błąd podczas aktualizacji kwot: 5", t + "Błąd podczas edycji kwot",
                                                t + "Błąd przy zapisie kwoty: błąd odczytu stawki",
                                                t + "Błąd przy zapisie kwoty: błąd odczytu stawki"}));
}

std::string nazwaKwot(const ::testing::TestParamInfo<KwotyZD>& i) { return std::string(i.param.v->id.exportName); }

INSTANTIATE_TEST_SUITE_P(Rodzina, TlumaczoneKwotyZD, ::testing::ValuesIn(WersjeKwotZD), nazwaKwot);

}  // namespace

// The e-sending state on the general tab: VAT-7K (5) and VAT-7D (2) show it as it stands, VAT-7D (8)
// in the operator's language.
struct StanWysylki {
    const vat7::FormVersion* v;
    Short rok, okres;
    const char* tekst;
};

const StanWysylki StanyWysylki[] = {
    {&vat7k::v5, 2010, 3, "Nie wysłano"},
    {&vat7::kVat7D_2, 2010, 3, "Nie wysłano"},
    {&vat7::kVat7D_8, 2016, 3, "[T]Nie wysłano"},
};

class TlumaczonyStanWysylki : public vat7::test::FormTest, public ::testing::WithParamInterface<StanWysylki> {};

TEST_P(TlumaczonyStanWysylki, StateTextOfAnUnsentDeclaration) {
    const auto& r = GetParam();
    const Long id = zapisanaWersji(*r.v, r.rok, r.okres);
    host::svc::PrefixingTranslator tlumacz;
    uruchomFormeWersji(*r.v, id, 2, [&](vat7::Vat7Form&, host::test::UiScript& s) {
        s.check([&](Window& w) { EXPECT_EQ(w.text("?sStatusUPO"), r.tekst); });
        s.close();
    });
}

INSTANTIATE_TEST_SUITE_P(Rodzina, TlumaczonyStanWysylki, ::testing::ValuesIn(StanyWysylki),
                         [](const ::testing::TestParamInfo<StanWysylki>& i) { return std::string(i.param.v->id.exportName); });
