// The version records of VAT-7 (PON_Wersja 10..21) and VAT-7K (5..14).
#include "engine/vatxml/wersje/Wersje.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <regex>
#include <span>
#include <tuple>
#include <string_view>

#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/wersje/PierwszyRokWersji.h"
#include "engine/vatxml/wersje/PolaNieujemne.h"
#include "host/rt/text.h"
#include "host/svc/config.h"

namespace vatxml::wersje {

const ZestawPrzestrzeni ZestawA{"A", "/2011/06/21/eD/DefinicjeTypy/", "/2012/08/28/eD/VATZZ/", "/2012/08/28/eD/VATZT/",
                                "/2013/01/10/eD/VATZD/", "/2011/10/07/eD/ORDZU/"};
const ZestawPrzestrzeni ZestawB{"B", "/2016/01/25/eD/DefinicjeTypy/", "/2016/08/03/eD/VATZZ/", "/2016/07/29/eD/VATZT/",
                                "/2016/07/29/eD/VATZD/", "/2016/02/05/eD/ORDZU/"};
const ZestawPrzestrzeni ZestawC{"C", "/2018/08/24/eD/DefinicjeTypy/", nullptr, nullptr, "/2019/02/07/eD/VATZD/",
                                "/2018/08/24/eD/ORDZU/"};

const ZestawPrzestrzeni ZestawAD{"A", "/2011/06/21/eD/DefinicjeTypy/", "/2012/08/28/eD/VATZZ/", "/2012/08/28/eD/VATZT/",
                                 "/2013/01/10/eD/VATZD/", "/2011/10/07/eD/ORDZU/", "/2012/08/28/eD/NADZP/"};
const ZestawPrzestrzeni ZestawBD{"B", "/2016/01/25/eD/DefinicjeTypy/", "/2016/08/03/eD/VATZZ/", "/2016/07/29/eD/VATZT/",
                                 "/2016/07/29/eD/VATZD/", "/2016/02/05/eD/ORDZU/", "/2016/07/29/eD/NADZP/"};

const RodzajDokumentu RodzajVAT7{typ::VAT7, "VAT-7", "Miesiac", 2008,
                                 "Nie można utworzyć pliku dla deklaracji sprzed 2008 roku.", 1, ".", ": ", ".", ": ",
                                 false};
const RodzajDokumentu RodzajVAT7K{typ::VAT7K, "VAT-7K", "Kwartal", 2010,
                                  "Nie można utworzyć pliku dla deklaracji sprzed 2010 roku.", 0, ". ", " : ", ".",
                                  ": ", false};
const RodzajDokumentu RodzajVAT7D{typ::VAT7D, "VAT-7D", "Kwartal", 2010,
                                  "Nie można utworzyć pliku dla deklaracji sprzed 2010 roku.", 0, ". ", " : ", ". ",
                                  " : ", true};

namespace {

// Instruction and statement texts.
constexpr const char* Oswiadczenie1 =
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie danych "
    "niezgodnych z rzeczywistością.";
constexpr const char* Pouczenie2 =
    "Za podanie nieprawdy lub zatajenie prawdy i przez to narażenie podatku na uszczuplenie grozi "
    "odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";
constexpr const char* Poz53 =
    "W wypadku niewpłacenia w obowiązującym terminie kwoty z poz.53 lub wpłacenia jej w niepełnej wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn.zm).";
constexpr const char* Poz55 =
    "W wypadku niewpłacenia w obowiązującym terminie kwoty z poz.55 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn. zm.).";
constexpr const char* Poz58Wadliwy =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.58 lub wpłacenia jej w niepełnej, wysokości "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn. zm.).";
constexpr const char* Poz58Ustawa2005 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.58 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn. zm.).";
constexpr const char* Poz58Ustawa2012 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.58 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2012 r. poz. 1015, z późn. zm.).";
constexpr const char* Poz48 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.48 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2012 r. poz. 1015, z późn. zm.).";
constexpr const char* Poz51 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 51 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.).";
constexpr const char* Poz52 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 52 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.).";

// The attachment forms' schemas by the generation of the main declaration.
constexpr SchematyZalacznikow ZalStare{};
constexpr SchematyZalacznikow Zal2013{"1-0E", nullptr, "2-0E", "1-0E", "1-0E"};
constexpr SchematyZalacznikow Zal2016{"2-0E", "1-0E", "2-0E", "2-1E", "2-0E"};
constexpr SchematyZalacznikow Zal2019{"3-0E", "2-0E", "2-0E", "2-1E", "2-0E"};
constexpr SchematyZalacznikow Zal2013D{"1-0E", nullptr, "2-0E", "1-0E", "1-0E", "1-0E"};
constexpr SchematyZalacznikow Zal2016D{"2-0E", "1-0E", "2-0E", "2-1E", "2-0E", "2-0E"};
using enum UkladZalacznikow;

// VAT-7: the form of PON_Wersja v is VAT-7 (v - 1).
constexpr WersjaDokumentu v10 = WersjaDokumentu{&RodzajVAT7, 10, "VAT-7 (9)"}
                                    .stary("/Repozytorium/Deklaracje/VAT/VAT-7(9)_v2-0.xsd")
                                    .pouczenia("Pouczenie", Poz53, "Oswiadczenie", Oswiadczenie1)
                                    .podmiot(false, false, false, false, true, true)
                                    .kontrole(true, false)
                                    .poz(&pozycje::VAT7_9);
constexpr WersjaDokumentu v11 = v10.v(11).kod("VAT-7 (10)").stary("/Repozytorium/Deklaracje/VAT/VAT-7(10)_v1-0.xsd")
                                    .pouczenia("Pouczenie", Poz55, "Oswiadczenie", Oswiadczenie1)
                                    .poz(&pozycje::VAT7_10);
constexpr WersjaDokumentu v12 = v11.v(12).kod("VAT-7 (11)").stary("/Repozytorium/Deklaracje/VAT/VAT-7(11)_v1-0.xsd")
                                    .pouczenia("Pouczenie", Poz58Ustawa2005, "Oswiadczenie", Oswiadczenie1)
                                    .zal(BezPrefiksow, ZalStare)
                                    .poz(&pozycje::VAT7_11);
constexpr WersjaDokumentu v13 = v12.v(13).kod("VAT-7 (12)").schemy("1-0")
                                    .stary("/Repozytorium/Deklaracje/VAT/VAT-7(12)_v1-0.xsd")
                                    .poz(&pozycje::VAT7_12);
constexpr WersjaDokumentu v14 = v13.v(14).kod("VAT-7 (13)").schemy("1-0E").ns("/wzor/2013/01/17/1085/", &ZestawA)
                                    .pouczenia("Pouczenie", Poz58Ustawa2012, "Oswiadczenie", Oswiadczenie1)
                                    .podmiot(true, false, false, false, true, true).zal(ZPrefiksami, Zal2013)
                                    .poz(&pozycje::VAT7_13);
constexpr WersjaDokumentu v15 = v14.v(15).kod("VAT-7 (14)").ns("/wzor/2013/04/09/1113/", &ZestawA)
                                    .pouczenia("Pouczenie", Poz48, "Oswiadczenie", Oswiadczenie1)
                                    .podmiot(true, false, false, false, true, false).kontrole(false, false)
                                    .poz(&pozycje::VAT7_14);
constexpr WersjaDokumentu v16 = v15.v(16).kod("VAT-7 (15)").schemy("1-1E").ns("/wzor/2015/09/04/2567/", &ZestawA)
                                    .pouczenia("Pouczenie1", Poz51, "Pouczenie2", Pouczenie2)
                                    .podmiot(false, false, false, false, true, false)
                                    .poz(&pozycje::VAT7_15);
constexpr WersjaDokumentu v17 = v16.v(17).kod("VAT-7 (16)").schemy("1-0E").ns("/wzor/2016/01/18/3120/", &ZestawA)
                                    .pouczenia("Pouczenie1", Poz52, "Pouczenie2", Pouczenie2)
                                    .poz(&pozycje::VAT7_16);
constexpr WersjaDokumentu v18 = v17.v(18).kod("VAT-7 (17)").ns("/wzor/2016/08/05/3412/", &ZestawB)
                                    .pouczenia("Pouczenia", "1", nullptr, nullptr)
                                    .podmiot(true, false, false, false, true, false).kontrole(false, true)
                                    .poz(&pozycje::VAT7_17).zal(ZPrefiksami, Zal2016);
constexpr WersjaDokumentu v19 = v18.v(19).kod("VAT-7 (18)").schemy("1-1E").ns("/wzor/2018/08/27/5658/", &ZestawB)
                                    .podmiot(true, true, true, false, true, false).poz(&pozycje::VAT7_18);
constexpr WersjaDokumentu v20 = v19.v(20).kod("VAT-7 (19)").schemy("1-0E").ns("/wzor/2019/02/11/7013/", &ZestawC)
                                    .poz(&pozycje::VAT7_19).zal(ZPrefiksami, Zal2019);
constexpr WersjaDokumentu v21 = v20.v(21).kod("VAT-7 (20)").ns("/wzor/2019/11/08/8836/", &ZestawC)
                                    .podmiot(true, true, true, true, false, false).poz(&pozycje::VAT7_20);
constexpr WersjaDokumentu VAT7[] = {v10, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20, v21};

// VAT-7K: PON_Wersja is the form's version; version v shares the positions of VAT-7 (v + 6).
constexpr WersjaDokumentu k5 = WersjaDokumentu{&RodzajVAT7K, 5, "VAT-7K (5)"}
                                   .stary("/Repozytorium/Deklaracje/VAT/VAT-7K(5)_v1-0.xsd")
                                   .pouczenia("Pouczenie", Poz58Wadliwy, "Oswiadczenie", Oswiadczenie1)
                                   .podmiot(false, false, false, false, true, true)
                                   .kontrole(true, false).zal(BezPrefiksow, ZalStare)
                                    .poz(&pozycje::VAT7_11);
constexpr WersjaDokumentu k6 = k5.v(6).kod("VAT-7K (6)").schemy("1-1")
                                   .stary("/Repozytorium/Deklaracje/VAT/VAT-7K(6)_v1-1.xsd")
                                   .pouczenia("Pouczenie", Poz58Ustawa2005, "Oswiadczenie", Oswiadczenie1)
                                    .poz(&pozycje::VAT7_12);
constexpr WersjaDokumentu k7 = k6.v(7).kod("VAT-7K (7)").schemy("1-0E").ns("/wzor/2013/01/17/1084/", &ZestawA)
                                   .pouczenia("Pouczenie", Poz58Ustawa2012, "Oswiadczenie", Oswiadczenie1)
                                   .podmiot(true, false, false, false, true, true).zal(ZPrefiksami, Zal2013)
                                    .poz(&pozycje::VAT7_13);
constexpr WersjaDokumentu k8 = k7.v(8).kod("VAT-7K (8)").ns("/wzor/2013/04/09/1114/", &ZestawA)
                                   .pouczenia("Pouczenie", Poz48, "Oswiadczenie", Oswiadczenie1)
                                   .podmiot(true, false, false, false, true, false).kontrole(false, false)
                                    .poz(&pozycje::VAT7_14);
constexpr WersjaDokumentu k9 = k8.v(9).kod("VAT-7K (9)").ns("/wzor/2015/07/09/2480/", &ZestawA)
                                   .pouczenia("Pouczenie1", Poz51, "Pouczenie2", Pouczenie2)
                                   .podmiot(false, false, false, false, true, false)
                                    .poz(&pozycje::VAT7_15);
constexpr WersjaDokumentu k10 = k9.v(10).kod("VAT-7K (10)").ns("/wzor/2016/01/18/3119/", &ZestawA)
                                    .pouczenia("Pouczenie1", Poz52, "Pouczenie2", Pouczenie2)
                                    .poz(&pozycje::VAT7_16);
constexpr WersjaDokumentu k11 = k10.v(11).kod("VAT-7K (11)").ns("/wzor/2016/08/05/3413/", &ZestawB)
                                    .pouczenia("Pouczenia", "1", nullptr, nullptr)
                                    .podmiot(true, false, false, false, true, false).kontrole(false, true)
                                    .poz(&pozycje::VAT7_17).zal(ZPrefiksami, Zal2016);
constexpr WersjaDokumentu k12 = k11.v(12).kod("VAT-7K (12)").schemy("1-2E").ns("/wzor/2018/08/28/5663/", &ZestawB)
                                    .podmiot(true, true, true, false, true, false).poz(&pozycje::VAT7_18);
constexpr WersjaDokumentu k13 = k12.v(13).kod("VAT-7K (13)").schemy("1-0E").ns("/wzor/2019/02/11/7012/", &ZestawC)
                                    .poz(&pozycje::VAT7_19).zal(ZPrefiksami, Zal2019);
constexpr WersjaDokumentu k14 = k13.v(14).kod("VAT-7K (14)").ns("/wzor/2019/11/08/8838/", &ZestawC)
                                    .podmiot(true, true, true, true, false, false).poz(&pozycje::VAT7_20);
constexpr WersjaDokumentu VAT7K[] = {k5, k6, k7, k8, k9, k10, k11, k12, k13, k14};

// VAT-7D: PON_Wersja is the form's version.
constexpr const char* Poz61Ustawa2005 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.61 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2005 r. Nr 229, poz.1954, z późn. zm.).";
constexpr const char* Poz61Ustawa2012 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.61 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2012 r. poz.1015, z późn. zm.).";
constexpr const char* Poz51Ustawa2012 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.51 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego, zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz.U. z 2012 r. poz.1015, z późn. zm.).";
constexpr const char* Poz54 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz.54 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.).";
constexpr const char* PozSpacja55 =
    "W przypadku niewpłacenia w obowiązującym terminie kwoty z poz. 55 lub wpłacenia jej w niepełnej wysokości, "
    "niniejsza deklaracja stanowi podstawę do wystawienia tytułu wykonawczego zgodnie z przepisami ustawy z dnia "
    "17 czerwca 1966 r. o postępowaniu egzekucyjnym w administracji (Dz. U. z 2014 r. poz. 1619, z późn. zm.).";
constexpr SchematyZalacznikow ZalStareD{"1-0E", nullptr, nullptr, nullptr, nullptr, nullptr};
constexpr WersjaDokumentu d2 = WersjaDokumentu{&RodzajVAT7D, 2, "VAT-7D (2)"}
                                   .stary("/Repozytorium/Deklaracje/VAT/VAT-7D(2)_v1-0.xsd")
                                   .pouczenia("Pouczenie", Poz61Ustawa2005, "Oswiadczenie", Oswiadczenie1)
                                   .podmiot(false, false, false, false, false, true)
                                   .kontrole(true, false).poz(&pozycje::VAT7D_2).zal(BezPrefiksowD, ZalStareD);
constexpr WersjaDokumentu d3 = d2.v(3).kod("VAT-7D (3)").schemy("1-0")
                                   .stary("/Repozytorium/Deklaracje/VAT/VAT-7D(3)_v1-0.xsd").poz(&pozycje::VAT7D_3);
constexpr WersjaDokumentu d4 = d3.v(4).kod("VAT-7D (4)").schemy("1-0E").ns("/wzor/2013/01/17/1083/", &ZestawAD)
                                   .pouczenia("Pouczenie", Poz61Ustawa2012, "Oswiadczenie", Oswiadczenie1)
                                   .podmiot(true, false, false, false, false, true)
                                   .poz(&pozycje::VAT7D_4).zal(ZPrefiksamiD, Zal2013D);
constexpr WersjaDokumentu d5 = d4.v(5).kod("VAT-7D (5)").ns("/wzor/2013/04/09/1112/", &ZestawAD)
                                   .pouczenia("Pouczenie", Poz51Ustawa2012, "Oswiadczenie", Oswiadczenie1)
                                   .podmiot(true, false, false, false, false, false).kontrole(false, false)
                                   .poz(&pozycje::VAT7D_5);
constexpr WersjaDokumentu d6 = d5.v(6).kod("VAT-7D (6)").ns("/wzor/2015/07/09/2482/", &ZestawAD)
                                   .pouczenia("Pouczenie1", Poz54, "Pouczenie2", Pouczenie2)
                                   .podmiot(false, false, false, false, false, false).poz(&pozycje::VAT7D_6);
constexpr WersjaDokumentu d7 = d6.v(7).kod("VAT-7D (7)").ns("/wzor/2016/01/19/3122/", &ZestawAD)
                                   .pouczenia("Pouczenie1", PozSpacja55, "Pouczenie2", Pouczenie2).poz(&pozycje::VAT7D_7);
constexpr WersjaDokumentu d8 = d7.v(8).kod("VAT-7D (8)").ns("/wzor/2016/08/05/3414/", &ZestawBD)
                                   .pouczenia("Pouczenia", "1", nullptr, nullptr)
                                   .podmiot(true, false, false, false, false, false)
                                   .poz(&pozycje::VAT7D_8).zal(ZPrefiksamiD, Zal2016D);
constexpr WersjaDokumentu VAT7D[] = {d2, d3, d4, d5, d6, d7, d8};

}  // namespace

std::string WersjaDokumentu::przestrzenNazw() const {
    return przestrzen ? host::Grupa_konfiguracji().AdresWzorow + przestrzen : std::string();
}

std::string WersjaDokumentu::przestrzenTypow(const char* sciezka) {
    return host::Grupa_konfiguracji().AdresWzorow + "/xml/schematy/dziedzinowe/mf" + sciezka;
}

std::string WersjaDokumentu::schematBezPrzestrzeni() const {
    return starySchemat ? host::Grupa_konfiguracji().AdresRepozytorium + starySchemat : std::string();
}

const WersjaDokumentu* wersjaDokumentu(Short typ, Short wersja) {
    if (typ == typ::VAT7) {
        if (wersja > 21) return nullptr;
        return &VAT7[wersja <= 10 ? 0 : wersja - 10];
    }
    if (typ == typ::VAT7K) return wersja >= 5 && wersja <= 14 ? &VAT7K[wersja - 5] : nullptr;
    if (typ == typ::VAT7D) return wersja >= 2 && wersja <= 8 ? &VAT7D[wersja - 2] : nullptr;
    return nullptr;
}

namespace {

// The items a sign rule of the gate's table holds for a version: the boxes of the table's column
// `pola`, mapped through the version's positions table to the items they are written from.
const std::vector<Short>& pozycjeZnaku(Short typ, Short wersja, bool niedodatnie) {
    static std::mutex m;
    static std::map<std::tuple<Short, Short, bool>, std::vector<Short>> gotowe;
    const std::lock_guard<std::mutex> l(m);
    const auto [it, nowa] = gotowe.try_emplace({typ, wersja, niedodatnie});
    if (!nowa) return it->second;
    const WersjaDokumentu* w = wersjaDokumentu(typ, wersja);
    if (!w || !w->pozycje || !w->kodSystemowy) return it->second;
    // The gate's table, not the writer's, says which versions have a checked file (VAT-7 below 10
    // is written as VAT-7 (9) without being checked).
    bool wBramce = false;
    for (const auto& z : ZakresyBramki) wBramce = wBramce || (z.typ == typ && wersja >= z.odWersji && wersja <= z.doWersji);
    if (!wBramce) return it->second;
    const auto* pola = std::find_if(std::begin(PolaNieujemneWersji), std::end(PolaNieujemneWersji),
                                    [&](const PolaNieujemne& p) { return std::string_view(p.kodSystemowy) == w->kodSystemowy; });
    if (pola == std::end(PolaNieujemneWersji)) return it->second;
    const auto& kolumna = niedodatnie ? std::span<const Short>(pola->niedodatnie) : std::span<const Short>(pola->pola);
    for (const auto& r : pozycje::wiersze(*w->pozycje)) {
        if (r.wiersz.zrodlo != pozycje::Zrodlo::Pozycja || r.wiersz.forma != pozycje::Forma::Kwota ||
            r.element.size() < 3 || !r.element.starts_with("P_") ||
            !std::all_of(r.element.begin() + 2, r.element.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const Short n = Short(std::stoi(r.element.substr(2)));
        for (Short p : kolumna)
            if (p != 0 && p == n) it->second.push_back(r.wiersz.numer);
    }
    std::sort(it->second.begin(), it->second.end());
    it->second.erase(std::unique(it->second.begin(), it->second.end()), it->second.end());
    return it->second;
}

}  // namespace

const std::vector<Short>& pozycjeNieujemne(Short typ, Short wersja) { return pozycjeZnaku(typ, wersja, false); }

Short pierwszyRokWersji(Short typ, Short wersja) {
    if (!wBramce(typ, wersja)) return 0;
    const WersjaDokumentu* w = wersjaDokumentu(typ, wersja);
    if (!w || !w->kodSystemowy) return 0;
    for (const auto& r : PierwszyRokWersji)
        if (std::string_view(r.kodSystemowy) == w->kodSystemowy) return r.rok;
    return 0;
}

Short wersjaRoku(Short typ, Short rok) {
    Short wersja = 0;
    for (const auto& z : ZakresyBramki) {
        if (z.typ != typ) continue;
        for (Short v = z.odWersji; v <= z.doWersji; ++v) {
            const Short r = pierwszyRokWersji(typ, v);
            if (r != 0 && r <= rok) wersja = v;
        }
    }
    return wersja;
}

Short ostatniRokWersji(Short typ, Short wersja) {
    const Short od = pierwszyRokWersji(typ, wersja);
    if (od == 0) return 0;
    Short nastepny = 0;
    for (const auto& z : ZakresyBramki) {
        if (z.typ != typ) continue;
        for (Short v = z.odWersji; v <= z.doWersji; ++v)
            if (const Short r = pierwszyRokWersji(typ, v); r > od && (nastepny == 0 || r < nastepny)) nastepny = r;
    }
    return nastepny != 0 ? Short(nastepny - 1) : Short(0);
}

Short wersjaInnegoRoku(Short typ, Short wersja, Short rok) {
    const Short od = pierwszyRokWersji(typ, wersja);
    if (od == 0) return 0;
    const Short ostatni = ostatniRokWersji(typ, wersja);
    if (rok >= od && (ostatni == 0 || rok <= ostatni)) return 0;
    const Short w = wersjaRoku(typ, rok);
    return w != wersja ? w : Short(0);
}

std::string odmowaRokuWersji(Short typ, Short wersja, Short rok) {
    const Short od = pierwszyRokWersji(typ, wersja);
    if (od == 0 || rok >= od) return {};
    const Short w = wersjaRoku(typ, rok);
    const char* inna = w != 0 ? wersjaDokumentu(typ, w)->kodSystemowy : nullptr;
    const std::string kod = wersjaDokumentu(typ, wersja)->kodSystemowy;
    return inna ? fmt::format("Formularz {} przyjmuje okresy od {} roku: okres roku {} składa się na formularzu {}.", kod,
                              od, rok, inna)
                : fmt::format("Formularz {} przyjmuje okresy od {} roku: okresu roku {} nie przyjmuje żadna wersja "
                              "tego formularza.",
                              kod, od, rok);
}

const std::vector<Short>& pozycjeNiedodatnie(Short typ, Short wersja) { return pozycjeZnaku(typ, wersja, true); }

std::string odmowaKwoty(const Decimal& kwota, std::string_view pole, ZnakPola znak) {
    if (znak == ZnakPola::Nieujemny && kwota < Decimal(0))
        return fmt::format("Kwota {} w polu {} nie może być ujemna: pole przyjmuje 0 lub kwotę dodatnią. Kwota nie "
                           "została przyjęta.",
                           kwota.toPlainString(), pole);
    if (znak == ZnakPola::Niedodatni && kwota > Decimal(0))
        return fmt::format("Kwota {} w polu {} nie może być dodatnia: pole przyjmuje 0 lub kwotę ujemną. Kwota nie "
                           "została przyjęta.",
                           kwota.toPlainString(), pole);
    return {};
}

std::string odmowaKwotyTekstu(std::string_view tekst, std::string_view pole, ZnakPola znak) {
    const std::string t = host::CLIP(host::LEFT(std::string(tekst)));
    if (t.empty()) return {};
    static const std::regex kwota(R"([+-]?[0-9]+(\.[0-9]{1,2})?)");
    // The file writes the box in whole złoty, in at most 14 digits.
    static const Decimal granica = Decimal::of("100000000000000");
    const std::optional<Decimal> d = std::regex_match(t, kwota) ? Decimal::parsePlain(t) : std::nullopt;
    if (!d || !(d->round(0).abs() < granica))
        return fmt::format("Tekst \"{}\" w polu {} nie jest kwotą, którą plik może zapisać: pole przyjmuje kwotę "
                           "cyframi (najwyżej 14 cyfr złotych i 2 cyfry groszy po kropce, bez spacji i wykładnika). "
                           "Kwota nie została przyjęta.",
                           t, pole);
    return odmowaKwoty(*d, pole, znak);
}

std::optional<ZnakPola> znakPolaJPKV7(int n) {
    // crd.gov.pl/wzor/2020/05/08/9393 and 9394: P_10..P_54 and P_62 are amounts, P_68 and P_69
    // too; P_55..P_61 and P_63..P_67 are choices and texts.
    static constexpr int nieujemne[] = {33, 34, 35, 36, 39, 47, 49, 50, 51, 52, 53, 54, 62};
    static constexpr int niedodatnie[] = {46, 68, 69};
    if (std::find(std::begin(nieujemne), std::end(nieujemne), n) != std::end(nieujemne)) return ZnakPola::Nieujemny;
    if (std::find(std::begin(niedodatnie), std::end(niedodatnie), n) != std::end(niedodatnie)) return ZnakPola::Niedodatni;
    if ((n >= 10 && n <= 54)) return ZnakPola::Dowolny;
    return std::nullopt;
}

}  // namespace vatxml::wersje
