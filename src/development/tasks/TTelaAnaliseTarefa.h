#pragma once
// What the analysis queue, the hand-over screen and the one-step hand-over dialog show alike:
// the estimated difficulties, a code beside its name, field bindings listed as pairs, the
// panels of a task's analysed items and the programmers offered for a hand-over (by id, in the
// combo's item data).

#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

class QWidget;
class TAbsDtSrc;
class TDataSet;
class TField;
class TPNComboBox;
class TPNLabel;
class TPNScrollBox;

namespace TTelaAnaliseTarefa {

// "1", "3", "5", "8", "13", "21", "34".
const QStringList &Dificuldades();
int Inteiro(const TField &pCampo);
TPN_Layout::TItem CodigoENome(TPN_Layout::TKit<TPNLabel> pCodigo, TPN_Layout::TKit<TPNLabel> pNome);
void Ligar(TAbsDtSrc *pOrigem, std::initializer_list<std::pair<QWidget *, const char *>> pCampos);
// pControles show their fields again: a detail's row reloaded or put in edit on the way to a
// new mode does not always reach the controls bound to it.
void Reexibir(std::initializer_list<QWidget *> pControles);
// One panel per item: status, who asked and when, who analysed and when, and both texts.
void MostrarHistorico(TPNScrollBox &pLista, TDataSet &pItens);
// pEquipe's programmers, or every one with TOtr_AnaliseTarefa::TodosDesenvolvedores; none chosen.
void PreencherDesenvolvedores(TPNComboBox &pCombo, int pEquipe);

} // namespace TTelaAnaliseTarefa
