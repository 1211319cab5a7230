-- A VAT-7K (14) correction for the fourth quarter of 2026 of a natural person: the surplus of input
-- tax refunded to the VAT account.
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status)
VALUES (7696, 1, 910, 2, 2026, 4, 14, 1);
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(7696, 1, 910, 1, '123 456 78 90', 0, 0),
(7696, 1, 910, 6, '2', 0, 0),
(7696, 1, 910, 157, 'Kowalska', 0, 0),
(7696, 1, 910, 158, 'Anna', 0, 0),
(7696, 1, 910, 159, '', 67315, 0),
(7696, 1, 910, 15, 'Polska', 0, 0),
(7696, 1, 910, 137, '1', 0, 0),
(7696, 1, 910, 155, '0202', 0, 0),
(7696, 1, 910, 65, '', 20000, 0),
(7696, 1, 910, 66, '', 4600, 0),
(7696, 1, 910, 146, '', 20000, 0),
(7696, 1, 910, 70, '', 4600, 0),
(7696, 1, 910, 29, '', 1000, 0),
(7696, 1, 910, 51, '', 40000, 0),
(7696, 1, 910, 52, '', 9200, 0),
(7696, 1, 910, 73, '', 10200, 0),
(7696, 1, 910, 97, '', 5600, 0),
(7696, 1, 910, 98, '', 5600, 0),
(7696, 1, 910, 154, '', 1, 0),
(7696, 1, 910, 151, '', 5600, 0),
(7696, 1, 910, 153, '', 1, 0),
(7696, 1, 910, 195, '0', 0, 0);
-- Addressed to an office: a declaration addressed to none files under no office code.
UPDATE HYK.PodNag SET PON_USNumer = 1 WHERE PON_GIDNumer = 910;
