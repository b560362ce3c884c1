#pragma once
// What the token screens do alike with their code edits: the name of a typed code looked up
// as the edit is left, and a lookup's choice written into the edit.

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;
class TPNButtonEdit;
class TPNEdit;
class TPNForm;
class TPNLabel;

namespace TTelaToken {

// The code is never typed: its edit is read-only, in the information colour.
void CampoDoCodigo(TPNEdit &pEdit);

// The name (pCampo of pTabela, under pCondicao, written by the program) of the code typed in
// pEdit goes to pRotulo; a code without a row clears the edit and the label.
void NomeDoCodigo(TPNButtonEdit *pEdit, TPNLabel *pRotulo, const QString &pTabela, const QString &pCampo,
    const QString &pCondicao);

// A chosen key other than 0 goes into pEdit (for a bound edit into its field); the focus then
// moves on when pEdit has it.
void EscreverEscolha(TPNForm *pTela, TPNButtonEdit *pEdit, int pEscolhido);

// F5 on a code edit with a search button does what the button does; Key is then consumed.
// False for any other key or control.
bool PesquisarComF5(TPNForm *pTela, quint16 &Key);

} // namespace TTelaToken
