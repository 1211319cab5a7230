# An accepted VAT-ZD annex on a declaration in "Bufor" closes the VAT-ZD notice and the count of
# VAT-ZD attachments (box 196): typing the count is refused and nothing is stored. The demo's
# October 2017 VAT-7 (17) in each window of version 17, and the first declaration in "Bufor" of the
# other versions whose VAT-ZD tab does the same, opened through the dispatcher.
# Each case: name|export|type|PON_Wersja (the editions and VAT-7 (17) take the demo's 9043).
foreach(przypadek IN ITEMS "2018b|VAT_7_17_2018B|2768|18" "7_17|VAT_7_17|2768|18" "2018|VAT_7_17_2018|2768|18"
                           "7_16|VAT_7|2768|17" "7_15|VAT_7|2768|16" "7_14|VAT_7|2768|15" "7_13|VAT_7|2768|14"
                           "7k11|VAT_7|7696|11")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 eksport)
  list(GET p 2 typ)
  list(GET p 3 wersja)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  set(okres)
  if(NOT eksport STREQUAL "VAT_7")
    set(deklaracja 9043)
    set(okres 2017 10)
  endif()
  hyk_script_test(hyk_script_zd_blokada_${nazwa}
    EXPORT ${eksport}
    SCRIPT zd_blokada_2018b.txt
    RC 1
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDLp = 195 AND POE_GIDNumer = ${deklaracja}"
    ARGS --podnag @ID@ --request 2 ${okres}
    ID_SQL "SELECT ${deklaracja}"
    AFTER sql "SELECT 'pole 196 ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 196"
    EXPECT "> select ?CurrentTab 3"
           "?VAT7:Liczba_195 option = 1.00 (disabled)"
           "?VAT7:Liczba_196 spin = 0 (disabled)"
           "> type ?VAT7:Liczba_196 2"
           "?VAT7:Liczba_196 is disabled"
           "pole 196 0.00"
    UNEXPECTED "[E]")
endforeach()
