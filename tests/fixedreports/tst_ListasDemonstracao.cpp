// The small list reports on the demonstration database, tried as a new user would: each of the
// six screens opened and "Gerar" clicked; every preview shows the demo rows.

#include "../reports/tst_RelatorioTeste.h"

#include "core/TPN_Sistema.h"
#include "data/TDbSchema.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TfRel_CotasEcommerce.h"
#include "fixedreports/TfRel_EcommerceListaDominio.h"
#include "fixedreports/TfRel_EstruturaReplicacao.h"
#include "fixedreports/TfRel_Eventos.h"
#include "fixedreports/TfRel_Replicacao.h"
#include "fixedreports/TfRel_ReplicacaoParada.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ListasDemonstracao : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        CarregarDemonstracao();
    }

    // Shows pTela, clicks pBotao and answers every page's text of the preview.
    QString Gerar(TPNForm *pTela, QPushButton *pBotao)
    {
        std::unique_ptr<TPNForm> tela(pTela);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        const int janelas = Janelas().size();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        TfRel_Visualizador *janela = Ultima();
        EXPECT_TRUE(janela && Concluida(janela));
        QString texto;
        if (janela)
            for (int i = 0; i < janela->ppViewer->PageCount(); ++i)
                texto += janela->ppViewer->Pages().Page(i)->Text() + u'\n';
        return texto;
    }

    static void Contem(const QString &pTexto, const QStringList &pEsperados)
    {
        for (const QString &esperado : pEsperados)
            EXPECT_TRUE(pTexto.contains(esperado)) << esperado.toStdString() << "\n" << pTexto.toStdString();
    }
};

TEST_F(ListasDemonstracao, EachScreenPreviewsTheDemoRows)
{
    auto *eventos = new TfRel_Eventos;
    Contem(Gerar(eventos, eventos->btnGerar), { u"JOANA PEREIRA"_s, u"DÚVIDA COMERCIAL"_s, u"Descrição:"_s });
    auto *cotas = new TfRel_CotasEcommerce;
    Contem(Gerar(cotas, cotas->btnGerar), { u"92%"_s, u"85%"_s, u"50%"_s });
    auto *dominios = new TfRel_EcommerceListaDominio;
    Contem(Gerar(dominios, dominios->btnGerar),
        { u"mercadoboavista.com.br"_s, u"boavistaentrega.com.br"_s, u"nortesul.com.br"_s,
            u"paodourado.com.br"_s });
    auto *estrutura = new TfRel_EstruturaReplicacao;
    Contem(Gerar(estrutura, estrutura->RzBitBtnGer),
        { u"GRUPO VALE DO SOL"_s, u"10.0.1.20"_s, u"valedosolnorte"_s, u"Base ID:"_s });
    auto *replicacao = new TfRel_Replicacao;
    replicacao->CmbBox_ReplicacaoConf->setCurrentText(u"Sim"_s);
    Contem(Gerar(replicacao, replicacao->Btn_Gerar), { u"Configuração Pendente"_s, u"BOA VISTA CENTRO"_s });
    auto *parada = new TfRel_ReplicacaoParada;
    Contem(
        Gerar(parada, parada->Btn_Gerar), { u"REPLICAÇÕES PARADAS"_s, u"Empresas sem replicar a 5 dias"_s });
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

} // namespace
