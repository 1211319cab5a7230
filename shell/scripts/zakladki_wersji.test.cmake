# The tabs of the VAT-7 family's windows as each version's form writes them, blanks included, where
# versions share their window: VAT-7 (16) writes " &Ogólne" while VAT-7 (15), on its window, keeps
# "&Ogólne"; VAT-7D (8), (7), (5) and (2) write " &Ogólne", "Strona &1 ", " Strona &2 " while VAT-7D
# (6), on the VAT-7 (15) window, keeps that window's "&Ogólne", "Strona &1", "Strona &2"; the refund
# request is " VAT-ZZ" on VAT-7D (8) to (4) and " VAT-ZZ " on VAT-7D (6) and (2), the monthly windows
# and VAT-7K (5); VAT-7K (3), the VAT-7 (9) window's twin, writes its pages without VAT-7K (5)'s
# blanks (before, VAT-7 (16), VAT-7D (8) and (7) had VAT-7D (6)'s captions, VAT-7D (2) VAT-7D
# (4)'s refund request and VAT-7K (3) VAT-7K (5)'s pages).
# The stored declaration is put back to "Bufor" so that box "Wniosek o zwrot podatku" takes "1. tak"
# and shows the refund request's tab. Each case: name | type | PON_Wersja | the tab holding that box
# (- none) | the refund request's tab | the captions of the general tab, the two pages and the
# refund request. A caption is read up to the end of its line, so that a trailing blank counts.
foreach(przypadek IN ITEMS
    "7_15|2768|16|3|7|&Ogólne|Strona &1|Strona &2| VAT-ZZ "
    "7_16|2768|17|3|7| &Ogólne|Strona &1|Strona &2| VAT-ZZ "
    "7d_8|7712|8|3|8| &Ogólne|Strona &1 | Strona &2 | VAT-ZZ"
    "7d_7|7712|7|3|8| &Ogólne|Strona &1 | Strona &2 | VAT-ZZ"
    "7d_6|7712|6|3|8|&Ogólne|Strona &1|Strona &2| VAT-ZZ "
    "7d_5|7712|5|3|8| &Ogólne|Strona &1 | Strona &2 | VAT-ZZ"
    "7d_2|7712|2|4|9| &Ogólne|Strona &1 | Strona &2 | VAT-ZZ "
    "7k_5|7696|5|3|7| &Ogólne| Strona &1| Strona &2| VAT-ZZ "
    "7k_3|7696|4|-|-|&Ogólne|Strona &1|Strona &2|-")
  hyk_case("${przypadek}" nazwa typ wersja strona_zwrotu zakladka_zwrotu ogolne strona1 strona2 zwrot)
  set(skrypt "# The general tab, the two pages, then the refund request.\nselect ?CurrentTab 2\nselect ?CurrentTab 3\n")
  set(oczekiwane "?CurrentTab sheet tab ${ogolne}\n"
                 "> select ?CurrentTab 2" "?CurrentTab sheet tab ${strona1}\n"
                 "> select ?CurrentTab 3" "?CurrentTab sheet tab ${strona2}\n")
  if(NOT strona_zwrotu STREQUAL "-")
    if(NOT strona_zwrotu STREQUAL "3")
      string(APPEND skrypt "select ?CurrentTab ${strona_zwrotu}\n")
    endif()
    string(APPEND skrypt "select ?VAT7:Liczba_121 1\nselect ?CurrentTab ${zakladka_zwrotu}\n")
    list(APPEND oczekiwane "> select ?CurrentTab ${zakladka_zwrotu}" "?CurrentTab sheet tab ${zwrot}\n")
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/zakladki_wersji_${nazwa}.txt "${skrypt}")
  set(deklaracja "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja}")
  hyk_script_test(hyk_script_zakladki_wersji_${nazwa}
    EXPORT VAT_7
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDNumer = (${deklaracja})"
    ARGS --podnag @ID@ --request 2
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zakladki_wersji_${nazwa}.txt
    ID_SQL "${deklaracja}"
    EXPECT ${oczekiwane}
    UNEXPECTED "[E]" "hyk:")
endforeach()
