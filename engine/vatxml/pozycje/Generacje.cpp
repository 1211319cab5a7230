// The positions generations of the VAT-7 family, newest first; each older one is the newer one's
// rows up to an element plus its own tail (box numbers move as the forms dropped boxes).
#include "engine/vatxml/pozycje/Pozycje.h"

namespace vatxml::pozycje {

namespace {

constexpr Zrodlo P = Zrodlo::Pozycja, F = Zrodlo::Flaga, J = Zrodlo::Jeden;
constexpr Forma Kw = Forma::Kwota, K2 = Forma::KwotaLub2, Kod = Forma::Kod, Cyf = Forma::Cyfra,
                T40 = Forma::Tekst40, Dat = Forma::Data, St = Forma::Stala;
constexpr Kiedy Zaw = Kiedy::Zawsze, NZ = Kiedy::NieZero, Para = Kiedy::Para, Tn = Kiedy::TekstNiepusty,
                ZPop = Kiedy::ZPoprzednim, Ts = Kiedy::Testy;
constexpr Test nz{0, Op::NieZero}, dod{0, Op::WiekszeOdZera};
constexpr Test rodzajZwrotu(Short r) { return {154, Op::Rowne, r}; }
constexpr Test dodatnia(Short n) { return {n, Op::WiekszeOdZera}; }
constexpr Test zero(Short n) { return {n, Op::RowneZero}; }
constexpr Test rowna(Short n, Short v) { return {n, Op::Rowne, v}; }

// VAT-7 (20), VAT-7K (14). The refund kind (item 154) picks at most one of P_58..P_61; P_68 goes
// with P_58; nothing of the refund is written without an amount to refund (P_57).
constexpr Wiersz w20[] = {
    {"P_10", P, 58, Kw, NZ},   {"P_11", P, 144, Kw, NZ}, {"P_12", P, 191, Kw, NZ}, {"P_13", P, 61, Kw, NZ},
    {"P_14", P, 145, Kw, NZ},  {"P_15", P, 111, Kw, Para}, {"P_16", P, 112, Kw, Para},
    {"P_17", P, 63, Kw, Para}, {"P_18", P, 64, Kw, Para},  {"P_19", P, 65, Kw, Para}, {"P_20", P, 66, Kw, Para},
    {"P_21", P, 123, Kw, NZ},  {"P_22", P, 59, Kw, NZ},
    {"P_23", P, 125, Kw, Para}, {"P_24", P, 126, Kw, Para}, {"P_25", P, 148, Kw, Para}, {"P_26", P, 149, Kw, Para},
    {"P_27", P, 127, Kw, Para}, {"P_28", P, 128, Kw, Para}, {"P_29", P, 192, Kw, Para}, {"P_30", P, 193, Kw, Para},
    {"P_31", P, 80, Kw, NZ},   {"P_32", P, 81, Kw, Para}, {"P_33", P, 82, Kw, Para},
    {"P_34", P, 138, Kw, Para}, {"P_35", P, 139, Kw, Para},
    {"P_36", P, 116, Kw, NZ},  {"P_37", P, 122, Kw, NZ}, {"P_38", P, 129, Kw, NZ}, {"P_39", P, 130, Kw, NZ},
    {"P_40", P, 146, Kw, Zaw}, {"P_41", P, 70, Kw, Zaw}, {"P_42", P, 29, Kw, NZ},
    {"P_43", P, 47, Kw, Para}, {"P_44", P, 48, Kw, Para}, {"P_45", P, 51, Kw, Para}, {"P_46", P, 52, Kw, Para},
    {"P_47", P, 132, Kw, NZ},  {"P_48", P, 133, Kw, NZ}, {"P_49", P, 83, Kw, NZ}, {"P_50", P, 84, Kw, NZ},
    {"P_51", P, 73, Kw, NZ},   {"P_52", P, 93, Kw, NZ},  {"P_53", P, 118, Kw, NZ}, {"P_54", P, 94, Kw, Zaw},
    {"P_55", P, 96, Kw, NZ},   {"P_56", P, 97, Kw, NZ},
    {"P_57", P, 98, Kw, Ts, dod, {}, {}, 5},
    {"P_58", P, 151, Kw, Ts, rodzajZwrotu(1), nz},
    {"P_68", P, 153, Kw, ZPop},
    {"P_59", P, 150, Kw, Ts, rodzajZwrotu(2), nz},
    {"P_60", P, 147, Kw, Ts, rodzajZwrotu(3), nz},
    {"P_61", P, 140, Kw, Ts, rodzajZwrotu(4), nz},
    {"P_62", P, 99, Kw, NZ},
    {"P_63", F, 6, Cyf, NZ},   {"P_64", F, 2, Cyf, NZ}, {"P_65", F, 3, Cyf, NZ}, {"P_66", F, 4, Cyf, NZ},
    {"P_67", P, 152, Kw, NZ},  {"P_69", P, 156, Kw, NZ},
    {"P_70", P, 195, Kod, Zaw},
    {"P_73", P, 104, T40, Tn}, {"P_74", P, 135, T40, Tn}, {"P_75", P, 102, Dat, Tn},
};

// VAT-7 (19), VAT-7K (13): no box for item 156, the tail one number lower.
constexpr Wiersz w19[] = {
    {"P_69", P, 195, Kod, Zaw},
    {"P_72", P, 104, T40, Tn}, {"P_73", P, 135, T40, Tn}, {"P_74", P, 102, Dat, Tn},
};

// VAT-7 (18), VAT-7K (12): the 25-day refund needs the request to shorten the term (134); the
// refund request (121) is answered whenever there is an amount to refund.
constexpr Wiersz w18[] = {
    {"P_57", P, 98, Kw, Ts, dod, {}, {}, 7},
    {"P_58", P, 151, Kw, Ts, rodzajZwrotu(1), nz},
    {"P_68", P, 153, Kw, ZPop},
    {"P_59", P, 150, Kw, Ts, rodzajZwrotu(2), nz, dodatnia(134)},
    {"P_70", P, 134, K2, Ts, rodzajZwrotu(2)},
    {"P_60", P, 147, Kw, Ts, rodzajZwrotu(3), nz},
    {"P_61", P, 140, Kw, Ts, rodzajZwrotu(4), nz},
    {"P_69", P, 121, K2, Zaw},
    {"P_62", P, 99, Kw, NZ},
    {"P_63", F, 6, Cyf, NZ},   {"P_64", F, 2, Cyf, NZ}, {"P_65", F, 3, Cyf, NZ}, {"P_66", F, 4, Cyf, NZ},
    {"P_67", P, 152, Kw, NZ},
    {"P_71", P, 195, Kod, Zaw},
    {"P_74", P, 104, T40, Tn}, {"P_75", P, 135, T40, Tn}, {"P_76", P, 102, Dat, Tn},
};

// VAT-7 (17), VAT-7K (11), VAT-7D (8) up to P_53: no refund kind; the answers to the refund
// request (121) and to the shortened term (134) follow the amounts they concern.
constexpr Wiersz w17[] = {
    {"P_57", P, 98, Kw, Zaw},
    {"P_58", P, 150, Kw, NZ},  {"P_59", P, 147, Kw, NZ}, {"P_60", P, 140, Kw, NZ}, {"P_61", P, 99, Kw, NZ},
    {"P_62", F, 6, Cyf, NZ},   {"P_63", F, 2, Cyf, NZ}, {"P_64", F, 3, Cyf, NZ}, {"P_65", F, 4, Cyf, NZ},
    {"P_66", P, 121, K2, Ts, dodatnia(98)},
    {"P_66", J, 0, St, Ts, zero(98), rowna(121, 1)},
    {"P_67", P, 134, K2, Ts, dodatnia(150)},
    {"P_67", J, 0, St, Ts, zero(150), rowna(134, 1)},
    {"P_68", P, 195, Kod, Zaw},
    {"P_69", J, 0, St, Ts, {195, Op::NieZero}},
    {"P_73", P, 135, T40, Tn}, {"P_74", P, 102, Dat, Tn},
};

// VAT-7 (16), VAT-7K (10), VAT-7D (7) up to P_51: no boxes for items 130 and 84.
constexpr Wiersz w16[] = {
    {"P_39", P, 146, Kw, Zaw}, {"P_40", P, 70, Kw, Zaw}, {"P_41", P, 29, Kw, NZ},
    {"P_42", P, 47, Kw, Para}, {"P_43", P, 48, Kw, Para}, {"P_44", P, 51, Kw, Para}, {"P_45", P, 52, Kw, Para},
    {"P_46", P, 132, Kw, NZ},  {"P_47", P, 133, Kw, NZ}, {"P_48", P, 83, Kw, NZ}, {"P_49", P, 73, Kw, NZ},
    {"P_50", P, 93, Kw, NZ},   {"P_51", P, 118, Kw, NZ}, {"P_52", P, 94, Kw, Zaw}, {"P_53", P, 96, Kw, NZ},
    {"P_54", P, 97, Kw, NZ},   {"P_55", P, 98, Kw, Zaw},
    {"P_56", P, 150, Kw, NZ},  {"P_57", P, 147, Kw, NZ}, {"P_58", P, 140, Kw, NZ}, {"P_59", P, 99, Kw, NZ},
    {"P_60", F, 6, Cyf, NZ},   {"P_61", F, 2, Cyf, NZ}, {"P_62", F, 3, Cyf, NZ}, {"P_63", F, 4, Cyf, NZ},
    {"P_64", P, 194, Kod, Zaw},
    {"P_65", P, 121, K2, Ts, dodatnia(98)},
    {"P_65", J, 0, St, Ts, zero(98), rowna(121, 1)},
    {"P_66", P, 134, K2, Ts, dodatnia(150)},
    {"P_66", J, 0, St, Ts, zero(150), rowna(134, 1)},
    {"P_67", P, 195, Kod, Zaw},
    {"P_68", J, 0, St, Ts, {195, Op::NieZero}},
    {"P_72", P, 135, T40, Tn}, {"P_73", P, 102, Dat, Tn},
};

// VAT-7D (8) after P_53 of VAT-7 (17): advances, overpayment and its crediting, refunds,
// applications, the VAT-ZD notification.
constexpr Wiersz d8[] = {
    {"P_54", P, 94, Kw, NZ},   {"P_55", P, 171, Kw, NZ}, {"P_56", P, 172, Kw, NZ}, {"P_57", P, 173, Kw, Zaw},
    {"P_58", P, 174, Kw, Kiedy::Lub, nz, {151, Op::NieZero}, {175, Op::NieZero}},
    {"P_59", P, 151, Kod, ZPop},
    {"P_60", P, 175, Kw, ZPop, nz},
    {"P_61", P, 96, Kw, NZ},   {"P_62", P, 97, Kw, NZ},  {"P_63", P, 98, Kw, Zaw}, {"P_64", P, 150, Kw, NZ},
    {"P_65", P, 147, Kw, NZ},  {"P_66", P, 140, Kw, NZ}, {"P_67", P, 99, Kw, NZ},
    {"P_68", F, 6, Cyf, NZ},   {"P_69", F, 2, Cyf, NZ}, {"P_70", F, 3, Cyf, NZ}, {"P_71", F, 4, Cyf, NZ},
    {"P_72", P, 121, K2, Ts, dodatnia(98)},
    {"P_72", J, 0, St, Ts, zero(98), rowna(121, 1)},
    {"P_73", P, 134, K2, Ts, dodatnia(150)},
    {"P_73", J, 0, St, Ts, zero(150), rowna(134, 1)},
    {"P_74", P, 151, Kod, Ts, dodatnia(151), rowna(136, 1)},
    {"P_74", P, 151, Kod, Ts, zero(151), rowna(136, 2)},
    {"P_75", P, 195, Kod, Zaw},
    {"P_76", J, 0, St, Ts, {195, Op::NieZero}},
    {"P_80", P, 135, T40, Tn}, {"P_81", P, 102, Dat, Tn},
};

// VAT-7D (7): the item-194 answer between the activity flags and the applications.
constexpr Wiersz d7[] = {{"P_70", P, 194, Kod, Zaw}};

// VAT-7D (2) to (5): the common part of the older forms; rows marked "always" in (4) and (5) are
// written only when non-zero in (2) and (3).
constexpr Wiersz d2[] = {
    {"P_20", P, 58, Kw, NZ},   {"P_21", P, 144, Kw, NZ}, {"P_22", P, 191, Kw, NZ}, {"P_23", P, 61, Kw, NZ},
    {"P_24", P, 145, Kw, NZ},  {"P_25", P, 111, Kw, Para}, {"P_26", P, 112, Kw, Para},
    {"P_27", P, 63, Kw, Para}, {"P_28", P, 64, Kw, Para}, {"P_29", P, 65, Kw, Para}, {"P_30", P, 66, Kw, Para},
    {"P_31", P, 123, Kw, NZ},  {"P_32", P, 59, Kw, NZ},
    {"P_33", P, 125, Kw, Para}, {"P_34", P, 126, Kw, Para}, {"P_35", P, 148, Kw, Para}, {"P_36", P, 149, Kw, Para},
    {"P_37", P, 127, Kw, Para}, {"P_38", P, 128, Kw, Para}, {"P_39", P, 192, Kw, Para}, {"P_40", P, 193, Kw, Para},
    {"P_41", P, 138, Kw, Para}, {"P_42", P, 139, Kw, Para},
    {"P_43", P, 116, Kw, NZ},  {"P_44", P, 129, Kw, NZ}, {"P_45", P, 146, Kw, Zaw}, {"P_46", P, 70, Kw, Zaw},
    {"P_47", P, 29, Kw, NZ},   {"P_48", P, 117, Kw, NZ},
    {"P_49", P, 47, Kw, Para}, {"P_50", P, 48, Kw, Para}, {"P_51", P, 51, Kw, Para}, {"P_52", P, 52, Kw, Para},
    {"P_53", P, 132, Kw, NZ},  {"P_54", P, 133, Kw, NZ},
    {"P_55", P, 73, Kw, NZ, {}, {}, {}, 0, true},
    {"P_56", P, 93, Kw, NZ},   {"P_57", P, 118, Kw, NZ}, {"P_58", P, 94, Kw, Zaw}, {"P_59", P, 171, Kw, Zaw},
    {"P_60", P, 172, Kw, NZ},  {"P_61", P, 173, Kw, Zaw},
    {"P_62", P, 174, Kw, Ts, dod},
    {"P_63", P, 151, Kod, Ts, dodatnia(174)},
    {"P_64", P, 175, Kw, Ts, dodatnia(174), {151, Op::NieZero}},
    {"P_65", P, 96, Kw, NZ},
    {"P_66", P, 97, Kw, NZ, {}, {}, {}, 0, true},
    {"P_67", P, 98, Kw, NZ, {}, {}, {}, 0, true},
    {"P_68", P, 150, Kw, NZ},  {"P_69", P, 147, Kw, NZ}, {"P_70", P, 140, Kw, NZ},
    {"P_71", P, 99, Kw, NZ, {}, {}, {}, 0, true},
    {"P_72", F, 6, Cyf, NZ},   {"P_73", F, 2, Cyf, NZ}, {"P_74", F, 3, Cyf, NZ}, {"P_75", F, 4, Cyf, NZ},
};
// The applications of the older forms (refund, faster refund, crediting the overpayment), numbered
// as in (3) from P_76; the other versions renumber them.
constexpr Wiersz wnioski[] = {
    {"P_76", P, 121, K2, Ts, dodatnia(98)},
    {"P_76", J, 0, St, Ts, zero(98), rowna(121, 1)},
    {"P_77", P, 134, K2, Ts, dodatnia(150)},
    {"P_77", J, 0, St, Ts, zero(150), rowna(134, 1)},
    {"P_78", P, 136, Kw, Ts, rowna(136, 1)},
};
constexpr Wiersz d2Flaga5[] = {{"P_76", F, 5, Cyf, NZ}};
constexpr Wiersz dOdliczenie[] = {{"P_76", P, 194, Kod, Zaw}};   // (4); (5) renumbers it
constexpr Wiersz d4Zd[] = {{"P_80", J, 0, St, Ts, dodatnia(195)}, {"P_81", P, 196, Kw, Ts, dodatnia(195)}};
constexpr Wiersz d5Koniec[] = {
    {"P_70", J, 0, St, Ts, dodatnia(195)},
    {"P_75", P, 135, Forma::Tekst, Tn},
    {"P_76", P, 102, Dat, Kiedy::Wymagany},
};

// VAT-7 (15) to (9), VAT-7K (9) to (5): the cross table, one column per generation (15 .. 9); the
// element names of a row's template are unused. Column 13 and 12 are the forms that the oldest
// writer served by type and version; here each column says what its forms hold. One column is one
// writer, so an element refused in the common part also ends the last elements of 13 and 12: the
// export has failed by then, and a failed document is neither saved nor returned.
constexpr WierszKrzyzowy krzyzowa[] = {
    {{"", P, 58, Kw, NZ}, {{"P_10"}, {"P_10"}, {"P_20"}, {"P_20"}, {"P_20"}, {"P_20"}, {"P_20"}}},
    {{"", P, 144, Kw, NZ}, {{"P_11"}, {"P_11"}, {"P_21"}, {"P_21"}, {"P_21"}, {"P_21"}, {"P_21"}}},
    {{"", P, 191, Kw, NZ}, {{"P_12"}, {"P_12"}, {"P_22"}, {"P_22"}, {"P_22"}, {}, {}}},
    {{"", P, 61, Kw, NZ}, {{"P_13"}, {"P_13"}, {"P_23"}, {"P_23"}, {"P_23"}, {"P_22"}, {"P_22"}}},
    {{"", P, 145, Kw, NZ}, {{"P_14"}, {"P_14"}, {"P_24"}, {"P_24"}, {"P_24"}, {"P_23"}, {"P_23"}}},
    {{"", P, 111, Kw, Para}, {{"P_15"}, {"P_15"}, {"P_25"}, {"P_25"}, {"P_25"}, {"P_24"}, {"P_24"}}},
    {{"", P, 112, Kw, Para}, {{"P_16"}, {"P_16"}, {"P_26"}, {"P_26"}, {"P_26"}, {"P_25"}, {"P_25"}}},
    {{"", P, 63, Kw, Para}, {{"P_17"}, {"P_17"}, {"P_27"}, {"P_27"}, {"P_27"}, {"P_26"}, {"P_26"}}},
    {{"", P, 64, Kw, Para}, {{"P_18"}, {"P_18"}, {"P_28"}, {"P_28"}, {"P_28"}, {"P_27"}, {"P_27"}}},
    {{"", P, 65, Kw, Para}, {{"P_19"}, {"P_19"}, {"P_29"}, {"P_29"}, {"P_29"}, {"P_28"}, {"P_28"}}},
    {{"", P, 66, Kw, Para}, {{"P_20"}, {"P_20"}, {"P_30"}, {"P_30"}, {"P_30"}, {"P_29"}, {"P_29"}}},
    {{"", P, 123, Kw, NZ}, {{"P_21"}, {"P_21"}, {"P_31"}, {"P_31"}, {"P_31"}, {"P_30"}, {"P_30"}}},
    {{"", P, 59, Kw, NZ}, {{"P_22"}, {"P_22"}, {"P_32"}, {"P_32"}, {"P_32"}, {"P_31"}, {"P_31"}}},
    {{"", P, 125, Kw, Para}, {{"P_23"}, {"P_23"}, {"P_33"}, {"P_33"}, {"P_33"}, {"P_32"}, {"P_32"}}},
    {{"", P, 126, Kw, Para}, {{"P_24"}, {"P_24"}, {"P_34"}, {"P_34"}, {"P_34"}, {"P_33"}, {"P_33"}}},
    {{"", P, 148, Kw, Para}, {{"P_25"}, {"P_25"}, {"P_35"}, {"P_35"}, {"P_35"}, {"P_34"}, {}}},
    {{"", P, 149, Kw, Para}, {{"P_26"}, {"P_26"}, {"P_36"}, {"P_36"}, {"P_36"}, {"P_35"}, {}}},
    {{"", P, 127, Kw, Para}, {{"P_27"}, {"P_27"}, {"P_37"}, {"P_37"}, {"P_37"}, {"P_36"}, {"P_34"}}},
    {{"", P, 128, Kw, Para}, {{"P_28"}, {"P_28"}, {"P_38"}, {"P_38"}, {"P_38"}, {"P_37"}, {"P_35"}}},
    {{"", P, 192, Kw, Para}, {{"P_29"}, {"P_29"}, {"P_39"}, {"P_39"}, {"P_39"}, {}, {}}},
    {{"", P, 193, Kw, Para}, {{"P_30"}, {"P_30"}, {"P_40"}, {"P_40"}, {"P_40"}, {}, {}}},
    {{"", P, 80, Kw, NZ}, {{"P_31"}, {}, {}, {}, {}, {}, {}}},
    {{"", P, 81, Kw, Para}, {{"P_32"}, {}, {}, {}, {}, {}, {}}},
    {{"", P, 82, Kw, Para}, {{"P_33"}, {}, {}, {}, {}, {}, {}}},
    {{"", P, 138, Kw, Para}, {{"P_34"}, {"P_31"}, {"P_41"}, {"P_41"}, {"P_41"}, {"P_38"}, {"P_36"}}},
    {{"", P, 139, Kw, Para}, {{"P_35"}, {"P_32"}, {"P_42"}, {"P_42"}, {"P_42"}, {"P_39"}, {"P_37"}}},
    {{"", P, 116, Kw, NZ}, {{"P_36"}, {"P_33"}, {"P_43"}, {"P_43"}, {"P_43"}, {"P_40"}, {"P_38"}}},
    {{"", P, 129, Kw, NZ}, {{"P_37"}, {"P_34"}, {"P_44"}, {"P_44"}, {"P_44"}, {"P_41"}, {"P_39"}}},
    {{"", P, 146, Kw, Zaw}, {{"P_38"}, {"P_35"}, {"P_45"}, {"P_45"}, {"P_45"}, {"P_42"}, {"P_40"}}},
    {{"", P, 70, Kw, Zaw}, {{"P_39"}, {"P_36"}, {"P_46"}, {"P_46"}, {"P_46"}, {"P_43"}, {"P_41"}}},
    {{"", P, 29, Kw, NZ}, {{"P_40"}, {"P_37"}, {"P_47"}, {"P_47"}, {"P_47"}, {"P_44"}, {"P_42"}}},
    {{"", P, 117, Kw, NZ}, {{}, {"P_38"}, {"P_48"}, {"P_48"}, {"P_48"}, {"P_45"}, {"P_43"}}},
    {{"", P, 47, Kw, Para}, {{"P_41"}, {"P_39"}, {"P_49"}, {"P_49"}, {"P_49"}, {"P_46"}, {"P_44"}}},
    {{"", P, 48, Kw, Para}, {{"P_42"}, {"P_40"}, {"P_50"}, {"P_50"}, {"P_50"}, {"P_47"}, {"P_45"}}},
    {{"", P, 51, Kw, Para}, {{"P_43"}, {"P_41"}, {"P_51"}, {"P_51"}, {"P_51"}, {"P_48"}, {"P_46"}}},
    {{"", P, 52, Kw, Para}, {{"P_44"}, {"P_42"}, {"P_52"}, {"P_52"}, {"P_52"}, {"P_49"}, {"P_47"}}},
    {{"", P, 132, Kw, NZ}, {{"P_45"}, {"P_43"}, {"P_53"}, {"P_53"}, {"P_53"}, {"P_50"}, {"P_48"}}},
    {{"", P, 133, Kw, NZ}, {{"P_46"}, {"P_44"}, {"P_54"}, {"P_54"}, {"P_54"}, {"P_51"}, {"P_49"}}},
    {{"", P, 83, Kw, NZ}, {{"P_47"}, {}, {}, {}, {}, {}, {}}},
    {{"", P, 73, Kw, NZ}, {{"P_48"}, {"P_45", Odmiana::Zawsze}, {"P_55", Odmiana::Zawsze}, {"P_55"}, {"P_55"}, {"P_52"}, {"P_50"}}},
    {{"", P, 93, Kw, NZ}, {{"P_49"}, {"P_46"}, {"P_56"}, {"P_56"}, {"P_56"}, {"P_53"}, {"P_51"}}},
    {{"", P, 118, Kw, NZ}, {{"P_50"}, {"P_47"}, {"P_57"}, {"P_57"}, {"P_57"}, {"P_54"}, {"P_52"}}},
    {{"", P, 94, Kw, Zaw}, {{"P_51"}, {"P_48"}, {"P_58"}, {"P_58"}, {"P_58"}, {"P_55"}, {"P_53"}}},
    {{"", P, 96, Kw, NZ}, {{"P_52"}, {"P_49"}, {"P_59"}, {"P_59"}, {"P_59"}, {"P_56"}, {"P_54"}}},
    {{"", P, 97, Kw, NZ}, {{"P_53"}, {"P_50", Odmiana::Zawsze}, {"P_60", Odmiana::Zawsze}, {"P_60"}, {"P_60"}, {"P_57"}, {"P_55"}}},
    {{"", P, 98, Kw, Zaw}, {{"P_54"}, {"P_51"}, {"P_61"}, {"P_61", Odmiana::NieZero}, {"P_61", Odmiana::NieZero}, {"P_58", Odmiana::NieZero}, {"P_56", Odmiana::NieZero}}},
    {{"", P, 150, Kw, NZ}, {{"P_55"}, {"P_52"}, {"P_62"}, {"P_62"}, {"P_62"}, {"P_59"}, {}}},
    {{"", P, 147, Kw, NZ}, {{"P_56"}, {"P_53"}, {"P_63"}, {"P_63"}, {"P_63"}, {"P_60"}, {"P_57"}}},
    {{"", P, 140, Kw, NZ}, {{"P_57"}, {"P_54"}, {"P_64"}, {"P_64"}, {"P_64"}, {"P_61"}, {"P_58"}}},
    {{"", P, 99, Kw, NZ}, {{"P_58"}, {"P_55", Odmiana::Zawsze}, {"P_65", Odmiana::Zawsze}, {"P_65"}, {"P_65"}, {"P_62"}, {"P_59"}}},
    {{"", F, 6, Cyf, NZ}, {{"P_59"}, {"P_56"}, {"P_66"}, {"P_66"}, {"P_66"}, {}, {}}},
    {{"", F, 2, Cyf, NZ}, {{"P_60"}, {"P_57"}, {"P_67"}, {"P_67"}, {"P_67"}, {"P_63"}, {"P_60"}}},
    {{"", F, 3, Cyf, NZ}, {{"P_61"}, {"P_58"}, {"P_68"}, {"P_68"}, {"P_68"}, {"P_64"}, {"P_61"}}},
    {{"", F, 4, Cyf, NZ}, {{"P_62"}, {"P_59"}, {"P_69"}, {"P_69"}, {"P_69"}, {"P_65"}, {"P_62"}}},
    {{"", P, 194, Kod, Zaw}, {{"P_63"}, {"P_60"}, {"P_70"}, {}, {}, {}, {}}},
    {{"", F, 5, Cyf, NZ}, {{}, {}, {}, {}, {"P_70"}, {"P_66"}, {"P_63"}}},
    {{"", P, 121, K2, Ts, dodatnia(98)}, {{"P_64"}, {"P_61"}, {"P_71"}, {"P_70"}, {"P_71"}, {"P_67"}, {"P_64"}}},
    {{"", J, 0, St, Ts, zero(98), rowna(121, 1)}, {{"P_64"}, {"P_61"}, {"P_71"}, {"P_70"}, {"P_71"}, {"P_67"}, {"P_64"}}},
    {{"", P, 134, K2, Ts, dodatnia(150)}, {{"P_65"}, {"P_62"}, {"P_72"}, {"P_71"}, {"P_72"}, {"P_68"}, {"P_65"}}},
    {{"", J, 0, St, Ts, zero(150), rowna(134, 1)}, {{"P_65"}, {"P_62"}, {"P_72"}, {"P_71"}, {"P_72"}, {"P_68"}, {"P_65"}}},
    {{"", P, 195, Kod, Zaw}, {{"P_66"}, {"P_63", Odmiana::JedenGdyZD}, {"P_73", Odmiana::JedenGdyZD}, {}, {}, {}, {}}},
    {{"", J, 0, St, Ts, {195, Op::NieZero}}, {{"P_67"}, {}, {"P_74", Odmiana::LiczbaZD}, {}, {}, {}, {}}},
    {{"", P, 135, T40, Tn}, {{"P_71"}, {"P_68", Odmiana::TekstCaly}, {}, {}, {}, {}, {}}},
    {{"", P, 102, Dat, Tn}, {{"P_72"}, {"P_69", Odmiana::DataWymagana}, {}, {}, {}, {}, {}}},
};
template <int K>
constexpr Fragment kolumna[] = {{{}, nullptr, nullptr, nullptr, 0, false, krzyzowa, K}};

constexpr Fragment fWspolna[] = {{d2}};
constexpr Fragment fWnioski[] = {{wnioski}};
constexpr Fragment fOdliczenie[] = {{dOdliczenie}};
const Generacja WspolnaD{"WspolnaVAT7D", fWspolna};
const Generacja WnioskiD{"WnioskiVAT7D", fWnioski};
const Generacja OdliczenieD{"OdliczenieVAT7D", fOdliczenie};

constexpr Fragment f20[] = {{w20}};
constexpr Fragment f19[] = {{{}, &VAT7_20, nullptr, "P_67"}, {w19}};
constexpr Fragment f18[] = {{{}, &VAT7_19, nullptr, "P_56"}, {w18}};
constexpr Fragment f17[] = {{{}, &VAT7_18, nullptr, "P_56"}, {w17}};
constexpr Fragment f16[] = {{{}, &VAT7_17, nullptr, "P_38"}, {w16}};

constexpr Fragment fd8[] = {{{}, &VAT7_17, nullptr, "P_53"}, {d8}};
// Version 8's rows two numbers lower, the item-194 answer, then its applications one number lower.
constexpr Fragment fd7[] = {{{}, &VAT7_16, nullptr, "P_51"}, {{}, &VAT7D_8, "P_54", "P_71", -2}, {d7},
                            {{}, &VAT7D_8, "P_72", "P_81", -1}};
// Version 6: VAT-7 (15) up to P_50, then version 7's rows from P_52 one number lower.
constexpr Fragment fd6[] = {{{}, &VAT7_15, nullptr, "P_50"}, {{}, &VAT7D_7, "P_52", nullptr, -1}};
constexpr Fragment fd2[] = {{{}, &WspolnaD}, {d2Flaga5}, {{}, &WnioskiD, nullptr, nullptr, 1}};
constexpr Fragment fd3[] = {{{}, &WspolnaD}, {{}, &WnioskiD}};
constexpr Fragment fd4[] = {{{}, &WspolnaD, nullptr, nullptr, 0, true}, {{}, &OdliczenieD},
                            {{}, &WnioskiD, nullptr, nullptr, 1}, {d4Zd}};
// Version 5: the common part ten numbers lower.
constexpr Fragment fd5[] = {{{}, &WspolnaD, nullptr, nullptr, -10, true}, {{}, &OdliczenieD, nullptr, nullptr, -10},
                            {{}, &WnioskiD, nullptr, nullptr, -9}, {d5Koniec}};

}  // namespace

const Generacja VAT7_20{"PozycjeSzczegoloweVAT7_20", f20, "P_53"};
const Generacja VAT7_19{"PozycjeSzczegoloweVAT7_19", f19, "P_53"};
const Generacja VAT7_18{"PozycjeSzczegoloweVAT7_18", f18, "P_53"};
const Generacja VAT7_17{"PozycjeSzczegoloweVAT7_17", f17, "P_53"};
const Generacja VAT7_16{"PozycjeSzczegoloweVAT7_16", f16, "P_51"};
const Generacja VAT7_15{"PozycjeSzczegoloweVAT7_15", kolumna<0>, "P_50"};
const Generacja VAT7_14{"PozycjeSzczegoloweVAT7_14", kolumna<1>};
const Generacja VAT7_13{"PozycjeSzczegoloweVAT7_13", kolumna<2>};
const Generacja VAT7_12{"PozycjeSzczegoloweVAT7_12", kolumna<3>};
const Generacja VAT7_11{"PozycjeSzczegoloweVAT7_11", kolumna<4>};
const Generacja VAT7_10{"PozycjeSzczegoloweVAT7_10", kolumna<5>};
const Generacja VAT7_9{"PozycjeSzczegoloweVAT7_9", kolumna<6>};
const Generacja VAT7D_8{"PozycjeSzczegoloweVAT7D_8", fd8};
const Generacja VAT7D_6{"PozycjeSzczegoloweVAT7D_6", fd6};
const Generacja VAT7D_7{"PozycjeSzczegoloweVAT7D_7", fd7};
const Generacja VAT7D_5{"PozycjeSzczegoloweVAT7D_5", fd5};
const Generacja VAT7D_4{"PozycjeSzczegoloweVAT7D_4", fd4};
const Generacja VAT7D_3{"PozycjeSzczegoloweVAT7D_3", fd3};
const Generacja VAT7D_2{"PozycjeSzczegoloweVAT7D_2", fd2};

Byte PozycjeSzczegoloweVAT7_20(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_20); }
Byte PozycjeSzczegoloweVAT7_19(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_19); }
Byte PozycjeSzczegoloweVAT7_18(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_18); }
Byte PozycjeSzczegoloweVAT7_17(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_17); }
Byte PozycjeSzczegoloweVAT7_16(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_16); }
Byte PozycjeSzczegoloweVAT7_15(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_15); }
Byte PozycjeSzczegoloweVAT7_14(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_14); }
Byte PozycjeSzczegoloweVAT7_13(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_13); }
Byte PozycjeSzczegoloweVAT7_12(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_12); }
Byte PozycjeSzczegoloweVAT7_11(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_11); }
Byte PozycjeSzczegoloweVAT7_10(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_10); }
Byte PozycjeSzczegoloweVAT7_9(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7_9); }
Byte PozycjeSzczegoloweVAT7D_2(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7D_2); }
Byte PozycjeSzczegoloweVAT7D_3(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7D_3); }
Byte PozycjeSzczegoloweVAT7D_4(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7D_4); }
Byte PozycjeSzczegoloweVAT7D_5(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7D_5); }
Byte PozycjeSzczegoloweVAT7D_6(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7D_6); }
Byte PozycjeSzczegoloweVAT7D_7(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7D_7); }
Byte PozycjeSzczegoloweVAT7D_8(KontekstEksportu& k) { return ZapiszPozycje(k, VAT7D_8); }

}  // namespace vatxml::pozycje
