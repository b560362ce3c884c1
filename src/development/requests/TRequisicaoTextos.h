#pragma once
// The coded columns of requests, their test runs and their test analysis as users read them,
// and the rules by which a field shows a code as its text and takes a typed text back.

#include "data/dataset/TTextosCampo.h"

#include <QString>
#include <QStringList>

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

// The flags of TTextosCampo::TextosSimNao: 'S' shows "Sim" and 'N' "Não", which store them
// back; an empty text clears the flag, any other text leaves it.
inline constexpr TTextosCampo::TRegras kRegrasSimNao { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .Armazenamento = TTextosCampo::TArmazenamento::SimNao };
// The error kind of ErroTipos shown by its text and stored as its code; an empty text clears it,
// an unknown one leaves it.
inline constexpr TTextosCampo::TRegras kRegrasErroTipo { .EmBranco = TTextosCampo::TEmBranco::Limpa,
    .Deslocamento = kSemErro };
// An analysis state: a null shows the text of code 0; a text among the texts stores its code,
// any other, the empty one included, leaves the field.
inline constexpr TTextosCampo::TRegras kRegrasAnalise { .Nulo = TTextosCampo::TNulo::MostraCodigoZero };

} // namespace TRequisicaoTextos
