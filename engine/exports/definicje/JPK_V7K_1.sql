-- The shipped definition of JPK_V7K (1), schema 1-2E (http://crd.gov.pl/wzor/2020/05/08/9394/), the
-- quarterly filer's file: the JPK_V7M (1) definition (606, loaded first) with what the two schemas
-- differ in: the namespace, the form codes (JPK_V7K (1), VAT-7K (15)), the declaration's variant (15)
-- and the quarter in the declaration's header (Kwartal, after the variant). The register stays
-- monthly: each month's file holds that month's sales and purchases. The declaration part is
-- written only in the quarter's last month (the schema makes it optional), with the quarter's
-- sums: list 1014 (not written) holds the K_ column totals of the quarter's three months, read
-- from the register as the monthly lists are, and the sums position (1013) takes the declaration
-- part from it; the control sums stay those of the month's lists. The sums position is computed
-- after list 1014 (its Lp follows it).
INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku, DPN_Lp, DPN_PoczatekOkresu, DPN_KoniecOkresu,
  DPN_PoczatekPodOkresu, DPN_KoniecPodOkresu, DPN_IloscStron, DPN_XMLTagNazwa, DPN_XMLTagAtrybuty)
  SELECT 607, 'JPK_V7K', DPN_Wersja, DPN_TypPodatku, DPN_Lp, DPN_PoczatekOkresu, DPN_KoniecOkresu, DPN_PoczatekPodOkresu,
    DPN_KoniecPodOkresu, DPN_IloscStron, DPN_XMLTagNazwa, REPLACE(DPN_XMLTagAtrybuty, '/9393/', '/9394/')
  FROM HYK.DefPodNag WHERE DPN_ID = 606;
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie, DPE_Czcionka, DPE_Rozmiar, DPE_Kolor)
  SELECT 607, DPE_ID, CASE WHEN DPE_ID = 1013 THEN 202 ELSE DPE_Lp END, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa,
    DPE_XMLTagNazwa, REPLACE(REPLACE(DPE_XMLTagAtrybuty, 'JPK_V7M (1)', 'JPK_V7K (1)'), 'VAT-7 (21)', 'VAT-7K (15)'),
    DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
    CASE DPE_ID WHEN 22 THEN '''VAT-7K''' WHEN 23 THEN '15' ELSE DPE_Wyrazenie END,
    -- The declaration part only in the quarter's last month.
    CASE DPE_ID WHEN 20 THEN 'Miesiąc%3<>0' ELSE DPE_Czcionka END, DPE_Rozmiar,
    CASE WHEN DPE_ID = 1013 THEN 202 ELSE DPE_Kolor END
  FROM HYK.DefPodElem WHERE DPE_DPNID = 606;
INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_ID, DPE_Lp, DPE_XMLLp, DPE_Numer, DPE_Typ, DPE_Strona, DPE_Nazwa, DPE_XMLTagNazwa,
  DPE_XMLTagAtrybuty, DPE_XMLParTagNazwa, DPE_XMLRekordTagNazwa, DPE_XMLRekordTagAtrybuty, DPE_XMLPominGdyPuste, DPE_Oblicz,
  DPE_Wyrazenie, DPE_Czcionka, DPE_Rozmiar, DPE_Kolor) VALUES
  (607, 26, 200, 18, 300, 3, 1, 'Kwartał', 'Kwartal', '', 'Naglowek', '', '', 0, 3, 'INT((Miesiąc+2)/3)', '', 0, 200),
  (607, 1014, 201, 90, 301, 11, 1, 'Sumy kwartału', '', '', '', '', '', 1, 2,
   'exec HYK.JPK_V7M_Ewidencja 1014, @PONRok, @PONMiesiac, @VATWskStrukturySpr', '', 0, 201);
INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola, DPK_NazwaNaglowka,
  DPK_Typ, DPK_PusteGdy0, DPK_XMLTagNazwa, DPK_KluczGlowny, DPK_Ukryta)
  SELECT 607, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola, DPK_NazwaNaglowka, DPK_Typ, DPK_PusteGdy0,
    DPK_XMLTagNazwa, DPK_KluczGlowny, DPK_Ukryta
  FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 606;
-- The quarter's sums: K_10..K_36 (columns 1..27), then K_40..K_47 (columns 28..35), as the sums
-- position reads them.
WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 35)
INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NrKolumny, DPK_XMLLp, DPK_NazwaPola, DPK_NazwaNaglowka,
  DPK_Typ, DPK_PusteGdy0, DPK_XMLTagNazwa, DPK_KluczGlowny, DPK_Ukryta)
  SELECT 607, 201, i, i, i, 'K_' || (i + CASE WHEN i <= 27 THEN 9 ELSE 12 END), 'K_' || (i + CASE WHEN i <= 27 THEN 9 ELSE 12 END),
    2, 1, '', 0, 0 FROM k;
-- The checksum of the definition (a test recomputes it), so the editor accepts it as authorised.
UPDATE HYK.DefPodNag SET DPN_SumaKontrolna = '1ce344743e60e20a0df31ab6245a003e' WHERE DPN_ID = 607;
