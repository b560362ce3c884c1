#pragma once
// What the screens that find customers share on their "Consulta" tab: the simplified search
// box, the advanced and simplified boxes of which exactly one is open, the box the configured
// search mode opens first, the CNPJ / CPF edit that takes only the characters of a tax number
// and is punctuated on leaving, the phone edit with its mask and the keywords of a simplified
// search.

#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QStringList>

class QWidget;
class TGroupBoxDinamico;
class TPNButton;
class TPNEdit;
class TPNMaskEdit;

namespace TPesquisaCliente {

// The states of the "UF" list, in the order the screens show them.
const QStringList &UFs();

// The "+ Pesquisa Simplificada" box of pAltura when open: the "Consulta" edit with its hint and
// its "Pesquisar" and "Limpar Pesquisa [F4]" buttons.
TPN_Layout::TItem CaixaSimplificada(TGroupBoxDinamico *&pCaixa, TPNEdit *&pConsulta, TPNButton *&pPesquisar,
    TPNButton *&pLimpar, int pAltura);

// Opening or closing either box closes or opens the other, with the other's own open and close
// events detached meanwhile, so that the switch does not echo back.
void AlternarCaixas(TGroupBoxDinamico *pAvancada, TGroupBoxDinamico *pSimplificada);

// Opens the simplified box when the configured search mode is the simplified one, else the
// advanced box, and focuses that box's first edit.
void AbrirModoConsulta(TGroupBoxDinamico *pSimplificada, QWidget *pConsulta, QWidget *pRazao);

// Backspace, "-", ".", "/", digits and the letters A to Z and a to z; every other key is dropped.
void CaracteresCnpjCpf(TPNEdit &pEdit);
// Eleven digits and letters get a CPF's punctuation, fourteen a CNPJ's; other counts stay as
// typed. An invalid number raises the validation error of its formatter.
void FormatarCnpjCpf(TPNEdit &pEdit);

// The phone edit with the mask "!\(99\) 9999-99999;1; ".
void MascaraTelefone(TPNMaskEdit &pEdit);
// The digits typed into it; empty while it shows its empty mask.
QString Telefone(const TPNMaskEdit &pEdit);

// The text split at every comma and every blank, empty pieces kept; nothing for a blank text.
QStringList PalavrasChave(const QString &pTexto);

} // namespace TPesquisaCliente
