// The tester's print-outs on an embedded database: the rows of "Teste - Requisição" (one per
// linked task, none without a link) with the task's newest item as its text, the request kind's
// text, the import sheet's latest finished run, and the PDF of each with title, request and
// company.

#include "RequisicaoTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/TAbsQuery.h"
#include "development/requests/TDMRel_RequisicaoTeste.h"
#include "reportengine/TRptComponents.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

class RelatorioTeste : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values (1, "
                 "'NORVIA SISTEMAS LTDA', 'NORVIA SISTEMAS', 'N', 1)"_s);
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg().Geral.CfgDefault().EmpresaId = 1;
    }

    // The rows of pModulo's statement as "column=value" of pColunas, joined by "|".
    template <class TModulo> QStringList Linhas(int pRequisicao, const QStringList &pColunas)
    {
        auto modulo = std::make_unique<TModulo>();
        modulo->FReqTesteID = pRequisicao;
        modulo->PreparaConsulta();
        EXPECT_EQ(modulo->ppLbl_Empresa->Caption, u"NORVIA SISTEMAS"_s);
        TAbsQuery &consulta = *modulo->Query;
        consulta.Open();
        QStringList linhas;
        for (; !consulta.Eof(); consulta.Next()) {
            QStringList valores;
            for (const QString &coluna : pColunas)
                valores << consulta.FieldByName(coluna).AsString();
            linhas << valores.join(u'|');
        }
        consulta.Close();
        return linhas;
    }

    static QString TextoPdf(const QString &pArquivo)
    {
        QProcess processo;
        processo.start(u"pdftotext"_s, { u"-layout"_s, pArquivo, u"-"_s });
        EXPECT_TRUE(processo.waitForFinished(30000));
        return QString::fromUtf8(processo.readAllStandardOutput());
    }
};

TEST_F(RelatorioTeste, OneRowPerLinkedTaskAndNoneWithoutALink)
{
    const auto [tarefa, requisicao] = TarefaComRequisicao(6, 1);
    const int segunda = TarefaGravada(6);
    Vincular(segunda, requisicao);
    Executar(u"update TAREFA set FK_PROJETO = 1 where ID = %1"_s.arg(tarefa));
    const QStringList colunas { u"TAREFA_ID"_s, u"REQUISICAO_ID"_s, u"LKP_PROGRAMADOR"_s, u"LKP_CLIENTE"_s,
        u"LKP_DESCRICAO_PROJETO"_s, u"LKP_DESCRICAO_EQUIPE"_s, u"LKP_DESCRICAO_SISTEMA"_s,
        u"LKP_DESCRICAO_VERSAO"_s, u"PROBLEMA"_s };
    const QString comum = u"%1|PEDRO|500 - MERCADO ATIVO|%2|RETAGUARDA|GESTAO|1.0|SOLUCAO %1"_s;
    EXPECT_EQ(Linhas<TDMRel_RequisicaoTeste>(requisicao, colunas),
        (QStringList { QString::number(tarefa) + u'|' + comum.arg(requisicao).arg(u"NFS-E"_s),
            QString::number(segunda) + u'|' + comum.arg(requisicao).arg(QString()) }));

    // A second hand-over row of the same task does not repeat it.
    Vincular(tarefa, requisicao);
    EXPECT_EQ(Linhas<TDMRel_RequisicaoTeste>(requisicao, colunas).size(), 2);

    const int solta = RequisicaoGravada(1);
    EXPECT_TRUE(Linhas<TDMRel_RequisicaoTeste>(solta, colunas).isEmpty());
}

TEST_F(RelatorioTeste, TheTaskTextIsItsNewestItem)
{
    const auto [tarefa, requisicao] = TarefaComRequisicao(6, 1);
    EXPECT_EQ(
        Linhas<TDMRel_RequisicaoTeste>(requisicao, { u"SOLICITACAO_ANALISE"_s }), QStringList { QString() })
        << "a task without items prints an empty memo";
    Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DESCRICAO_ANALISE, "
             "DATA_SOLICITACAO) values (1, %1, 1, 'ANTIGA', 'VELHA', '2026-01-01 08:00:00')"_s.arg(tarefa));
    Executar(
        u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DESCRICAO_ANALISE, "
        "DATA_SOLICITACAO) values (2, %1, 1, 'NOTA NAO SAI', null, '2026-02-01 08:00:00')"_s.arg(tarefa));
    EXPECT_EQ(Linhas<TDMRel_RequisicaoTeste>(requisicao, { u"SOLICITACAO_ANALISE"_s }),
        QStringList { u"Solicitação: \rNOTA NAO SAI\r\rAnálise: \r"_s });
}

TEST_F(RelatorioTeste, RequestKindText)
{
    const struct {
        QString Guardado;
        QString Impresso;
    } casos[] = { { u"0"_s, u"Generico"_s }, { u"1"_s, u"Especifico"_s }, { u"2"_s, u"2"_s },
        { QString(), QString() } };
    for (const auto &caso : casos) {
        QString texto = caso.Guardado;
        TDMRel_RequisicaoTeste::TipoGetText(texto);
        EXPECT_EQ(texto, caso.Impresso) << caso.Guardado.toStdString();
    }
}

TEST_F(RelatorioTeste, TheImportSheetShowsTheLatestFinishedRun)
{
    const auto [tarefa, requisicao] = TarefaComRequisicao(6, 1);
    const QStringList colunas { u"LKP_CLIENTE"_s, u"FONE_CONTATO"_s, u"OBSERVACAO"_s };
    EXPECT_TRUE(Linhas<TDMRel_RequisicaoTesteImportacao>(requisicao, colunas).isEmpty())
        << "no main address, no sheet";
    Executar(
        u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CONTATO) values (1, 500, 0, "
        "'4733330000', 'JOANA')"_s);
    EXPECT_EQ(Linhas<TDMRel_RequisicaoTesteImportacao>(requisicao, colunas),
        QStringList { u"MERCADO ATIVO|4733330000 / JOANA|"_s });
    for (const auto &[id, fim, observacao] : { std::tuple { 1, "2026-03-01 10:00:00", "PRIMEIRA" },
             std::tuple { 2, "2026-03-05 10:00:00", "IMPORTAR CLIENTES" } })
        Executar(
            u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, DATA_INICIO, DATA_FIM, STATUS, "
            "ERRO_TIPO, OBSERVACAO) values (%1, %2, 21, '2026-03-01 08:00:00', '%3', 1, -1, '%4')"_s.arg(id)
                .arg(requisicao)
                .arg(QString::fromLatin1(fim), QString::fromLatin1(observacao)));
    EXPECT_EQ(Linhas<TDMRel_RequisicaoTesteImportacao>(requisicao, colunas),
        QStringList { u"MERCADO ATIVO|4733330000 / JOANA|IMPORTAR CLIENTES"_s });
}

TEST_F(RelatorioTeste, ThePdfsHoldTitleRequestAndCompany)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) << "poppler-utils";
    const auto [tarefa, requisicao] = TarefaComRequisicao(6, 1);
    Executar(
        u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CONTATO) values (1, 500, 0, "
        "'4733330000', 'JOANA')"_s);
    QTemporaryDir pasta;
    auto *teste = new TDMRel_RequisicaoTeste;
    teste->FReqTesteID = requisicao;
    const QString texto = TextoPdf(teste->GerarArquivo(pasta.path(), TExportarRel::ExpRel_Pdf));
    for (const QString &esperado : { u"REQUISIÇÃO"_s, u"Requisição ID:"_s, QString::number(requisicao),
             u"NORVIA SISTEMAS"_s, u"500 - MERCADO ATIVO"_s, u"Generico"_s, u"Solução Programador:"_s,
             u"SOLUCAO %1"_s.arg(requisicao) })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();

    auto *importacao = new TDMRel_RequisicaoTesteImportacao;
    importacao->FReqTesteID = requisicao;
    const QString folha = TextoPdf(importacao->GerarArquivo(pasta.path(), TExportarRel::ExpRel_Pdf));
    for (const QString &esperado : { u"SOLICITAÇÃO DE IMPORTAÇÃO DE DADOS"_s, u"NORVIA SISTEMAS"_s,
             u"MERCADO ATIVO"_s, u"4733330000 / JOANA"_s, u"SOLUCAO %1"_s.arg(requisicao) })
        EXPECT_TRUE(folha.contains(esperado)) << esperado.toStdString() << "\n" << folha.toStdString();
}

} // namespace
