#pragma once
// The coded columns of requests, their test runs and their test analysis as users read them,
// and the handlers that show a code as its text and take a typed text back as its code.

#include <QString>
#include <QStringList>

class TField;

// The state of a tester's assignment to a request (REQUISICAO_TESTE_ANALISE.STATUS).
namespace TRequisicaoAnaliseStatus {
enum Valor : int { ReqSt_AguardandoAnalise, ReqSt_AnaliseAprovada, ReqSt_SemTestes };
}

namespace TRequisicaoTextos {

// A test run is open while its REQUISICAO_TESTE.STATUS is this.
inline constexpr int kTesteIniciado = 0;
// The error kind of a run without error.
inline constexpr int kSemErro = -1;

// "Genérico", "Específico" (REQUISICAO.TIPO).
const QStringList &Tipos();
// "Iniciado", "Sucesso", "Erro", "Erro Contestado", "Teste Iniciado" (REQUISICAO_TESTE.STATUS).
const QStringList &TesteStatus();
// The eight error kinds from "Sem Erro" (stored -1) to "Descrição Insuficiente" (6): each is
// stored as its position minus one (REQUISICAO_TESTE.ERRO_TIPO).
const QStringList &ErroTipos();
// "Aguardando Análise", "Análise Aprovada", "Sem Testes" (REQUISICAO_TESTE_ANALISE.STATUS).
const QStringList &AnaliseStatus();
// The seven test states of an assignment, "Aguardando Teste" to "Análise Recusada"
// (REQUISICAO_TESTE_ANALISE.STATUS_TESTE).
const QStringList &AnaliseStatusTeste();

// 'S' shows "Sim" and 'N' "Não", which store them back; an empty text clears the flag, any
// other text leaves it.
void LigarSimNao(TField &pCampo);
// The error kind shown by its text; with pEditavel the text stores its code back (an empty
// text clears it, an unknown one leaves it).
void LigarErroTipo(TField &pCampo, bool pEditavel);
// An analysis state: a null shows the text of code 0; a text among pTextos stores its code,
// any other leaves the field.
void LigarAnalise(TField &pCampo, const QStringList &pTextos);

} // namespace TRequisicaoTextos
