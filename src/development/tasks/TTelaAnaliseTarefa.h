#pragma once
// What the analysis queue, the hand-over screen and the one-step hand-over dialog show alike:
// the estimated difficulties, a code beside its name, field bindings listed as pairs, the
// group "Tarefa" both screens open with, the panels of a task's analysed items and the
// programmers offered for a hand-over (by id, in the combo's item data).

#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;
class TAbsDtSrc;
class TDataSet;
class TField;
class TPNButtonEdit;
class TPNComboBox;
class TPNLabel;
class TPNScrollBox;

namespace TTelaAnaliseTarefa {

// "1", "3", "5", "8", "13", "21", "34".
const QStringList &Dificuldades();
int Inteiro(const TField &pCampo);
TPN_Layout::TItem CodigoENome(TPN_Layout::TKit<TPNLabel> pCodigo, TPN_Layout::TKit<TPNLabel> pNome);
void Ligar(TAbsDtSrc *pOrigem, std::initializer_list<std::pair<QWidget *, const char *>> pCampos);
// A code box of digits beside the label with its description.
TPN_Layout::TItem CodigoComNome(
    TPNButtonEdit *&pEdit, const QString &pNome, TPNLabel *&pRotulo, const QString &pNomeRotulo);
// A label named pNome showing pCampo of pOrigem's current row.
TPN_Layout::TKit<TPNLabel> Dado(const char *pNome, TAbsDtSrc *pOrigem, const char *pCampo);
// pControles show their fields again: a detail's row reloaded or put in edit on the way to a
// new mode does not always reach the controls bound to it.
void Reexibir(std::initializer_list<QWidget *> pControles);
// The controls of the group "Tarefa" both screens show, made by GrupoTarefa.
struct TCabecalhoTarefa {
    TPNLabel *&Id;
    TPNLabel *&Status;
    TPNLabel *&CodUsuario;
    TPNLabel *&Usuario;
    TPNLabel *&Assunto;
    TPNLabel *&CodCliente;
    TPNLabel *&Cliente;
    TPNLabel *&CodSistema;
    TPNLabel *&Sistema;
    TPNLabel *&Versao;
    TPNLabel *&DataEntrega;
    TPNComboBox *&Tipo;
};

// The group "Tarefa": "ID" and "Status", "Usuario" and "Assunto", "Cliente" and "Sistema",
// "Versão" (pCodigoVersao's control beside the version's name) and "Dt Entrega", "Tipo" and
// pAoLadoDoTipo (its caption and control), then the screen's own rows. The controls are made
// in that order, which is their focus order.
using TFabricaItem = std::function<TPN_Layout::TItem()>;
TPN_Layout::TItem GrupoTarefa(const TCabecalhoTarefa &pCampos, const TFabricaItem &pCodigoVersao,
    const QString &pRotuloAoLadoDoTipo, const TFabricaItem &pAoLadoDoTipo,
    const std::function<std::vector<std::vector<TPN_Layout::TItem>>()> &pMaisLinhas = {});
// The group's controls bound to their fields of the task record, pCodigoVersao to FK_VERSAO.
void LigarCabecalho(TAbsDtSrc *pTarefa, const TCabecalhoTarefa &pCampos, QWidget *pCodigoVersao);
// One panel per item: status, who asked and when, who analysed and when, and both texts.
void MostrarHistorico(TPNScrollBox &pLista, TDataSet &pItens);
// pEquipe's programmers, or every one with TOtr_AnaliseTarefa::TodosDesenvolvedores; none chosen.
void PreencherDesenvolvedores(TPNComboBox &pCombo, int pEquipe);

} // namespace TTelaAnaliseTarefa
