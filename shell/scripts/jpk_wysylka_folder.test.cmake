# The JPK sending without a folder works in a folder of the user's own (mode 0700) under the
# temporary folder, its working folder too; a sending that fails leaves neither the ZIP nor its
# encrypted part, nor the file it generated there or its working folder (only the user's folder
# stays); a file under the folder's name is refused and receives nothing.
set(hyk_jpk_bramka "UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = CASE USU_Nazwa WHEN 'JPK_BramkaTestowa' THEN '1' ELSE 'http://127.0.0.1:9' END WHERE USU_Nazwa IN ('JPK_BramkaTestowa', 'AdresBramkiJPKTestowej')")
execute_process(COMMAND id -u OUTPUT_VARIABLE hyk_uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(hyk_jpk_id "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606")
hyk_script_test(hyk_script_jpk_wysylka_folder
  EXPORT JPKWysylkaMF ARGS --podnag @ID@
  SCRIPT jpk_wysylka_folder.txt
  TMPDIR LISTFILES
  BEFORE sql "${hyk_jpk_bramka}"
  ID_SQL "${hyk_jpk_id}"
  EXPECT "?Typ option = Cykliczna"
         "    > ?Typ:Cykl = Cykliczna \"Cykliczna\""
         "      ?Typ:NaZadanie = Na żądanie \"Na żądanie\""
         "?cPelnaSciezka entry = @DIR@/tmp/hyk-jpk-"
         "> press ?Wyslij:Button"
         "! [30415] Błąd eksportu: klucz: nie można odczytać klucza publicznego bramki"
         "plik tmp/hyk-jpk-${hyk_uid} 700"
  UNEXPECTED ".zip" "plik tmp/JPK_V7M" "plik tmp/TEMP_JPK" "plik tmp/hyk-jpk-${hyk_uid}/")
hyk_script_test(hyk_script_jpk_wysylka_folder_zajety
  EXPORT JPKWysylkaMF ARGS --podnag @ID@
  TMPDIR LISTFILES
  BEFORE sql "${hyk_jpk_bramka}" && --db @DIR@/tmp/hyk-jpk-${hyk_uid} init
  ID_SQL "${hyk_jpk_id}"
  EXPECT "! [30415] Błąd eksportu: Nie można przygotować folderu roboczego wysyłki: pod nazwą folderu roboczego"
         "jest coś innego niż folder"
  UNEXPECTED ".zip" "plik tmp/TEMP_JPK" "Poprawnie wysłano")
