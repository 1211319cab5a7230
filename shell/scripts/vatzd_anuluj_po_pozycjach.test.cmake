# Positions of a stored VAT-ZD (2) notification deleted (written at once) and the window left with
# "Anuluj": it asks whether to save ("Tak" saves and closes, "Nie" closes); either way the deletion
# stays stored and the link saved before stays.
foreach(odpowiedz Tak Nie)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/vatzd_anuluj_po_pozycjach_${odpowiedz}.txt)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/vatzd_anuluj_po_pozycjach.txt tekst)
  string(REPLACE "ODPOWIEDZ" "${odpowiedz}" tekst "${tekst}")
  hyk_write_script(${skrypt} "${tekst}")
  hyk_script_test(hyk_script_vatzd_anuluj_po_pozycjach_${odpowiedz}
    EXPORT VAT7LISTA_NOWA_VAT7KOR
    SCRIPT ${skrypt}
    AFTER sql "SELECT 'pozycje ' || (SELECT COUNT(*) FROM HYK.PodElemDok JOIN HYK.PodNag ON PON_GIDNumer = PED_PONNumer WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11) || ', glowna ' || (SELECT group_concat(PON_Glowna) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2026 AND PON_Miesiac = 11)"
    EXPECT "> press ?btnWZDDelete"
           "?qbWierzyciel list 0 rows"
           "> press ?Cli_Anuluj"
           "[1213] Wprowadzono zmiany. Czy zapisać zmiany? = ${odpowiedz}"
           "== Deklaracje [VAT7Lista_Nowa_VAT7Kor] =="
           "pozycje 0, glowna 9009"
    UNEXPECTED "[8090]"
               "[E]")
endforeach()
