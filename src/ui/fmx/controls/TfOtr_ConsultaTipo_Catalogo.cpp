// The catalogue of fixed choices this program offers. Every list keeps its values: an option
// left out of a list is skipped, never renumbered.
#include "ui/fmx/controls/TfOtr_ConsultaTipo.h"

namespace {

const QStringList kUFs = { "EX", "TO", "SE", "SC", "RS", "RR", "RO", "RN", "RJ", "PR", "PI", "PE", "PB", "PA",
    "MT", "MS", "MG", "MA", "GO", "ES", "DF", "CE", "BA", "AP", "AM", "AL", "AC", "SP" };

constexpr quint8 kGrauMaisAlto = 6;

} // namespace

quint8 TfOtr_ConsultaTipo::FinalizacaoDeSuporte(bool pPrimeiroAtendimento)
{
    QStringList textos = { QStringLiteral("Finalizar como Concluido"),
        QStringLiteral("Repassar para o próximo Grau"), QStringLiteral("Repassar para outro Departamento"),
        QStringLiteral("Repassar para outro Técnico"), QStringLiteral("Pausar Atendimento"),
        QStringLiteral("Finalizar sem Solução"), QStringLiteral("Sem Contato com cliente - Pausar"),
        QStringLiteral("Sem Contato com cliente - Lista de Espera") };
    if (pPrimeiroAtendimento)
        textos.removeLast();
    return EscolherValor(QStringLiteral("Finalização de Suporte"), Sequencia(textos), kCancelado);
}

quint8 TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna)
{
    QStringList textos = { QStringLiteral("Finalizar como Concluido"), QStringLiteral("Pausar Atendimento"),
        QStringLiteral("Repassar para outro Técnico") };
    if (pFinalizacaoTarefaExterna)
        textos.removeLast();
    return EscolherValor(pFinalizacaoTarefaExterna ? QStringLiteral("Finalização de Tarefa Externa")
                                                   : QStringLiteral("Finalização de Tarefa Interna"),
        Sequencia(textos), kCancelado);
}

quint8 TfOtr_ConsultaTipo::TarefaTipo()
{
    return EscolherValor(QStringLiteral("Tipo de Tarefa"),
        Sequencia({ QStringLiteral("Erro"), QStringLiteral("Nova Função"), QStringLiteral("Importação"),
            QStringLiteral("Erro Crítico"), QStringLiteral("Configuração"),
            QStringLiteral("Análise Problema"), QStringLiteral("Check List"),
            QStringLiteral("Teste Automatizado"), QStringLiteral("Dinâmico") }),
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::DepartamentoCargo()
{
    return EscolherValor(QStringLiteral("Consulta de Departamento"),
        Sequencia(
            { QStringLiteral("Administrativo"), QStringLiteral("Suporte"), QStringLiteral("Programador"),
                QStringLiteral("Fiscal"), QStringLiteral("Representante"), QStringLiteral("Setor de Testes"),
                QStringLiteral("Suporte SP"), QStringLiteral("Suporte Nível 2"),
                QStringLiteral("Suporte Nível 3"), QStringLiteral("Requisitos") }),
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::RequisicaoOrcamento()
{
    constexpr int kDigitacao = 0;
    return EscolherValor(QStringLiteral("Finalização"),
        Sequencia({ QStringLiteral("Aprovado"), QStringLiteral("Parcialmente Aprovado"),
                      QStringLiteral("Reprovado"), QStringLiteral("Abandonado") },
            1),
        kDigitacao);
}

quint8 TfOtr_ConsultaTipo::RequisicaoTesteErro()
{
    return EscolherValor(QStringLiteral("Tipo de Erro"),
        { { 0, QStringLiteral("Erro nos Dados da Requisição - Dados Erro") },
            { 1, QStringLiteral("Erro na Função Desenvolvida -  Func Erro") },
            { 3, QStringLiteral("Erro de verificação de checklist - Check List") },
            { 6, QStringLiteral("Descrição Insuficiente") } },
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::ChamadoConclusao(bool pChamadoSugestao)
{
    QStringList textos = { QStringLiteral("Outros"), QStringLiteral("Dúvida"), QStringLiteral("Erro"),
        QStringLiteral("Configuração"), QStringLiteral("Erro - Somente em ambiente de produção"),
        QStringLiteral("Tarefa em desenvolvimento") };
    if (pChamadoSugestao)
        textos << QStringLiteral("Sugestão Aprovada") << QStringLiteral("Sugestão Reprovada");
    return EscolherValor(QStringLiteral("Tipo"), Sequencia(textos), kCancelado);
}

QString TfOtr_ConsultaTipo::UFSigla()
{
    const int posicao = Escolher(QStringLiteral("UF"), kUFs, 700);
    return posicao >= 0 && posicao < kUFs.size() ? kUFs.at(posicao) : QString();
}

quint8 TfOtr_ConsultaTipo::OperacaoFinanceira()
{
    return EscolherValor(QStringLiteral("Tipo de Pagamento"),
        Sequencia({ QStringLiteral("Débito"), QStringLiteral("Crédito") }), kCancelado);
}

quint8 TfOtr_ConsultaTipo::TipoPagamento()
{
    return EscolherValor(QStringLiteral("Tipo de Pagamento"),
        Sequencia({ QStringLiteral("01 - Dinheiro"), QStringLiteral("02 - Cheque"),
            QStringLiteral("03 - Cartão de Crédito"), QStringLiteral("04 - Cartão de Débito"),
            QStringLiteral("05 - Cartão da Loja (Parcelamento Proprio)"),
            QStringLiteral("10 - Vale Alimentação"), QStringLiteral("11 - Vale Refeição"),
            QStringLiteral("12 - Vale Presente"), QStringLiteral("13 - Vale Combustível"),
            QStringLiteral("15 - Boleto Bancário"), QStringLiteral("90 - Sem pagamento"),
            QStringLiteral("99 - Outros"), QStringLiteral("14 - Duplicata Mercantil"),
            QStringLiteral("16 - Depósito Bancário"),
            QStringLiteral("17 - Pagamento Instantâneo (PIX) - Dinamico"),
            QStringLiteral("18 - Transferência bancária, Carteira Digital"),
            QStringLiteral("19 - Programa de fidelidade, Cashback, Crédito Virtual"),
            QStringLiteral("20 - Pagamento Instantâneo (PIX) - Estatico"),
            QStringLiteral("21 - Trocas e Devoluções (Credito em loja)"),
            QStringLiteral("22 - Pagamento Eletronico não informado (falha no hardware)"),
            QStringLiteral("91 - Pagamento Posterior"),
            QStringLiteral("23 - Pagamento Instantâneo (PIX) - Automático"),
            QStringLiteral("24 - TEF - \"Book Transfer\"") }),
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::GrauRepasseSuporte(quint8 GrauMaximo)
{
    QList<TOpcao> graus;
    for (int grau = 1; grau <= qMin(GrauMaximo, kGrauMaisAlto); ++grau)
        graus.append({ grau, QStringLiteral("Grau %1").arg(grau) });
    return EscolherValor(QStringLiteral("Repasse para o próximo Grau"), graus, kCancelado);
}
