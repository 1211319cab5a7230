# The detail lists of a grouped VAT-27 take the columns a user adds to them (HYK.KolumnyListy under
# the form's procedure and the list's number, 260 the supplies' detail list): the column is shown
# after the list's own with its header; a detail row is no stored row, so its value stays empty.
hyk_script_test(hyk_script_vat27_kolumny_szczegolow
  EXPORT VAT7LISTA
  SCRIPT vat27_kolumny_szczegolow.txt
  BEFORE sql "INSERT INTO HYK.KolumnyListy (KOL_ID, KOL_ProcId, KOL_Kontekst, KOL_ListaNr, KOL_Lp, KOL_Nazwa, KOL_Naglowek, KOL_Wyrazenie, KOL_Szerokosc) VALUES (1, 8688, 1, 260, 1, 'VT_Akronim', 'Akronim', 'A.KNA_Akronim', 60)"
  EXPECT "| NIP | Nazwa | Wartość | Akronim"
         "Eltech Sp. z o.o. | 4500.00 | "
  UNEXPECTED "[E]")
