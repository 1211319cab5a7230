# Leaving the amounts tab stores the amounts and the payment to the office, and the posting scheme
# chosen then pre-posts the declaration at once: "Anuluj" cannot take that back, and its refusal says
# so (not that the changes wait), naming what waits for the save (the header: its scheme); the save
# then stores the header. Read back: the amounts, the payment line and the header's scheme.
hyk_script_test(hyk_script_place_anuluj_po_schemacie
  EXPORT DEKLLISTA
  SCRIPT place_anuluj_po_schemacie.txt
  NEWDB init
  AFTER sql "SELECT 'kwoty ' || (SELECT group_concat(printf('%.2f', POE_KwotaL), '/') FROM (SELECT POE_KwotaL FROM HYK.PodElem ORDER BY POE_GIDLp)) || ', platnosc ' || (SELECT group_concat(printf('%.2f', TRP_Kwota)) FROM HYK.TraPlat) || ', predekrety ' || (SELECT count(*) FROM HYK.Predekrety) || ', schemat ' || (SELECT PON_SchematNumer FROM HYK.PodNag)"
  EXPECT "> press ?Cli_Anuluj"
         "! [2862] Nie można anulować: w bazie danych zapisano już kwoty deklaracji i jej płatność oraz predekretację schematu \"PIT-4 i PIT-8A\" i \"Anuluj\" tego nie cofnie; nagłówek deklaracji czeka na zapis: zapisz deklarację."
         "> press ?Cli_Zapisz"
         "kwoty 900.00/0.00/900.00, platnosc 900.00, predekrety 1, schemat 11"
  UNEXPECTED "[E]" "hyk:" "[102]")
