# New declarations from the register's list: the button's main part runs the default version
# only, the arrow offers the chosen version, and a copy made with Ctrl+Insert keeps the header up
# to the posting date (the do-not-post flag and the posting date) but nothing after it: no
# journal, remarks, JPK option or approving operator of the copied declaration; the window says the
# copy's boxes are typed or computed again (only a PIT-4R's or PIT-8AR's correction starts from values).
hyk_script_test(hyk_script_ponlista_nowa
  EXPORT PONLISTA
  SCRIPT ponlista_nowa.txt
  ARGS 0
  BEFORE sql "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_PoczatekOkresu, DPN_KoniecOkresu, DPN_PoczatekPodOkresu, DPN_KoniecPodOkresu, DPN_IloscStron, DPN_DataOd) VALUES (5, 'DEMO-VAT', 2, 700, 3, 3, 3, 3, 1, 109212)"
      && sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Zaksiegowano, PON_NieKsiegowac, PON_DataKsiegowania, PON_Dziennik, PON_Uwagi, PON_ParamS1, PON_OpeZatTyp, PON_OpeZatNumer) VALUES (7691, 1, 9500, 700, 1, 1, 2026, 12, 1, 1, 1, 1, 82000, 'VAT', 'uwagi wzoru', 'kryterium', 128, 1)"
  AFTER sql "SELECT 'nowa', PON_DPNID, PON_Wersja, PON_NieKsiegowac, PON_DataKsiegowania, '[' || PON_Dziennik || PON_Uwagi || PON_ParamS1 || ']', PON_OpeZatNumer, PON_Zaksiegowano FROM HYK.PodNag WHERE PON_DPNID IN (1, 5) AND PON_GIDNumer <> 9500 ORDER BY PON_GIDNumer"
  EXPECT "> press ?PopupButton"
         "> show"
         "== Deklaracje podatkowe [PonLista] =="
         "?List list 0 rows"
         "> menu wersja 2"
         "[PonEdycja]"
         "> key ?List Ctrl+Insert"
         "! [0] Kopia przejmuje nagłówek deklaracji (okres, urząd); wartości jej pól wpisz lub oblicz ponownie."
         "[PonEdycja]"
         "nowa	5	2	0	0	[]	0	0"
         "nowa	1	1	1	82000	[]	0	0"
  UNEXPECTED "[E]")
# The JPK list makes no file from a choice made with Ctrl held (the copy keys of the general list).
hyk_script_test(hyk_script_ponlistajpk_kopia
  EXPORT PONLISTAJPK
  SCRIPT ponlistajpk_kopia.txt
  ARGS 0
  AFTER sql "SELECT 'pliki JPK_V7', count(*) FROM HYK.PodNag WHERE PON_TypPodatku = 606"
  EXPECT "?List list 1 rows"
         "> key ?List Ctrl+Insert"
         "> show"
         "== Lista plików JPK [PonListaJPK] =="
         "pliki JPK_V7	1"
  UNEXPECTED "[PonEdycja]"
             "[E]")
