// The request query screen offscreen on an embedded database: the status colours, the request
// label without line breaks, a code that names nothing, the request lookup by its button and by
// F5, the status filter, an impossible day refused by name, F4, and the test runs of the chosen
// request (none without a row).

#include "../../lookup/tst_ConsultaHelpers.h"
#include "RequisicaoTeste.h"

#include "core/TColorTypes.h"
#include "data/dataset/TDataSet.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TfCns_Requisicao.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class ConsultaRequisicao : public TRequisicaoTeste {
protected:
    void SetUp() override
    {
        TRequisicaoTeste::SetUp();
        FTela = std::make_unique<TfCns_Requisicao>();
        FTela->SetFormStyle(TFormStyle::fsNormal);
        FTela->resize(1000, 700);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }
    void TearDown() override
    {
        FTela.reset();
        TRequisicaoTeste::TearDown();
    }

    // Types pTexto into pEdit and leaves it with Tab.
    static void Sair(QLineEdit *pEdit, const QString &pTexto)
    {
        Digitar(pEdit, pTexto);
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }

    QList<int> Listadas()
    {
        QList<int> ids;
        TDataSet *dados = FTela->FConsulta->DtSet();
        if (!dados->Active())
            return ids;
        for (dados->First(); !dados->Eof(); dados->Next())
            ids << dados->FieldByName(u"ID"_s).AsInteger();
        dados->First();
        return ids;
    }

    std::unique_ptr<TfCns_Requisicao> FTela;
};

TEST_F(ConsultaRequisicao, AsCoresDosStatus)
{
    const QList<std::pair<int, QColor>> casos {
        { 0, QColor(Qt::white) },
        { 1, ColorToQColor(clSkyBlue) },
        { 2, QColor(255, 149, 149) },
        { 3, QColor(255, 255, 128) },
        { 4, ColorToQColor(clMoneyGreen) },
        { 5, ColorToQColor(clMoneyGreen) },
        { 6, QColor(255, 172, 89) },
        { 7, QColor(170, 255, 255) },
    };
    for (const auto &[status, cor] : casos)
        EXPECT_EQ(TfCns_Requisicao::CorStatus(status), cor) << status;
    EXPECT_FALSE(TfCns_Requisicao::CorStatus(8).isValid());
    EXPECT_FALSE(TfCns_Requisicao::CorStatus(-1).isValid());
}

TEST_F(ConsultaRequisicao, ORotuloDaRequisicaoSemQuebrasEComOitentaCaracteres)
{
    const int id = RequisicaoGravada(0);
    Executar(
        u"update REQUISICAO set PROBLEMA = ' NOTA' || ascii_char(13) || ascii_char(10) || 'REJEITADA' || "
        "ascii_char(10) || '%1' where ID = %2"_s.arg(QString(100, u'X'))
            .arg(id));
    Sair(FTela->Ed_ID, QString::number(id));
    const QString rotulo = FTela->Lbl_Rqt->text();
    EXPECT_FALSE(rotulo.contains(u'\r') || rotulo.contains(u'\n'));
    EXPECT_TRUE(rotulo.startsWith(u"NOTAREJEITADA"_s)) << rotulo.toStdString();
    EXPECT_LE(rotulo.size(), 80);
    EXPECT_EQ(TfCns_Requisicao::RotuloProblema(u"  A\r\nB  "_s), u"AB"_s);

    Sair(FTela->Ed_ID, u"99999"_s);
    EXPECT_TRUE(FTela->Ed_ID->text().isEmpty()) << "a code that names nothing is emptied";
    EXPECT_TRUE(FTela->Lbl_Rqt->text().isEmpty());

    Executar(u"update REQUISICAO set PROBLEMA = null where ID = %1"_s.arg(id));
    Sair(FTela->Ed_ID, QString::number(id));
    EXPECT_EQ(FTela->Ed_ID->text(), QString::number(id)) << "a request without problem text is kept";
    EXPECT_TRUE(FTela->Lbl_Rqt->text().isEmpty());
}

// The request chosen in the lookup goes into "ID" with its label, and the search lists its row.
TEST_F(ConsultaRequisicao, OIdEscolheARequisicaoPeloBotaoEPeloF5)
{
    const int primeira = RequisicaoGravada(0);
    const int segunda = RequisicaoGravada(4);
    const std::pair<const char *, std::function<void()>> modos[] = {
        { "botao", [this] { ClicarBotaoDoEdit(FTela->Ed_ID, FTela->Ed_ID->Botao()); } },
        { "F5", [this] {
             FTela->Ed_ID->setFocus();
             QTest::keyClick(FTela->Ed_ID, Qt::Key_F5);
         } },
    };
    for (const int escolhida : { primeira, segunda }) {
        for (const auto &[modo, abrir] : modos) {
            SCOPED_TRACE(std::string(modo) + " " + std::to_string(escolhida));
            Clicar(FTela->Btn_LimparPesquisa);
            QStringList titulos;
            FModais.Adicionar([&titulos, escolhida](QWidget &pJanela) {
                auto *consulta = dynamic_cast<TfCns_Generica *>(&pJanela);
                ASSERT_TRUE(consulta) << pJanela.metaObject()->className();
                titulos << consulta->windowTitle().trimmed();
                TestConsulta::EscolherCodigo(*consulta, QString::number(escolhida));
            });
            abrir();
            EXPECT_EQ(FModais.Inesperados, 0);
            EXPECT_EQ(titulos, QStringList { u"Consulta de Requisição"_s });
            EXPECT_EQ(FTela->Ed_ID->text(), QString::number(escolhida));
            EXPECT_EQ(FTela->Lbl_Rqt->text(), u"SOLUCAO %1"_s.arg(escolhida));
            Clicar(FTela->BtBtn_Pesquisar);
            EXPECT_EQ(Listadas(), QList<int> { escolhida });
            EXPECT_TRUE(QTest::qWaitFor([this] { return Linhas(FTela->DBGrd_Consulta) == 1; }));
        }
    }
}

TEST_F(ConsultaRequisicao, OStatusFiltraEF4Limpa)
{
    const int manual = RequisicaoGravada(5);
    const int erro = RequisicaoGravada(2);
    const int desenvolvimento = RequisicaoGravada(0);
    Clicar(FTela->BtBtn_Pesquisar);
    EXPECT_EQ(Listadas().value(0), erro) << "errors in test first";
    EXPECT_EQ(Listadas().size(), 3);
    Escolher(FTela->CmbBox_Status, u"Manual Confeccionado"_s);
    Clicar(FTela->BtBtn_Pesquisar);
    EXPECT_EQ(Listadas(), QList<int> { manual });
    Escolher(FTela->CmbBox_Status, u"Em Desenvolvimento"_s);
    Clicar(FTela->BtBtn_Pesquisar);
    EXPECT_EQ(Listadas(), QList<int> { desenvolvimento });

    FTela->Ed_Analise->setFocus();
    QTest::keyClick(FTela->Ed_Analise, Qt::Key_F4);
    EXPECT_FALSE(FTela->FConsulta->DtSet()->Active());
    EXPECT_EQ(FTela->CmbBox_Status->currentText(), u"Todos"_s);
    EXPECT_EQ(FTela->CmbBox_TipoSistema->currentText(), u"Todos"_s);
}

TEST_F(ConsultaRequisicao, UmDiaImpossivelERecusadoPeloNome)
{
    GravarDialogos();
    RequisicaoGravada(0);
    for (const auto &[edit, campo] : { std::pair { FTela->MaskEd_DataIni, u"Início Prog."_s },
             std::pair { FTela->MaskEd_DataFim, u"Fim Prog."_s } }) {
        Dialogos.clear();
        Digitar(edit, u"31022026"_s);
        Clicar(FTela->BtBtn_Pesquisar);
        ASSERT_EQ(Dialogos.size(), 1);
        EXPECT_TRUE(Dialogos.constFirst().contains(u"Data inválida em \"%1\""_s.arg(campo)))
            << Dialogos.constFirst().toStdString();
        EXPECT_FALSE(FTela->FConsulta->DtSet()->Active()) << "nothing opens";
        Digitar(edit, QString());
    }
    Dialogos.clear();
    Digitar(FTela->MaskEd_DataIni, QDate::currentDate().toString(u"ddMMyyyy"_s));
    Clicar(FTela->BtBtn_Pesquisar);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'|').toStdString();
    EXPECT_EQ(Listadas().size(), 1);
}

TEST_F(ConsultaRequisicao, OsTestesDaRequisicaoEscolhida)
{
    const int outra = RequisicaoGravada(2);
    Executar(u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, DATA_INICIO) values "
             "(gen_id(GEN_REQUISICAO_TESTE_ID, 1), %1, %2, 2, current_timestamp)"_s.arg(outra)
                 .arg(kPedro));
    ClicarAba(FTela->PgCtrl_Principal, 1);
    EXPECT_TRUE(FTela->CtrlGd_Teste->findChildren<TPNPanel *>(u"Pn_Teste"_s).isEmpty()) << "no row, no runs";
    ClicarAba(FTela->PgCtrl_Principal, 0);

    const int id = RequisicaoGravada(4);
    for (int i = 0; i < 2; ++i)
        Executar(
            u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, DATA_INICIO, OBSERVACAO) "
            "values (gen_id(GEN_REQUISICAO_TESTE_ID, 1), %1, %2, 1, current_timestamp, 'RODADA %3')"_s.arg(id)
                .arg(kPaulo)
                .arg(i));
    Escolher(FTela->CmbBox_Status, u"Teste Finalizado"_s);
    Clicar(FTela->BtBtn_Pesquisar);
    ClicarAba(FTela->PgCtrl_Principal, 1);
    const QList<TPNPanel *> paineis = FTela->CtrlGd_Teste->findChildren<TPNPanel *>(u"Pn_Teste"_s);
    ASSERT_EQ(paineis.size(), 2);
    EXPECT_EQ(paineis.constFirst()->findChild<TPNLabel *>(u"Lbl_LKP_USUARIO"_s)->text(), u"PAULO"_s);
    EXPECT_TRUE(FTela->DBMm_Problema->isEnabled() && FTela->DBMm_Problema->isReadOnly());
    EXPECT_EQ(FTela->DBMm_Problema->toPlainText(), u"SOLUCAO %1"_s.arg(id));
}

} // namespace
