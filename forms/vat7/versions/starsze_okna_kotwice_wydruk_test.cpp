// The resizer's anchors of the oldest VAT-7 windows (to VAT-7 (12)), of VAT-7D (1) and of the quarterly
// windows VAT-7K (6), (5), (3) and VAT-7D (3), (2): each window gives the resizer exactly its own list, in its
// order, and nothing of the family's table but the attachments pane; the windows on generation G13 add
// the VAT-ZD tab's headings to the family's; and the object a print of those windows is about.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/lifecycle_legacy_test.h"

namespace {

using host::ui::Window;
using Kotwice = std::vector<std::pair<std::string, Long>>;

// An old window's version with a period it serves and the PON_Wersja it stores.
struct StaraWersja {
    const vat7::FormVersion* wersja;
    Short rok, okres, ponWersja;
};
const StaraWersja V4{&vat7::v4, 2002, 6, 4}, V6{&vat7::v6, 2003, 6, 6}, V6A{&vat7::v6a, 2003, 11, 7},
    V7{&vat7::v7, 2004, 3, 8}, V8{&vat7::v8, 2005, 11, 9}, D1{&vat7::kVat7D_1, 2016, 2, 1};
const StaraWersja V9{&vat7::v9, 2016, 2, 10}, V10{&vat7::v10, 2016, 2, 11}, V11{&vat7::v11, 2016, 2, 12},
    V12{&vat7::v12, 2016, 2, 13};
const StaraWersja K6{&vat7k::v6, 2012, 4, 6}, K5{&vat7k::v5, 2010, 3, 5}, D3{&vat7::kVat7D_3, 2012, 4, 3},
    D2{&vat7::kVat7D_2, 2010, 3, 2}, K3{&vat7k::v3, 2009, 3, 4};
const StaraWersja V13{&vat7::v13, 2013, 3, 14}, K7{&vat7k::v7, 2013, 1, 7}, D4{&vat7::kVat7D_4, 2013, 1, 4};

class StarszeOkna : public vat7::test::StarszaFormaTest {
protected:
    // A stored declaration of the version opened for view; `kroki` see the form and its window.
    Long otworzStara(const StaraWersja& o, const std::function<void(vat7::Vat7Form&, host::test::UiScript&)>& kroki) {
        wyczysc();
        const Long id = naglowek(o.rok, o.okres, o.ponWersja, 0);
        host::db::execParams("UPDATE HYK.PodNag SET PON_GIDTyp = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t{o.wersja->id.gidTyp}, std::int64_t{id}});
        uruchomFormeWersji(*o.wersja, id, 6, kroki);
        return id;
    }
};

TEST_F(StarszeOkna, EachOldWindowAnchorsItsOwnControlsInItsOrder) {
    const Kotwice arkuszIZaslona = {{"?Sheet1", 32}, {"?Przeslona:2", 2}};
    // VAT-7 (9) and (10): no save buttons, no receipt button, no controls of the other tabs.
    const Kotwice zakladkiG10 = {
        {"?CurrentTab", 32},       {"?BrowseQueue", 64},    {"?PopupButton", 4},     {"?PopupCheck", 4},
        {"?Platnosc:Change", 4},   {"?Platnosc:Delete", 4}, {"?IdKsiegowePrompt", 1}, {"?DZKIdentyfikator", 1},
        {"?List", 64},             {"?SchematPrompt", 2},   {"?sSchemat", 2},        {"?DziennikPrompt", 2},
        {"?PON:Dziennik", 2},      {"?KsiegujButton", 2},   {"?BRW13::TotalWorking", 4}, {"?Insert", 4},
        {"?Change", 4},            {"?Delete", 4},          {"?ReadOnlyMode", 4},    {"?Pinezka", 4},
        {"?Przeslona:2", 2}};
    // VAT-7 (11): the same, then the attachments pane.
    Kotwice zakladki11 = zakladkiG10;
    for (const char* c : {"?ImageBrowseQueue", "?SplitImage"}) zakladki11.emplace_back(c, 32);
    zakladki11.emplace_back("?RegionImage", 64);
    for (const char* c : {"?ImportImage", "?ExportImage", "?RunImage", "?InsertImage", "?CheckImage", "?ChangeImage",
                          "?DeleteImage", "?UpButtonDaneBinarne", "?DownButtonDaneBinarne"})
        zakladki11.emplace_back(c, 2);
    // VAT-7 (12): the same controls by code, then the attachments pane.
    Kotwice zakladki12 = {{"?CurrentTab", 32}, {"?BrowseQueue", 64}, {"?List", 64}};
    for (const char* c : {"?PopupButton", "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete", "?BRW13::TotalWorking",
                          "?Insert", "?Change", "?Delete", "?ReadOnlyMode", "?Pinezka"})
        zakladki12.emplace_back(c, 4);
    for (const char* c : {"?IdKsiegowePrompt", "?DZKIdentyfikator"}) zakladki12.emplace_back(c, 1);
    for (const char* c : {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?Przeslona:2"})
        zakladki12.emplace_back(c, 2);
    zakladki12.insert(zakladki12.end(), zakladki11.begin() + Long(zakladkiG10.size()), zakladki11.end());
    // VAT-7K (6), (5) and (3), VAT-7D (3) and (2): the tab sheet by 32, neither the receipt and save buttons
    // nor the annexes' texts; then the attachments pane, which VAT-7K (3) has not.
    const Kotwice kwartalneBezZalacznikow = {{"?Pinezka", 4},          {"?CurrentTab", 32},      {"?BrowseQueue", 64},
                         {"?Platnosc:Change", 4},  {"?Platnosc:Delete", 4},  {"?PopupButton", 4},
                         {"?PopupCheck", 4},       {"?IdKsiegowePrompt", 1}, {"?DZKIdentyfikator", 1},
                         {"?List", 64},            {"?SchematPrompt", 2},    {"?sSchemat", 2},
                         {"?DziennikPrompt", 2},   {"?PON:Dziennik", 2},     {"?KsiegujButton", 2},
                         {"?BRW7::TotalWorking", 4}, {"?Insert", 4},         {"?Change", 4},
                         {"?Delete", 4},           {"?ReadOnlyMode", 4},     {"?Przeslona:2", 2}};
    Kotwice kwartalne = kwartalneBezZalacznikow;
    kwartalne.insert(kwartalne.end(), zakladki11.begin() + Long(zakladkiG10.size()), zakladki11.end());
    const std::pair<StaraWersja, Kotwice> przypadki[] = {
        {V4, arkuszIZaslona},
        {V6, arkuszIZaslona},
        {V6A, arkuszIZaslona},
        {V7, {{"?Sheet1", 32}, {"?ReadOnlyMode", 4}, {"?Pinezka", 4}, {"?Przeslona:2", 2}}},
        {V8,
         {{"?CurrentTab", 32},    {"?BrowseQueue", 64},  {"?PopupButton", 4},          {"?PopupCheck", 4},
          {"?Platnosc:Change", 4}, {"?Platnosc:Delete", 4}, {"?List", 64},              {"?SchematPrompt", 2},
          {"?sSchemat", 2},        {"?DziennikPrompt", 2}, {"?PON:Dziennik", 2},         {"?KsiegujButton", 2},
          {"?BRW13::TotalWorking", 4}, {"?Insert", 4},     {"?Change", 4},               {"?Delete", 4},
          {"?ReadOnlyMode", 4},    {"?Pinezka", 4},       {"?Przeslona:2", 2}}},
        {V9, zakladkiG10},
        {V10, zakladkiG10},
        {V11, zakladki11},
        {V12, zakladki12},
        {K6, kwartalne},
        {K5, kwartalne},
        {D3, kwartalne},
        {D2, kwartalne},
        {K3, kwartalneBezZalacznikow},
        {D1,
         {{"?Pinezka", 4},          {"?CurrentTab", 32},     {"?BrowseQueue", 64},     {"?Platnosc:Change", 4},
          {"?Platnosc:Delete", 4},  {"?PopupButton", 4},     {"?PopupCheck", 4},       {"?IdKsiegowePrompt", 1},
          {"?DZKIdentyfikator", 1}, {"?List", 64},           {"?SchematPrompt", 2},    {"?sSchemat", 2},
          {"?DziennikPrompt", 2},   {"?PON:Dziennik", 2},    {"?KsiegujButton", 2},    {"?BRW7::TotalWorking", 4},
          {"?Insert", 4},           {"?Change", 4},          {"?Delete", 4},           {"?ButtonTabUp", 2},
          {"?ButtonTabDown", 2},    {"?ReadOnlyMode", 4},    {"?Przeslona:2", 2}}},
    };
    for (const auto& [wersja, oczekiwane] : przypadki) {
        SCOPED_TRACE(std::string(wersja.wersja->id.procedureName));
        otworzStara(wersja, [&](vat7::Vat7Form& f, host::test::UiScript& s) {
            s.check([&](Window& w) {
                 Kotwice kotwice;
                 for (const auto& a : f.chrom.rozmiar.anchors()) kotwice.emplace_back(w.find(a.control)->label, a.flags);
                 EXPECT_EQ(kotwice, oczekiwane);
             }).close();
        });
    }
}

// VAT-7 (13), VAT-7K (7) and VAT-7D (4) show one heading on each side of the VAT-ZD tab: both stretch
// with the annexes' texts, beside the family's anchors.
TEST_F(StarszeOkna, TheVatZdHeadingsOfTheG13WindowsStretchWithTheAnnexTexts) {
    for (const auto& wersja : {V13, K7, D4}) {
        SCOPED_TRACE(std::string(wersja.wersja->id.procedureName));
        otworzStara(wersja, [&](vat7::Vat7Form& f, host::test::UiScript& s) {
            s.check([&](Window& w) {
                 Kotwice kotwice;
                 for (const auto& a : f.chrom.rozmiar.anchors()) kotwice.emplace_back(w.find(a.control)->label, a.flags);
                 for (const auto& k : Kotwice{{"?VatZDTabPrompt1", 16}, {"?VatZDTabPrompt2", 16},
                                              {"?OrdZU:TrescUzasadnienia", 16}, {"?CurrentTab", 64}, {"?Cli_Zapisz", 1}})
                     EXPECT_EQ(std::count(kotwice.begin(), kotwice.end(), k), 1) << k.first;
             }).close();
        });
    }
}

// A print names the declaration as its object only from VAT-7 (7) on: the three oldest windows
// leave the print button's object empty.
TEST_F(StarszeOkna, ThePrintNamesTheDeclarationFromVersion7On) {
    for (const auto& [wersja, nazwana] : {std::pair{V4, false}, {V6, false}, {V6A, false}, {V7, true}, {V8, true}}) {
        SCOPED_TRACE(std::string(wersja.wersja->id.procedureName));
        const long przed = wydruki();
        Gid obiekt{1, 1, 1, 1};
        const Long id = otworzStara(wersja, [&](vat7::Vat7Form& f, host::test::UiScript& s) {
            s.press("?PrintButton").check([&](Window&) { obiekt = f.chrom.wydruk.GGID; }).close();
        });
        EXPECT_EQ(wydruki(), przed + 1);
        const Gid oczekiwany = nazwana ? Gid{2768, host::Grupa_konfiguracji().Firma, id, 0} : Gid{};
        EXPECT_EQ(obiekt, oczekiwany);
    }
}

}  // namespace
