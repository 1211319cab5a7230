# Box 61 of a stored VAT-7D in "Bufor" takes an amount only while box 51 is at least box 41, as
# the declaration is stored (its opening recalculates nothing): VAT-7D (8) IV/2016 with box 51
# below box 41 refuses it and stores nothing of it; the same with box 51 equal to box 41, and
# VAT-7D (7) II/2016 likewise, take it and store it. The header tab names the tax-office button,
# the entering operator and the e-sending state as the VAT-7D window does.
# Each case: name|version|year|quarter|box 51 stored before (empty: as the sample stores it)|
# stored box 61 after.
foreach(przypadek IN ITEMS "d8_ponizej|8|2016|4||0"
                           "d8_rowne|8|2016|4|15182|150"
                           "d7_rowne|7|2016|2|5900|150")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 rok)
  list(GET p 3 kwartal)
  list(GET p 4 pole51)
  list(GET p 5 po)
  set(gdzie "PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${kwartal}")
  set(przed)
  set(wynik)
  set(oczekiwane "?VAT7:Liczba_96 spin = 150.00")
  if(pole51 STREQUAL "")
    set(wynik RC 1)
    set(oczekiwane "?VAT7:Liczba_96 spin = 0.00 (disabled)" "?VAT7:Liczba_96 is disabled")
  else()
    set(przed BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = ${pole51} WHERE POE_GIDLp = 73 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie})")
  endif()
  hyk_script_test(hyk_script_vat7d_pole61_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7d_pole61.txt
    ${przed}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    ${wynik}
    EXPECT "?USButton button \"Urząd Skarbowy\""
           "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
           "?sStatusUPO entry = Nie wysłano (read-only)  \"Status e-deklaracji:\""
           ${oczekiwane}
           "box 61 stored: ${po}"
    AFTER sql "SELECT 'box 61 stored: ' || printf('%d', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDLp = 96 AND POE_GIDNumer = @ID@"
    UNEXPECTED "[8090]" "[1012]")
endforeach()
