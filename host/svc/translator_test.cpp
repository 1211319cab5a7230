#include "host/svc/translator.h"

#include <gtest/gtest.h>

namespace host::svc {
namespace {

TEST(Translator, TranslationIsTheTextItself) {
    EXPECT_EQ(OTLUMACZ().TlumaczTekst("Zaakceptowana"), "Zaakceptowana");
    EXPECT_EQ(OTLUMACZ().TlumaczTekst(""), "");
    EXPECT_EQ(OTLUMACZ().TlumaczTekst("Łódź, źdźbło "), "Łódź, źdźbło ");
    OTLUMACZ().Inicjuj();
    OTLUMACZ().TlumaczOkno(42);
    OTLUMACZ().TlumaczKolumnyList(1, "lista");
}

TEST(Translator, VariableTextTakesUpToFourValues) {
    EXPECT_EQ(OTLUMACZ().TlumaczZmiennyTekst("Eksportowanie zestawu KEDU o nazwie %1 i numerze: %2", "Płace", "17"),
              "Eksportowanie zestawu KEDU o nazwie Płace i numerze: 17");
    EXPECT_EQ(OTLUMACZ().TlumaczZmiennyTekst("%4%3%2%1", "a", "b", "c", "d"), "dcba");
    EXPECT_EQ(OTLUMACZ().TlumaczZmiennyTekst("Walidacja pliku XML - %1"), "Walidacja pliku XML - ");
}

// The test hook shows what went through the translator: the text or template, never the values;
// the translator is the identity again once the hook is gone.
TEST(Translator, PrefixingHookMarksTranslatedTextsOnly) {
    {
        PrefixingTranslator hook;
        EXPECT_EQ(OTLUMACZ().TlumaczTekst("Bufor"), "[T]Bufor");
        EXPECT_EQ(TlumaczClass().TlumaczTekst(""), "[T]");
        EXPECT_EQ(OTLUMACZ().TlumaczZmiennyTekst("Walidacja pliku XML - %1", "[plik]"), "[T]Walidacja pliku XML - [plik]");
        EXPECT_EQ(OTLUMACZ().TlumaczZmiennyTekst("%1", "%1"), "[T]%1");
    }
    EXPECT_EQ(OTLUMACZ().TlumaczTekst("Bufor"), "Bufor");
    PrefixingTranslator inny("<<");
    EXPECT_EQ(OTLUMACZ().TlumaczZmiennyTekst("a %1", "b"), "<<a b");
}

TEST(Translator, SubstituteLeavesOtherPercentSignsAlone) {
    struct Case {
        const char* templ;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    const Case cases[] = {
        {"%1%", {"23"}, "23%"},
        {"100%", {}, "100%"},
        {"%", {"x"}, "%"},
        {"%0 %a %%", {"x"}, "%0 %a %%"},
        {"%2 bez %1", {"jeden"}, "%2 bez jeden"},  // no second value: the mark stays
        {"%1%1", {"ab"}, "abab"},
        {"%1", {"%2"}, "%2"},  // a value is never scanned again
        {"@n4~%~", {"x"}, "@n4~%~"},
    };
    for (const auto& c : cases) EXPECT_EQ(substitute(c.templ, c.values), c.expected) << c.templ;
}

}  // namespace
}  // namespace host::svc
