# The header typed into a new declaration (its remarks, correction reason and office) survives an
# attachment added from it and one opened from its list: the window shows it again and the main
# declaration's save stores it without the office being chosen again, beside the attachment's row.
hyk_script_test(hyk_script_pon_zalacznik_naglowek
  EXPORT PONLISTA
  SCRIPT pon_zalacznik_naglowek.txt
  ARGS 0
  AFTER sql "SELECT 'glowna', d.DPN_Symbol, n.PON_Uwagi, n.PON_TrescUzasadnienia, u.URZ_Akronim, (SELECT COUNT(*) FROM HYK.PodNag z WHERE z.PON_Glowna = n.PON_GIDNumer AND z.PON_GIDTyp = n.PON_GIDTyp) FROM HYK.PodNag n JOIN HYK.DefPodNag d ON d.DPN_ID = n.PON_DPNID LEFT JOIN HYK.Urzedy u ON u.URZ_GIDNumer = n.PON_USNumer WHERE n.PON_GIDTyp = 7691 AND n.PON_Glowna = 0 AND d.DPN_Symbol = 'DEMO-VAT' AND n.PON_Uwagi <> ''"
  EXPECT "> menu DEMO-ZAL"
         "== Deklaracja DEMO-ZAL/"
         "> show"
         "?PON:TrescUzasadnienia entry = powod korekty"
         "?PON:Uwagi entry = uwaga glowna"
         "> press ?EdytujZalacznikButton"
         "== Deklaracja DEMO-ZAL/"
         "?PON:TrescUzasadnienia entry = powod korekty"
         "?PON:Uwagi entry = uwaga glowna"
         "glowna	DEMO-VAT	uwaga glowna	powod korekty	US W-wa Śródmieście	1"
  UNEXPECTED "[8321]" "[1012]" "[E]")
