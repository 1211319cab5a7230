-- A VAT-UEK (5) for January 2026 of a natural person: corrections that only change
-- an amount (one rounding to the same whole amount, two of one contractor summed), a replaced
-- contractor, an added and a removed one, an acquisition, a service and a call-off stock pair.
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status)
VALUES (7689, 1, 940, 18, 2026, 1, 7, 1);
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(7689, 1, 940, 1, '', '123 456 78 90', 0, 0),
(7689, 1, 940, 8, '', '2', 0, 0),
(7689, 1, 940, 10, '', 'Polska', 0, 0),
(7689, 1, 940, 52, '', 'Kowalska', 0, 0),
(7689, 1, 940, 53, '', 'Anna', 0, 0),
(7689, 1, 940, 54, '', '65519', 0, 0),
(7689, 1, 940, 55, '', '0202', 0, 0),
(7689, 1, 940, 1001, 'DE', '123456789', 100.40, 0),
(7689, 1, 940, 1002, 'DE', '123456789', 99.60, 0),
(7689, 1, 940, 1003, 'DE', '555', 100, 0),
(7689, 1, 940, 1004, 'DE', '555', 150, 0),
(7689, 1, 940, 1005, 'DE', '555', 100, 0),
(7689, 1, 940, 1006, 'DE', '555', 150, 0),
(7689, 1, 940, 1007, 'CZ', '111', 50, 0),
(7689, 1, 940, 1008, 'SK', '222', 60, 0),
(7689, 1, 940, 1009, '', '', 0, 0),
(7689, 1, 940, 1010, 'AT', '333', 70, 0),
(7689, 1, 940, 1011, 'FR', '444', 80, 0),
(7689, 1, 940, 1012, '', '', 0, 0),
(7689, 1, 940, 6001, 'AT', 'U1', 10.40, 0),
(7689, 1, 940, 6002, 'AT', 'U1', 11.60, 0),
(7689, 1, 940, 11001, 'SK', '9', 20, 0),
(7689, 1, 940, 11002, 'SK', '9', 25, 0),
(7689, 1, 940, 16001, 'DE987654321', '', 0, 0),
(7689, 1, 940, 16002, 'DE987654321', 'DE111', 0, 0);
-- Addressed to an office: a declaration addressed to none files under no office code.
UPDATE HYK.PodNag SET PON_USNumer = 1 WHERE PON_GIDNumer = 940;
