#include "AgendaTeste.h"

#include "agenda/appointments/TfOtr_FiltrosAgenda.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "support/TRespostasModais.h"

#include <QTest>

using TestAgenda::TBaseAgenda;
using namespace Qt::StringLiterals;

namespace {

class FiltrosAgenda : public TBaseAgenda {
protected:
    void SetUp() override
    {
        TBaseAgenda::SetUp();
        Executar({ "insert into CONTA (ID, DOCUMENTO) values (5, 'FAT-9')" });
    }

    // Runs pAcao once the dialog is up; returns how it closed.
    TModalResult Exibir(TfOtr_FiltrosAgenda &pDialogo, std::function<void()> pAcao)
    {
        TestSupport::TRespostasModais respostas;
        respostas.Adicionar([&](QWidget &pJanela) {
            EXPECT_EQ(&pJanela, &pDialogo);
            // Leaving an edit is a focus change inside the active window.
            pDialogo.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&pDialogo));
            pAcao();
            if (pDialogo.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                pDialogo.SetModalResult(mrCancel);
            }
        });
        const TModalResult resultado = pDialogo.ShowModal();
        EXPECT_TRUE(respostas.Esgotadas());
        return resultado;
    }

    static void Digitar(QLineEdit *pEdit, const QString &pTexto)
    {
        pEdit->setFocus();
        QTest::keyClick(pEdit, Qt::Key_Home);
        QTest::keyClicks(pEdit, pTexto);
    }
};

TEST_F(FiltrosAgenda, TheCurrentFiltersAreShownWithTheNamesOfTheirKeys)
{
    TfOtr_FiltrosAgenda dialogo;
    EXPECT_EQ(dialogo.Caption(), u"Preencha os filtros"_s);
    dialogo.FCliente = kCliente;
    dialogo.FFuncionario = kAna;
    dialogo.FConta = 5;
    dialogo.FAssunto = u"Visita"_s;
    dialogo.FDataIni = Rtl::EncodeDate(2026, 3, 10);
    EXPECT_EQ(Exibir(dialogo,
                  [&] {
                      EXPECT_EQ(dialogo.BtnEd_Cliente->text(), u"30"_s);
                      EXPECT_EQ(dialogo.Lbl_Cliente->text(), u"SERRA VERDE"_s);
                      EXPECT_EQ(dialogo.Lbl_Funcionario->text(), u"ANA"_s);
                      EXPECT_EQ(dialogo.Lbl_Conta->text(), u"DOCUMENTO: FAT-9"_s);
                      EXPECT_EQ(dialogo.BtnEd_Categoria->text(), QString()) << "0 stays empty";
                      EXPECT_EQ(dialogo.Ed_Assunto->text(), u"Visita"_s);
                      EXPECT_EQ(dialogo.MkEd_DataIni->text().remove(u' '), u"//"_s)
                          << "a period shows only with both dates";
                      QTest::keyClick(dialogo.Ed_Assunto, Qt::Key_Escape);
                  }),
        mrCancel);
    EXPECT_EQ(dialogo.FCliente, kCliente) << "Escape keeps the values";
    EXPECT_EQ(dialogo.FAssunto, u"Visita"_s);
}

TEST_F(FiltrosAgenda, AnIdTypedOrPickedIsResolvedAndAnUnknownOneCleared)
{
    TfOtr_FiltrosAgenda dialogo;
    QList<QString> consultas;
    TExecutorConsulta::TSubstituto consulta([&](TConsultaGenerica &pConsulta, TAbsTransaction *) {
        consultas << pConsulta.vDefinicao.Tabela;
        return Variant(2);
    });
    EXPECT_EQ(Exibir(dialogo,
                  [&] {
                      Digitar(dialogo.BtnEd_Funcionario, u"2x1"_s);
                      EXPECT_EQ(dialogo.BtnEd_Funcionario->text(), u"21"_s) << "digits only";
                      QTest::keyClick(dialogo.BtnEd_Funcionario, Qt::Key_Tab);
                      EXPECT_EQ(dialogo.Lbl_Funcionario->text(), u"BRUNO"_s);

                      Digitar(dialogo.BtnEd_Cliente, u"20"_s);
                      QTest::keyClick(dialogo.BtnEd_Cliente, Qt::Key_Tab);
                      EXPECT_EQ(dialogo.BtnEd_Cliente->text(), QString()) << "20 is no customer";
                      EXPECT_EQ(dialogo.Lbl_Cliente->text(), QString());

                      dialogo.BtnEd_Categoria->setFocus();
                      QTest::keyClick(dialogo.BtnEd_Categoria, Qt::Key_F5);
                      EXPECT_EQ(consultas.size(), 1);
                      EXPECT_EQ(dialogo.BtnEd_Categoria->text(), u"2"_s);
                      EXPECT_EQ(dialogo.Lbl_Categoria->text(), u"COBRANÇA"_s);
                      EXPECT_FALSE(dialogo.BtnEd_Categoria->hasFocus()) << "the focus moves on";
                      QTest::mouseClick(dialogo.Btn_Pesquisar, Qt::LeftButton);
                  }),
        mrOk);
    EXPECT_EQ(dialogo.FFuncionario, kBruno);
    EXPECT_EQ(dialogo.FCliente, 0);
    EXPECT_EQ(dialogo.FCategoria, 2);
}

TEST_F(FiltrosAgenda, APeriodNeedsBothDatesAndAnEndNotBeforeTheStart)
{
    TfOtr_FiltrosAgenda dialogo;
    dialogo.FDataIni = 1;
    dialogo.FDataFim = 2;
    EXPECT_EQ(Exibir(dialogo,
                  [&] {
                      dialogo.MkEd_DataIni->clear();
                      dialogo.MkEd_DataFim->clear();
                      Digitar(dialogo.MkEd_DataIni, u"10032026"_s);
                      QTest::mouseClick(dialogo.Btn_Pesquisar, Qt::LeftButton);
                  }),
        mrOk);
    EXPECT_EQ(dialogo.FDataIni, 0) << "one date: no period";
    EXPECT_EQ(dialogo.FDataFim, 0);

    EXPECT_EQ(Exibir(dialogo,
                  [&] {
                      Digitar(dialogo.MkEd_DataIni, u"10032026"_s);
                      Digitar(dialogo.MkEd_DataFim, u"09032026"_s);
                      QTest::mouseClick(dialogo.Btn_Pesquisar, Qt::LeftButton);
                      ASSERT_EQ(Perguntas.size(), 1);
                      EXPECT_TRUE(Perguntas[0].startsWith(u"Insira uma Data válida."_s))
                          << Perguntas[0].toStdString();
                      EXPECT_TRUE(dialogo.isVisible());
                      Digitar(dialogo.MkEd_DataFim, u"10032026"_s);
                      QTest::mouseClick(dialogo.Btn_Pesquisar, Qt::LeftButton);
                  }),
        mrOk);
    EXPECT_EQ(dialogo.FDataIni, Rtl::EncodeDate(2026, 3, 10)) << "the same day is a period";
    EXPECT_EQ(dialogo.FDataFim, Rtl::EncodeDate(2026, 3, 10));
}

TEST_F(FiltrosAgenda, ClearingAndSearchingClearsEveryFilter)
{
    TfOtr_FiltrosAgenda dialogo;
    dialogo.FCliente = kCliente;
    dialogo.FCategoria = 1;
    dialogo.FContato = u"Jorge"_s;
    dialogo.FMensagem = u"boleto"_s;
    dialogo.FDataIni = Rtl::EncodeDate(2026, 3, 10);
    dialogo.FDataFim = Rtl::EncodeDate(2026, 3, 11);
    EXPECT_EQ(Exibir(dialogo,
                  [&] {
                      EXPECT_EQ(dialogo.Lbl_Categoria->text(), u"VISITA"_s);
                      EXPECT_EQ(dialogo.MkEd_DataFim->text(), u"11/03/2026"_s);
                      QTest::mouseClick(dialogo.RzButton1, Qt::LeftButton);
                      EXPECT_EQ(dialogo.Lbl_Categoria->text(), QString());
                      EXPECT_EQ(dialogo.FCategoria, 1) << "the values wait for Pesquisar";
                      QTest::mouseClick(dialogo.Btn_Pesquisar, Qt::LeftButton);
                  }),
        mrOk);
    EXPECT_EQ(dialogo.FCliente, 0);
    EXPECT_EQ(dialogo.FCategoria, 0);
    EXPECT_EQ(dialogo.FContato, QString());
    EXPECT_EQ(dialogo.FMensagem, QString());
    EXPECT_EQ(dialogo.FDataIni, 0);
    EXPECT_EQ(dialogo.FDataFim, 0);
}

} // namespace
