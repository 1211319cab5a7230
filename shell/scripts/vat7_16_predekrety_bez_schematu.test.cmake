# On an accepted VAT-7 (16) that is not posted, "Dodaj" of the pre-postings is open whatever the
# posting scheme; "Księguj" opens only with a scheme chosen and pre-postings in the list. Without a
# scheme the typed pre-posting is stored and nothing is posted; with a scheme and no pre-posting
# "Księguj" stays closed too. VAT-7 (15), (14) and (13) are built on VAT-7 (16) and follow it; so
# do the VAT-7D windows of version 8 and 7, whose availability alone sets the posting controls.
# Each case: name|PON_GIDTyp|PON_Wersja|window title|procedure.
foreach(przypadek
        "7_16|2768|17|Deklaracja VAT-7 (16)|VAT_7_16"
        "7_15|2768|16|Deklaracja VAT-7 (15)|VAT_7_15"
        "7_14|2768|15|Deklaracja VAT-7 (14)|VAT_7_14"
        "7_13|2768|14|Deklaracja VAT-7 (13)|VAT_7_13"
        "7d_8|7712|8|Deklaracja VAT-7D (8)|VAT_7D_8"
        "7d_7|7712|7|Deklaracja VAT-7D (7)|VAT_7D_7")
  string(REPLACE "|" ";" pola "${przypadek}")
  list(GET pola 0 nazwa)
  list(GET pola 1 typ)
  list(GET pola 2 wersja)
  list(GET pola 3 tytul)
  list(GET pola 4 procedura)
  set(ktora "PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja}")
  set(stan "SELECT 'zaksiegowana ' || PON_Zaksiegowano || ' predekrety ' || (SELECT COUNT(*) FROM HYK.Predekrety WHERE PDT_GIDTyp = PON_GIDTyp AND PDT_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
  hyk_script_test(hyk_script_vat${nazwa}_predekret_bez_schematu
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7_16_predekrety_bez_schematu.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = 0, PON_SchematNumer = 0 WHERE ${ktora}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${ktora} AND PON_Status = 1 LIMIT 1"
    AFTER sql "${stan}"
    EXPECT "== ${tytul} [${procedura}] =="
           "== Predekret - dodawanie [PDTEDYCJA] =="
           "zaksiegowana 0 predekrety 1"
    UNEXPECTED "?Insert is disabled"
               "[E]")
  hyk_script_test(hyk_script_vat${nazwa}_ksieguj_bez_predekretow
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7_16_ksieguj_bez_predekretow.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 1, PON_Zaksiegowano = 0, PON_SchematTyp = 432, PON_SchematFirma = 1, PON_SchematNumer = 99 WHERE ${ktora}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${ktora} AND PON_Status = 1 LIMIT 1"
    AFTER sql "${stan}"
    RC 1
    EXPECT "== ${tytul} [${procedura}] =="
           "?KsiegujButton is disabled"
           "zaksiegowana 0 predekrety 0")
endforeach()
