#pragma once
// What the token screens do alike with their code edits: the customer and company group filter,
// the record's customer and code fields, the name of a typed code looked up as the edit is left,
// and a lookup's choice written into the edit.

#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;
class TPNButtonEdit;
class TPNEdit;
class TPNForm;
class TPNLabel;
class TField;

namespace TTelaToken {

// The customers a token is issued to: those with systems.
extern const QString kClienteSistemas;

// The filter row of a customer and a company group, each code beside its name.
TPN_Layout::TItem FiltroClienteEGrupo(
    TPNButtonEdit *&pCliente, TPNLabel *&pNomeCliente, TPNButtonEdit *&pGrupo, TPNLabel *&pNomeGrupo);

// The filter's customer and company group linked to their records, each edit naming its code
// (a customer with systems) as it is left.
void LigarClienteEGrupo(
    TPNButtonEdit *pCliente, TPNLabel *pNomeCliente, TPNButtonEdit *pGrupo, TPNLabel *pNomeGrupo);

// The record's "Cliente" field: the customer's code and its name.
TPN_Layout::TCampo CampoCliente(TPNButtonEdit *&pCliente, TPNLabel *&pNomeCliente);

// The record's "Código de Liberação" field, never typed.
TPN_Layout::TCampo CampoToken(TPNEdit *&pToken);

// The code is never typed: its edit is read-only, in the information colour.
void CampoDoCodigo(TPNEdit &pEdit);

// The filter's code edit takes no more characters than the record's code column pCodigo holds:
// a longer text matches no code, and the database would refuse to compare it.
void FiltroDoCodigo(TPNEdit &pFiltro, const TField &pCodigo);

// The name (pCampo of pTabela whose pChave is the code, under pCondicao, all written by the
// program) of the code typed in pEdit goes to pRotulo; a code without a row clears the edit and
// the label.
void NomeDoCodigo(TPNButtonEdit *pEdit, TPNLabel *pRotulo, const QString &pTabela, const QString &pCampo,
    const QString &pCondicao, const QString &pChave = QStringLiteral("ID"));

// A chosen key other than 0 goes into pEdit (for a bound edit into its field); the focus then
// moves on when pEdit has it.
void EscreverEscolha(TPNForm *pTela, TPNButtonEdit *pEdit, int pEscolhido);

// F5 on a code edit with a search button does what the button does; Key is then consumed.
// False for any other key or control.
bool PesquisarComF5(TPNForm *pTela, quint16 &Key);

} // namespace TTelaToken
