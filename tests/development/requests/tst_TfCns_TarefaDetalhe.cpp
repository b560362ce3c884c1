// The task detail viewer on an embedded database, offscreen: the page it opens on, what stays
// empty without a request or a version, the version history following the request, the
// attachment messages, and nested viewers for referenced tasks 50 pixels apart.

#include "../../support/desk/MesaSuporteTeste.h"
#include "RequisicaoTeste.h"

#include "development/requests/TFrm_RequisicaoTeste.h"
#include "development/requests/TfCns_TarefaDetalhe.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QTimer>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class DetalheTarefa : public TRequisicaoTeste {
protected:
    void TearDown() override
    {
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }

    TfCns_TarefaDetalhe &Abrir(int pTarefa)
    {
        FTela = std::make_unique<TfCns_TarefaDetalhe>();
        FTela->ShowDetalhe(pTarefa);
        FTela->show();
        QApplication::setActiveWindow(FTela.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        return *FTela;
    }
    QString Texto(const char *pNome) const
    {
        auto *edit = FTela->findChild<TPNEdit *>(QString::fromLatin1(pNome));
        return edit ? edit->text() : u"<none>"_s;
    }
    void Item(int pTarefa)
    {
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DESCRICAO_ANALISE, "
                 "FK_USUARIO_ANALISE, FK_USUARIO_SOLICITACAO) values (%3, %1, 1, 'EMITIR', "
                 "'APROVADO', %2, 3)"_s.arg(pTarefa)
                     .arg(kPaulo)
                     .arg(++FSequencia));
    }
    void Referencia(int pTarefa, int pReferenciada)
    {
        Executar(u"insert into TAREFA_REFERENCIADA (ID, FK_TAREFA, FK_TAREFA_REFERENCIADA, DESCRICAO, TIPO) "
                 u"values "
                 "(%3, %1, %2, 'ORIGEM', 0)"_s.arg(pTarefa)
                     .arg(pReferenciada)
                     .arg(++FSequencia));
    }
    QString Aviso() const
    {
        return Dialogos.isEmpty() ? QString() : Dialogos.constLast().section(u'|', 0, 0);
    }

    std::unique_ptr<TfCns_TarefaDetalhe> FTela;
    int FSequencia = 500;
};

TEST_F(DetalheTarefa, ATaskWithoutItemsOrRequestOpensOnTheRequestPageWithItsPartsEmpty)
{
    const int tarefa = TarefaGravada();
    Executar(u"update TAREFA set FK_VERSAO = null where ID = %1"_s.arg(tarefa));
    TfCns_TarefaDetalhe &tela = Abrir(tarefa);
    EXPECT_EQ(tela.windowTitle(), u"Detalhe da Tarefa"_s);
    EXPECT_EQ(tela.PgCtrl_Principal->currentWidget(), tela.TabSht_Requisicao);
    EXPECT_EQ(tela.PgCtrl_Principal->tabText(tela.PgCtrl_Principal->indexOf(tela.TabSht_Requisicao)),
        u"Requisição"_s);
    EXPECT_EQ(Texto("DBEd_TarefaAssunto"), u"TAREFA %1"_s.arg(tarefa));
    EXPECT_EQ(Texto("DBEdReq_LKP_PROGRAMADOR"), QString());
    EXPECT_EQ(Texto("DBEdReq_DATA_INICIO"), QString());
    EXPECT_EQ(tela.Frm_RequisicaoTeste->FRequisicao, 0) << "the test frame is not loaded";
    EXPECT_EQ(Linhas(tela.DBGrd_LogVersao), 0);
    EXPECT_GE(Linhas(tela.DBGrd_LogTarefa), 1) << "the status history written with the task";
}

TEST_F(DetalheTarefa, WithAnItemAndARequestItOpensOnTheFinalSolicitationAndFollowsTheRequestsVersion)
{
    const int outra = Versao(1);
    const auto [tarefa, requisicao] = TarefaComRequisicao(5, 1, outra);
    Item(tarefa);
    Executar(
        u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (1, %1, 0, '2026-03-01 08:00')"_s
            .arg(outra));
    Executar(
        u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (2, 20, 0, '2026-03-01 08:00')"_s);
    Executar(
        u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, ERRO_TIPO, DATA_INICIO) "
        "values (gen_id(GEN_REQUISICAO_TESTE_ID, 1), %1, %2, 1, -1, '2026-03-04 09:00')"_s.arg(requisicao)
            .arg(kOtavio));
    TfCns_TarefaDetalhe &tela = Abrir(tarefa);
    EXPECT_EQ(tela.PgCtrl_Principal->currentWidget(), tela.TabSht_Geral);
    EXPECT_EQ(tela.PgCtrl_GeralDetalhe->currentWidget(), tela.TabSht_GeralSolicitacaoFinal);
    EXPECT_EQ(Texto("DBEdReq_LKP_PROGRAMADOR"), u"PEDRO"_s);
    EXPECT_EQ(Texto("DBEdFin_ANALISTA"), u"PAULO"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_LogVersao), 1);
    const int coluna = TPNGridDataLink::De(tela.DBGrd_LogVersao)->ColunaDoCampo(u"VERSAO_DESC"_s);
    EXPECT_EQ(tela.DBGrd_LogVersao->model()->index(0, coluna).data().toString(), u"V%1"_s.arg(outra));
    EXPECT_EQ(tela.Frm_RequisicaoTeste->FRequisicao, requisicao);
    EXPECT_EQ(tela.Frm_RequisicaoTeste->PgCtrl_Informacoes->tabText(0), u"OTAVIO"_s);
    EXPECT_EQ(tela.CtrlGrd_Solicitacao->findChildren<TPNPanel *>(u"Pn_Item"_s).size(), 1);
}

TEST_F(DetalheTarefa, WithoutAttachmentsOpenAndDownloadSayItTheirOwnWay)
{
    TfCns_TarefaDetalhe &tela = Abrir(TarefaGravada());
    ClicarAba(tela.PgCtrl_Principal, 0);
    ClicarAba(tela.PgCtrl_GeralDetalhe, 1);
    EXPECT_EQ(tela.PgCtrl_GeralDetalhe->tabText(1), u"Anexos(0)"_s);
    Clicar(tela.Btn_AnexoAbrir);
    EXPECT_EQ(Aviso(), u"Não há anexo!"_s);
    Clicar(tela.Btn_AnexoDownload);
    EXPECT_EQ(Aviso(), u"Não há anexos!"_s);
    QTest::keyClick(&tela, Qt::Key_Escape);
    EXPECT_FALSE(tela.isVisible());
}

TEST_F(DetalheTarefa, AReferencedTaskOpensTheNextViewerFiftyPixelsLowerRight)
{
    const int primeira = TarefaGravada();
    const int segunda = TarefaGravada();
    const int terceira = TarefaGravada();
    Referencia(primeira, segunda);
    Referencia(segunda, terceira);
    TfCns_TarefaDetalhe &tela = Abrir(primeira);
    tela.move(100, 80);
    QList<QPoint> cantos;
    QStringList assuntos;
    const auto registrar = [&](QWidget &pJanela) {
        cantos << pJanela.pos();
        assuntos << pJanela.findChild<TPNEdit *>(u"DBEd_TarefaAssunto"_s)->text();
    };
    FModais.Adicionar([&](QWidget &pJanela) {
        registrar(pJanela);
        // The next viewer opens from the event loop, where the answers keep coming.
        QTimer::singleShot(0, &pJanela, [&pJanela] {
            auto &segundo = static_cast<TfCns_TarefaDetalhe &>(pJanela);
            ClicarAba(segundo.PgCtrl_Principal, 4);
            DuploCliqueVisivel(segundo.DBgrd_TarefaReferenciada, 0);
            pJanela.close();
        });
    });
    FModais.Adicionar([&](QWidget &pJanela) {
        registrar(pJanela);
        pJanela.close();
    });
    ClicarAba(tela.PgCtrl_Principal, 4);
    ASSERT_EQ(Linhas(tela.DBgrd_TarefaReferenciada), 1);
    DuploCliqueVisivel(tela.DBgrd_TarefaReferenciada, 0);
    EXPECT_EQ(assuntos, (QStringList { u"TAREFA %1"_s.arg(segunda), u"TAREFA %1"_s.arg(terceira) }));
    ASSERT_EQ(cantos.size(), 2);
    EXPECT_EQ(cantos[0], tela.pos() + QPoint(50, 50));
    EXPECT_EQ(cantos[1], cantos[0] + QPoint(50, 50));
    EXPECT_EQ(FModais.Inesperados, 0);
}

} // namespace
