#pragma once
// The identity a version record carries (names, numbers, transactions, lists, annex versions),
// checked in one place for the record tests that state it.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <tuple>

#include "forms/vat7/engine/form_version.h"

namespace vat7::test {

struct Tozsamosc {
    std::string_view procedura, tytul;
    Long id;
    Short typ, rodzaj, wersja, pokazana;
    Byte poziomRegul;
    std::array<std::string_view, 3> transakcje;
    std::array<Long, 4> listy;  // payments, pre-postings, VAT-ZD sums, VAT-ZD positions
    // ORD-ZU, VAT-ZD, VAT-ZZ, VAT-ZT versions; left out by a test that checks them against the
    // record's twin instead. Given as four numbers in braces, with or without a second pair.
    struct Zalaczniki {
        std::optional<std::array<Short, 4>> wersje;
        constexpr Zalaczniki() = default;
        constexpr Zalaczniki(Short ordZu, Short vatZd, Short vatZz, Short vatZt)
            : wersje(std::array<Short, 4>{ordZu, vatZd, vatZz, vatZt}) {}
        constexpr Zalaczniki(std::array<Short, 4> w) : wersje(w) {}
    } zalaczniki = {};
};

inline void sprawdzTozsamosc(const FormVersion& v, const Tozsamosc& t) {
    const auto& id = v.id;
    EXPECT_EQ(std::make_tuple(id.exportName, id.procedureName, id.title, id.procedureId),
              std::make_tuple(t.procedura, t.procedura, t.tytul, t.id));
    EXPECT_EQ(std::make_tuple(id.gidTyp, id.taxKind, id.ponWersja, id.shownVersion, id.ruleLevel),
              std::make_tuple(t.typ, t.rodzaj, t.wersja, t.pokazana, t.poziomRegul));
    EXPECT_EQ(id.transactions, t.transakcje);
    EXPECT_EQ((std::array<Long, 4>{id.listPayments, id.listPrePostings, id.listZdSums, id.listZdPositions}), t.listy);
    if (t.zalaczniki.wersje) {
        EXPECT_EQ((std::array<Short, 4>{id.ordZuVersion, id.vatZdVersion, v.kindData.vatZzVersion, v.kindData.vatZtVersion}),
                  *t.zalaczniki.wersje);
    }
}

}  // namespace vat7::test
