# An accepted VAT-ZD annex on a VAT-7 (17) 2018B or 2018 in "Bufor" closes box 68 and the count of
# VAT-ZD attachments (box 69): typing the count is refused and nothing is stored.
# Rows: HYK_EDYCJE_17_PAZDZIERNIK (script_tests.cmake).
foreach(edycja IN LISTS HYK_EDYCJE_17_PAZDZIERNIK)
  hyk_wiersz_eksportu("${edycja}")
  hyk_script_test(hyk_script_zd_blokada_${nazwa}
    EXPORT ${eksport}
    SCRIPT zd_blokada_2018b.txt
    RC 1
    ARGS --podnag 9043 --request 2 "${okres}"
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9043 AND POE_GIDLp = 195"
    AFTER sql "SELECT 'pole 196 ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9043 AND POE_GIDLp = 196"
    EXPECT "> select ?CurrentTab 3"
           "?VAT7:Liczba_195 option = 1.00 (disabled)"
           "?VAT7:Liczba_196 spin = 0 (disabled)"
           "> type ?VAT7:Liczba_196 2"
           "?VAT7:Liczba_196 is disabled"
           "pole 196 0.00"
    UNEXPECTED "[E]")
endforeach()
