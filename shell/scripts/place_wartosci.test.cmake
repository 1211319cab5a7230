# A payroll declaration holding a value that is no number is not staged and is named (the stand-in
# payroll database gets its declarations through hyk itself, which opens it as it opens any SQLite
# file: the build has no other SQLite client).
hyk_script_test(hyk_script_place_wartosci
  EXPORT DEKLLISTA
  SCRIPT place_wartosci.txt
  BEFORE --db "@DIR@/place_wartosci_place.db" sql "INSERT INTO HYK.Deklaracje VALUES (2001, 3, 202601, 0, 0), (2002, 6, 202601, 0, 0), (2003, 120, 202601, 1012026, 5), (2004, 500, 202601, 1012026, 1)" && --db "@DIR@/place_wartosci_place.db" sql "INSERT INTO HYK.Wartosci VALUES (2001, 1, 4210.00, 1, 'Kwota pobranego podatku', ''), (2001, 3, 'abc', 1, 'Kwota do wpłaty', ''), (2002, 1, '12,50', 1, 'Podatek razem', ''), (2003, 1, 9120.40, 'NaN', 'Suma kwot składek', ''), (2004, 1, 640.00, 1, 'Składki podstawowe pracowników', '')"
  AFTER sql "SELECT 'przeniesione ' || group_concat(DDN_DkNid, ',') FROM HYK.DtsDeklaracjeNag WHERE DDN_DkNid BETWEEN 2001 AND 2004"
  EXPECT "! [1002] Nieoczekiwana wartość: HYK.ImportListPlacLumeno Błąd skryptu SQL: Nie przeniesiono deklaracji z wartością, która nie jest liczbą: deklaracja 2001 (typ 3, okres 202601), pozycja 3: pole Kwota = 'abc' nie jest liczbą, którą to pole mieści"
         " deklaracja 2002 (typ 6, okres 202601), pozycja 1: pole Kwota = '12,50' nie jest liczbą, którą to pole mieści"
         " deklaracja 2003 (typ 120, okres 202601), pozycja 1: pole Ilosc = 'NaN' nie jest liczbą, którą to pole mieści."
         "PPK 2026/01 | 01/01/2026"
         "przeniesione 2004"
  UNEXPECTED "PIT-4 2026/01"
             "PIT-8A 2026/01"
             "DRA 2026/01"
  DB place_wartosci.db)
