# The save lock of the VAT-UE and VAT-UEK forms over a value the user typed and did not save: the
# lock drops it, the window shows the declaration as stored (the telephone the row holds, set to
# 22 111 11 11 before the window opens) and nothing is written; the window then leaves without a
# question. The sample's first declaration in "Bufor" of each version, opened for a change through
# the dispatcher. Rows "NAME|PON_GIDTyp|PON_Wersja|TAB": TAB the number of the signature tab.
# (After a computation the lock is still refused with 102: VatUeOkno's own test.)
foreach(wiersz IN ITEMS "ue1|7686|1|5"
                        "ue3b|7686|5|6"
                        "uek3b|7689|5|6"
                        "ue5|7686|7|7")
  hyk_case("${wiersz}" nazwa typ wersja zakladka)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  set(skrypt "${CMAKE_CURRENT_BINARY_DIR}/blokada_porzuca_${nazwa}.txt")
  hyk_write_script(${skrypt} "select ?CurrentTab ${zakladka}\ntype ?TelefonKontaktowy 600700800\npress ?ReadOnlyMode\n")
  hyk_script_test(hyk_script_blokada_porzuca_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodElem SET POE_Opis = '22 111 11 11' WHERE POE_Nazwa = 'Telefon kontaktowy' AND POE_GIDTyp = ${typ} AND POE_GIDNumer = ${deklaracja}"
    ID_SQL "SELECT ${deklaracja}"
    ARGS --podnag @ID@ --request 2
    AFTER sql "SELECT 'telefon ' || POE_Opis FROM HYK.PodElem WHERE POE_Nazwa = 'Telefon kontaktowy' AND POE_GIDTyp = ${typ} AND POE_GIDNumer = ${deklaracja}"
    EXPECT "> type ?TelefonKontaktowy 600700800"
           "> press ?ReadOnlyMode"
           "?TelefonKontaktowy entry = 22 111 11 11"
           "telefon 22 111 11 11"
    UNEXPECTED "[102]" "[1213]" "[E]" "hyk:")
endforeach()

# A file the host removed from the declaration is no typed value to drop (the host wrote it): the
# lock is refused with 102 until the declaration is saved, and the window keeps saving open. The
# demo's VAT-UE (3) (version 3B) of April 2017 with one attached file.
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/blokada_porzuca_plik.txt
  "select ?CurrentTab 7\nclick ?ImageBrowseQueue 1\npress ?DeleteImage\nanswer OK\npress ?ReadOnlyMode\nshow\n")
hyk_script_test(hyk_script_blokada_porzuca_plik
  EXPORT VAT_7
  SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/blokada_porzuca_plik.txt
  BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc')"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 7686, 9106, 0, 0, 1, 0, 0)"
  ARGS --podnag 9106 --request 2
  AFTER sql "SELECT 'linki ' || COUNT(*) FROM HYK.DaneObiekty WHERE DAO_ObiTyp = 7686 AND DAO_ObiNumer = 9106"
  EXPECT "> press ?DeleteImage"
         "> press ?ReadOnlyMode"
         "! [102]"
         "?ReadOnlyMode check \"\" [ ]"
         "linki 0"
  UNEXPECTED "[E]" "hyk:")
