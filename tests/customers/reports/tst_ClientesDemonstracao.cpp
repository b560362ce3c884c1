// The customer notices and reports on the demonstration database, tried as a new user would:
// the notices screen lists the text and the image notice and shows the picture; each report
// screen, "Gerar" clicked with its defaults (a system typed where one is required), previews
// the demonstration customers without a warning.

#include "../../reports/tst_RelatorioTeste.h"

#include "core/TPN_Sistema.h"
#include "customers/notices/TCad_NotificacaoCliente.h"
#include "customers/notices/TfCad_NotificacaoCliente.h"
#include "customers/reports/TfRel_ClienteBaseLegal.h"
#include "customers/reports/TfRel_ClienteDadoCadastral.h"
#include "customers/reports/TfRel_ClienteRecorrente.h"
#include "customers/reports/TfRel_SistemaCliente.h"
#include "data/TDbSchema.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"

#include <QAbstractItemView>
#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ClientesDemonstracao : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        CarregarDemonstracao();
    }

    template <class TTela> std::unique_ptr<TTela> Abrir()
    {
        auto tela = std::make_unique<TTela>();
        tela->resize(900, 600);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        return tela;
    }

    // Clicks "Gerar" and answers the text of every page of the preview it opened.
    QString Gerar(TPNButton *pBotao, int *pPaginas = nullptr)
    {
        const int janelas = Janelas().size();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000))
            << FDialogos.Dialogos.join(u'\n').toStdString();
        TfRel_Visualizador *janela = Ultima();
        if (!janela || !Concluida(janela))
            return QString();
        if (pPaginas)
            *pPaginas = janela->ppViewer->PageCount();
        QString texto;
        for (int i = 0; i < janela->ppViewer->PageCount(); ++i)
            texto += janela->ppViewer->Pages().Page(i)->Text() + u'\n';
        return texto;
    }
};

TEST_F(ClientesDemonstracao, TheNoticesScreenListsTheTextAndTheImageNotice)
{
    auto tela = Abrir<TfCad_NotificacaoCliente>();
    QTest::mouseClick(tela->findChild<TPNButton *>(u"BtBtn_Pesquisar"_s), Qt::LeftButton);
    TDataSet *lista = tela->Cns_NotificacaoCliente()->DtSet();
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->Active() && lista->RecordCount() == 2; }));
    QStringList assuntos;
    int imagem = 0;
    for (lista->First(); !lista->Eof(); lista->Next()) {
        assuntos << lista->FieldByName(u"ASSUNTO"_s).AsString() + u'|'
                + lista->FieldByName(u"TIPO"_s).DisplayText();
        if (lista->FieldByName(u"TIPO"_s).AsInteger() == 1)
            imagem = lista->FieldByName(u"ID"_s).AsInteger();
    }
    assuntos.sort();
    EXPECT_EQ(
        assuntos, (QStringList { u"MANUTENCAO PROGRAMADA|Texto"_s, u"NOVO RELOGIO DE PONTO|Imagem"_s }));
    tela->Ed_Codigo->setFocus();
    QTest::keyClicks(tela->Ed_Codigo, QString::number(imagem));
    QTest::mouseClick(tela->findChild<TPNButton *>(u"BtBtn_Pesquisar"_s), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->Active() && lista->RecordCount() == 1; }));
    auto *paginas = tela->findChild<QTabWidget *>();
    paginas->setCurrentIndex(TfCadastroPadrao::PgPrincipal);
    ASSERT_TRUE(QTest::qWaitFor([&tela] { return tela->Pnl_Imagem->isVisible(); }));
    EXPECT_FALSE(tela->Img_Imagem->pixmap().isNull());
    EXPECT_EQ(tela->DBCmbBox_UF->currentText(), u"SP"_s);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(ClientesDemonstracao, EachReportPreviewsTheDemonstrationCustomers)
{
    {
        auto tela = Abrir<TfRel_ClienteDadoCadastral>();
        int paginas = 0;
        const QString texto = Gerar(tela->btnGerar, &paginas);
        EXPECT_EQ(paginas, Valor(u"select count(*) from CADASTRO where CHK_CLIENTE = 'S'"_s).AsInteger());
        EXPECT_TRUE(texto.contains(u"CADASTRO DE CLIENTES - ANALITICO"_s)) << texto.toStdString();
    }
    {
        auto tela = Abrir<TfRel_SistemaCliente>();
        tela->BtnEd_Sistema->setFocus();
        QTest::keyClicks(tela->BtnEd_Sistema,
            Valor(u"select min(ID) from SISTEMA where DESCRICAO = 'NORVIA ERP'"_s).AsString());
        QTest::keyClick(tela->BtnEd_Sistema, Qt::Key_Tab);
        const QString texto = Gerar(tela->btnGerar);
        EXPECT_TRUE(texto.contains(u"Todos os clientes que utilizam o sistema NORVIA ERP"_s))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(u"Total de Clientes:"_s));
    }
    {
        auto tela = Abrir<TfRel_ClienteBaseLegal>();
        const QString texto = Gerar(tela->btnGerar);
        // The demonstration's legal-base updates ended 40 and 10 days ago.
        for (const QString &esperado :
            { u"Relatório de Atualização de Base Legal"_s, u"BOA VISTA"_s, u"PADARIA"_s })
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    }
    {
        auto tela = Abrir<TfRel_ClienteRecorrente>();
        const QString texto = Gerar(tela->btnGerar);
        EXPECT_TRUE(texto.contains(u"Clientes - Mais Recorrentes"_s)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u"Protocolos"_s));
    }
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

} // namespace
