# The register import counts the changes of the rows it writes as every other writer's rows are
# counted (the counts a kept read of the register compares): the sample file's two documents and
# five lines, each line with its split, all of October 2026; the refused line counts nothing.
hyk_script_test(hyk_script_import_liczniki_zmian
  EXPORT LISTAREJESTRVAT
  SCRIPT import_rejestru.txt
  ARGS 0 0 0
  BEFORE sql "CREATE TABLE HYK.LicznikiPrzed AS SELECT ZMT_Tabela AS k, ZMT_Licznik AS n FROM HYK.ZmianyTabel UNION ALL SELECT ZMM_Rok || '-' || ZMM_Miesiac, ZMM_Licznik FROM HYK.ZmianyMiesiecy"
  AFTER sql "SELECT 'zmiany ' || group_concat(k || ' ' || d, ', ') FROM (SELECT a.k, a.n - ifnull(p.n, 0) AS d FROM (SELECT 1 AS o, ZMT_Tabela AS k, ZMT_Licznik AS n FROM HYK.ZmianyTabel UNION ALL SELECT 2, ZMM_Rok || '-' || ZMM_Miesiac, ZMM_Licznik FROM HYK.ZmianyMiesiecy) a LEFT JOIN HYK.LicznikiPrzed p ON p.k = a.k WHERE a.n - ifnull(p.n, 0) <> 0 ORDER BY a.o, a.k)"
  EXPECT "Zaimportowano dokumentów: 2. Pominięto rekordów: 1."
         "zmiany TraNag 2, TraSVat 5, TraVat 5, 2026-10 10")
