// The two time-clock report screens driven as an employee does: "Batidas do Ponto" opens on the
// company's latest tally with the focus on "Gerar", clears an unknown tally, refuses a missing
// company or tally and the tally lookup without a company, and previews the user's own time
// card; "Banco de Horas" fixes the user's company, employee and department and offers the state
// and period only for the analytic report. A user without an employee gets an empty, disabled
// employee box and "Gerar" makes no report on either screen.

#include "PontoRelatorioTeste.h"

#include "agenda/timeclock/TfRel_BancoHoras.h"
#include "agenda/timeclock/TfRel_BatidasPonto.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "reports/TfRel_Visualizador.h"
#include "widgets/TPNControles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace TestPonto;

namespace {

class TelasPonto : public TBaseRelatorioPonto {
protected:
    void SetUp() override
    {
        TBaseRelatorioPonto::SetUp();
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg().Geral.CfgDefault().EmpresaId = 1;
        TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant(kAna);
    }

    void TearDown() override
    {
        delete FTela.data();
        for (TPNForm *form : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfRel_Visualizador *>(form)) {
                QPointer<TfRel_Visualizador> viva = janela;
                janela->close();
                EXPECT_TRUE(QTest::qWaitFor([&viva] { return viva.isNull(); }, 10000));
            }
        TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant();
        TBaseRelatorioPonto::TearDown();
    }

    template <class T> T *Abrir()
    {
        auto *tela = new T;
        FTela = tela;
        tela->resize(700, 400);
        tela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela));
        QCoreApplication::processEvents();
        return tela;
    }

    static int Previas()
    {
        int previas = 0;
        for (TPNForm *form : TPNForm::Forms())
            previas += qobject_cast<TfRel_Visualizador *>(form) ? 1 : 0;
        return previas;
    }

    QString Clicar(TPNButton *pBotao)
    {
        Perguntas.clear();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        QCoreApplication::processEvents();
        return Perguntas.join(u'|');
    }

    QPointer<TfRel_> FTela;
};

TEST_F(TelasPonto, BatidasAbreNaUltimaApuracaoEGeraOProprioCartao)
{
    auto *tela = Abrir<TfRel_BatidasPonto>();
    EXPECT_EQ(tela->BtnEd_Apuracao->text(), u"1"_s);
    EXPECT_EQ(tela->Lbl_Apuracao->text(), u"1/3/2024 à 31/3/2024"_s);
    EXPECT_EQ(tela->Lbl_ApuracaoEmpresa->text(), u"A CASA"_s);
    EXPECT_EQ(QApplication::focusWidget(), tela->Btn_Gerar);
    EXPECT_EQ(tela->BtnEd_Funcionario->text(), u"300"_s);
    EXPECT_EQ(tela->Lbl_Funcionario->text(), u"ANA PONTO"_s);
    EXPECT_FALSE(tela->BtnEd_Funcionario->isEnabled());
    EXPECT_FALSE(tela->BtnEd_Empresa->isEnabled());
    EXPECT_EQ(Clicar(tela->Btn_Gerar), QString());
    EXPECT_EQ(Previas(), 1);
}

TEST_F(TelasPonto, BatidasApuracaoDesconhecidaEMensagens)
{
    auto *tela = Abrir<TfRel_BatidasPonto>();
    tela->BtnEd_Apuracao->setFocus();
    tela->BtnEd_Apuracao->selectAll();
    QTest::keyClicks(tela->BtnEd_Apuracao, u"9x9"_s);
    EXPECT_EQ(tela->BtnEd_Apuracao->text(), u"99"_s) << "digits only";
    QTest::keyClick(tela->BtnEd_Apuracao, Qt::Key_Tab);
    EXPECT_EQ(tela->BtnEd_Apuracao->text(), QString());
    EXPECT_EQ(tela->Lbl_Apuracao->text(), QString());
    EXPECT_EQ(tela->Lbl_ApuracaoEmpresa->text(), QString());
    EXPECT_TRUE(Clicar(tela->Btn_Gerar).contains(u"Selecione a Apuração"_s))
        << Perguntas.join(u'|').toStdString();
    // A configuration that names no company leaves the box empty.
    tela->BtnEd_Empresa->clear();
    tela->BtnEd_Apuracao->setFocus();
    Perguntas.clear();
    QTest::keyClick(tela->BtnEd_Apuracao, Qt::Key_F5);
    EXPECT_TRUE(Perguntas.join(u'|').contains(u"Por favor, preencha a empresa!"_s));
    EXPECT_TRUE(Clicar(tela->Btn_Gerar).contains(u"Selecione a Empresa"_s));
    EXPECT_EQ(Previas(), 0);
}

TEST_F(TelasPonto, UsuarioSemFuncionarioNaoGeraEmNenhumaTela)
{
    TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant();
    auto *batidas = Abrir<TfRel_BatidasPonto>();
    EXPECT_EQ(batidas->BtnEd_Funcionario->text(), QString());
    EXPECT_FALSE(batidas->BtnEd_Funcionario->isEnabled());
    EXPECT_TRUE(Clicar(batidas->Btn_Gerar).contains(u"funcionário vinculado"_s))
        << Perguntas.join(u'|').toStdString();
    delete batidas;
    auto *banco = Abrir<TfRel_BancoHoras>();
    EXPECT_EQ(banco->BtnEd_Funcionario->text(), QString());
    EXPECT_FALSE(banco->BtnEd_Funcionario->isEnabled());
    EXPECT_TRUE(Clicar(banco->Btn_Gerar).contains(u"funcionário vinculado"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Previas(), 0);
}

TEST_F(TelasPonto, BancoDeHorasFixaOFuncionarioEOTipoDecideOsFiltros)
{
    Executar({ "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (5, 'SUPORTE')",
        "update CADASTRO_FUNCIONARIO set FK_DEPARTAMENTO = 5 where FK_CADASTRO = 300" });
    auto *tela = Abrir<TfRel_BancoHoras>();
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Analítico"_s);
    EXPECT_EQ(tela->CmbBox_Status->currentText(), u"Atual"_s);
    EXPECT_EQ(tela->CmbBox_StatusFuncionario->currentText(), u"Ativo"_s);
    EXPECT_EQ(tela->Lbl_Empresa->text(), u"A CASA"_s);
    EXPECT_EQ(tela->Lbl_Funcionario->text(), u"ANA PONTO"_s);
    EXPECT_EQ(tela->Lbl_Departamento->text(), u"SUPORTE"_s);
    for (QWidget *fixo : std::initializer_list<QWidget *> {
             tela->BtnEd_Empresa, tela->BtnEd_Funcionario, tela->BtnEd_Departamento, tela->CmbBox_Status })
        EXPECT_FALSE(fixo->isEnabled()) << fixo->objectName().toStdString();
    EXPECT_TRUE(tela->MkEd_DataIni->isEnabled());
    tela->CmbBox_Tipo->setFocus();
    QTest::keyClick(tela->CmbBox_Tipo, Qt::Key_Down);
    EXPECT_EQ(tela->CmbBox_Tipo->currentText(), u"Sintético"_s);
    EXPECT_FALSE(tela->MkEd_DataIni->isEnabled());
    EXPECT_FALSE(tela->MkEd_DataFim->isEnabled());
    // A missing company is refused before any module is made.
    tela->BtnEd_Empresa->clear();
    EXPECT_TRUE(Clicar(tela->Btn_Gerar).contains(u"Selecione a empresa"_s));
    EXPECT_EQ(Previas(), 0);
}

TEST_F(TelasPonto, BancoDeHorasSaindoDeUmaCaixaSemEmpresa)
{
    auto *tela = Abrir<TfRel_BancoHoras>();
    tela->BtnEd_Empresa->setEnabled(true);
    tela->BtnEd_Empresa->clear();
    tela->BtnEd_Empresa->setFocus();
    Perguntas.clear();
    QTest::keyClick(tela->BtnEd_Empresa, Qt::Key_Tab);
    EXPECT_TRUE(Perguntas.join(u'|').contains(u"Selecione uma empresa"_s))
        << Perguntas.join(u'|').toStdString();
}

} // namespace
