#pragma once
// What the development reports' screens and modules share: the chip pickers of systems and of
// task types, the lookup of users of one role, and the texts the layouts print for the coded
// columns of requests, tasks and test runs (the shared code tables, each printing nothing for a
// null value).

#include "reports/TCaixasConsulta.h"

#include <QList>
#include <QString>

#include <functional>

class TMultiSelect;
class TPNForm;
class TRptDBText;
class TRptReport;
class TRptMemo;

namespace TRelDesenvolvimento {

// The role kinds of CADASTRO_FUNCAO.TIPO the report screens look users up by.
inline constexpr int kCargoProgramador = 2;
inline constexpr int kCargoTestador = 5;

// "(CADFU.TIPO = n) and (USU.STATUS = 0) and (CAD.STATUS = 1)": active users of active persons
// whose employee record has a role of kind pTipoCargo.
QString CondicaoUsuarioCargo(int pTipoCargo);
// The user's name through the employee, employee-record and role joins, under CondicaoUsuarioCargo.
TCaixasConsulta::TDescricao DescricaoUsuarioCargo(int pTipoCargo);
// A request's PROBLEMA without carriage returns and line feeds; pTabela joins what the box
// admits, its request aliased REQ.
TCaixasConsulta::TDescricao DescricaoRequisicao(const QString &pTabela = QStringLiteral("REQUISICAO REQ"));

// The team box of the logged-in user: the lookup offers his developer teams, and a team he is
// no member of has no description, so leaving the box empties it.
int PesquisaEquipeDoUsuario();
TCaixasConsulta::TDescricao DescricaoEquipeDoUsuario();

// The system picker: its button or F5 opens the system lookup and adds the system chosen; Enter
// with a typed id adds that system when it has a description and empties the edit, an id that
// names none stays in the edit; only digits reach the edit; a key already picked is not added
// again. With pComLink the chips' link opens the system record screen on the chip's key.
void LigarSistemas(TPNForm &pTela, TMultiSelect &pSeletor, bool pComLink);
// The task-type picker: its button or F5 opens the task-type choice; Enter with a typed number
// N adds the type N - 1 when N is 1 to 9 and empties the edit, any other number stays there.
void LigarTiposTarefa(TPNForm &pTela, TMultiSelect &pSeletor);
// The keys of the chips, in chip order.
QList<int> Chaves(const TMultiSelect &pSeletor);
// The task type a typed number stands for (N - 1 taken as a signed byte), -1 when none.
int TipoTarefaDigitado(const QString &pTexto);

// Whether the running program is the generic edition, whose pickers show their chips' links.
bool EdicaoGenerica();

// The field prints pTexto of its code; nothing for a null value.
void TextoDoCodigo(TRptDBText &pCampo, std::function<QString(int)> pTexto);
// The memo prints its text in lower case; nothing for a null value.
void EmMinusculas(TRptMemo &pMemo);

// Every caption of pRelatorio's bands as wide as its text, what stands right of it on its line
// moved along by as much: the captions are laid out by the room their texts take on screen.
void AjustarLegendas(TRptReport &pRelatorio);

// The shared code tables; empty for a code outside them.
QString TextoTipoSistema(int pTipo);
QString TextoTesteStatus(int pStatus);
// ERRO_TIPO, stored -1..6, by its value plus one.
QString TextoErroTipo(int pErroTipo);

} // namespace TRelDesenvolvimento
