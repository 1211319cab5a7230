# The boxes of the window that VAT-7 (19) and VAT-7 (18) share, typed and saved, one table over the
# two versions: a new VAT-7 (19) of December 2026 and the demo's VAT-7 (18) 9049 opened for change.
# - numery_pozycji_wiersza: each box of a row with two boxes is shown with its own printed number,
#   where the window lists the numbers of the row "Nabycie towarów i usług pozostałych" after its
#   boxes: box 45 (item 51) and box 46 (item 52) are stored under those positions.
# - dlugosci_tekstow: the texts of the official form are typed into entries that take as many
#   characters as the form's fields hold: the office code (box 155) four, the contact e-mail (box
#   104) eighty; what is typed beyond them is not stored. The e-mail's printed number is the
#   version's own (section H of VAT-7 (18) starts with the first name at 72).
foreach(przypadek "vat7_19|VAT_7_19|--request^1^2026^12|PON_Wersja = 20 AND PON_Rok = 2026 AND PON_Miesiac = 12|72"
                  "vat7_18|VAT_7_18|--podnag^9049^--request^2^2018^3|PON_GIDNumer = 9049|74")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa eksport argumenty deklaracja pole_email)
  string(REPLACE "^" ";" argumenty "${argumenty}")
  set(pozycje "FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 2768 AND ${deklaracja}")
  hyk_script_test(hyk_script_numery_pozycji_wiersza_${nazwa}
    EXPORT ${eksport}
    SCRIPT numery_pozycji_wiersza.txt
    ARGS ${argumenty}
    AFTER sql "SELECT 'zapisane ' || group_concat(POE_Pozycja || ':' || POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_Pozycja, POE_GIDLp, POE_KwotaL ${pozycje} AND POE_GIDLp IN (51, 52) ORDER BY POE_GIDLp)"
    EXPECT "> type ?VAT7:Liczba_52 230"
           "?VAT7:Liczba_51 spin = 1000.00  \"45.\""
           "?VAT7:Liczba_52 spin = 230.00  \"46.\""
           "> press ?Cli_Zapisz"
           "zapisane 45:51=1000.00 46:52=230.00"
    UNEXPECTED "[E]"
               "\"45\"")
  hyk_script_test(hyk_script_dlugosci_tekstow_${nazwa}
    EXPORT ${eksport}
    SCRIPT dlugosci_tekstow.txt
    ARGS ${argumenty}
    AFTER sql "SELECT 'zapisane ' || group_concat(POE_GIDLp || '=' || POE_Opis || ' (' || length(POE_Opis) || ')', ' ') FROM (SELECT POE_GIDLp, POE_Opis ${pozycje} AND POE_GIDLp IN (104, 155) ORDER BY POE_GIDLp)"
    EXPECT "?VAT7:Tekst_155 entry = 1439  \"Kod Urzędu:\""
           "?VAT7:Tekst_104 entry = a.nowak@hykor.pl.bardzo.dlugi.adres.ktory.nie.miesci.sie.w.polu.osiemdziesieciu.  \"${pole_email}. Adres e-mail\""
           "> press ?Cli_Zapisz"
           "zapisane 104=a.nowak@hykor.pl.bardzo.dlugi.adres.ktory.nie.miesci.sie.w.polu.osiemdziesieciu. (80) 155=1439 (4)"
    UNEXPECTED "[E]"
               "entry = 1439999"
               "znakow.xyz  \"${pole_email}.")
endforeach()
