# A stored JPK file opens on its stored boxes and computes only the ones it does not store. The
# demo's JPK of November 2026 with its box P_19 gone, its box P_20 stored as 777 (no total of its
# cells) and the sales list's stored K_19 cells set to 1000.00 (two of them), taken back to "Bufor"
# and saved: without "Przelicz" P_19 is the total of the stored K_19 cells (2000) and P_20 stays as
# stored; after "Przelicz" (the lists stored again from the register) both are the totals of the
# cells as they are now stored (25240 and 5805, the register's), which the test sums itself.
set(jpk_otwarcie_odczyt "SELECT 'boksy', (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 519), (SELECT printf('%.0f', sum(CAST(PEL_WartoscString AS REAL))) FROM HYK.PodElemListy WHERE PEL_PONTyp = 7691 AND PEL_PONNumer = 9030 AND PEL_POELp = 1004 AND PEL_DPKId = 18 AND PEL_WartoscString <> ''), (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 520), (SELECT printf('%.0f', sum(CAST(PEL_WartoscString AS REAL))) FROM HYK.PodElemListy WHERE PEL_PONTyp = 7691 AND PEL_PONNumer = 9030 AND PEL_POELp = 1004 AND PEL_DPKId = 19 AND PEL_WartoscString <> '')")
foreach(przypadek IN ITEMS
    "bez_przeliczenia|select ?sStatus Bufor\nanswer Tak\npress ?Cli_Zapisz\n|boksy\t2000\t2000\t777\t5805"
    "po_przeliczeniu|select ?sStatus Bufor\nanswer Tak\npress ?PrzeliczButton\npress ?Cli_Zapisz\n|boksy\t25240\t25240\t5805\t5805")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa polecenia boksy)
  file(WRITE ${CMAKE_BINARY_DIR}/tests/hyk_jpk_otwarcie_zapisanej_${nazwa}.txt "${polecenia}")
  hyk_script_test(hyk_jpk_otwarcie_zapisanej_${nazwa}
    EXPORT PONEDYCJA
    SCRIPT ${CMAKE_BINARY_DIR}/tests/hyk_jpk_otwarcie_zapisanej_${nazwa}.txt
    ARGS --podnag 9030 --request 2
    BEFORE sql "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 519"
        && sql "UPDATE HYK.PodElem SET POE_Opis = '777' WHERE POE_GIDTyp = 7691 AND POE_GIDNumer = 9030 AND POE_GIDLp = 520"
        && sql "UPDATE HYK.PodElemListy SET PEL_WartoscString = '1000.00' WHERE PEL_PONTyp = 7691 AND PEL_PONNumer = 9030 AND PEL_POELp = 1004 AND PEL_DPKId = 18 AND len(PEL_WartoscString) > 0"
    AFTER sql "${jpk_otwarcie_odczyt}"
    EXPECT "> select ?sStatus Bufor" "> press ?Cli_Zapisz" "${boksy}"
    UNEXPECTED "[E]" "[2861]")
endforeach()
