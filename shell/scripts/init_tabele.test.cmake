# A new company holds the company, its settings, its dictionaries and the definitions the exports
# ship, and nothing of the sample: every table of `init`'s database is read back, each one with
# rows must be one a company needs (and each of those has its rows); the staged payroll
# declarations and the sample's DEMO-VAT and DEMO-ZAL definitions are not there.
set(hyk_tabele_firmy Firma FrmStruktura Konfig OpeKarty Urzedy UstawieniaUzytkownika Nazwy Rejestry
                     Dzienniki SchematyNag SchematyElem DokDefinicje Magazyny SkladyCelne KrajeCelne
                     DaneBinarneRodzaje DefPodNag DefPodElem DefPodElemKolumny DefPodProgramu)
hyk_script_test(hyk_init_tabele
  RUNNER init_tabele.sh
  NEWDB none
  ARGS @EXPECT@ @UNEXPECTED@ ${hyk_tabele_firmy}
  EXPECT "tabela DefPodNag: 8"
         "tabela Firma: 1"
         "definicja	JPK_V7M	1"
         "definicja	JPK_V7K	1"
         "definicja	CIT-8	23"
         "definicja	CIT-8/O	10"
         "definicja	PIT-4R	3"
         "definicja	ORD-ZU PIT-4R	2"
         "definicja	PIT-8AR	1"
         "definicja	ORD-ZU PIT-8AR	2"
  UNEXPECTED "poza firmą"
             "pusta tabela firmy"
             "DEMO-VAT"
             "DEMO-ZAL")
# The shipped CIT-8 (23) definition serves a company of one's own: the list offers it, and a
# declaration of it is made, for the last year that has ended, and saved.
hyk_script_test(hyk_script_init_cit8
  EXPORT PONLISTA
  ARGS 0
  NEWDB init
  SCRIPT init_cit8.txt
  AFTER sql "SELECT 'zapisana', d.DPN_Symbol, d.DPN_Wersja, n.PON_Status FROM HYK.PodNag n JOIN HYK.DefPodNag d ON d.DPN_ID = n.PON_DPNID"
  EXPECT "?sSymbol droplist = CIT-8 (CIT-8)"
         "> menu wersja 23"
         "== Deklaracja CIT-8/1/2025 [PonEdycja] =="
         "zapisana	CIT-8	23	0"
  UNEXPECTED "[E]")
