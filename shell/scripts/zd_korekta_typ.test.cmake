# "Generuj korektę VAT" of the VAT-ZD tab makes correction documents under the type "Pojedynczo"
# only: under the default "Zbiorczo" the refused press names the type that opens it, and the
# user who chooses it in the same window gets the documents. Each case: name | the last lines |
# what it says | the creditor corrections stored | the script's status.
foreach(przypadek IN ITEMS
    "zbiorczo|press ?btnWZDGenerujKorVat|?btnWZDGenerujKorVat is disabled until ?ListZDTypKor \"Pojedynczo\" is on|0|1"
    "pojedynczo|select ?ListZDTypKor Pojedynczo\npress ?btnWZDGenerujKorVat\npress ?Cli_Zapisz|Wygenerowano dokument|1|0")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 koniec)
  list(GET przypadek 2 tekst)
  list(GET przypadek 3 korekty)
  list(GET przypadek 4 rc)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/zd_korekta_typ.txt poczatek)
  file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_script_zd_korekta_typ_${nazwa}.txt "${poczatek}${koniec}\n")
  hyk_script_test(hyk_script_zd_korekta_typ_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_script_zd_korekta_typ_${nazwa}.txt
    RC ${rc}
    AFTER sql "SELECT 'korekty wierzyciela ' || COUNT(*) FROM HYK.TraNag T JOIN HYK.PodNag Z ON Z.PON_GIDNumer = T.TRN_VATZDPeDNumer JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE T.TRN_TRNTyp = 35 AND G.PON_GIDTyp = 7696 AND G.PON_Wersja = 14"
    EXPECT "> press ?btnWZDGenerujKorVat"
           "${tekst}"
           "korekty wierzyciela ${korekty}"
    UNEXPECTED "[E]")
endforeach()

# Positions "Generuj pozycje" made while box 70 says "2. nie" are not kept: the save says so, and
# none is stored.
hyk_script_test(hyk_script_zd_pozycje_bez_zawiadomienia
  EXPORT VAT7LISTA
  SCRIPT zd_pozycje_bez_zawiadomienia.txt
  AFTER sql "SELECT 'pozycje ' || COUNT(*) FROM HYK.PodElemDok D JOIN HYK.PodNag Z ON Z.PON_GIDNumer = D.PED_PONNumer JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE G.PON_GIDTyp = 7696 AND G.PON_Wersja = 14 AND G.PON_Rok = 2026 AND G.PON_Miesiac = 3"
  EXPECT "> press ?btnPrzelczVATZD"
         "> press ?Cli_Zapisz"
         "! [8099] Pozycje wierzyciela załącznika VAT-ZD (1) nie zostały zapisane: deklaracja nie zgłasza zawiadomienia VAT-ZD (pole zawiadomienia \"2. nie\"). Aby je zachować, zaznacz w nim \"1. tak\" i wygeneruj pozycje ponownie."
         "== Deklaracje [VAT7Lista] =="
         "pozycje 0"
  UNEXPECTED "[E]")
