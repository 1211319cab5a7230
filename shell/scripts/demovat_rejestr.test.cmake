# User-defined declarations: DEMO-VAT reads the VAT register as the VAT-7 computation does (the
# draft outside the register counts for nothing), stores its computation date and is exported from
# the list; its XML file read back.
hyk_script_test(hyk_script_demovat_rejestr
  EXPORT PONLISTA
  SCRIPT demovat_rejestr.txt
  ARGS 0
  AFTER sql "SELECT 'obliczona ' || strftime('%d.%m.%Y', date(PON_DataObliczenia - 36163 + 2415021)) AS obliczenie, (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 2) AS netto, (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 3) AS vat, (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 8) AS dokumenty FROM HYK.PodNag JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID WHERE DPN_Symbol = 'DEMO-VAT'"
  EXPECT "> press ?PrzeliczButton"
         "?p2 spin = 27740.00"
         "?p3 spin = 5805.20"
         "?p8 spin = 3"
         "> press ?Cli_Zapisz"
         "DEMO-VAT/1/11/2026 | 01.11.2026 | 30.11.2026 | "
         "> answer demovat_rejestr_script.xml"
         "Generacja pliku XML:   Deklaracja DEMO-VAT"
         "obliczona @TODAY@	27740	5805.2	3"
  UNEXPECTED "[E]"
             "30.11.2026 |  | Zaakceptowana")
hyk_script_test(hyk_script_demovat_xml
  EXPORT PONGeneracjaXML
  ARGS @ID@ 0 1 0
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/demovat_rejestr.txt" PONLISTA 0
  ID_SQL "SELECT max(PON_GIDNumer) FROM HYK.PodNag JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID WHERE DPN_Symbol = 'DEMO-VAT'"
  EXPECT "<DeklaracjaDemoVat><SprzedazNetto>27740.00</SprzedazNetto><PodatekNalezny>5805.20</PodatekNalezny>"
         "<LiczbaDokumentow>3</LiczbaDokumentow><DokumentySprzedazy><Dokument><Numer>/18</Numer><Netto>8760</Netto><VAT>2014.8</VAT></Dokument>"
         "<Numer>/20</Numer>"
         "</DokumentySprzedazy>"
         "</DeklaracjaDemoVat>"
  UNEXPECTED "[E]"
             "<Numer>/21</Numer>")
