# The declaration list driven by a script file through the terminal, on the database `make demo` leaves.
hyk_script_test(hyk_script_vat7lista
  EXPORT VAT7LISTA
  SCRIPT vat7lista.txt
  EXPECT "> press ?lFiltrRok"
         "1: [~check020.ico] VAT-7 | 2002.06 | "
         "VAT-7 | 2003.06 | "
         "VAT-7 | 2003.11 | "
         "VAT-7 | 2004.03 | "
         "VAT-7 | 2005.11 | "
         "VAT-7 | 2008.11 | "
         "VAT-7 | 2009.11 | "
         "VAT-7 | 2010.11 | "
         "VAT-7 | 2012.12 | "
         "VAT-7 | 2013.03 | "
         "> key ?List End"
         "VAT-7D | 2009 IV | "
         "VAT-7D | 2016 III | "
         "| Zaakceptowana | 8"
         "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "> close"
         "> show"
         "VAT-7 | 2026.06 | 20.07.2026 | Zatwierdzona | 20"
         "VAT-7 | 2026.09 | 19.10.2026 | Anulowana | 20"
  UNEXPECTED "[8090]" "[1213]")
