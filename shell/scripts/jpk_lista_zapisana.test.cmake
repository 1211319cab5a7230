# "Przelicz" keeps the stored rows of a list that equal the new ones and writes the rest: whatever
# another program did to the stored sales list of the demo's JPK of November 2026 (with the sqlite3
# program, before the window opens), the list is stored as the register makes it once the
# declaration is computed and saved: a cell's text changed or removed, a cell or a whole row
# added, a row's key changed or the row removed, a cell of no row added (it goes with the list's
# old rows). Read back: the head rows (id/document), the count of cells, every filled cell and the
# box P_19 (the sum of the K_19 cells, 8760 + 16480).
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_jpk_lista_zapisana.txt
  "type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Bufor\nanswer Tak\npress ?PrzeliczButton\npress ?Cli_Zapisz\n")
set(jpk_lista_zapisana_komorki_listy "PEL_PONTyp = 7691 AND PEL_PONNumer = 9030 AND PEL_POELp = 1004")
set(jpk_lista_zapisana_wiersze_listy "PEN_PONTyp = 7691 AND PEN_PONNumer = 9030 AND PEN_POELp = 1004")
set(jpk_lista_zapisana_odczyt "SELECT 'lista', (SELECT group_concat(k, ' ') FROM (SELECT PEN_ID || '/' || PEN_ObiNumer AS k FROM HYK.PodElemNagListy WHERE ${jpk_lista_zapisana_wiersze_listy} ORDER BY PEN_ID)), (SELECT count(*) FROM HYK.PodElemListy WHERE ${jpk_lista_zapisana_komorki_listy}), (SELECT group_concat(k, ' ') FROM (SELECT PEL_PENId || ':' || PEL_DPKId || '=' || PEL_WartoscString AS k FROM HYK.PodElemListy WHERE ${jpk_lista_zapisana_komorki_listy} AND length(PEL_WartoscString) > 0 ORDER BY PEL_PENId, PEL_DPKId)), (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 519)")
set(jpk_lista_zapisana_komorki "1:1=1 1:3=7251804372 1:4=Eltech Sp. z o.o. 1:5=FS-18/11/2026 1:6=2026-11-04 1:7=2026-11-04 1:18=8760 1:19=2014.8 2:1=2 2:3=6770012344 2:4=Budmax S.A. 2:5=FS-19/11/2026 2:6=2026-11-12 2:7=2026-11-12 2:18=16480 2:19=3790.4 3:1=3 3:3=6770012344 3:4=Budmax S.A. 3:5=FS-20/11/2026 3:6=2026-11-18 3:7=2026-11-18 3:9=2500")
set(jpk_lista_zapisana_komorka "INSERT INTO PodElemListy (PEL_PONTyp, PEL_PONNumer, PEL_POELp, PEL_PENId, PEL_DPKId, PEL_LpKolumny, PEL_WartoscString) VALUES (7691, 9030, 1004")
foreach(przypadek IN ITEMS
    "bez_zmian|SELECT 1"
    "tekst_komorki|UPDATE PodElemListy SET PEL_WartoscString = '16481' WHERE ${jpk_lista_zapisana_komorki_listy} AND PEL_PENId = 2 AND PEL_DPKId = 18"
    "tekst_pustej_komorki|UPDATE PodElemListy SET PEL_WartoscString = ' ' WHERE ${jpk_lista_zapisana_komorki_listy} AND PEL_PENId = 3 AND PEL_DPKId = 8"
    "brak_komorki|DELETE FROM PodElemListy WHERE ${jpk_lista_zapisana_komorki_listy} AND PEL_PENId = 1 AND PEL_DPKId = 19"
    "obca_komorka|${jpk_lista_zapisana_komorka}, 2, 77, 77, 'x')"
    "komorka_bez_wiersza|${jpk_lista_zapisana_komorka}, 0, 1, 1, 'x')"
    "wiersz_nadmiarowy|INSERT INTO PodElemNagListy (PEN_ID, PEN_PONTyp, PEN_PONNumer, PEN_POELp, PEN_ObiTyp, PEN_ObiNumer) VALUES (4, 7691, 9030, 1004, 2033, 99)^ ${jpk_lista_zapisana_komorka}, 4, 1, 1, '4')"
    "klucz_wiersza|UPDATE PodElemNagListy SET PEN_ObiNumer = 99 WHERE ${jpk_lista_zapisana_wiersze_listy} AND PEN_ID = 2"
    "brak_wiersza|DELETE FROM PodElemNagListy WHERE ${jpk_lista_zapisana_wiersze_listy} AND PEN_ID = 3")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa zmiana)
  hyk_script_test(hyk_jpk_lista_zapisana_${nazwa}
    RUNNER wyzwalacz_odmowy.sh
    ARGS "${zmiana}" ${CMAKE_BINARY_DIR}/tests/hyk_jpk_lista_zapisana.txt "${jpk_lista_zapisana_odczyt}" @EXPECT@ @UNEXPECTED@
         PONLISTAJPK 0
    EXPECT "> press ?PrzeliczButton" "> press ?Cli_Zapisz" "lista\t1/33 2/36 3/37\t111\t${jpk_lista_zapisana_komorki}\t25240"
    UNEXPECTED "[E]" "[2861]" "[1011]")
endforeach()
