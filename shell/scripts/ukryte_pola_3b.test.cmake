# What the windows of versions 3B and 4 hide that the other versions show, per version (the
# sample's declaration of that version; the sample has no VAT-UEK (5), the row stores one):
# - VAT-UEK, its data tab beside "7. Ilość deklaracji": every version shows the period's count
#   (?IloscK) display only; 3B and 4 (and 1) keep this correction's own sheets (?IloscKorekt) and
#   the period's total they make up (?lZalacznikow) hidden, 5, 3 and 2 show them, display only too;
# - VAT-UE, its services tab: 3B and 4 keep the triangular total (?nUslugiROTroj) hidden, 5, 3 and
#   2 show it.
# Rows "NAME|PON_GIDTyp|PON_Wersja|TITLE|SHOWN": SHOWN 1 when those controls show.
foreach(wiersz IN ITEMS "uek5|7689|7|Informacja VAT-UEK (5) [VAT_UEK_5]|1"
                        "uek4|7689|6|Informacja VAT-UEK (4) [VAT_UEK_4]|0"
                        "uek3b|7689|5|Informacja VAT-UEK (3) [VAT_UEK_3b]|0"
                        "uek3|7689|4|Informacja VAT-UEK (3) [VAT_UEK_3]|1"
                        "uek2|7689|2|Informacja VAT-UEK (2) [VAT_UEK_2]|1"
                        "uek1|7689|1|Informacja VAT-UEK (1) [VAT_UEK]|0"
                        "ue5|7686|7|Informacja VAT-UE (5) [VAT_UE_5]|1"
                        "ue4|7686|6|Informacja VAT-UE (4) [VAT_UE_4]|0"
                        "ue3b|7686|5|Informacja VAT-UE (3) [VAT_UE_3b]|0"
                        "ue3|7686|4|Informacja VAT-UE (3) [VAT_UE_3]|1"
                        "ue2|7686|2|Informacja VAT-UE (2) [VAT_UE_2]|1")
  hyk_case("${wiersz}" nazwa typ wersja tytul widoczne)
  set(przed)
  if(nazwa STREQUAL "uek5")
    set(przed sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status) VALUES (7689, 1, 77004, 18, 2026, 8, 8, 7, 1, 0)")
  endif()
  if(typ EQUAL 7689)
    set(stale "> select ?CurrentTab 2" "?IloscK spin = " "(read-only)")
    set(ukrywane "?IloscKorekt spin = " "(read-only)" "?lZalacznikow spin = " "(read-only)")
    set(nazwy "?IloscKorekt" "?lZalacznikow")
  else()
    set(stale "> select ?CurrentTab 5" "?nUslugiRO spin = ")
    set(ukrywane "?nUslugiROTroj spin = " "(read-only)  \"Trójstronne:\"")
    set(nazwy "?nUslugiROTroj")
  endif()
  if(widoczne)
    set(nieobecne)
  else()
    set(ukrywane)
    set(nieobecne ${nazwy})
  endif()
  hyk_script_test(hyk_script_ukryte_pola_3b_${nazwa}
    EXPORT VAT_7
    SCRIPT ukryte_pola_3b.txt
    ARGS --podnag @ID@ --request 6
    BEFORE ${przed}
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja}"
    EXPECT "== ${tytul} ==" ${stale} ${ukrywane}
    UNEXPECTED ${nieobecne} "[E]" "hyk:")
endforeach()
