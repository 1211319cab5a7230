# What the data tab of a VAT-UEK shows beside "7. Ilość deklaracji", per version (the sample's
# correction of that version; the sample has no VAT-UEK (5), the row stores one): every version shows the period's count (?IloscK) display only;
# versions 3B and 4 (and 1) keep this correction's own sheets (?IloscKorekt) and the period's total
# they make up (?lZalacznikow) hidden, versions 5, 3 and 2 show them beside it, display only too.
# Rows "NAME|PON_Wersja|TITLE|SHOWN": SHOWN 1 when the two counters show.
foreach(wiersz IN ITEMS "uek5|7|Informacja VAT-UEK (5) [VAT_UEK_5]|1"
                        "uek4|6|Informacja VAT-UEK (4) [VAT_UEK_4]|0"
                        "uek3b|5|Informacja VAT-UEK (3) [VAT_UEK_3b]|0"
                        "uek3|4|Informacja VAT-UEK (3) [VAT_UEK_3]|1"
                        "uek2|2|Informacja VAT-UEK (2) [VAT_UEK_2]|1"
                        "uek1|1|Informacja VAT-UEK (1) [VAT_UEK]|0")
  hyk_case("${wiersz}" nazwa wersja tytul widoczne)
  set(przed)
  if(wersja EQUAL 7)
    set(przed sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (7689, 1, 77004, 18, 2026, 8, 8, 7, 1, 0)")
  endif()
  if(widoczne)
    set(liczniki "?IloscKorekt entry = " "(read-only)" "?lZalacznikow entry = " "(read-only)")
    set(ukryte)
  else()
    set(liczniki)
    set(ukryte "?IloscKorekt" "?lZalacznikow")
  endif()
  hyk_script_test(hyk_script_ilosc_deklaracji_widoczna_${nazwa}
    EXPORT VAT_7
    SCRIPT ilosc_deklaracji_widoczna.txt
    ARGS --podnag @ID@ --request 6
    BEFORE ${przed}
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = ${wersja}"
    EXPECT "== ${tytul} =="
           "> select ?CurrentTab 2"
           "?IloscK entry = " "(read-only)"
           ${liczniki}
    UNEXPECTED ${ukryte} "[E]" "hyk:")
endforeach()
