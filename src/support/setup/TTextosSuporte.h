#pragma once
// The text tables of the support set-up's coded columns, which are stored as ordinals: the
// grades (TSuporteDeptoGrau), status, yes/no and the waiting-list order
// (TDepartamentoListaEspera). A field bound to a table shows the text of its value and takes
// a typed text as its position; a text outside the table leaves the value as it was.

#include <QStringList>

class TField;

namespace TTextosSuporte {

// "Administrador", "Grau 1" to "Grau 6".
const QStringList &Graus();
// "Ativo", "Inativo".
const QStringList &Status();
// "Sim", "Não".
const QStringList &SimNao();
// "Fila", "Pontuação".
const QStringList &ListaEspera();

// A stored ordinal outside the table shows as its number.
void Ligar(TField &pCampo, const QStringList &pTextos);

} // namespace TTextosSuporte
