# The VAT-ZD tab of VAT-7 (14) shows no edit-in-place buttons ("Dodaj", "Zmień", "Usuń" of the
# positions' edit region): an amount is edited in its cell. It used to show all three.
hyk_script_test(hyk_script_vat7_14_zd_bez_przyciskow_edycji
  EXPORT VAT_7
  SCRIPT vat7_14_zd_bez_przyciskow_edycji.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 15 ORDER BY PON_GIDNumer LIMIT 1"
  EXPECT "== Deklaracja VAT-7 (14) [VAT_7_14] =="
         "> select ?CurrentTab 9"
         "?bqWierzyciel list"
         "?btnWZDPodgladPlat button \"Podgląd płatności\""
         "?btnWZDDelete button \"Usuń pozycje\""
  UNEXPECTED "?InsertEIP" "?ChangeEIP" "?DeleteEIP" "[E]")
