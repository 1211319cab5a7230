# A purchase's dates in the JPK_V7M: DataZakupu is the day its document was issued (the import's
# field 4, kept as TRN_Data3), DataWplywu the day it was received (field 3, its VAT date, which
# puts it in the month). Three purchases imported into an empty company: one issued 02.11 and
# received 04.11; one of a single date (both dates that day, the receipt date on the row although
# the file gives none of its own, as "Walidacja" asks); one issued 28.11 and received 03.12, in the
# December file with its November issue date. The register's dates are read by SQL of their own,
# no row is received before it was issued, and "Walidacja" finds every purchase field filled.
set(hyk_jpk_rejestr_dat "SELECT 'rejestr', TRN_DokumentObcy, 'wyst', date(julianday('1800-12-28') + TRN_Data3), 'wplyw', printf('%04d-%02d-%02d', TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien) FROM HYK.TraNag WHERE TRN_VatRejestr = 'ZAKUP' ORDER BY TRN_DokumentObcy")
set(hyk_jpk_ostatni_m "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606")
hyk_script_test(hyk_jpk_daty_zakupu
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/jpk_daty_zakupu.dane"
       "sql|${hyk_jpk_rejestr_dat}"
       "jpk|2026|11|JPK_V7M wersja 1"
       "plik|m11|${hyk_jpk_ostatni_m}"
       "daty|m11"
       "walidacja|${hyk_jpk_ostatni_m}"
       "jpk|2026|12|JPK_V7M wersja 1"
       "plik|m12|${hyk_jpk_ostatni_m}"
       "daty|m12"
  EXPECT "Zaimportowano dokumentów: 3."
         "rejestr\tFV 11/11/2026\twyst\t2026-11-02\twplyw\t2026-11-04"
         "rejestr\tFV 12/11/2026\twyst\t2026-11-10\twplyw\t2026-11-10"
         "rejestr\tFV 31/11/2026\twyst\t2026-11-28\twplyw\t2026-12-03"
         "== plik m11 =="
         "result: 0"
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: tak"
         "<DowodZakupu>FV 11/11/2026</DowodZakupu>"
         "<DataZakupu>2026-11-02</DataZakupu>"
         "<DataWplywu>2026-11-04</DataWplywu>"
         "<DowodZakupu>FV 12/11/2026</DowodZakupu>"
         "<DataZakupu>2026-11-10</DataZakupu>"
         "<DataWplywu>2026-11-10</DataWplywu>"
         "== daty m11 =="
         "zakupy: 2"
         "== walidacja =="
         "+ Sprawdzenie wypełnionych pól na dokumentach zakupu"
         "+ Sprawdzenie wypełnienia dowodu zakupu na dokumentach zakupu"
         "== plik m12 =="
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: tak"
         "<DowodZakupu>FV 31/11/2026</DowodZakupu>"
         "<DataZakupu>2026-11-28</DataZakupu>"
         "<DataWplywu>2026-12-03</DataWplywu>"
         "== daty m12 =="
         "zakupy: 1"
  UNEXPECTED "<DataZakupu>2026-11-04</DataZakupu>" "<DataZakupu>2026-12-03</DataZakupu>" "P_ORDZU" "wplyw przed wystawieniem" "bez daty wplywu" "nie ma uzupełnionego pola DataWplywu" "[E]")
