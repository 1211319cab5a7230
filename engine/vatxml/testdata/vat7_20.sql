-- A VAT-7 (20) for November 2026 (PON_Wersja 21) of an organisation, stored in the items the
-- form engine writes: sales at 23% and 5%, an intra-community supply, purchases, tax to pay.
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status)
VALUES (2768, 1, 900, 1, 2026, 11, 21, 1);
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(2768, 1, 900, 1, '526-000-12-46', 0, 0),
(2768, 1, 900, 6, '1', 0, 0),
(2768, 1, 900, 7, 'Przykładowa Spółka & Synowie <Handel>', 0, 0),
(2768, 1, 900, 15, 'Polska', 0, 0),
(2768, 1, 900, 137, '0', 0, 0),
(2768, 1, 900, 155, '1471', 0, 0),
(2768, 1, 900, 111, '', 2000, 0),
(2768, 1, 900, 112, '', 100, 0),
(2768, 1, 900, 65, '', 100000, 0),
(2768, 1, 900, 66, '', 23000, 0),
(2768, 1, 900, 123, '', 5000, 0),
(2768, 1, 900, 146, '', 107000, 0),
(2768, 1, 900, 70, '', 23100, 0),
(2768, 1, 900, 47, '', 10000, 0),
(2768, 1, 900, 48, '', 2300, 0),
(2768, 1, 900, 51, '', 40000, 0),
(2768, 1, 900, 52, '', 9200, 0),
(2768, 1, 900, 73, '', 11500, 0),
(2768, 1, 900, 94, '', 11600, 0),
(2768, 1, 900, 141, '000001', 0, 0),
(2768, 1, 900, 195, '0', 0, 0),
(2768, 1, 900, 104, 'ksiegowosc@przyklad.pl', 0, 0),
(2768, 1, 900, 135, '22 123 45 67', 0, 0),
(2768, 1, 900, 102, '10-12-2026', 82527, 0),
(2768, 1, 900, 171, '', 0, 0);
-- Addressed to an office: a declaration addressed to none files under no office code.
UPDATE HYK.PodNag SET PON_USNumer = 1 WHERE PON_GIDNumer = 900;
