// The version records of VAT-UE and VAT-UEK (PON_Wersja 1..7).
#include "engine/vatxml/wersje/WersjeUE.h"

namespace vatxml::wersje {

namespace {

constexpr const char* Oswiadczenie =
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za podanie danych "
    "niezgodnych z rzeczywistością.";
constexpr const char* Pouczenie =
    "Za podanie nieprawdy lub zatajenie prawdy grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";
constexpr const char* Typy2011 = "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/";
constexpr const char* Typy2016 = "/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/";
constexpr const char* Typy2020 = "/xml/schematy/dziedzinowe/mf/2020/03/11/eD/DefinicjeTypy/";

using G = GrupyUE;

constexpr WersjaUE V1 = WersjaUE{}
                            .kody("VAT-UE(1)", "VATUEK(1)")
                            .stary("/Repozytorium/Deklaracje/VAT/VAT-UE(1)_v2-0.xsd", false)
                            .koniec("Oswiadczenie", Oswiadczenie)
                            .podmiot(false, false, true);
constexpr WersjaUE V2 = V1.v(2)
                            .kody("VAT-UE (2)", "VATUEK (2)")
                            .schemy("1-1E")
                            .ns("/wzor/2011/10/25/690/", "/wzor/2011/10/19/687/", Typy2011)
                            .stary("/Repozytorium/Deklaracje/VAT/VAT-UE(2)_v1-0.xsd", true)
                            .gr(G::G2, 1000, 1999, 2000, 2999, 3000, 3999)
                            .czyta(true, false);
constexpr WersjaUE V3 = V2.v(3)
                            .kody("VAT-UE (3)", "VATUEK (3)")
                            .schemy("1-0E")
                            .ns("/wzor/2013/06/18/1215/", "/wzor/2013/06/18/1214/", Typy2011)
                            .stary(nullptr, false)
                            .koniec("Pouczenie", Pouczenie)
                            .rok(2013)
                            .podmiot(true, true, false);
constexpr WersjaUE V4 = V3.v(4).war(3);
// (3B): positions summed (VAT-UE) or paired (VAT-UEK), amounts rounded, unrounded declarations refused.
// A VAT-UEK (3B) saved unrounded is refused as well, as from (4) on: its file would carry rounded
// amounts the declaration does not hold, on either side of the correction.
constexpr WersjaUE V5 = V4.v(5)
                            .war(3)
                            .gr(G::G3B, 1000, 5999, 6000, 10999, 11000, 15999)
                            .czyta(true, true)
                            .odmowa(true, true, true);
constexpr WersjaUE V6 = V5.v(6)
                            .war(4)
                            .kody("VAT-UE (4)", "VATUEK (4)")
                            .ns("/wzor/2017/01/11/3846/", "/wzor/2017/01/11/3845/", Typy2016)
                            .koniec("Pouczenie", "1")
                            .rok(2017);
constexpr WersjaUE V7 = V6.v(7)
                            .war(5)
                            .kody("VAT-UE (5)", "VATUEK (5)")
                            .ns("/wzor/2020/07/03/9690/", "/wzor/2020/07/03/9689/", Typy2020)
                            .rok(2020)
                            .gr(G::G5, 1001, 6000, 6001, 11000, 11001, 16000, 16001, 21000)
                            .podmiot(true, false, false);

constexpr WersjaUE Wersje[] = {V1, V2, V3, V4, V5, V6, V7};

}  // namespace

WersjaUE wersjaUE(Short wersja) {
    if (wersja >= 1 && wersja <= 7) return Wersje[wersja - 1];
    return V1.war(wersja);
}

bool nowyOkresUE(const PodNag& n) {
    if (n.Rok > 2011) return true;
    if (n.Rok < 2011) return false;
    if (n.TypPodatku == 11 || n.TypPodatku == 14) return n.Miesiac == 4;
    if (n.TypPodatku == 17 || n.TypPodatku == 18) return n.Miesiac >= 10;
    return false;
}

}  // namespace vatxml::wersje
