# The amount boxes of the VAT-7D windows take what their pictures show, as the forms give them: the
# typed taxes of pages 1 and 2 in 15 characters with their grosze (so at most 12 digits of zloty),
# the sales abroad and the refunds in 16 (a negative amount of 13 digits does not fit). A wider
# amount is refused where it is typed and nothing of it is saved. The demo's VAT-7D in "Bufor" of
# each version. Each case: name|PON_Wersja|page (tab of ?CurrentTab)|box|amount typed.
set(hyk_szerokosc_kwot_przypadki
    "d5_116|5|2|?VAT7:Liczba_116|1234567890123"
    "d5_129|5|2|?VAT7:Liczba_129|1234567890123"
    "d5_29|5|2|?VAT7:Liczba_29|1234567890123"
    "d5_144|5|2|?VAT7:Liczba_144|-1234567890123"
    "d5_145|5|2|?VAT7:Liczba_145|-1234567890123"
    "d5_93|5|3|?VAT7:Liczba_93|1234567890123"
    "d5_118|5|3|?VAT7:Liczba_118|1234567890123"
    "d5_96|5|3|?VAT7:Liczba_96|1234567890123"
    "d4_116|4|2|?VAT7:Liczba_116|1234567890123"
    "d6_93|6|3|?VAT7:Liczba_93|1234567890123"
    "d6_145|6|2|?VAT7:Liczba_145|-1234567890123"
    "d7_122|7|2|?VAT7:Liczba_122|1234567890123"
    "d7_118|7|3|?VAT7:Liczba_118|1234567890123"
    "d8_116|8|2|?VAT7:Liczba_116|1234567890123"
    "d8_130|8|2|?VAT7:Liczba_130|1234567890123"
    "d8_144|8|2|?VAT7:Liczba_144|-1234567890123")
foreach(przypadek IN LISTS hyk_szerokosc_kwot_przypadki)
  hyk_case("${przypadek}" nazwa wersja strona pole kwota)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/szerokosc_kwot_${nazwa}.txt
                   "select ?CurrentTab ${strona}\ntype ${pole} ${kwota}\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_vat7d_szerokosc_kwot_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/szerokosc_kwot_${nazwa}.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = ${wersja} AND PON_Glowna = 0 AND PON_Status = 0"
    RC 1
    EXPECT "> type ${pole} ${kwota}"
           "${pole} does not take \"${kwota}\""
           "zapisane 0"
    AFTER sql "SELECT 'zapisane ' || COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND abs(POE_KwotaL) >= 1000000000000"
    UNEXPECTED "[8090]")
endforeach()

# The widest amounts the boxes take are typed and stored as typed: 12 digits of zloty in box 33,
# 13 in box 11 of the sales abroad.
hyk_script_test(hyk_script_vat7d_szerokosc_kwot_d5_najszersze
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7d_szerokosc_kwot.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 5 AND PON_Glowna = 0"
  EXPECT "?VAT7:Liczba_116 spin = 999999999999.00"
         "?VAT7:Liczba_144 spin = 1234567890123.00"
         "116: 999999999999.00, 144: 1234567890123.00"
  AFTER sql "SELECT '116: ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 116)) || ', 144: ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 144))"
  UNEXPECTED "does not take" "[8090]")
