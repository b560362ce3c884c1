#pragma once
// What the three visit screens (scheduling, confirmation, execution) share: the day's calendar
// with its today button, the visit grid with its six columns and row colours, the colour
// legend, and the company and employee boxes whose names are looked up by the typed code.

#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QString>

#include <span>
#include <vector>

class QCalendarWidget;
class TAbsDtSrc;
class TCns_AgendaSuporteExterno;
class TPNButton;
class TPNButtonEdit;
class TPNForm;
class TPNGrid;
class TPNLabel;

namespace TTelaSuporteExterno {

// "Data" above the calendar Cld_Calendario and its button "Hoje" (Btn_Hoje), which picks today.
TPN_Layout::TItem Calendario(QCalendarWidget *&pCalendario, TPNButton *&pHoje);
void LigarHoje(TPNForm &pTela, QCalendarWidget *pCalendario, TPNButton *pHoje);

// The list's grid: read-only, whole rows, the six columns bound to pLista.
TPN_Layout::TItem Grade(TPNGrid *&pGrade);
void LigarGrade(TPNGrid *pGrade, TCns_AgendaSuporteExterno *pLista);
// Colours each row by its visit's state (all colours, all but the confirmed one, or none: every
// row white); black text always.
enum class TCores : quint8 { Todas, SemConfirmado, Branco };
void PintarLinhas(TPNGrid *pGrade, TCores pCores);

// The legend of the given captions, each on its state's colour.
TPN_Layout::TItem Legenda(const QStringList &pEstados);

// The box's code looked up as FANTASIA of CADASTRO with pCondicao (code written, never typed);
// found: the label shows it; not found: box and label emptied.
void MostrarNome(TPNButtonEdit *pCaixa, TPNLabel *pNome, const QString &pCondicao = QString());
// A key chosen in a lookup (not 0) goes into the box, and the focus moves on when it was there.
void Escolhido(TPNForm &pTela, TPNButtonEdit *pCaixa, int pChave);

// A visit's field on a screen: its caption, the control's object name and the field it shows.
// Among read-only labels a caption left empty joins the row above: a code and its name side by side.
struct TRotulo {
    const char *Titulo;
    const char *Nome;
    const char *Campo;
};
// The form rows of pRotulos' labels, one per caption.
std::vector<TPN_Layout::TCampo> LinhasDeRotulos(std::span<const TRotulo> pRotulos);
// Each label of pTela bound to its field of pOrigem.
void LigarRotulos(TPNForm &pTela, TAbsDtSrc *pOrigem, std::span<const TRotulo> pRotulos);

// The box's whole number; 0 when empty or no number.
int Numero(const TPNButtonEdit *pCaixa);
bool Preenchida(const TPNButtonEdit *pCaixa);

} // namespace TTelaSuporteExterno
