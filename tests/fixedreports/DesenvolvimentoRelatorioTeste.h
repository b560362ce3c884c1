#pragma once
// The ground of the development reports' tests: two customers, three systems, a programmer, two
// testers, the users who ask for tasks and analyse them, and these chains:
//
// - request 1001 (PADARIA, GESTAO, in test error, generic) for tasks 1001 (error, GESTAO) and
//   1002 (new function, LOJA), one item each; runs: Tânia's error in the data and her pass;
// - request 1002 (MERCADO, LOJA, test finished, generic) for task 1003 (GESTAO, project NFS-E),
//   three items, no run;
// - request 1003 (PADARIA, PDV) linked to no task;
// - request 1004 (MERCADO, PDV, test started, specific) for task 1004 (import): Tânia failed the
//   function twice alike, Téo's run is still open;
// - task 1005 (MERCADO, GESTAO, critical error) without request.
//
// Paulo is a programmer, Tânia and Téo testers (active employees of roles of those kinds).

#include "../development/LinhasDesenvolvimento.h"
#include "../reports/tst_RelatorioTeste.h"
#include "../support/TTextoPdf.h"

#include "reportengine/TRptPage.h"

#include <QTemporaryDir>

namespace TestDesenvolvimentoRel {

using namespace TestDesenvolvimento;

class TDesenvolvimentoRelTeste : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        TPN_Sistema::SetFormatSettingPtBR();
        FPadaria = FLinhas.Cliente(QStringLiteral("PADARIA"));
        FMercado = FLinhas.Cliente(QStringLiteral("MERCADO"));
        FPaulo = FLinhas.Usuario(QStringLiteral("PAULO"), 2);
        FTania = FLinhas.Usuario(QStringLiteral("TANIA"), 5);
        FTeo = FLinhas.Usuario(QStringLiteral("TEO"), 5);
        FSusi = FLinhas.Usuario(QStringLiteral("SUSI"));
        FAna = FLinhas.Usuario(QStringLiteral("ANA"));
        FVersao = FLinhas.Versao(QStringLiteral("3.1"));
        FGestao = FLinhas.Sistema(QStringLiteral("GESTAO"));
        FLoja = FLinhas.Sistema(QStringLiteral("LOJA"));
        FPdv = FLinhas.Sistema(QStringLiteral("PDV"));
        FEquipe = FLinhas.Equipe(QStringLiteral("RETAGUARDA"));
        FProjeto = FLinhas.Projeto(QStringLiteral("NFS-E"));

        const int t1 = Tarefa(FPadaria, FGestao, 0, 7, QStringLiteral("Erro no boleto"));
        const int t2 = Tarefa(FPadaria, FLoja, 1, 7, QStringLiteral("Cupom na loja"));
        const int r1 = Requisicao(
            FPadaria, FGestao, 2, 0, QStringLiteral("2026-03-03 09:00"), QStringLiteral("2026-03-05 18:00"));
        FLinhas.Vincular(t1, r1);
        FLinhas.Vincular(t2, r1);
        FLinhas.Teste(r1,
            { FTania, 2, 0, QStringLiteral("2026-03-06 09:00"), QStringLiteral("2026-03-06 10:00"),
                QStringLiteral("Dados errados") });
        FLinhas.Teste(r1,
            { FTania, 1, -1, QStringLiteral("2026-03-07 09:00"), QStringLiteral("2026-03-07 10:00"),
                QStringLiteral("Aprovado") });

        TTarefaLinha t3 = Linha(FMercado, FGestao, 0, 8);
        t3.Projeto = FProjeto;
        const int tarefa3 = FLinhas.Tarefa(t3);
        for (const char *item : { "Primeiro item", "Segundo item", "Terceiro item" })
            FLinhas.Item(tarefa3, QString::fromUtf8(item), FAna);
        const int r2 = Requisicao(
            FMercado, FLoja, 4, 0, QStringLiteral("2026-03-10 09:00"), QStringLiteral("2026-03-12 18:00"));
        FLinhas.Vincular(tarefa3, r2);

        Requisicao(FPadaria, FPdv, 0, 0, QStringLiteral("2026-03-11 09:00"), QString());

        const int t4 = Tarefa(FMercado, FPdv, 2, 7, QStringLiteral("Importar planilha"));
        const int r4 = Requisicao(
            FMercado, FPdv, 7, 1, QStringLiteral("2026-03-14 09:00"), QStringLiteral("2026-03-15 18:00"));
        FLinhas.Vincular(t4, r4);
        FLinhas.Teste(r4,
            { FTania, 2, 1, QStringLiteral("2026-03-16 09:00"), QStringLiteral("2026-03-16 10:00"),
                QStringLiteral("Função falha") });
        FLinhas.Teste(r4,
            { FTania, 2, 1, QStringLiteral("2026-03-18 09:00"), QStringLiteral("2026-03-18 11:00"),
                QStringLiteral("Função falha") });
        FLinhas.Teste(r4, { FTeo, 0, -1, QStringLiteral("2026-03-20 09:00"), QString(), QString() });

        Tarefa(FMercado, FGestao, 3, 0, QStringLiteral("Queda ao fechar"));
    }

    TTarefaLinha Linha(int pCliente, int pSistema, int pTipo, int pStatus)
    {
        TTarefaLinha tarefa;
        tarefa.Cliente = pCliente;
        tarefa.Usuario = FSusi;
        tarefa.Sistema = pSistema;
        tarefa.Tipo = pTipo;
        tarefa.Status = pStatus;
        tarefa.Versao = FVersao;
        tarefa.Equipe = FEquipe;
        return tarefa;
    }
    // A task with one item pItem.
    int Tarefa(int pCliente, int pSistema, int pTipo, int pStatus, const QString &pItem)
    {
        const int tarefa = FLinhas.Tarefa(Linha(pCliente, pSistema, pTipo, pStatus));
        FLinhas.Item(tarefa, pItem, FAna);
        return tarefa;
    }
    int Requisicao(
        int pCliente, int pSistema, int pStatus, int pTipo, const QString &pInicio, const QString &pFim)
    {
        TRequisicaoLinha requisicao;
        requisicao.Cliente = pCliente;
        requisicao.Sistema = pSistema;
        requisicao.Versao = FVersao;
        requisicao.Programador = FPaulo;
        requisicao.Status = pStatus;
        requisicao.Tipo = pTipo;
        requisicao.Inicio = pInicio;
        requisicao.Fim = pFim;
        requisicao.Problema = QStringLiteral("Solução em MAIÚSCULAS");
        return FLinhas.Requisicao(requisicao);
    }

    // The values of pCampo of every row of pDados, as texts.
    static QStringList Coluna(TDataSet &pDados, const QString &pCampo)
    {
        QStringList valores;
        if (!pDados.Active())
            pDados.Open();
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            valores << pDados.FieldByName(pCampo).AsString();
        return valores;
    }
    // The text of the PDF the runner writes of pRelatorio; pModulo is freed on the way.
    static QString TextoPdf(QObject *pModulo, TRptReport &pRelatorio, const QString &pTitulo)
    {
        QTemporaryDir pasta;
        const QString arquivo = TRel_Visualisador::SetReportFile(
            pModulo, pRelatorio, pTitulo, pasta.path(), TExportarRel::ExpRel_Pdf);
        return TestSupport::TextoDoPdf(arquivo);
    }

    // Every text pRelatorio prints, page by page.
    static QString TextoImpresso(TRptReport &pRelatorio)
    {
        const auto paginas = Paginas(pRelatorio);
        QString texto;
        for (int i = 0; i < paginas->Count(); ++i)
            texto += paginas->Page(i)->Text() + u'\n';
        return texto;
    }

    TLinhasDesenvolvimento FLinhas { [this](const QString &pSql) { Executar(pSql); } };
    int FPadaria = 0, FMercado = 0;
    int FPaulo = 0, FTania = 0, FTeo = 0, FSusi = 0, FAna = 0;
    int FVersao = 0, FGestao = 0, FLoja = 0, FPdv = 0, FEquipe = 0, FProjeto = 0;
};

} // namespace TestDesenvolvimentoRel
