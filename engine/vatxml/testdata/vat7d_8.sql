-- A VAT-7D (8) for the second quarter of 2026: advances above the liability, the overpayment
-- credited to future liabilities, and the NAD-ZP application for it.
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status)
VALUES (7712, 1, 920, 3, 2026, 2, 8, 1);
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(7712, 1, 920, 1, '526-000-12-46', 0, 0),
(7712, 1, 920, 6, '1', 0, 0),
(7712, 1, 920, 7, 'Przykładowa Spółka', 0, 0),
(7712, 1, 920, 15, 'Polska', 0, 0),
(7712, 1, 920, 137, '0', 0, 0),
(7712, 1, 920, 155, '1471', 0, 0),
(7712, 1, 920, 65, '', 30000, 0),
(7712, 1, 920, 66, '', 6900, 0),
(7712, 1, 920, 146, '', 30000, 0),
(7712, 1, 920, 70, '', 6900, 0),
(7712, 1, 920, 51, '', 10000, 0),
(7712, 1, 920, 52, '', 2300, 0),
(7712, 1, 920, 73, '', 2300, 0),
(7712, 1, 920, 94, '', 4600, 0),
(7712, 1, 920, 171, '', 6000, 0),
(7712, 1, 920, 173, '', 0, 0),
(7712, 1, 920, 174, '', 1400, 0),
(7712, 1, 920, 151, '1', 0, 0),
(7712, 1, 920, 175, '', 1400, 0),
(7712, 1, 920, 136, '1', 0, 0),
(7712, 1, 920, 195, '0', 0, 0);
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_Glowna, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status, PON_TrescUzasadnienia)
VALUES (7713, 1, 921, 920, 2026, 2, 2, 1, 'Zaliczki wpłacone w wysokości wyższej niż zobowiązanie.');
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(7713, 1, 921, 11, '', 1400, 0);
-- Addressed to an office: a declaration addressed to none files under no office code.
UPDATE HYK.PodNag SET PON_USNumer = 1 WHERE PON_GIDNumer = 920;
