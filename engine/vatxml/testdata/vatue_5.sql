-- A VAT-UE (5) for March 2026 of an organisation: supplies summed per contractor, country and
-- triangular flag (one contractor's rows cancel out), an acquisition, a service and call-off stock.
INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Status)
VALUES (7686, 1, 930, 17, 2026, 3, 7, 1);
INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) VALUES
(7686, 1, 930, 1, '', '526-000-12 46', 0, 0),
(7686, 1, 930, 7, '', '1', 0, 0),
(7686, 1, 930, 8, '', 'Firma & Syn Sp. z o.o.', 0, 0),
(7686, 1, 930, 9, '', 'Polska', 0, 0),
(7686, 1, 930, 55, '', '1471', 0, 0),
(7686, 1, 930, 56, '', '123456789', 0, 0),
(7686, 1, 930, 1001, 'DE', '123456789', 1000.40, 0),
(7686, 1, 930, 1002, 'CZ', '12345678', 500.50, 1),
(7686, 1, 930, 1003, 'DE', '123456789', 2000.30, 0),
(7686, 1, 930, 1004, 'FR', 'FR-111 222', 10.00, 0),
(7686, 1, 930, 1005, 'CZ', '12345678', 100.00, 0),
(7686, 1, 930, 1006, 'FR', 'FR-111 222', -10.00, 0),
(7686, 1, 930, 6001, 'AT', 'U12345678', 250.49, 0),
(7686, 1, 930, 11001, 'SK', '2020123456', 99.50, 0),
(7686, 1, 930, 16001, 'DE987654321', '', 0, 1),
(7686, 1, 930, 16002, 'NL111222333B01', 'NL444555666B01', 0, 0),
(7686, 1, 930, 21001, 'XX', 'poza zakresem', 5, 0);
-- Addressed to an office: a declaration addressed to none files under no office code.
UPDATE HYK.PodNag SET PON_USNumer = 1 WHERE PON_GIDNumer = 930;
