// "Chamado Técnico" as a technician uses it from the support desk: Ctrl+B and Ctrl+S open the
// dialog, the fields are typed, files attached, and Confirm or Cancel ends it; on an embedded
// database.

#include "../desk/MesaSuporteTeste.h"
#include "ChamadoTecnicoTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/calls/TFrm_Anexo.h"
#include "support/calls/TfCad_ChamadoTecnico.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class DialogoChamado : public TMesaSuporteTeste {
protected:
    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        InserirDadosChamado([this](const QString &pSql) { Executar(pSql); });
    }
    void TearDown() override
    {
        TDialogoArquivo::InstalarAbertura({});
        TMesaSuporteTeste::TearDown();
    }

    std::unique_ptr<TfCad_NovoSuporte> AbrirMesa()
    {
        auto mesa = std::make_unique<TfCad_NovoSuporte>();
        mesa->resize(1000, 600);
        mesa->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mesa.get()));
        return mesa;
    }

    // Presses Ctrl+pTecla on the desk; pNoDialogo runs on the dialog while it is shown.
    void Atalho(
        TfCad_NovoSuporte &pMesa, Qt::Key pTecla, std::function<void(TfCad_ChamadoTecnico &)> pNoDialogo)
    {
        bool respondeu = false;
        FModais.Adicionar([&](QWidget &pJanela) {
            auto *dialogo = qobject_cast<TfCad_ChamadoTecnico *>(&pJanela);
            ASSERT_TRUE(dialogo) << pJanela.metaObject()->className();
            respondeu = true;
            // The bound controls show the new call once the binding's batch has run.
            EXPECT_TRUE(
                QTest::qWaitFor([dialogo] { return !dialogo->Cadastro()->DtSet()->ControlsDisabled(); }));
            pNoDialogo(*dialogo);
            if (dialogo->isVisible())
                dialogo->close();
        });
        QTest::keyClick(&pMesa, pTecla, Qt::ControlModifier);
        EXPECT_TRUE(respondeu);
    }

    static void DigitarCampo(QLineEdit *pEdit, const QString &pTexto)
    {
        Digitar(pEdit, pTexto);
        QTest::keyClick(pEdit, Qt::Key_Tab);
    }

    static void Preencher(TfCad_ChamadoTecnico &pDialogo)
    {
        DigitarCampo(pDialogo.DBBtnEd_Cliente, u"500"_s);
        DigitarCampo(pDialogo.DBBtnEd_Sistema, u"10"_s);
        DigitarCampo(pDialogo.DBBtnEd_Versao, u"20"_s);
        DigitarCampo(pDialogo.DBEd_Descricao, u"nota nao emite"_s);
    }

    int Chamados() { return Valor(u"select count(*) from CHAMADO_TECNICO"_s).AsInteger(); }
};

TEST_F(DialogoChamado, CtrlBOpensABugCallWithTheTemplateAndConfirmingStoresItWithItsPeople)
{
    auto mesa = AbrirMesa();
    Atalho(*mesa, Qt::Key_B, [this](TfCad_ChamadoTecnico &pDialogo) {
        EXPECT_EQ(pDialogo.Caption(), u"Chamado Técnico"_s);
        EXPECT_EQ(pDialogo.PgCtrl_Principal->currentWidget(), pDialogo.TbSht_Solicitacao);
        const QStringList linhas = pDialogo.DBMm_Solicitacao->toPlainText().split(u'\n');
        EXPECT_EQ(linhas.size(), 16);
        EXPECT_EQ(linhas, TfCad_ChamadoTecnico::ModeloSolicitacao());
        EXPECT_EQ(linhas.at(8), u"Problema: "_s) << "the trailing blank is part of the line";
        Preencher(pDialogo);
        EXPECT_EQ(pDialogo.DBLbl_Cliente->text(), u"MERCADO BOM PRECO"_s);
        EXPECT_EQ(pDialogo.DBEd_Descricao->text(), u"NOTA NAO EMITE"_s);
        QTest::keyClick(&pDialogo, Qt::Key_F10);
        EXPECT_FALSE(pDialogo.isVisible());
        EXPECT_EQ(pDialogo.ModalResult(), mrOk);
    });
    ASSERT_EQ(Chamados(), 1);
    EXPECT_EQ(Valor(u"select TIPO || ':' || DEPTO_RESPONSAVEL || ':' || DESCRICAO from CHAMADO_TECNICO"_s)
                  .AsString(),
        u"0:8:NOTA NAO EMITE"_s);
    EXPECT_EQ(
        Valor(u"select list(FK_USUARIO || ':' || DEPARTAMENTO) from (select * from CHAMADO_TECNICO_RESPONS "
              "order by ID)"_s)
            .AsString(),
        u"6:8,7:8,8:5"_s)
        << "the opener first, then the supervisor and the level-3 permission holder";
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
}

TEST_F(DialogoChamado, CtrlSOpensASuggestionWithAnEmptyRequestAddressedToRequirements)
{
    auto mesa = AbrirMesa();
    Atalho(*mesa, Qt::Key_S, [](TfCad_ChamadoTecnico &pDialogo) {
        EXPECT_TRUE(pDialogo.DBMm_Solicitacao->toPlainText().isEmpty());
        Preencher(pDialogo);
        pDialogo.DBMm_Solicitacao->setFocus();
        QTest::keyClicks(pDialogo.DBMm_Solicitacao, u"Gerar o relatorio em PDF"_s);
        Clicar(pDialogo.Btn_Confirmar);
    });
    EXPECT_EQ(Valor(u"select TIPO || ':' || DEPTO_RESPONSAVEL || ':' || SOLICITACAO from CHAMADO_TECNICO"_s)
                  .AsString(),
        u"1:9:Gerar o relatorio em PDF"_s);
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_RESPONS"_s).AsInteger(), 1) << "only the opener";
}

TEST_F(DialogoChamado, AFailedCheckLeavesTheDialogOpenWithWhatWasTyped)
{
    auto mesa = AbrirMesa();
    Atalho(*mesa, Qt::Key_B, [this](TfCad_ChamadoTecnico &pDialogo) {
        DigitarCampo(pDialogo.DBBtnEd_Cliente, u"500"_s);
        DigitarCampo(pDialogo.DBEd_Descricao, u"sem sistema"_s);
        Clicar(pDialogo.Btn_Confirmar);
        EXPECT_TRUE(Mostrou(u"Por favor, selecione o sistema!"_s)) << Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(pDialogo.focusWidget(), pDialogo.DBBtnEd_Sistema) << "the empty field gets the focus";
        EXPECT_TRUE(pDialogo.isVisible());
        EXPECT_EQ(pDialogo.DBEd_Descricao->text(), u"SEM SISTEMA"_s);
        DigitarCampo(pDialogo.DBBtnEd_Sistema, u"10"_s);
        DigitarCampo(pDialogo.DBBtnEd_Versao, u"20"_s);
        Clicar(pDialogo.Btn_Confirmar);
        EXPECT_FALSE(pDialogo.isVisible());
    });
    EXPECT_EQ(Chamados(), 1);
}

TEST_F(DialogoChamado, CancellingAfterAttachingFilesWritesNothing)
{
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(u"tela.png"_s));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("png");
    arquivo.close();
    TDialogoArquivo::InstalarAbertura([&](const QString &, const QString &, const QString &,
                                          const QString &) { return arquivo.fileName(); });
    auto mesa = AbrirMesa();
    Atalho(*mesa, Qt::Key_B, [](TfCad_ChamadoTecnico &pDialogo) {
        Preencher(pDialogo);
        ClicarAba(pDialogo.PgCtrl_Principal, 1);
        Clicar(pDialogo.Frm_Anexo->Btn_Anexar);
        EXPECT_EQ(pDialogo.PgCtrl_Principal->tabText(1), u"Anexos(1)"_s);
        QTest::keyClick(&pDialogo, Qt::Key_Escape);
        EXPECT_FALSE(pDialogo.isVisible());
        EXPECT_EQ(pDialogo.ModalResult(), mrCancel);
    });
    EXPECT_EQ(Chamados(), 0);
    EXPECT_EQ(Valor(u"select count(*) from CHAMADO_TECNICO_ANEXO"_s).AsInteger(), 0);
}

TEST_F(DialogoChamado, AnOpenerWithoutAJobTypeCannotOpenTheDialog)
{
    Entrar(kDiego, 101, 3);
    auto mesa = AbrirMesa();
    QTest::keyClick(mesa.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(Mostrou(u"O Usuário não possui um cargo definido!"_s)) << Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FModais.Inesperados, 0) << "no dialog was shown";
    EXPECT_EQ(Chamados(), 0);
}

TEST_F(DialogoChamado, AnInactiveCustomerIsClearedWhileTyping)
{
    auto mesa = AbrirMesa();
    Atalho(*mesa, Qt::Key_B, [this](TfCad_ChamadoTecnico &pDialogo) {
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (510, 'INATIVO LTDA', 2)"_s);
        DigitarCampo(pDialogo.DBBtnEd_Cliente, u"510"_s);
        EXPECT_TRUE(Mostrou(u"Cliente Inativo! favor entrar em contato com o Departamento Financeiro."_s))
            << Dialogos.join(u'\n').toStdString();
        EXPECT_TRUE(pDialogo.DBBtnEd_Cliente->text().isEmpty());
        Clicar(pDialogo.Btn_Cancelar);
    });
    EXPECT_EQ(Chamados(), 0);
}

} // namespace
