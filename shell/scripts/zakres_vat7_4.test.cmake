# The oldest form's one period box takes any text: a month 13 there is refused with a message, no
# other version's form opens for it, and the declaration computed and saved stays June 2002.
hyk_script_test(hyk_script_zakres_vat7_4
  EXPORT VAT7LISTA
  SCRIPT zakres_vat7_4.txt
  AFTER sql "SELECT 'VAT-7 (4): ' || COUNT(*) || ' ' || MIN(PON_Rok) || '.' || MIN(PON_Miesiac) || ', period 13: ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Miesiac > 12) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 4"
  EXPECT "== Deklaracja VAT-7 (4) [VAT_7_4] =="
         "> type ?VAT7:Tekst_4 13-2002"
         "! [2861] Okres \"13-2002\" nie istnieje: miesiąc 1..12, rok 1990..2100."
         "> show"
         "== Deklaracja VAT-7 (4) [VAT_7_4] =="
         "?VAT7:Tekst_4 entry = 06-2002"
         "> press ?SAVE"
         "== Deklaracje [VAT7Lista] =="
         "VAT-7 (4): 1 2002.6, period 13: 0"
  UNEXPECTED "[8325]"
             "VAT_7_7"
             "[8090]")
