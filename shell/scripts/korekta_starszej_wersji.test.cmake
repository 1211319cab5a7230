# "Nowa deklaracja" of a period filed with an older form version opens in that version, for its
# first filing and for its correction alike (8325 says so): the correction of 12/2019 or 03/2016 is
# made, accepted and stored in the version the period was filed with, marked a correction (item
# 137), also where the correction was chosen before the year was typed. Cases: "NAME|MONTH|YEAR|
# STORED VERSION".
foreach(przypadek IN ITEMS "2019_12|12|2019|20" "2016_03|3|2016|18")
  hyk_case("${przypadek}" nazwa miesiac rok wersja)
  set(d ${CMAKE_BINARY_DIR}/korekta_starszej_wersji/${nazwa})
  set(nowa "select ?CurrentTab 1\npress ?PopupCheck\nmenu VAT720\ntype ?PON:Miesiac ${miesiac}\ntype ?PON:Rok ${rok}\n")
  set(akceptuj "press ?PrzeliczButton\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\nclose\n")
  hyk_write_script(${d}/pierwsza.txt "${nowa}${akceptuj}")
  hyk_write_script(${d}/korekta.txt "${nowa}select ?CurrentTab 2\npress ?Option5:Radio4\nselect ?CurrentTab 1\n${akceptuj}")
  # Box 7 "2. korekta deklaracji" chosen first, on the month of 2026, then the year typed: the
  # declaration handed on to the older version is a correction there too.
  hyk_write_script(${d}/korekta_przed.txt "select ?CurrentTab 1\npress ?PopupCheck\nmenu VAT720\ntype ?PON:Miesiac ${miesiac}\ntype ?PON:Rok 2026\nselect ?CurrentTab 2\npress ?Option5:Radio4\nselect ?CurrentTab 1\ntype ?PON:Rok ${rok}\n${akceptuj}")
  foreach(skrypt korekta korekta_przed)
    set(sufiks)
    if(skrypt STREQUAL korekta_przed)
      set(sufiks _przed_okresem)
    endif()
    hyk_script_test(hyk_korekta_starszej_wersji_${nazwa}${sufiks}
      EXPORT VAT7LISTA
      SCRIPT ${d}/${skrypt}.txt
      NEWDB init
      BEFORE --script ${d}/pierwsza.txt VAT7LISTA
      AFTER sql "SELECT 'deklaracja ' || PON_Rok || '/' || PON_Miesiac || ' wersja ' || PON_Wersja || ' status ' || PON_Status || ' korekta ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 137) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 ORDER BY PON_GIDNumer"
      EXPECT "[8325] Deklaracja za okres"
             "deklaracja ${rok}/${miesiac} wersja ${wersja} status 1 korekta 0"
             "deklaracja ${rok}/${miesiac} wersja ${wersja} status 1 korekta 1"
      UNEXPECTED "[2861]" "hyk:")
  endforeach()
endforeach()
