# A purchase's dates in the JPK_V7M are those the register window shows: "Data wyst." (TRN_Data2)
# as DataZakupu and "Data wpływu", the VAT date, as DataWplywu, on every row. Two purchases
# imported into an empty company: one whose file gives 04.11 as its date (field 3) and 02.11 as
# its second date (field 4), which the file wrote as a receipt two days before the issue; one of a
# single date, whose DataWplywu the file left out although "Walidacja" asks for it (and so
# reported it missing). The register's dates are read by SQL of their own, no row is received
# before it was issued, and "Walidacja" finds every purchase field filled.
set(hyk_jpk_rejestr_dat "SELECT 'rejestr', TRN_DokumentObcy, 'wyst', date(julianday('1800-12-28') + TRN_Data2), 'wplyw', printf('%04d-%02d-%02d', TRN_VatRok, TRN_VatMiesiac, TRN_VatDzien) FROM HYK.TraNag WHERE TRN_VatRejestr = 'ZAKUP' ORDER BY TRN_DokumentObcy")
hyk_script_test(hyk_jpk_daty_zakupu
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "import|${CMAKE_SOURCE_DIR}/shell/scripts/jpk_daty_zakupu.dane"
       "sql|${hyk_jpk_rejestr_dat}"
       "jpk|2026|11|JPK_V7M wersja 1"
       "plik|m11|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
       "daty|m11"
       "walidacja|SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_DPNID = 606"
  EXPECT "Zaimportowano dokumentów: 2."
         "rejestr\tFV 11/11/2026\twyst\t2026-11-04\twplyw\t2026-11-04"
         "rejestr\tFV 12/11/2026\twyst\t2026-11-10\twplyw\t2026-11-10"
         "== plik m11 =="
         "result: 0"
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9393/: tak"
         "<DowodZakupu>FV 11/11/2026</DowodZakupu>"
         "<DataZakupu>2026-11-04</DataZakupu>"
         "<DataWplywu>2026-11-04</DataWplywu>"
         "<DowodZakupu>FV 12/11/2026</DowodZakupu>"
         "<DataZakupu>2026-11-10</DataZakupu>"
         "<DataWplywu>2026-11-10</DataWplywu>"
         "== daty m11 =="
         "zakupy: 2"
         "== walidacja =="
         "+ Sprawdzenie wypełnionych pól na dokumentach zakupu"
         "+ Sprawdzenie wypełnienia dowodu zakupu na dokumentach zakupu"
  UNEXPECTED "2026-11-02" "P_ORDZU" "wplyw przed wystawieniem" "bez daty wplywu" "nie ma uzupełnionego pola DataWplywu" "[E]")
