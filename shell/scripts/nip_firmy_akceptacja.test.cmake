# A company NIP whose check digit is wrong (781-180-45-53; the right one ends in 2) is refused by the
# acceptance's file check, naming the company card's field, as the office would refuse the file: a
# new VAT-7 (20) of December 2026 (its box 1 takes the card's NIP) and a new JPK_V7M of October 2026
# (its taxpayer read from the card). The right number is accepted. Each case:
# name|NIP|what the acceptance says|status stored
set(nip_vat7 "SELECT 'status', PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2026 AND PON_Miesiac = 12")
foreach(przypadek IN ITEMS
    "zly_vat7|781-180-45-53|! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: pole 1. \"NIP\" deklaracji (deklaracja bierze NIP z danych firmy, FRM_Nip, przy przeliczeniu|status\t0"
    "dobry_vat7|781-180-45-52|> press ?Cli_Zapisz|status\t1")
  hyk_case("${przypadek}" nazwa nip komunikat status)
  hyk_script_test(hyk_script_nip_firmy_akceptacja_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT vatzd_bez_pozycji_7_20.txt
    BEFORE sql "UPDATE HYK.Firma SET FRM_Nip = '${nip}' WHERE FRM_Pozycja = 1"
    AFTER sql "${nip_vat7}"
    EXPECT "> select ?sStatus Zaakceptowana" "${komunikat}" "${status}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
hyk_script_test(hyk_nip_firmy_akceptacja_jpk
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "sql|UPDATE HYK.Firma SET FRM_Nip = '781-180-45-53' WHERE FRM_Pozycja = 1"
       "jpk|2026|10|JPK_V7M wersja 1"
       "akceptacja|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "== akceptacja =="
         "! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: dane firmy: NIP firmy (FRM_Nip): Element NIP"
         "numer NIP ma błędną cyfrę kontrolną (ostatnią): urząd nie przyjmie takiego numeru"
         "status 0"
  UNEXPECTED "[E]")
