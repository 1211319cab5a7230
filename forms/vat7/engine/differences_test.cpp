// Where the built versions differ, one table per difference: the surplus of box 56, the status
// drop list, the posting gate, and the stored person and box rows.
#include "forms/vat7/engine/vat7_fixture.h"

#include "forms/vat7/engine/policies.h"

namespace {

using host::db::buf;
using vat7::Step;
using vat7::test::Vat7Test;
using vat7::test::Vat7Wersje;
using vat7::v17;
using vat7::v18;
using vat7::v19;
using vat7::v20;

struct Nadwyzka {
    const vat7::FormVersion* wersja;
    int n51, n52, n53, n55;
    int n54, n56, n62, n55po;
    bool pole55;  // box 55 open after the recalculation (Zwn only)
};

class Vat7Nadwyzka : public Vat7Test, public ::testing::WithParamInterface<Nadwyzka> {};

// Box 41 = 1000 with box 51 and box 55 typed: VAT-7 (19) adds box 55 to a surplus that is never
// below 0; VAT-7 (20) lets box 55 stand alone only while box 53 is 0; both clear it while tax is
// due. VAT-7 (18) and (17) (Zwn) keep box 55 whatever the tax due, add it only while box 51 − box
// 41 is 0 or more, and close it otherwise.
TEST_P(Vat7Nadwyzka, Box56) {
    const auto& c = GetParam();
    wersja = c.wersja;
    f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
    nowa();
    f->NieZaokraglajKwot = 1;
    f->Liczba[112] = Decimal(1000);  // box 41 through box 16
    f->Liczba[29] = Decimal(c.n51);  // box 51 through box 42
    f->Liczba[93] = Decimal(c.n52);
    f->Liczba[118] = Decimal(c.n53);
    f->Liczba[96] = Decimal(c.n55);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->Liczba[94], Decimal(c.n54));
    EXPECT_EQ(f->Liczba[97], Decimal(c.n56));
    EXPECT_EQ(f->Liczba[99], Decimal(c.n62));
    EXPECT_EQ(f->Liczba[96], Decimal(c.n55po));
    if (wersja->policies.surplus == vat7::SurplusRule::Zwn) {
        EXPECT_EQ(f->Wlaczone96, c.pole55);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Vat7Nadwyzka,
    ::testing::Values(Nadwyzka{&v19, 400, 500, 100, 30, 0, 30, 30, 30, true}, Nadwyzka{&v20, 400, 500, 100, 30, 0, 0, 0, 30, true},
                      Nadwyzka{&v19, 400, 600, 0, 30, 0, 30, 30, 30, true}, Nadwyzka{&v20, 400, 600, 0, 30, 0, 30, 30, 30, true},
                      // Tax due: box 55 cleared by S20 and S19, kept (and closed) by Zwn.
                      Nadwyzka{&v20, 700, 0, 0, 300, 300, 0, 0, 0, true}, Nadwyzka{&v19, 700, 0, 0, 300, 300, 0, 0, 0, true},
                      Nadwyzka{&v18, 700, 0, 0, 300, 300, 0, 0, 300, false},
                      Nadwyzka{&v18, 400, 500, 100, 30, 0, 0, 0, 30, false},
                      // Box 51 = box 41: the surplus is box 55 alone, carried to box 62.
                      Nadwyzka{&v18, 1000, 0, 0, 200, 0, 200, 200, 200, true},
                      Nadwyzka{&v17, 700, 0, 0, 300, 300, 0, 0, 300, false},
                      Nadwyzka{&v17, 1000, 0, 0, 200, 0, 200, 200, 200, true},
                      Nadwyzka{&v20, 1000, 0, 0, 200, 0, 200, 200, 200, true},
                      // VAT-7K (13) as VAT-7 (19): box 55 added to 51 - 41, cleared beside a tax to pay.
                      Nadwyzka{&vat7k::v13, 1200, 0, 0, 50, 0, 250, 250, 50, true},
                      Nadwyzka{&vat7k::v13, 900, 0, 0, 50, 100, 0, 0, 0, true}));

// The status drop list by status, posting and VAT-ZD corrections.
TEST(Vat7ListaStatusow, ByVersion) {
    using L = std::vector<std::string>;
    struct Przypadek {
        const vat7::FormVersion* wersja;
        Byte status;
        bool zaksiegowana, korekty;
        L wpisy;
        Byte wybrany;
    };
    const L B_Za = {"Bufor", "Zaakceptowana"}, B_Za_Zt = {"Bufor", "Zaakceptowana", "Zatwierdzona"},
            Za_Zt = {"Zaakceptowana", "Zatwierdzona"}, Zt = {"Zatwierdzona"}, Zt_An = {"Zatwierdzona", "Anulowana"},
            An = {"Anulowana"};
    const Przypadek przypadki[] = {
        {&v19, 0, false, false, B_Za, 1},    {&v20, 0, false, false, B_Za_Zt, 1},
        {&v19, 1, false, false, B_Za, 2},    {&v20, 1, false, false, B_Za_Zt, 2},
        {&v19, 1, true, false, Za_Zt, 1},    {&v20, 1, true, false, Za_Zt, 1},
        {&v19, 2, false, false, Zt_An, 1},   {&v20, 2, false, false, Zt_An, 1},
        {&v19, 2, false, true, Zt, 1},       {&v20, 2, false, true, Zt, 1},
        {&v19, 2, true, false, Zt, 1},       {&v20, 2, true, false, Zt, 1},
        {&v19, 3, false, false, An, 1},      {&v20, 3, true, true, An, 1},
    };
    for (auto& p : przypadki) {
        const auto lista = vat7::listaStatusow(p.wersja->policies.statusList, p.status, p.zaksiegowana, p.korekty);
        L wpisy;
        for (Byte i = 0; i < lista.ile; ++i) wpisy.emplace_back(lista.tekst(i));
        const std::string opis = std::string(p.wersja->id.exportName) + " status " + std::to_string(p.status) +
                                 (p.zaksiegowana ? " zaksięgowana" : "") + (p.korekty ? " z korektami" : "");
        EXPECT_EQ(wpisy, p.wpisy) << opis;
        EXPECT_EQ(lista.wybrany, p.wybrany) << opis;
    }
    EXPECT_EQ(vat7::listaStatusow(vat7::StatusList::None, 0, false, false).ile, 0);
}

// The posting button of a declaration not posted: a journal (VAT-7 (20)) or a scheme (VAT-7 (19))
// must be chosen, and there must be pre-postings.
TEST(Vat7BramaKsiegowania, ByVersion) {
    struct Przypadek {
        const char* opis;
        bool dziennik, schemat, zaksiegowana, predekrety;
        bool v20, v19;
    };
    const Przypadek przypadki[] = {
        {"schemat bez dziennika", false, true, false, true, false, true},
        {"dziennik bez schematu", true, false, false, true, true, false},
        {"oba", true, true, false, true, true, true},
        {"żadne", false, false, false, true, false, false},
        {"bez predekretów", true, true, false, false, false, false},
        {"zaksięgowana", true, true, true, true, false, false},
    };
    for (auto& p : przypadki) {
        PodNag n;
        n.Dziennik = p.dziennik ? "VAT" : "   ";
        n.SchematTyp = p.schemat ? 2768 : 0;
        n.SchematNumer = p.schemat ? 7 : 0;
        n.Zaksiegowano = p.zaksiegowana ? 1 : 0;
        EXPECT_EQ(vat7::ksiegowanieMozliwe(v20.policies.postingGate, n, p.predekrety, false, true), p.v20) << p.opis;
        EXPECT_EQ(vat7::ksiegowanieMozliwe(v19.policies.postingGate, n, p.predekrety, false, true), p.v19) << p.opis;
    }
}

// A person on VAT-7 (19): item 7 with the birth date, item 159 its day number, ORD-ZU item 8 the
// date; an empty birth date or one that is no date gives no date anywhere (never day 0).
TEST_F(Vat7Test, BirthDateOfAPersonOnVat719) {
    struct Przypadek {
        std::string tekst159;
        const char* item7;
        std::string item159;
        const char* ordZu8;
        long ordZu8Kwota;
    };
    const Long dzien = host::dayNumber(1980, 3, 5);
    const Przypadek przypadki[] = {
        {std::to_string(dzien), "Kowalski Jan   1980-03-05", std::to_string(dzien), "1980-03-05", long(dzien)},
        {"", "Kowalski Jan", "", "", 0},
        {"5 marca", "Kowalski Jan", "", "", 0},
        {"0", "Kowalski Jan", "", "", 0},
        {"-3", "Kowalski Jan", "", "", 0},
    };
    wersja = &v19;
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.tekst159);
        f = std::make_unique<vat7::FormData>(*wersja, rok, miesiac);
        nowa();
        f->Liczba[6] = Decimal(2);
        f->Liczba[137] = Decimal(1);  // a correction: the ORD-ZU child is written
        f->Tekst[157] = "Kowalski   ";
        f->Tekst[158] = "Jan";
        f->Tekst[159] = p.tekst159;
        f->Liczba[156] = Decimal(5);  // no item of VAT-7 (19): never stored
        const Long id = zapisz();
        auto e = elementy(id);
        EXPECT_EQ(e[7].first, p.item7);
        EXPECT_EQ(e[159].first, p.item159);
        EXPECT_EQ(e.count(156), 0u);
        const std::string ordZu = "SELECT {} FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = "
                                  "POE_GIDNumer WHERE PON_Glowna = " +
                                  std::to_string(id) + " AND PON_GIDTyp = 2769 AND POE_GIDLp = 8";
        auto zapytanie = [&](const char* kolumna) {
            std::string s = ordZu;
            s.replace(s.find("{}"), 2, kolumna);
            return tekst(s);
        };
        EXPECT_EQ(zapytanie("POE_Opis"), p.ordZu8);
        EXPECT_EQ(zapytanie("CAST(POE_KwotaL AS INTEGER)"), std::to_string(p.ordZu8Kwota));
        // Reopened: the texts come back as stored.
        auto g = otworz(id);
        EXPECT_EQ(g->Tekst[7], p.item7);
        EXPECT_EQ(g->Tekst[159], p.item159);
    }
}

// The stored ordinals of the boxes that VAT-7 (19) numbers one lower, VAT-7 (18), with its two
// refund requests, two higher again, VAT-7 (17) in its own order, without the e-mail, and VAT-7
// (16) one lower again, with the request of art. 89 ust. 4, VAT-7 (15) one lower, VAT-7 (14)
// three lower again and VAT-7 (13), with the taxpayer's address, ten higher (item 122 its
// district); VAT-7 (12) and (11) alike, and VAT-7 (10), without the boxes of art. 100 services and
// art. 18b purchases, from box 62 on three lower, and VAT-7 (9), without the import of goods,
// three lower again; VAT-7 (8) in its own order, the signature before the telephone (0: the item
// is not stored).
TEST_P(Vat7Wersje, StoredOrdinalsOfTheRenumberedBoxes) {
    nowa();
    f->Liczba[6] = Decimal(1);
    const Long id = zapisz();
    const std::string_view gen = wersja->generation->name;
    for (auto [item, g20, g19, g18, g17, g16, g15, g14, g13, g12, g10, g9, l8] :
         std::initializer_list<std::tuple<int, int, int, int, int, int, int, int, int, int, int, int, int>>{
             {195, 70, 69, 71, 68, 67, 66, 63, 73, 0, 0, 0, 0},   {100, 71, 70, 72, 70, 69, 68, 65, 75, 73, 69, 66, 61},
             {101, 72, 71, 73, 71, 70, 69, 66, 76, 74, 70, 67, 62},  {104, 73, 72, 74, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             {135, 74, 73, 75, 73, 72, 71, 68, 78, 76, 72, 69, 64},  {102, 75, 74, 76, 74, 73, 72, 69, 79, 77, 73, 70, 65},
             {103, 77, 77, 77, 72, 71, 70, 67, 77, 75, 71, 68, 63},  {156, 69, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             {121, 0, 0, 69, 66, 65, 64, 61, 71, 71, 67, 64, 59},    {134, 0, 0, 70, 67, 66, 65, 62, 72, 72, 68, 65, 60},
             {196, 199, 199, 199, 69, 68, 67, 64, 74, 0, 0, 0, 0}, {194, 0, 0, 0, 0, 64, 63, 60, 70, 0, 0, 0, 0},
             {99, 62, 62, 62, 61, 59, 58, 55, 65, 65, 62, 59, 55},   {84, 50, 50, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0},
             {130, 39, 39, 39, 39, 0, 0, 0, 0, 0, 0, 0, 0},       {122, 37, 37, 37, 37, 37, 0, 0, 12, 12, 12, 12, 12}}) {
        const long n = ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                           " AND POE_GIDLp = " + std::to_string(item));
        const int oczekiwany =
            gen == "L8"    ? l8
            : gen == "G9"  ? g9
            : gen == "G10" ? g10
            : gen == "G12" || gen == "G11" ? g12
            : gen == "G13" ? g13
            : gen == "G14" ? g14
            : gen == "G15" ? g15
            : gen == "G16" ? g16
            : gen.starts_with("G17") ? g17 : gen == "G18" ? g18 : gen == "G19" ? g19 : g20;
        ASSERT_EQ(n, oczekiwany ? 1 : 0) << item;
        if (oczekiwany) {
            EXPECT_EQ(ile("SELECT POE_Pozycja FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(id) +
                          " AND POE_GIDLp = " + std::to_string(item)),
                      oczekiwany)
                << item;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Wersje, Vat7Wersje, ::testing::ValuesIn(vat7::test::Wersje), vat7::test::nazwaWersji);

}  // namespace
