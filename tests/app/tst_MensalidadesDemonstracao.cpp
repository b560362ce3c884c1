// The monthly fees of a customer whose systems are switched on again, through the program
// itself on the demonstration database: the administrator (classic layout) and the support
// user Mariana (dashboard layout) open "Cadastro" > "Clientes - Dados Técnicos" from the main
// menu, find the inactive individual customer, review it with its systems switched on and
// save: the notice lists the cancelled instalments that came back, the review of the fees
// billed up to today follows and is confirmed, and the database holds the active customer, its
// instalments still to fall due active again, its fee active and the fee registered anew from
// today.
//
// No screen of the program changes a customer's systems status (both customer screens show it
// read-only), so the test switches it on in the screen's customer record; everything else is
// clicked and typed.

#include "../support/TRespostasModais.h"
#include "DemonstracaoTeste.h"

#include "billing/fees/TfOtr_ConfirmaMensalidade.h"
#include "customers/TCad_ClienteDadosTecnicos.h"
#include "customers/TfCad_ClienteDadosTecnicos.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

using TLayout = TDemonstracaoTeste::TLayout;

const QString kCliente = u"935.411.347-80"_s;

class MensalidadesDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        if (fCad_ClienteDadosTecnicos && fCad_ClienteDadosTecnicos->EmEdicao())
            fCad_ClienteDadosTecnicos->Cadastro()->Cancelar();
        delete fCad_ClienteDadosTecnicos.data();
        TDemonstracaoTeste::TearDown();
    }

    template <class T> static T *Controle(TPNForm &pTela, const char *pNome)
    {
        T *controle = qobject_cast<T *>(pTela.FindComponent(QString::fromLatin1(pNome)));
        EXPECT_TRUE(controle) << pNome;
        return controle;
    }

    void Clicar(TPNForm &pTela, const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pTela, pBotao);
        ASSERT_TRUE(botao && botao->isEnabled() && botao->isVisible()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The customer found by its CPF typed without punctuation, and its row clicked.
    void EncontrarCliente(TfCad_ClienteDadosTecnicos &pTela)
    {
        auto *caixa = Controle<TGroupBoxDinamico>(pTela, "grpBox_Cadastros");
        if (!caixa->Aberto())
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(20, 5));
        ASSERT_TRUE(caixa->Aberto());
        // Every status: the customer is inactive.
        auto *status = Controle<QComboBox>(pTela, "CmbBox_Status");
        status->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([status] { return status->hasFocus(); }));
        QTest::keyClick(status, Qt::Key_Up);
        ASSERT_EQ(status->currentText(), u"Todos"_s);
        auto *cpf = Controle<QLineEdit>(pTela, "Ed_CnpjCpf");
        cpf->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([cpf] { return cpf->hasFocus(); }));
        QTest::keyClicks(cpf, u"93541134780"_s);
        QTest::keyClick(cpf, Qt::Key_Tab);
        ASSERT_EQ(cpf->text(), kCliente);
        Clicar(pTela, "Btn_Pesquisar");
        auto *grade = Controle<QTableView>(pTela, "Grd_Grade");
        ASSERT_TRUE(QTest::qWaitFor([grade] { return grade->model()->rowCount() == 1; }))
            << Mensagens.join(u'|').toStdString();
        const QModelIndex celula = grade->model()->index(0, grade->horizontalHeader()->logicalIndex(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return grade->visualRect(celula).isValid(); }));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    }

    int Situacao(const char *pDocumento)
    {
        return Valor(u"select SITUACAO_PARCELA from CONTA_PARCELA where DOCUMENTO = '"_s
            + QString::fromLatin1(pDocumento) + u"'"_s)
            .AsInteger();
    }

    void LigarSistemasDoCliente(const QString &pUsuario, TLayout pLayout)
    {
        ASSERT_NE(Entrar(pUsuario, pLayout), 0);
        ASSERT_EQ(Layout(), pLayout);
        ASSERT_TRUE(AbrirMenu({ u"Cadastro"_s, u"Clientes - Dados Técnicos"_s }));
        ASSERT_TRUE(QTest::qWaitFor([] {
            return fCad_ClienteDadosTecnicos && fCad_ClienteDadosTecnicos->isVisible();
        })) << Mensagens.join(u'|').toStdString();
        TfCad_ClienteDadosTecnicos &tela = *fCad_ClienteDadosTecnicos;
        EncontrarCliente(tela);
        Clicar(tela, "Btn_Revisar");
        ASSERT_TRUE(tela.EmEdicao()) << Mensagens.join(u'|').toStdString();
        ASSERT_EQ(tela.Cadastro()->Campo(u"CNPJ_CPF"_s)->AsString(), kCliente);
        tela.Cadastro()->Campo(u"STATUS_SISTEMAS"_s)->SetAsInteger(1);

        TestSupport::TRespostasModais modais;
        QString titulo;
        int linhas = 0;
        modais.Adicionar([&](QWidget &pJanela) {
            titulo = pJanela.windowTitle();
            auto *dialogo = qobject_cast<TfOtr_ConfirmaMensalidade *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            linhas = dialogo->DBGrd_Mensalidades->model()->rowCount();
            QTest::mouseClick(dialogo->Btn_Confirmar, Qt::LeftButton);
        });
        Clicar(tela, "Btn_Gravar");
        EXPECT_FALSE(tela.EmEdicao()) << Mensagens.join(u'|').toStdString();
        EXPECT_EQ(modais.Inesperados, 0);

        const QStringList avisos = Mensagens.filter(u"foram ativas novamente"_s);
        ASSERT_EQ(avisos.size(), 1) << Mensagens.join(u'|').toStdString();
        EXPECT_TRUE(avisos[0].startsWith(
            u"As seguintes parcelas de mensalidades que estavam canceladas foram ativas novamente:"_s));
        EXPECT_EQ(avisos[0].count(u"Mensalidade: MENSALIDADE NORVIA ERP"_s), 2) << avisos[0].toStdString();
        EXPECT_EQ(titulo, u"Confirmação Cadastro de Mensalidade"_s);
        EXPECT_EQ(linhas, 1);

        const QString cliente = u"(select ID from CADASTRO where CNPJ_CPF = '"_s + kCliente + u"')"_s;
        EXPECT_EQ(Valor(u"select STATUS_SISTEMAS from CADASTRO where ID = "_s + cliente).AsInteger(), 1);
        EXPECT_EQ(Situacao("MENS-JOAO/1"), 1) << "already due";
        EXPECT_EQ(Situacao("MENS-JOAO/2"), 0);
        EXPECT_EQ(Situacao("MENS-JOAO/3"), 0);
        EXPECT_DOUBLE_EQ(Valor(u"select SALDO from CONTA where DOCUMENTO = 'MENS-JOAO'"_s).AsFloat(), 319.80);
        EXPECT_EQ(
            Valor(
                u"select list(STATUS || ':' || trim(iif(DATA_INICIO = current_date, 'HOJE', 'ANTES')), ',') "
                "from (select STATUS, DATA_INICIO from CADASTRO_MENSALIDADE where FK_CADASTRO = "_s
                + cliente + u" order by ID)"_s)
                .AsString(),
            u"0:ANTES,0:HOJE"_s)
            << "the fee is active again and registered anew from today";
    }
};

TEST_F(MensalidadesDemonstracao, TheAdministratorSwitchesTheSystemsOnInTheClassicLayout)
{
    LigarSistemasDoCliente(u"ADMIN"_s, TLayout::Classico);
}

TEST_F(MensalidadesDemonstracao, TheSupportUserSwitchesTheSystemsOnInTheDashboardLayout)
{
    LigarSistemasDoCliente(u"SUPORTE"_s, TLayout::Dashboard);
}

} // namespace
