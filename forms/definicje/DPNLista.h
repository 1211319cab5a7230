#pragma once
// The list of declaration definitions, window "Definicje deklaracji podatkowych" (`DPNLISTA`,
// procedure 8639 "DPNLista"): every DefPodNag row in symbol and version order, signed ones in
// blue, and the definition editor for new, open and delete.
void DPNLISTA();

// The definition editor (procedure 8640): global request 1/2/3/6 (0 = 6), the DefPodNag buffer
// in; global response 1 when something was saved or deleted.
void DPNEdycja();
