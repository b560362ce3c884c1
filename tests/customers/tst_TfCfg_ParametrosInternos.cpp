#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "../ui_vcl/GeometriaTela.h"

#include "config/TCfg_Parametro.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TExceptions.h"
#include "customers/TCad_Empresa.h"
#include "customers/TCns_Empresa.h"
#include "customers/TfCfg_ParametrosInternos.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "widgets/TPNControles.h"

#include <QAbstractButton>
#include <QTest>

#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class ParametrosInternos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const char *sql : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, CNPJ_CPF, INSCRICAO_RG, "
                 "CONTRIBUINTE_ICMS, CHK_EMPRESA, CHK_VAREJO, CHK_ATACADO, CHK_INDUSTRIAL, "
                 "CHK_PRESTADOR_SERVICO, "
                 "CHK_IMPORTADOR, CHK_EXPORTADOR, CHK_DESPOSITO_FECHADO) values (1, 'SERRA VERDE LTDA', 'J', "
                 "'11.222.333/0001-81', '255123456', 1, 'S', 'S', 'N', 'N', 'N', 'N', 'N', 'N')",
                 "insert into CADASTRO_FISCAL (FK_CADASTRO, REGIME_APURACAO_ICMS, CRT) values (1, 2, 0)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_EMPRESA) values (2, 'CLIENTE "
                 "QUALQUER', "
                 "'60.746.948/0001-12', 'N')",
                 "insert into PARAMETROS (ID, STATUS_PS_NORVIASERVER, DOC_FISCAL_NF_MODELO1, "
                 "DOC_FISCAL_NFE_MODELO55, DOC_FISCAL_NFCE_MODELO65, DOC_FISCAL_OUTROS) values (1, 1, 'S', "
                 "'S', "
                 "'N', 'N')",
                 "set generator GEN_CADASTRO_ID to 10",
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADMIN', 1, 0)",
                 "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'SUPORTE', 0, 0)",
             })
            FObservador->Executar(QString::fromLatin1(sql));
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        // The users' types reach the permission check through the configuration, as after a login.
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TDadosGerais::getInstance().UsuarioAtual().ID = 1;
        // Every question is answered with the button the test chose.
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Dialogos << pDialogo.objectName();
            if (auto *botao = qobject_cast<QAbstractButton *>(pDialogo.FindComponent(FResposta)))
                botao->click();
        });
        FTela = std::make_unique<TfCfg_ParametrosInternos>();
        FTela->show();
        EsperarControles();
    }

    void TearDown() override
    {
        FTela.reset();
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Binding keeps a data source's controls quiet for a moment; they follow it afterwards.
    void EsperarControles()
    {
        const TDataSet *dataSets[] = { FTela->Cns_Empresa()->DtSet(), FTela->Cad_Empresa()->DtSet(),
            FTela->Cad_Fiscal()->DtSet(), FTela->Cfg_Parametro()->DtSet() };
        for (const TDataSet *dataSet : dataSets)
            while (dataSet && dataSet->ControlsDisabled())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    template <class T> T *Controle(const char *pNome)
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    void Pesquisar(const QString &pRazao = QString())
    {
        Controle<TPNEdit>("Ed_Razao")->setText(pRazao);
        FTela->BtBtn_PesquisarClick();
    }

    // What a user picking an item of the combo does.
    void Escolher(const char *pCombo, const QString &pTexto)
    {
        auto *combo = Controle<TPNComboBox>(pCombo);
        const int indice = combo->findText(pTexto);
        ASSERT_GE(indice, 0) << pCombo;
        combo->setCurrentIndex(indice);
        Q_EMIT combo->activated(indice);
    }

    void Marcar(const char *pCaixa, bool pMarcar)
    {
        auto *caixa = Controle<TPNCheckBox>(pCaixa);
        if (caixa->isChecked() != pMarcar)
            caixa->click();
    }

    QString MensagemAoGravar()
    {
        try {
            FTela->Btn_GravarClick();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    QStringList Dialogos;
    std::unique_ptr<TfCfg_ParametrosInternos> FTela;
    QString FResposta = QStringLiteral("Btn_Fechar"); // the dashboard question's "Confirmar"
};

TEST_F(ParametrosInternos, OnlyAnAdministratorOpensTheScreen)
{
    FTela.reset();
    TDadosGerais::getInstance().UsuarioAtual().ID = 2;
    try {
        TfCfg_ParametrosInternos tela;
        FAIL() << "the screen opened";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("ACESSO RESTRITO!"));
    }
    EXPECT_TRUE(fCfg_ParametrosInternos.isNull());
}

TEST_F(ParametrosInternos, RegimeAndCrtMustAgree)
{
    const QString simples
        = QStringLiteral("Para Regime de Apuração de ICMS \"Simples Nacional\",\ré necessário que o "
                         "CRT seja \"Simples Nacional\" \rou \"Simples Nacional - Excesso de "
                         "sublimite da receita bruta\" ");
    const QString mei
        = QStringLiteral("Para Regime de Apuração de ICMS \"MEI\",\ré necessário que o CRT seja \"MEI\" ");
    const QString normal
        = QStringLiteral("Para Regime de Apuração de ICMS \"Lucro Presumido/RPA\" ou \"Lucro "
                         "Real\",\ré necessário que o CRT seja \"Regime Normal\" ");
    const QStringList crts = TextosCRT();
    const QStringList regimes = TextosRegimeApuracaoICMS();
    // By regime, the message of each CRT; empty where they agree.
    const struct {
        int Regime;
        QString PorCRT[4];
    } casos[] = {
        { 0, { {}, {}, {}, {} } },
        { 1, { normal, normal, {}, normal } },
        { 2, { {}, {}, simples, simples } },
        { 3, { normal, normal, {}, normal } },
        { 4, { mei, mei, mei, {} } },
    };
    Pesquisar(QStringLiteral("SERRA"));
    for (const auto &caso : casos)
        for (int crt = 0; crt < 4; ++crt) {
            SCOPED_TRACE(testing::Message() << "regime " << caso.Regime << " CRT " << crt);
            FTela->Btn_EditarClick();
            ASSERT_TRUE(FTela->EmEdicao());
            Escolher("DBCmbBox_RegimeApuracao", regimes[caso.Regime]);
            Escolher("DBCmbBox_CRT", crts[crt]);
            EXPECT_EQ(MensagemAoGravar(), caso.PorCRT[crt]);
            EXPECT_EQ(FTela->EmEdicao(), !caso.PorCRT[crt].isEmpty());
            if (FTela->EmEdicao())
                FTela->Btn_CancelarClick();
        }
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select REGIME_APURACAO_ICMS from CADASTRO_FISCAL")).AsInteger(),
        4);
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select CRT from CADASTRO_FISCAL")).AsInteger(), 3);
}

TEST_F(ParametrosInternos, SaveNeedsALineOfBusinessARegimeAndACrt)
{
    Pesquisar();
    FTela->Btn_EditarClick();
    Marcar("DBChkBox_Varejo", false);
    EXPECT_EQ(MensagemAoGravar(), QStringLiteral("Selecione um Ramo de Atividade!"));
    EXPECT_TRUE(FTela->EmEdicao());
    FTela->Cad_Empresa()->Campo(QStringLiteral("CHK_EXPORTADOR"))->Clear(); // null is not 'N'
    FTela->Cad_Fiscal()->Editar();
    FTela->Cad_Fiscal()->Campo(QStringLiteral("REGIME_APURACAO_ICMS"))->Clear();
    EXPECT_EQ(MensagemAoGravar(), QStringLiteral("Informe o regime de apuração de icms!"));
    Escolher("DBCmbBox_RegimeApuracao", QStringLiteral("Nenhum"));
    FTela->Cad_Fiscal()->Campo(QStringLiteral("CRT"))->Clear();
    EXPECT_EQ(MensagemAoGravar(), QStringLiteral("Informe o CRT!"));
}

TEST_F(ParametrosInternos, SaveWritesCompanyProfileAndSwitchesAndShowsThatCompany)
{
    Pesquisar();
    EXPECT_EQ(FTela->Cns_Empresa()->DtSet()->RecordCount(), 1); // own companies only
    FTela->Btn_EditarClick();
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Razao")->text(), QStringLiteral("SERRA VERDE LTDA"));
    EXPECT_FALSE(Controle<TPNEdit>("DBEd_Razao")->isEnabled());
    EXPECT_EQ(
        Controle<TPNComboBox>("DBCmbBox_RegimeApuracao")->currentText(), QStringLiteral("Simples Nacional"));
    EXPECT_EQ(Controle<TPNComboBox>("DBCmbBox_NFModelo1")->currentText(), QStringLiteral("Sim"));
    Marcar("DBChkBox_Industrial", true);
    Escolher("DBCmbBox_CRT", TextosCRT()[1]);
    Escolher("DBCmbBox_NFCeModelo65", QStringLiteral("Sim"));
    // Other documents switch the two printed models off at once.
    Escolher("DBCmbBox_Outros", QStringLiteral("Sim"));
    EXPECT_EQ(Controle<TPNComboBox>("DBCmbBox_NFModelo1")->currentText(), QStringLiteral("Não"));
    ASSERT_EQ(MensagemAoGravar(), QString());
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select CHK_INDUSTRIAL from CADASTRO where ID = 1")).AsString(),
        QStringLiteral("S"));
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select CRT from CADASTRO_FISCAL")).AsInteger(), 1);
    EXPECT_EQ(FObservador
                  ->Valor(QStringLiteral(
                      "select DOC_FISCAL_OUTROS || DOC_FISCAL_NF_MODELO1 || DOC_FISCAL_NFE_MODELO55 "
                      "|| DOC_FISCAL_NFCE_MODELO65 from PARAMETROS"))
                  .AsString(),
        QStringLiteral("SNNS"));
    EXPECT_EQ(FTela->Cns_Empresa()->DtSet()->RecordCount(), 1);
    EXPECT_EQ(FTela->Cns_Empresa()->DtSet()->FieldByName(QStringLiteral("ID")).AsInteger(), 1);
}

TEST_F(ParametrosInternos, NewCompanyIsAnOwnCompanyWithItsProfile)
{
    FTela->Btn_NovoClick();
    ASSERT_TRUE(FTela->EmEdicao());
    FTela->Cad_Empresa()->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(QStringLiteral("FILIAL NORTE"));
    FTela->Cad_Empresa()->Campo(QStringLiteral("STATUS"))->SetAsInteger(1);
    FTela->Cad_Empresa()->Campo(QStringLiteral("CONTRIBUINTE_ICMS"))->SetAsInteger(9);
    auto *cnpj = Controle<TPNEdit>("DBEd_CnpjCpf");
    QTest::mouseClick(cnpj, Qt::LeftButton);
    QTest::keyClicks(cnpj, QStringLiteral("33.000.167/0001-01"));
    QTest::keyClick(cnpj, Qt::Key_Tab);
    EXPECT_TRUE(Dialogos.isEmpty()) << "a number nobody has asks nothing";
    Marcar("DBChkBox_Atacado", true);
    Escolher("DBCmbBox_RegimeApuracao", QStringLiteral("Lucro Real"));
    Escolher("DBCmbBox_CRT", QStringLiteral("3 - Regime Normal"));
    // The installation's switches stay editable for a new company.
    EXPECT_EQ(Controle<TPNComboBox>("DBCmbBox_NFeModelo55")->currentText(), QStringLiteral("Sim"));
    Escolher("DBCmbBox_NFeModelo55", QStringLiteral("Não"));
    ASSERT_EQ(MensagemAoGravar(), QString());
    const int id = FTela->Cns_Empresa()->DtSet()->FieldByName(QStringLiteral("ID")).AsInteger();
    EXPECT_EQ(
        FObservador
            ->Valor(QStringLiteral("select CHK_EMPRESA || CHK_ATACADO from CADASTRO where ID = %1").arg(id))
            .AsString(),
        QStringLiteral("SS"));
    EXPECT_EQ(
        FObservador
            ->Valor(QStringLiteral("select REGIME_APURACAO_ICMS from CADASTRO_FISCAL where FK_CADASTRO = %1")
                        .arg(id))
            .AsInteger(),
        3);
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select DOC_FISCAL_NFE_MODELO55 from PARAMETROS")).AsString(),
        QStringLiteral("N"));
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select count(*) from PARAMETROS")).AsInteger(), 1);
}

// Leaving the tax-number edit on a number another party has offers that party.
TEST_F(ParametrosInternos, ATaxNumberInUseOpensItsCompanyOrIsGivenUp)
{
    FObservador->Executar(QStringLiteral("update CADASTRO set CHK_EMPRESA = 'S' where ID = 2"));
    auto *cnpj = Controle<TPNEdit>("DBEd_CnpjCpf");
    for (const QString resposta : { QStringLiteral("Btn_Cancelar"), QStringLiteral("Btn_Fechar") }) {
        SCOPED_TRACE(resposta.toStdString());
        Pesquisar(QStringLiteral("SERRA"));
        FTela->Btn_EditarClick();
        ASSERT_TRUE(cnpj->isEnabled());
        FResposta = resposta;
        cnpj->setFocus();
        cnpj->selectAll();
        QTest::keyClicks(cnpj, QStringLiteral("60.746.948/0001-12"));
        QTest::keyClick(cnpj, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Dialogos.size() == 1; }));
        Dialogos.clear();
        if (resposta == QStringLiteral("Btn_Cancelar")) {
            EXPECT_TRUE(FTela->EmEdicao());
            EXPECT_TRUE(FTela->Cad_Empresa()->Campo(QStringLiteral("CNPJ_CPF"))->IsNull());
            FResposta = QStringLiteral("Btn_Fechar");
            FTela->Btn_CancelarClick();
            Dialogos.clear();
        } else {
            EXPECT_FALSE(FTela->EmEdicao());
            EXPECT_EQ(FTela->Cad_Empresa()->Campo(QStringLiteral("ID"))->AsInteger(), 2);
        }
    }
}

TEST_F(ParametrosInternos, ClosingIsRefusedWhileEditing)
{
    Pesquisar();
    FTela->Btn_EditarClick();
    bool podeFechar = true;
    FTela->FormCloseQuery(FTela.get(), podeFechar);
    EXPECT_FALSE(podeFechar);
    FTela->Btn_CancelarClick();
    FTela->FormCloseQuery(FTela.get(), podeFechar);
    EXPECT_TRUE(podeFechar);
    EXPECT_TRUE(Dialogos.size() == 1); // only the cancel question
}

TEST_F(ParametrosInternos, EmptyGridLeavesEditDeleteAndPageChangeIdle)
{
    Pesquisar(QStringLiteral("NINGUEM"));
    FTela->Btn_EditarClick();
    FTela->Btn_ExcluirClick();
    FTela->Grd_GradeDblClick();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_TRUE(FTela->Cad_Empresa()->DtSet()->IsEmpty());
    EXPECT_TRUE(Dialogos.isEmpty());
}

TEST_F(ParametrosInternos, DeleteAsksAndRemovesTheCompany)
{
    Pesquisar();
    FResposta = QStringLiteral("Btn_Cancelar");
    FTela->Btn_ExcluirClick();
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select count(*) from CADASTRO where ID = 1")).AsInteger(), 1);
    FResposta = QStringLiteral("Btn_Fechar");
    FTela->Btn_ExcluirClick();
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select count(*) from CADASTRO where ID = 1")).AsInteger(), 0);
    EXPECT_EQ(Dialogos.size(), 2);
}

// Both pages as a person sees them, saved beside the test program, with every named widget
// and caption where it stood when the screen was laid out by hand.
TEST_F(ParametrosInternos, BothPagesLookAsTheyAlwaysDid)
{
    FTela = std::make_unique<TfCfg_ParametrosInternos>();
    FTela->resize(1000, 760);
    FTela->show();
    TestToolkit::EsperarPaginasComoReferencia(*FTela, *Controle<TPNPageControl>("PgCtrl_Cadastro"),
        QStringLiteral("TfCfg_ParametrosInternos_"), QStringLiteral(CALDRIX_GOLDEN_DIR));
}

// The filter edits put what is typed into the search's text as quoted literals; a marker of
// the statement's run-first block typed there is only text to look for.
TEST_F(ParametrosInternos, AFilterTypedToRunAStatementRunsOnlyTheSearch)
{
    const char *const digitados[] = {
        "x' /*<executar_antes>delete from CADASTRO_FISCAL</executar_antes>*/",
        "X'/*<EXECUTAR_ANTES>DELETE FROM CADASTRO_FISCAL</EXECUTAR_ANTES>*/--",
        "x' /*<Executar_Antes> delete from CADASTRO_FISCAL */",
    };
    auto *razao = Controle<TPNEdit>("Ed_Razao");
    auto *pesquisar = Controle<TPNButton>("BtBtn_Pesquisar");
    for (const char *digitado : digitados) {
        razao->clear();
        QTest::keyClicks(razao, QString::fromLatin1(digitado));
        ASSERT_TRUE(razao->text().contains(QStringLiteral("EXECUTAR_ANTES"))) << razao->text().toStdString();
        QTest::mouseClick(pesquisar, Qt::LeftButton);
        EsperarControles();
        EXPECT_TRUE(FTela->Cns_Empresa()->DtSet()->IsEmpty()) << digitado;
    }
    // A search from an empty filter ends the last one's transaction and finds the company again.
    razao->clear();
    QTest::mouseClick(pesquisar, Qt::LeftButton);
    EsperarControles();
    EXPECT_EQ(FTela->Cns_Empresa()->DtSet()->RecordCount(), 1);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select count(*) from CADASTRO_FISCAL where FK_CADASTRO = 1"))
                  .AsInteger(),
        1);
}

} // namespace
