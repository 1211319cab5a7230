# Two users each make a second PIT-4R of 2026 (box 6 "1") beside the year's accepted PIT-4R/1 and
# are asked about the second filing. A waits at the question while B answers "Tak" and files its
# own; A's "Tak" was given on PIT-4R/1 alone, so its acceptance reads the year's filings again
# under the write lock and is refused, naming B's declaration: the year holds no third filing that
# nobody agreed to.
hyk_script_test(hyk_dwie_sesje_pit_drugie
  RUNNER dwie_sesje_uruchom.sh
  ARGS "--aplikacja kadry PONLISTA 0"
       ${hyk_dwie_sesje}_pit_drugie_a.txt
       ${hyk_dwie_sesje}_pit_drugie_b.txt
       "SELECT 'pit ' || group_concat(PON_Numer || '/' || PON_Status, ' ') FROM (SELECT PON_Numer, PON_Status FROM HYK.PodNag WHERE PON_TypPodatku = 207 AND PON_Rok = 2026 ORDER BY PON_GIDNumer)"
       @EXPECT@
       @UNEXPECTED@
       ${hyk_dwie_sesje}_pit_drugie_setup.txt
  EXPECT "== session A"
         "? [30468] Za rok 2026 złożono już deklarację PIT-4R/1/2026 (Zaakceptowana),"
         "! [2861] Od sprawdzenia złożeń roku 2026 złożono deklarację PIT-4R/"
         "?sStatus droplist = Bufor"
         "== session B"
         "== stored =="
         "pit 1/1 2/0 3/1"
  UNEXPECTED "[E]" "hyk:")
