# The declaration part's register boxes are the totals of the lists' cells as they are stored, also
# when another writer changes cells while "Przelicz" stores the lists (a trigger of another
# program's, made with the sqlite3 program first): a cell of the sales list's K_19 set to 1000.00
# as it is stored, or, while the purchase list is stored after it, every such cell of the sales
# list. The lists' stored rows are removed first, so that "Przelicz" stores every row again (rows
# equal to the stored ones would be kept as they are, and no insert of theirs would fire the
# trigger). The demo's JPK of November 2026 back in "Bufor", computed and saved; read back: the stored
# box P_19 beside the test's own total of the stored K_19 cells (25240 as the register has them),
# and P_20, whose cells stay as stored, beside theirs.
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_jpk_sumy_po_zapisie.txt
  "type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Bufor\nanswer Tak\npress ?PrzeliczButton\npress ?Cli_Zapisz\n")
set(jpk_sumy_po_zapisie_odczyt "SELECT 'boksy', (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 519), (SELECT printf('%.0f', sum(CAST(PEL_WartoscString AS REAL))) FROM HYK.PodElemListy WHERE PEL_PONTyp = 7691 AND PEL_PONNumer = 9030 AND PEL_POELp = 1004 AND PEL_DPKId = 18 AND PEL_WartoscString <> ''), (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 520), (SELECT printf('%.0f', sum(CAST(PEL_WartoscString AS REAL))) FROM HYK.PodElemListy WHERE PEL_PONTyp = 7691 AND PEL_PONNumer = 9030 AND PEL_POELp = 1004 AND PEL_DPKId = 19 AND PEL_WartoscString <> '')")
set(jpk_sumy_po_zapisie_bez_list "DELETE FROM PodElemNagListy WHERE PEN_PONTyp = 7691 AND PEN_PONNumer = 9030 AND PEN_POELp IN (1004, 1009)^ ")
foreach(przypadek IN ITEMS
    "w_zapisie|${jpk_sumy_po_zapisie_bez_list}CREATE TRIGGER inny_program AFTER INSERT ON PodElemListy WHEN NEW.PEL_POELp = 1004 AND NEW.PEL_DPKId = 18 AND length(NEW.PEL_WartoscString) > 0 BEGIN UPDATE PodElemListy SET PEL_WartoscString = '1000.00' WHERE rowid = NEW.rowid^ END|boksy\t2000\t2000\t5805\t5805"
    "druga_lista|${jpk_sumy_po_zapisie_bez_list}CREATE TRIGGER inny_program AFTER INSERT ON PodElemNagListy WHEN NEW.PEN_POELp = 1009 BEGIN UPDATE PodElemListy SET PEL_WartoscString = '1000.00' WHERE PEL_PONTyp = NEW.PEN_PONTyp AND PEL_PONNumer = NEW.PEN_PONNumer AND PEL_POELp = 1004 AND PEL_DPKId = 18 AND length(PEL_WartoscString) > 0^ END|boksy\t2000\t2000\t5805\t5805")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wyzwalacz boksy)
  hyk_script_test(hyk_jpk_sumy_po_zapisie_${nazwa}
    RUNNER wyzwalacz_odmowy.sh
    ARGS "${wyzwalacz}" ${CMAKE_BINARY_DIR}/tests/hyk_jpk_sumy_po_zapisie.txt "${jpk_sumy_po_zapisie_odczyt}" @EXPECT@ @UNEXPECTED@
         PONLISTAJPK 0
    EXPECT "> press ?PrzeliczButton" "> press ?Cli_Zapisz" "${boksy}"
    UNEXPECTED "[E]" "[2861]")
endforeach()
# A trigger of another program's that drops the sales list's K_19 cells as "Przelicz" stores them
# and writes a row elsewhere for each, so that the count of changed rows is what the writer stored:
# the register boxes then come from the rows as the writer showed them (P_19 25240), not as they
# are stored (none). Acceptance computes the boxes again from the stored rows and refuses, naming
# P_19; the JPK stays in "Bufor".
file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_jpk_sumy_po_zapisie_akceptacja.txt
  "type ?lRok 2026\ntype ?lMiesiac 11\nselect ?List 1\npress ?Change\nselect ?sStatus Bufor\nanswer Tak\npress ?PrzeliczButton\nselect ?sStatus Zaakceptowana\npress ?Cli_Zapisz\n")
hyk_script_test(hyk_jpk_sumy_po_zapisie_porzucone
  RUNNER wyzwalacz_odmowy.sh
  ARGS "${jpk_sumy_po_zapisie_bez_list}CREATE TRIGGER inny_program BEFORE INSERT ON PodElemListy WHEN NEW.PEL_POELp = 1004 AND NEW.PEL_DPKId = 18 AND length(NEW.PEL_WartoscString) > 0 BEGIN UPDATE DefPodNag SET DPN_Symbol = DPN_Symbol WHERE DPN_ID = 606^ SELECT RAISE(IGNORE)^ END"
       ${CMAKE_BINARY_DIR}/tests/hyk_jpk_sumy_po_zapisie_akceptacja.txt
       "SELECT 'status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9030" @EXPECT@ @UNEXPECTED@
       PONLISTAJPK 0
  EXPECT "> press ?PrzeliczButton"
         "[2861] Pozycja P_19 \"Pole P_19\" (25240) nie jest sumą pozycji, z których się składa (0). Przelicz deklarację przed jej akceptacją. Deklaracja nie zostanie zaakceptowana."
         "status 0"
  UNEXPECTED "status 1")
