#pragma once
// What the request screens lay out alike: a lookup box with its description label, an id box, a
// read-only label or memo bound to a field, and the lookup boxes of the request searches (version,
// project, programmer, tester, customer, system, company group) with their dialogs, their
// descriptions read on leaving and their record links.

#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QString>

class TAbsDtSrc;
class TCaixasConsulta;
class TCns_Requisicao;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNForm;
class TPNLabel;
class TPNMemo;

namespace TFiltrosRequisicao {

// The testers' lookup: active users of the tester role whose person is active.
extern const QString kCondicaoTester;

// A code box 80 pixels wide and its description label beside it.
TPN_Layout::TItem Codigo(
    TPNButtonEdit *&pCodigo, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo);
// An id box 80 pixels wide that takes digits only.
TPN_Layout::TItem Identificador(TPNEdit *&pEdit, const QString &pNome);
TPN_Layout::TItem Identificador(TPNButtonEdit *&pEdit, const QString &pNome);
// A label showing pCampo of pOrigem.
TPN_Layout::TItem Dado(const QString &pNome, TAbsDtSrc *pOrigem, const QString &pCampo);
void MemoLigado(TPNMemo &pMemo, TAbsDtSrc *pOrigem, const QString &pCampo, bool pSomenteLeitura);

// The boxes a screen has; a null pair is left out.
struct TCaixas {
    TPNButtonEdit *Versao = nullptr;
    TPNLabel *LblVersao = nullptr;
    TPNButtonEdit *Projeto = nullptr;
    TPNLabel *LblProjeto = nullptr;
    TPNButtonEdit *Programador = nullptr;
    TPNLabel *LblProgramador = nullptr;
    TPNButtonEdit *Tester = nullptr;
    TPNLabel *LblTester = nullptr;
    TPNButtonEdit *Empresa = nullptr;
    TPNLabel *LblEmpresa = nullptr;
    TPNButtonEdit *Sistema = nullptr;
    TPNLabel *LblSistema = nullptr;
    TPNButtonEdit *GrupoEmpresa = nullptr;
    TPNLabel *LblGrupoEmpresa = nullptr;
};
void Registrar(TCaixasConsulta &pCaixasConsulta, const TCaixas &pCaixas);
// The lookup boxes of a request search screen, owned by pTela, with its "Requisição ID" box whose
// button picks a request in the request lookup and moves on.
TCaixasConsulta *CaixasDaPesquisa(TPNForm &pTela, const TCaixas &pCaixas, TPNButtonEdit &pRequisicao);

// The key chosen in a filter combo whose last item, "Todos", filters nothing.
int ChaveDoCombo(const TPNComboBox &pCombo);
// A request id typed in pRequisicao, or else a task id typed in pTarefa, is the whole search:
// true when one was typed, so the screen leaves its other filters out.
bool SoIdentificador(TCns_Requisicao &pConsulta, const TPNEdit &pRequisicao, const TPNEdit &pTarefa);

} // namespace TFiltrosRequisicao
