# The boxes of page 3 ("Strona 3") of the VAT-7D windows that have one (versions 1 to 4) are
# read-only outside "Bufor", as the boxes of pages 1 and 2: the signing person's name typed into an
# accepted declaration is refused and nothing of it is stored. Each case: name|version|year|quarter.
foreach(przypadek IN ITEMS "d1|1|2009|4" "d2|2|2010|4" "d3|3|2012|4" "d4|4|2013|1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 wersja)
  list(GET p 2 rok)
  list(GET p 3 kwartal)
  set(gdzie "PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${kwartal}")
  hyk_script_test(hyk_script_vat7d_strona3_status_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7d_strona3_status.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE ${gdzie}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    RC 1
    EXPECT "> type ?VAT7:Tekst_100 Zenon" "?VAT7:Tekst_100 does not take that"
           "stored Zenon: 0, status 1"
    AFTER sql "SELECT 'stored Zenon: ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 100 AND POE_Opis = 'Zenon') || ', status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    UNEXPECTED "[8090]")
endforeach()
