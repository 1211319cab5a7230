# A pinned save: the window stays open on the next new declaration, which it primed; cancelling it
# removes that one. What stays in HYK.PodNag is the saved declaration alone, with the VAT-ZD annex
# row every save of a VAT-7 family declaration writes (type 7714, its PON_Glowna the declaration).
# The list's new VAT-7 (20) and VAT-7K (14). "NAME|KIND|MENU|TYPE|TAX KIND|PON_WERSJA".
foreach(przypadek "7_20|VAT-7|VAT720|2768|1|21" "7k14|VAT-7K|VAT7K14|7696|15|14")
  hyk_case("${przypadek}" nazwa rodzaj menu typ podatek wersja)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/pinezka_zapis_${nazwa}.txt)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/pinezka_zapis.txt tresc)
  hyk_write_script(${skrypt} "select ?sTypDeklaracji ${rodzaj}\nmenu ${menu}\nset ?Pinezka on\n${tresc}")
  hyk_script_test(hyk_script_pinezka_zapis_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    ID_SQL "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag"
    EXPECT "> press ?Cli_Zapisz" "?Pinezka check \"Pozostaw okno na wierzchu\" [x]" "> press ?Cli_Anuluj"
           "nowe: ${typ}/${podatek}/${wersja}/0 7714/23/1/0 annex of the first"
    AFTER sql "SELECT 'nowe: ' || group_concat(PON_GIDTyp || '/' || PON_TypPodatku || '/' || PON_Wersja || '/' || PON_Status, ' ') || CASE WHEN MAX(PON_Glowna) = MIN(PON_GIDNumer) THEN ' annex of the first' ELSE ' stray' END FROM (SELECT * FROM HYK.PodNag WHERE PON_GIDNumer > @ID@ ORDER BY PON_GIDNumer)"
    UNEXPECTED "[E]" "hyk:")
endforeach()
