# The register window's totals are the sums of the rows it shows, under every filter: each case's
# view of the sample's sales registers, the number of rows it shows and its totals line (net, VAT,
# gross), which is the sum of those rows as shown. Under the payments filter each row is a
# document's share of its payments, rounded to the grosz as shown, and the totals add the rows so;
# a filter that leaves no row totals 0.00 (the totals of the rows before it do not stay). Amounts
# another program stored finer than a grosz (0.005 net, 0.004 VAT on a line of seven sales
# invoices, "grosze"; 0.005 net on three purchases) are shown rounded in each row, and the totals
# add the rows as shown: the totals the register keeps per month (of the purchase window's default
# deduction filter too), a filter of the lines, and the quick search.
# name|period commands|filter commands|rows|totals net/VAT/gross|set-up (commands separated by ^;
# the set-up: the name of a statement hyk_sumy_NAME run on the sample first)
set(kwartal "type ?VATRok 2026^press ?MiesiacCzyKwartal:Kwartal^type ?VATKwartal 4^select ?Rejestr <-S->")
set(listopad "type ?VATRok 2026^type ?VATMiesiac 11^select ?Rejestr <-S->")
set(platnosci "set ?Lista:Flt:Platnosc on")
set(hyk_sumy_grosze_zakupow "UPDATE HYK.TraSVat SET TSV_NettoP = TSV_NettoP + 0.005 WHERE TSV_GIDTyp = 1521 AND TSV_GIDLp = 1 AND TSV_GIDNumer IN (27, 29, 34)")
set(hyk_sumy_grosze "UPDATE HYK.TraSVat SET TSV_NettoR = TSV_NettoR + 0.005, TSV_VatR = TSV_VatR + 0.004 WHERE TSV_GIDTyp = 2033 AND TSV_GIDLp = 1 AND TSV_GIDNumer IN (26, 28, 30, 32, 33, 36, 37)")
foreach(przypadek IN ITEMS
    "kwartal|${kwartal}||8|72839.00/11664.97/84503.97|"
    "platnosci|${kwartal}|${platnosci}|7|62989.00/9399.47/72388.47|"
    "platnosci_nierozliczone|${kwartal}|${platnosci}^select ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone|1|16480.00/3790.40/20270.40|"
    "platnosci_pusta|${kwartal}|${platnosci}^select ?Lista:Flt:PlatnoscRodzaj:Drop Nierozliczone^select ?Lista:Flt:Przeterminowane:Drop Tak^type ?Lista:Flt:DniZwlokiOd 40|0|0.00/0.00/0.00|"
    "krajowe|${listopad}|press ?KrajoweZagraniczne:Krajowe|3|27740.00/5805.20/33545.20|"
    "zagraniczne_pusta|${listopad}|press ?KrajoweZagraniczne:Krajowe^press ?KrajoweZagraniczne:WewnatrzwspInneZagr|0|0.00/0.00/0.00|"
    "kwartal_grosze|${kwartal}||8|72839.07/11664.97/84504.04|grosze"
    "krajowe_grosze|${kwartal}|press ?KrajoweZagraniczne:Krajowe|5|45389.05/9399.47/54788.52|grosze"
    "zakupy_grosze|type ?VATRok 2026^press ?MiesiacCzyKwartal:Kwartal^type ?VATKwartal 4||4|20490.03/4696.50/25186.53|grosze_zakupow"
    "szukaj_grosze|${kwartal}|type ?FilterString BUDMAX|3|36280.03/7304.40/43584.43|grosze")
  hyk_case("${przypadek}" nazwa okres filtr wiersze sumy przed)
  if(przed)
    set(przed "sql;${hyk_sumy_${przed}}")
  endif()
  string(REPLACE "/" " | " sumy "${sumy}")
  set(tekst "${okres}^${filtr}^show^close^")
  string(REPLACE "^^" "^" tekst "${tekst}")
  string(REPLACE "^" "\n" tekst "${tekst}")
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_rejestrvat_sumy_filtru_${nazwa}.txt)
  hyk_write_script(${skrypt} "${tekst}")
  # The quarter's spin is named as one.
  set(kwartalu)
  if(okres STREQUAL kwartal)
    set(kwartalu "53 ?VATKwartal spin = 4  \"Kwartał rejestru\"")
  endif()
  hyk_script_test(hyk_script_rejestrvat_sumy_filtru_${nazwa}
    EXPORT LISTAREJESTRVAT
    ARGS 0 0 0
    BEFORE "${przed}"
    SCRIPT ${skrypt}
    EXPECT ${kwartalu} "> show" "?BrowseQueue list ${wiersze} rows"
           "totals:  |  |  |  |  |  |  |  |  |  |  |  | ${sumy} | "
           "> close")
endforeach()
