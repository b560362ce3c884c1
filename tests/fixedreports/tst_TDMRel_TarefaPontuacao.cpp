// The task scoring report prints a copy of the caller's scoring rows: the copy stays as it was
// when the caller's rows change, the caller's set is left after its last row, the version
// label reads "Versão: " with the version's description or alone, and the PDF carries the rows.

#include "../reports/tst_RelatorioTeste.h"

#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "fixedreports/TDMRel_TarefaPontuacao.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TarefaPontuacao : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        Executar(u"insert into VERSAO (ID, DESCRICAO) values (40, '2026.03')"_s);
        FPontuacao = new TAbsMemDataSet(&FDono);
        TFieldDefs &campos = FPontuacao->FieldDefs();
        campos.Add(u"TIPO"_s, ftString, 60);
        campos.Add(u"ECOMMERCE"_s, ftInteger);
        campos.Add(u"DESKTOP"_s, ftInteger);
        campos.Add(u"TOTAL"_s, ftInteger);
        campos.Add(u"LKP_EQUIPE_ID"_s, ftInteger);
        campos.Add(u"LKP_EQUIPE"_s, ftString, 60);
        FPontuacao->CreateDataSet();
        Linha(u"Total da Versão"_s, 8, 13, 1, u"Equipe Fiscal"_s);
        Linha(u"Correção"_s, 3, 5, 1, u"Equipe Fiscal"_s);
        Linha(u"Total da Versão"_s, 2, 0, 0, u"Sem Equipe"_s);
        FPontuacao->First();
        FFonte.SetDataSet(FPontuacao);
    }

    void Linha(const QString &pTipo, int pEcommerce, int pDesktop, int pEquipe, const QString &pNomeEquipe)
    {
        FPontuacao->Append();
        FPontuacao->FieldByName(u"TIPO"_s).SetAsString(pTipo);
        FPontuacao->FieldByName(u"ECOMMERCE"_s).SetAsInteger(pEcommerce);
        FPontuacao->FieldByName(u"DESKTOP"_s).SetAsInteger(pDesktop);
        FPontuacao->FieldByName(u"TOTAL"_s).SetAsInteger(pEcommerce + pDesktop);
        FPontuacao->FieldByName(u"LKP_EQUIPE_ID"_s).SetAsInteger(pEquipe);
        FPontuacao->FieldByName(u"LKP_EQUIPE"_s).SetAsString(pNomeEquipe);
        FPontuacao->Post();
    }

    static QStringList Tipos(TDataSet &pDados)
    {
        QStringList tipos;
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            tipos << pDados.FieldByName(u"TIPO"_s).AsString() + u' '
                    + pDados.FieldByName(u"TOTAL"_s).AsString();
        return tipos;
    }

    QObject FDono;
    TAbsMemDataSet *FPontuacao;
    TAbsDtSrc FFonte;
};

TEST_F(TarefaPontuacao, PreviewShowsACopyThatOutlivesTheCallersRows)
{
    QPointer<TDMRel_TarefaPontuacao> modulo = new TDMRel_TarefaPontuacao;
    modulo->SetEquipe(1);
    modulo->SetVersao(40);
    modulo->Gerar(&FFonte);
    EXPECT_TRUE(FPontuacao->Eof()) << "the caller's set ends after its last row";
    ASSERT_TRUE(QTest::qWaitFor([] { return Ultima() != nullptr; }));
    TfRel_Visualizador *janela = Ultima();
    ASSERT_TRUE(Concluida(janela));
    EXPECT_EQ(janela->Caption(), u"Relatório: Tarefa - Pontuação #1"_s);
    EXPECT_EQ(modulo->ppLabel11->Caption, u"Versão: 2026.03"_s);
    EXPECT_EQ(modulo->Equipe(), 1);

    FPontuacao->First();
    FPontuacao->Delete();
    FPontuacao->Edit();
    FPontuacao->FieldByName(u"TOTAL"_s).SetAsInteger(99);
    FPontuacao->Post();
    FDono.setObjectName(u"refreshed"_s);
    ASSERT_FALSE(modulo.isNull());
    EXPECT_EQ(Tipos(*modulo->FCopia),
        (QStringList { u"Total da Versão 21"_s, u"Correção 8"_s, u"Total da Versão 2"_s }));
    Fechar(janela);
    EXPECT_TRUE(QTest::qWaitFor([&modulo] { return modulo.isNull(); }));
}

TEST_F(TarefaPontuacao, VersionLabelReadsVersaoAloneWithoutAVersionOrForAnUnknownOne)
{
    for (int versao : { 0, 41 }) {
        TDMRel_TarefaPontuacao modulo;
        modulo.SetVersao(versao);
        modulo.Preparar(&FFonte);
        EXPECT_EQ(modulo.ppLabel11->Caption, u"Versão: "_s) << versao;
    }
}

TEST_F(TarefaPontuacao, PdfCarriesTheTeamsAndTheirRows)
{
    QTemporaryDir pasta;
    auto *modulo = new TDMRel_TarefaPontuacao;
    modulo->SetVersao(40);
    modulo->Preparar(&FFonte);
    const QString arquivo = TRel_Visualisador::SetReportFile(modulo, *modulo->ppRep_TarefaPontuacao,
        u"Tarefa - Pontuação"_s, pasta.path(), TExportarRel::ExpRel_Pdf);
    ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, { u"-layout"_s, arquivo, u"-"_s });
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &esperado : { u"Relatório de Tarefas - Pontuações"_s, u"Versão: 2026.03"_s,
             u"Equipe: Equipe Fiscal"_s, u"Tipo E-Commerce Desktop Total"_s, u"Total da Versão 8 13 21"_s,
             u"Correção 3 5 8"_s, u"Equipe: Sem Equipe"_s, u"Total da Versão 2 0 2"_s })
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
}

} // namespace
