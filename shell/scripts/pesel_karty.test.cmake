# The company card's PESEL as a declaration takes it (a natural person's quarterly company): a
# PESEL that is one is shown and stored in the VAT-7K (14)'s box "PESEL" (item 160); ten digits,
# letters or a wrong check digit are not, and the form says which card field to mend. Cases
# "NAME|FRM_Pesel|STORED".
foreach(przypadek IN ITEMS
    "poprawny|80051712345|pesel [80051712345]"
    "dziesiec_cyfr|8005171234|pesel []"
    "litery|abc|pesel []"
    "cyfra_kontrolna|80051712346|pesel []")
  hyk_case("${przypadek}" nazwa pesel zapisany)
  if(nazwa STREQUAL "poprawny")
    set(oczekiwane "${zapisany}")
    set(bez "(FRM_Pesel)")
  else()
    set(oczekiwane "! [2862] Numer PESEL z karty firmy (FRM_Pesel)" "${pesel}" "nie jest numerem PESEL" "${zapisany}")
    set(bez "[${pesel}]")
  endif()
  hyk_script_test(hyk_script_pesel_karty_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT pesel_karty.txt
    NEWDB "init kwartalnie"
    DAY 2027-01-15
    BEFORE sql "UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = 70000, FRM_Pesel = '${pesel}', FRM_Regon = '' WHERE FRM_Pozycja = 1"
    AFTER sql "SELECT 'pesel [' || coalesce((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 160), '') || ']' FROM HYK.PodNag WHERE PON_GIDTyp = 7696"
    EXPECT ${oczekiwane}
    UNEXPECTED "${bez}")
endforeach()
