// The "Requisição ID" box of "Meus Testes" and of "Análise de Testes", offscreen on an embedded
// database: its button opens the request lookup, the request picked goes into the box and the
// focus moves on; a lookup closed without a choice leaves the box as it was.

#include "../../lookup/tst_ConsultaHelpers.h"
#include "RequisicaoTeste.h"

#include "development/requests/TfCad_RequisicaoTeste.h"
#include "development/requests/TfCad_RequisicaoTesteAnalise.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class CaixaRequisicao : public TRequisicaoTeste {
protected:
    // The lookup answered with pRequisicao, or closed with Escape for 0.
    void Responder(int pRequisicao)
    {
        FModais.Adicionar([pRequisicao](QWidget &pJanela) {
            auto *consulta = dynamic_cast<TfCns_Generica *>(&pJanela);
            ASSERT_TRUE(consulta) << pJanela.metaObject()->className();
            EXPECT_EQ(consulta->windowTitle().trimmed(), u"Consulta de Requisição"_s);
            if (pRequisicao == 0)
                QTest::keyClick(consulta->focusWidget() ? consulta->focusWidget() : consulta, Qt::Key_Escape);
            else
                TestConsulta::EscolherCodigo(*consulta, QString::number(pRequisicao));
        });
    }

    template <class TTela> void PickARequest()
    {
        const int requisicao = RequisicaoGravada(1);
        auto tela = TelaAberta<TTela>();
        TPNButtonEdit *caixa = tela->BtnEd_Requisicao;
        caixa->setFocus();
        Responder(0);
        ClicarBotaoDoEdit(caixa, caixa->Botao());
        EXPECT_TRUE(caixa->text().isEmpty());
        Responder(requisicao);
        ClicarBotaoDoEdit(caixa, caixa->Botao());
        EXPECT_EQ(FModais.Inesperados, 0);
        EXPECT_EQ(caixa->text(), QString::number(requisicao));
        EXPECT_NE(QApplication::focusWidget(), caixa) << "the focus moves on";
        EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    }
};

TEST_F(CaixaRequisicao, TheTestScreensRequestBoxPicksARequestInTheLookup)
{
    PickARequest<TfCad_RequisicaoTeste>();
}

TEST_F(CaixaRequisicao, TheTestAnalysisScreensRequestBoxPicksARequestInTheLookup)
{
    PickARequest<TfCad_RequisicaoTesteAnalise>();
}

} // namespace
