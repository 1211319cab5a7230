# A JPK file's acceptance takes the company card as it is then: refused over an e-mail the
# schema refuses ("brak"), the file stays in "Bufor"; the card mended by another program meanwhile,
# the next acceptance in the same window, with no new computation, passes (the file made by its
# check is valid) and stores the mended e-mail in the file's subject.
hyk_script_test(hyk_dwie_sesje_jpk_karta
  RUNNER dwie_sesje_uruchom.sh
  ARGS PONLISTAJPK
       ${hyk_dwie_sesje}_jpk_karta_a.txt
       -
       "SELECT 'plik ' || PON_Status || ' email ' || (SELECT group_concat(POE_Opis) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_Opis LIKE '%@%') FROM HYK.PodNag WHERE PON_TypPodatku = 606 AND PON_Rok = 2026 AND PON_Miesiac = 12"
       @EXPECT@
       @UNEXPECTED@
       ""
       "UPDATE HYK.Firma SET FRM_Email = 'brak' WHERE FRM_Pozycja = 1"
  EXPECT "! [2861] Deklaracja nie zostanie zaakceptowana: urząd skarbowy nie przyjąłby jej pliku. Popraw: dane firmy: e-mail (FRM_Email): "
         "?sStatus droplist = Bufor"
         "?sStatus droplist = Zaakceptowana"
         "== session B"
         "== stored =="
         "plik 1 email biuro@hykor.pl"
  UNEXPECTED "[E]" "hyk:")
set_property(TEST hyk_dwie_sesje_jpk_karta APPEND PROPERTY ENVIRONMENT
             "B_SQL=UPDATE HYK.Firma SET FRM_Email = 'biuro@hykor.pl' WHERE FRM_Pozycja = 1")
