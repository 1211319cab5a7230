# An annex's entry typed alone (no box of the form changed) is asked about when the window closes,
# as a box would be, and the answer "yes" writes it: the ORD-ZU with its justification.
hyk_script_test(hyk_script_zalaczniki_wpis_przy_zamknieciu
  EXPORT VAT_7
  SCRIPT zalaczniki_wpis_przy_zamknieciu.txt
  ARGS --podnag 9043 --request 2
  BEFORE sql "UPDATE HYK.PodElem SET POE_Opis = '1' WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9043 AND POE_GIDLp = 137"
  AFTER sql "SELECT 'zalacznik ' || PON_GIDTyp || ' [' || PON_TrescUzasadnienia || ']' FROM HYK.PodNag WHERE PON_Glowna = 9043 AND PON_GIDTyp = 2769"
  EXPECT "> press ?Cli_Anuluj"
         "[1213]"
         "zalacznik 2769 [Korekta omyłki]"
  UNEXPECTED "[E]" "hyk:")
