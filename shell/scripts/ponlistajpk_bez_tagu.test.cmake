# An untagged JPK definition of an older build is refused with the designer's message.
hyk_script_test(hyk_script_ponlistajpk_bez_tagu
  EXPORT PONLISTAJPK
  SCRIPT ponlistajpk_bez_tagu.txt
  ARGS 0
  BEFORE sql "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_PoczatekOkresu, DPN_KoniecOkresu, DPN_PoczatekPodOkresu, DPN_KoniecPodOkresu, DPN_IloscStron) VALUES (3, 'JPK_V7', 1, 606, 3, 3, 3, 3, 1)"
  AFTER sql "SELECT CASE WHEN count(*) = 0 THEN 'brak pliku JPK_V7' ELSE 'jest plik JPK_V7' END FROM HYK.PodNag WHERE PON_DPNID = 3"
  EXPECT "> menu JPK_V7 wersja 1"
         "! [2861] Definicja pliku JPK JPK_V7 nie ma tagu XML nagłówka (zakładka XML, pole XMLTagNazwa): jej pliku nie można wyeksportować."
         "> show"
         "== Lista plików JPK [PonListaJPK] =="
         "brak pliku JPK_V7"
  UNEXPECTED "[PonEdycja]")
