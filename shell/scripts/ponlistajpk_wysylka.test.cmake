# The JPK list's sending and receipt: the sending window of the JPK gateway (never the e-declaration
# window) in the folder of the declaration's last file; the receipt service is asked with the
# stored reference number and stores the gateway's answer in rows 802 and 803.
hyk_script_test(hyk_script_ponlistajpk_wysylka
  EXPORT PONLISTAJPK ARGS 0
  SCRIPT ponlistajpk_wysylka.txt
  DB hyk_script_ponlistajpk_wysylka.db
  GATEWAY
  BEFORE sql "${hyk_bramka_adres}"
  AFTER sql "SELECT 'odpowiedz ' || group_concat(POE_Opis, '|') FROM (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606) AND POE_GIDLp IN (801, 802, 803) ORDER BY POE_GIDLp)"
  EXPECT "> press ?ButtonSendToMF"
         "== Wysyłanie sprawozdania JPK na bramkę Ministerstwa Finansów RP [JPKWysylkaMF] =="
         "?cPelnaSciezka entry = @DIR@/hyk_script_ponlistajpk_wysylka-eksport/wysylka/JPK_V7M_2026-11-01_2026-11-30(1).xml"
         "> press ?ButtonGetUPO"
         "odpowiedz REF-1|404|Nieznany numer referencyjny"
  UNEXPECTED "[Wysylanie_eDeklaracji]" "[8090]" "[1002]")
# The export proposes the user's export folder (setting Katalog) when the declaration's last file
# is forgotten, and remembers the file written (its whole path).
hyk_script_test(hyk_script_ponlistajpk_eksport
  EXPORT PONLISTAJPK ARGS 0
  SCRIPT ponlistajpk_eksport.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_URL = '' WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606"
  AFTER sql "SELECT 'plik ' || PON_URL FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606"
  EXPECT "? file \"Plik eksportu\" [@DIR@/hyk_script_ponlistajpk_eksport-eksport/JPK_V7_2026_11.xml]"
         "plik @DIR@/hyk_script_ponlistajpk_eksport-eksport/jpk_lista.xml"
  UNEXPECTED "[8090]" "[1012]")
# A file exported to a bare name is sent from the folder it was written in (the one the dialog
# proposed), not from a folder of the sending's own.
hyk_script_test(hyk_script_ponlistajpk_eksport_wysylka
  EXPORT PONLISTAJPK ARGS 0
  SCRIPT ponlistajpk_eksport_wysylka.txt
  TMPDIR
  BEFORE sql "UPDATE HYK.PodNag SET PON_URL = '' WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606"
  AFTER sql "SELECT 'plik ' || PON_URL FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606"
  EXPECT "> press ?ButtonSendToMF"
         "== Wysyłanie sprawozdania JPK na bramkę Ministerstwa Finansów RP [JPKWysylkaMF] =="
         "?cPelnaSciezka entry = @DIR@/hyk_script_ponlistajpk_eksport_wysylka-eksport/JPK_V7M_2026-11-01_2026-11-30"
         "plik @DIR@/hyk_script_ponlistajpk_eksport_wysylka-eksport/jpk_lista.xml"
  UNEXPECTED "[8090]" "[1012]" "hyk-jpk-")
