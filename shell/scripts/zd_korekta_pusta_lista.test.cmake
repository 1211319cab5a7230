# "Korekta VAT" of a VAT-ZD annex accepted with no positions and no correction documents, kept "one
# per position": the button stays disabled (there is nothing to generate, and the generation would
# only say that documents already exist), and pressing it does nothing.
# Each case: name | the procedure | its title | the button's caption.
foreach(przypadek IN ITEMS
    "2018b|VAT_7_17_2018B|Deklaracja VAT-7 (17) 2018b [VAT_7_17_2018b]|Korekta VAT"
    "7_17|VAT_7_17|Deklaracja VAT-7 (17) [VAT_7_17]|Generuj korektę VAT")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 procedura)
  list(GET przypadek 2 tytul)
  list(GET przypadek 3 napis)
  hyk_script_test(hyk_script_zd_korekta_pusta_lista_${nazwa}
    EXPORT ${procedura}
    SCRIPT zd_korekta_pusta_lista.txt
    RC 1
    ARGS --podnag 9043 --request 2 "2017;10"
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1 WHERE POE_GIDNumer = 9044 AND POE_GIDLp = 13"
    AFTER sql "SELECT 'korekty ' || (SELECT COUNT(*) FROM HYK.TraNag WHERE TRN_VATZDPeDNumer = 9044)"
    EXPECT "== ${tytul} =="
           "> select ?sZDStatus Zaakceptowana"
           "?bqWierzyciel list 0 rows"
           "?btnWZDGenerujKorVat button \"${napis}\" (disabled)"
           "> press ?btnWZDGenerujKorVat"
           "?btnWZDGenerujKorVat is disabled"
           "korekty 0"
    UNEXPECTED "[2862]"
               "[E]")
endforeach()
