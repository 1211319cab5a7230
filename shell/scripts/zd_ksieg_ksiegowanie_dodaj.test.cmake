# The posting controls of VAT-7 (10) and (11) follow the declaration alone: not posted, "Dodaj" of
# the pre-postings is open without a posting scheme (a pre-posting added in the editor is stored),
# and "Księguj" opens only for a scheme with pre-postings (with a scheme and none it is refused and
# nothing is posted): "NAME|PON_WERSJA|TITLE".
foreach(forma IN ITEMS "vat7_10|11|Deklaracja VAT-7 (10) [VAT_7_10]" "vat7_11|12|Deklaracja VAT-7 (11) [VAT_7_11]")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 wersja)
  list(GET forma 2 tytul)
  set(ksiegowanie "sql;SELECT 'predekrety ' || (SELECT COUNT(*) FROM HYK.Predekrety WHERE PDT_GIDTyp = 2768 AND PDT_GIDNumer = @ID@) || ', status ' || PON_Status || ', zaksięgowana ' || PON_Zaksiegowano AS wynik FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
  hyk_script_test(hyk_script_zd_ksieg_ksiegowanie_dodaj_${nazwa}
    EXPORT VAT_7
    SCRIPT zd_ksieg_ksiegowanie_dodaj.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja}"
    AFTER "${ksiegowanie}"
    EXPECT "== ${tytul} =="
           "> select ?CurrentTab 5"
           "?sSchemat droplist = <nieokreślony>"
           "?Insert button \"Dodaj\""
           "> press ?Insert"
           "== Predekret - dodawanie [PDTEDYCJA] =="
           "> press ?OK"
           "> 1: 221 |  | 100.00 |  | VAT"
           "?KsiegujButton button \"Księguj\" (disabled)"
           "> press ?Cli_Zapisz"
           "predekrety 1, status 1, zaksięgowana 0"
    UNEXPECTED "[8090]"
               "[E]"
               "\"Dodaj\" (disabled)")
  # The scheme pre-posts the declaration's amount to pay (item 94): "Księguj" opens and, with a
  # journal chosen, posts it. A scheme whose lines both name the amount to refund (item 98, 0 on
  # these declarations) pre-posts nothing: "Księguj" stays closed and pressing it is refused (the
  # script stops there).
  hyk_script_test(hyk_script_zd_ksieg_ksiegowanie_schemat_${nazwa}
    EXPORT VAT_7
    SCRIPT zd_ksieg_ksiegowanie_schemat.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja}"
    AFTER "${ksiegowanie}"
          && sql "SELECT 'predekret ' || PDT_KontoDebet || ' ' || PDT_KontoCredit || ' ' || (PDT_Kwota = (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 94)) FROM HYK.Predekrety WHERE PDT_GIDTyp = 2768 AND PDT_GIDNumer = @ID@"
    EXPECT "== ${tytul} =="
           "> select ?sSchemat 2"
           "> 1: 221-1 | 222 | "
           "| VAT do wpłaty"
           "?sSchemat droplist = VAT-7 rozliczenie"
           "?KsiegujButton button \"Księguj\""
           "> press ?KsiegujButton"
           "> press ?Cli_Zapisz"
           "predekrety 1, status 1, zaksięgowana 1"
           "predekret 221-1 222 1"
    UNEXPECTED "[8090]"
               "[E]"
               "[2861]"
               "is disabled")
  hyk_script_test(hyk_script_zd_ksieg_ksiegowanie_schemat_zero_${nazwa}
    EXPORT VAT_7
    SCRIPT zd_ksieg_ksiegowanie_schemat.txt
    RC 1
    ARGS --podnag @ID@ --request 2
    BEFORE sql "UPDATE HYK.SchematyElem SET SCE_Element = 98 WHERE SCE_SchNumer = 1"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = ${wersja}"
    AFTER "${ksiegowanie}"
    EXPECT "== ${tytul} =="
           "> select ?sSchemat 2"
           "?List list 0 rows"
           "?sSchemat droplist = VAT-7 rozliczenie"
           "?KsiegujButton button \"Księguj\" (disabled)"
           "> press ?KsiegujButton"
           "?KsiegujButton is disabled"
           "predekrety 0, status 1, zaksięgowana 0"
           "press ?KsiegujButton: ?KsiegujButton is disabled"
           " the script stops"
    UNEXPECTED "[8090]"
               "[E]"
               "[2861]")
endforeach()
