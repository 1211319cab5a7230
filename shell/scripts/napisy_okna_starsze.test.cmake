# Texts of the older VAT-7 windows as these forms write them: the operator who entered the
# declaration "Wprowadził" (no colon, beside "Zmodyfikował:" and "Zatwierdził:") on VAT-7 (8), (9)
# and (10), and the taxpayer kind "nie będący" (two words) on VAT-7 (8) and (9) where VAT-7 (10)
# writes "niebędący". The demo's declarations of November 2005, 2008 and 2009, each opened from
# the list on its general tab and page 1, and closed unchanged.
hyk_script_test(hyk_script_napisy_okna_starsze
  EXPORT VAT7LISTA
  SCRIPT napisy_okna_starsze.txt
  # after a session that switched the shared month filter off: the script switches it on
  BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/przelaczniki_przygotuj.txt VAT7LISTA
  EXPECT "== Deklaracja VAT-7 (8) [VAT_7_8] =="
         "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
         "?sZmodyfikowal entry = ADMIN (read-only)  \"Zmodyfikował:\""
         "> select ?CurrentTab 2"
         "?Option1:Radio1 = 1 \"1. Podatnik nie będący osobą fizyczną\""
         "== Deklaracja VAT-7 (9) [VAT_7_9] =="
         "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
         "> select ?CurrentTab 2"
         "?Option1:Radio1 = 1 \"1. Podatnik nie będący osobą fizyczną\""
         "== Deklaracja VAT-7 (10) [VAT_7_10] =="
         "?sWprowadzil entry = ADMIN (read-only)  \"Wprowadził\""
         "> select ?CurrentTab 2"
         "?Option1:Radio1 = 1 \"1. Podatnik niebędący osobą fizyczną\""
  UNEXPECTED "\"Wprowadził:\"" "[E]" "hyk:")
# The same prompt on the newer windows built on the newest, monthly and quarterly, and VAT-7D (8):
# each demo declaration of that type and stored version opened for viewing.
file(WRITE ${CMAKE_BINARY_DIR}/napisy_okna/pokaz.txt "show\n")
foreach(przypadek IN ITEMS 2768_12 2768_13 2768_14 2768_15 2768_16 2768_17 2768_18 2768_21
                            7696_8 7696_9 7696_10 7696_11 7696_14 7712_8)
  string(REPLACE "_" ";" para "${przypadek}")
  list(POP_FRONT para typ wersja)
  hyk_script_test(hyk_script_napisy_okna_wprowadzil_${przypadek}
    EXPORT VAT_7
    SCRIPT ${CMAKE_BINARY_DIR}/napisy_okna/pokaz.txt
    ARGS --podnag @ID@ --request 6
    ID_SQL "SELECT min(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja}"
    EXPECT "(read-only)  \"Wprowadził\""
    UNEXPECTED "\"Wprowadził:\"" "[E]" "hyk:")
endforeach()
