# What a box is: the terminal prints the number the printed form gives it beside its name, in the
# VAT-7 (20) from the form's own box table (where its window has no prompts), in the VAT-7 (6), a
# window of one page, from the window's prompt before it; positions that are codes of the
# system's own print no number.
hyk_script_test(hyk_script_numery_pol_vat7_20
  EXPORT VAT_7_20
  ARGS --podnag @ID@ --request 2 2026 11
  SCRIPT numery_pol.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  EXPECT "> select ?CurrentTab 2"
         "?VAT7:Tekst_1 entry = 525-249-86-34"
         "  \"1.\""
         "?VAT7:Liczba_137 option = "
         "  \"7. Cel złożenia formularza\""
         "?VAT7:Liczba_58 spin = "
         "  \"10.\""
         "?VAT7:Liczba_65 spin = "
         "  \"19.\""
         "?VAT7:Liczba_66 spin = "
         "  \"20.\""
  UNEXPECTED "\"170.\"" "\"157.\"")
hyk_script_test(hyk_script_numery_pol_vat7_6
  EXPORT VAT_7_6
  ARGS --podnag @ID@ --request 2 2003 6
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 6"
  EXPECT "== Deklaracja VAT-7 (6) [VAT_7_6] =="
         "?VAT7:Liczba_58 spin = 1200  \"19.\""
         "?VAT7:Liczba_65 spin = 24000  \"32.\"")
