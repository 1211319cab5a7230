# The detail lists of a grouped VAT-27 take the columns a user adds to them (HYK.KolumnyListy under
# the form's procedure and the list's number, 260 the supplies' detail list): the column is shown
# after the list's own with its header, its value read over the row's contractor address.
hyk_script_test(hyk_script_vat27_kolumny_szczegolow
  EXPORT VAT7LISTA
  SCRIPT vat27_kolumny_szczegolow.txt
  BEFORE sql "INSERT INTO HYK.KolumnyListy (KOL_ID, KOL_ProcId, KOL_Kontekst, KOL_ListaNr, KOL_Lp, KOL_Nazwa, KOL_Naglowek, KOL_Wyrazenie, KOL_Szerokosc) VALUES (1, 8688, 1, 260, 1, 'VT_Akronim', 'Akronim', 'A.KNA_Akronim', 60)"
  EXPECT "| NIP | Nazwa | Wartość | Akronim"
         "| 725-180-43-72 | Eltech Sp. z o.o. | 4500.00 | ELTECH"
  UNEXPECTED "[E]")
