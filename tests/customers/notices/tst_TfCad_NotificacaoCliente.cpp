// The customer notices screen tried as a new user would: text, image and link notices written
// and sent, the refusals in their order, a customer locking group and state, the list showing
// the notice just sent, a code search over every other filter, and a user without the right
// to write notices.

#include "NotificacaoTeste.h"

#include "access/TPermissaoPadrao.h"
#include "customers/notices/TCad_NotificacaoCliente.h"
#include "customers/notices/TfCad_NotificacaoCliente.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestNotificacao;

namespace {

const QString kEnviar = u"Deseja realmente enviar essa notificação?"_s;

class TelaNotificacaoCliente : public TBaseNotificacao {
protected:
    void SetUp() override
    {
        TBaseNotificacao::SetUp();
        Conceder(TSysPermicao::SysPerc_Sim);
        // The screen's permission module, so that its buttons are guarded as in the program.
        TPermissaoPadrao::CopiarModulos(&FModulos, &FExcecoes);
        TDialogoArquivo::InstalarAbertura(
            [this](const QString &, const QString &, const QString &, const QString &) { return FImagem; });
        FTela = std::make_unique<TfCad_NotificacaoCliente>();
        FTela->resize(1000, 750);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    void TearDown() override
    {
        FTela.reset();
        TPermissaoPadrao::INICIALIZAR();
        TDialogoArquivo::InstalarAbertura({});
        TBaseNotificacao::TearDown();
    }

    static void Conceder(TSysPermicao pDireito)
    {
        GSysCfg().Usuario(8).PermissaoLista.insert(
            u"TFCAD_NOTIFICACAOCLIENTE"_s, { TSysPermicao::SysPerc_Sim, pDireito, pDireito, pDireito });
    }

    void Esperar()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !FTela->Cad_NotificacaoCliente()->DtSet()->ControlsDisabled(); }));
        QCoreApplication::processEvents();
    }

    void Clicar(QAbstractButton *pBotao)
    {
        ASSERT_TRUE(pBotao->isEnabled() && pBotao->isVisible()) << pBotao->objectName().toStdString();
        QTest::mouseClick(pBotao, Qt::LeftButton);
        Esperar();
    }

    QAbstractButton *Botao(const char *pNome) const
    {
        return qobject_cast<QAbstractButton *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    void Digitar(QWidget *pEdit, const QString &pTexto)
    {
        pEdit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pEdit] { return pEdit->hasFocus(); }));
        if (auto *linha = qobject_cast<QLineEdit *>(pEdit))
            linha->selectAll();
        QTest::keyClicks(pEdit, pTexto);
    }

    void Sair(QWidget *pEdit)
    {
        QTest::keyClick(pEdit, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([pEdit] { return !pEdit->hasFocus(); }));
        Esperar();
    }

    // Picks the caption pTexto in pEscolha with the arrow keys.
    void Escolher(QComboBox *pEscolha, const QString &pTexto)
    {
        const int alvo = pEscolha->findText(pTexto);
        ASSERT_GE(alvo, 0) << pTexto.toStdString();
        pEscolha->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pEscolha] { return pEscolha->hasFocus(); }));
        while (pEscolha->currentIndex() < alvo)
            QTest::keyClick(pEscolha, Qt::Key_Down);
        while (pEscolha->currentIndex() > alvo)
            QTest::keyClick(pEscolha, Qt::Key_Up);
        Esperar();
    }

    // F10 with the confirmation answered yes; the questions and refusals it raised.
    QStringList Enviar()
    {
        Perguntas.clear();
        Respostas.enqueue(true);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : FTela.get(), Qt::Key_F10);
        Esperar();
        Respostas.clear();
        return Perguntas;
    }

    void Escrever(const QString &pAssunto, const QString &pMensagem)
    {
        Digitar(FTela->DBEd_Assunto, pAssunto);
        Digitar(FTela->DBMm_Mensagem, pMensagem);
    }

    int Linhas() const
    {
        auto *grade = qobject_cast<QAbstractItemView *>(FTela->FindComponent(u"Grd_Grade"_s));
        return grade->model() ? grade->model()->rowCount() : 0;
    }

    int Ultima() { return Valor(u"select max(ID) from SYS_NOTIFICACAO_CLIENTE"_s).AsInteger(); }

    std::unique_ptr<TfCad_NotificacaoCliente> FTela;
    QList<TSysModulo> FModulos { [] {
        TSysModulo modulo;
        modulo.MODULO = TShortAnsiString<50>(u"TfCad_NotificacaoCliente"_s);
        return modulo;
    }() };
    QStringList FExcecoes;
};

TEST_F(TelaNotificacaoCliente, ATextNoticeIsRefusedUntilItHasSubjectAndMessageThenListedAlone)
{
    Executar({ "insert into SYS_NOTIFICACAO_CLIENTE (ID, TIPO, SISTEMA, ASSUNTO, MENSAGEM) values (1, 0, 0, "
               "'ANTERIOR', 'x')",
        "set generator GEN_SYS_NOTIFICACAO_CLIENTE to 1" });
    EXPECT_FALSE(Botao("Btn_Editar")->isVisible());
    EXPECT_FALSE(Botao("Btn_Excluir")->isVisible());
    EXPECT_EQ(Botao("Btn_Gravar")->text(), u"Enviar [F10]"_s);
    Clicar(Botao("Btn_Novo"));
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_FALSE(FTela->Pnl_Link->isVisible());
    EXPECT_FALSE(FTela->Pnl_Imagem->isVisible());
    EXPECT_EQ(Enviar(), (QStringList { kEnviar, u"Preencha o assunto!"_s }));
    Digitar(FTela->DBEd_Assunto, u"manutencao"_s);
    EXPECT_EQ(FTela->DBEd_Assunto->text(), u"MANUTENCAO"_s);
    EXPECT_EQ(Enviar(), (QStringList { kEnviar, u"Preencha a mensagem!"_s }));
    Digitar(FTela->DBMm_Mensagem, u"Servidor parado no domingo."_s);
    Escolher(FTela->DBCmbBox_Tipo, u"Texto"_s);
    Escolher(FTela->DBCmbBox_Sistema, u"Norvia NFE"_s);
    // Answering no keeps the notice being written.
    Perguntas.clear();
    Respostas.enqueue(false);
    QTest::keyClick(FTela->DBMm_Mensagem, Qt::Key_F10);
    Esperar();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Perguntas, QStringList { kEnviar });
    EXPECT_EQ(Enviar(), QStringList { kEnviar });
    ASSERT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Ultima(), 2);
    EXPECT_EQ(Valor(u"select ASSUNTO || '|' || TIPO || '|' || SISTEMA || '|' || FK_USUARIO from "
                    "SYS_NOTIFICACAO_CLIENTE where ID = 2"_s)
                  .AsString(),
        u"MANUTENCAO|0|2|8"_s);
    EXPECT_EQ(FTela->findChild<QTabWidget *>()->currentIndex(), TfCadastroPadrao::PgConsulta);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas() == 1; }));
    EXPECT_EQ(FTela->Cns_NotificacaoCliente()->DtSet()->FieldByName(u"ID"_s).AsInteger(), 2);
}

TEST_F(TelaNotificacaoCliente, AnImageNoticeStoresThePictureAndALinkNoticeNeedsAValidAddress)
{
    Clicar(Botao("Btn_Novo"));
    Escrever(u"NOVO PONTO"_s, u"Conheca"_s);
    Escolher(FTela->DBCmbBox_Tipo, u"Imagem"_s);
    EXPECT_TRUE(FTela->Pnl_Imagem->isVisible());
    EXPECT_FALSE(FTela->Pnl_Link->isVisible());
    EXPECT_EQ(Enviar(), (QStringList { kEnviar, u"Preencha a imagem!"_s }));
    Clicar(FTela->Btn_Carregar);
    EXPECT_FALSE(FTela->Img_Imagem->pixmap().isNull());
    EXPECT_EQ(Enviar(), QStringList { kEnviar });
    const int imagem = Ultima();
    EXPECT_EQ(Valor(u"select iif(IMAGEM is not null and LINK is null, 'S', 'N') from SYS_NOTIFICACAO_CLIENTE "
                    "where ID = %1"_s.arg(imagem))
                  .AsString(),
        u"S"_s);

    // The picture loaded, then the kind switched to "Link": no picture is stored.
    Clicar(Botao("Btn_Novo"));
    EXPECT_TRUE(FTela->Img_Imagem->pixmap().isNull());
    Escrever(u"SITE NOVO"_s, u"Visite"_s);
    Escolher(FTela->DBCmbBox_Tipo, u"Imagem"_s);
    Clicar(FTela->Btn_Carregar);
    Escolher(FTela->DBCmbBox_Tipo, u"Link"_s);
    EXPECT_TRUE(FTela->Pnl_Link->isVisible());
    EXPECT_FALSE(FTela->Pnl_Imagem->isVisible());
    EXPECT_EQ(Enviar(), (QStringList { kEnviar, u"Preencha o link!"_s }));
    Digitar(FTela->DBEd_Link, u"FTP://norvia.com.br"_s);
    EXPECT_EQ(FTela->DBEd_Link->text(), u"ftp://norvia.com.br"_s);
    EXPECT_EQ(Enviar(), (QStringList { kEnviar, u"Insira um link válido!"_s }));
    Digitar(FTela->DBEd_Link, u"www.norvia.com.br"_s);
    EXPECT_EQ(Enviar(), QStringList { kEnviar });
    ASSERT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(
        Valor(u"select iif(IMAGEM is null, LINK, 'COM IMAGEM') from SYS_NOTIFICACAO_CLIENTE where ID = %1"_s
                  .arg(Ultima()))
            .AsString(),
        u"www.norvia.com.br"_s);
    // Opening the image notice shows its picture.
    Digitar(FTela->Ed_Codigo, QString::number(imagem));
    Clicar(Botao("BtBtn_Pesquisar"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas() == 1; }));
    FTela->findChild<QTabWidget *>()->setCurrentIndex(TfCadastroPadrao::PgPrincipal);
    Esperar();
    EXPECT_EQ(FTela->DBCmbBox_Tipo->currentText(), u"Imagem"_s);
    EXPECT_TRUE(FTela->Pnl_Imagem->isVisible());
    EXPECT_FALSE(FTela->Img_Imagem->pixmap().isNull());
}

TEST_F(TelaNotificacaoCliente, ACustomerLocksGroupAndStateAndClearingItUnlocksThem)
{
    Clicar(Botao("Btn_Novo"));
    Digitar(FTela->DBBtnEd_Grupo, u"5"_s);
    Sair(FTela->DBBtnEd_Grupo);
    Escolher(FTela->DBCmbBox_UF, u"SP"_s);
    Digitar(FTela->DBBtnEd_Cliente, u"20"_s);
    Sair(FTela->DBBtnEd_Cliente);
    EXPECT_EQ(FTela->DBLbl_Cliente->text(), u"MERCADO BOA VISTA LTDA"_s);
    EXPECT_FALSE(FTela->DBBtnEd_Grupo->isEnabled());
    EXPECT_FALSE(FTela->DBCmbBox_UF->isEnabled());
    EXPECT_TRUE(FTela->DBBtnEd_Grupo->text().isEmpty());
    EXPECT_EQ(FTela->DBCmbBox_UF->currentIndex(), 0);
    Escrever(u"SO PARA VOCE"_s, u"oi"_s);
    EXPECT_EQ(Enviar(), QStringList { kEnviar });
    EXPECT_EQ(
        Valor(u"select coalesce(FK_CADASTRO_GRUPO, 0) || '|' || coalesce(UF, '') || '|' || FK_CADASTRO from "
              "SYS_NOTIFICACAO_CLIENTE where ID = %1"_s.arg(Ultima()))
            .AsString(),
        u"0||20"_s);

    Clicar(Botao("Btn_Novo"));
    Digitar(FTela->DBBtnEd_Cliente, u"21"_s);
    Sair(FTela->DBBtnEd_Cliente);
    EXPECT_FALSE(FTela->DBBtnEd_Grupo->isEnabled());
    FTela->DBBtnEd_Cliente->setFocus();
    FTela->DBBtnEd_Cliente->selectAll();
    QTest::keyClick(FTela->DBBtnEd_Cliente, Qt::Key_Delete);
    Sair(FTela->DBBtnEd_Cliente);
    EXPECT_TRUE(FTela->DBBtnEd_Grupo->isEnabled());
    EXPECT_TRUE(FTela->DBCmbBox_UF->isEnabled());
    // Cancelling asks first and leaves nothing written.
    const int antes = Ultima();
    Respostas.enqueue(true);
    Perguntas.clear();
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_EQ(Perguntas, QStringList { u"Deseja realmente cancelar a inclusão dessa notificação?"_s });
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Ultima(), antes);
}

TEST_F(TelaNotificacaoCliente, ACodeSearchIgnoresEveryOtherFilterAndAnUnknownCodeEmptiesItsEdit)
{
    Executar(
        { "insert into SYS_NOTIFICACAO_CLIENTE (ID, TIPO, SISTEMA, FK_CADASTRO, ASSUNTO, MENSAGEM) values "
          "(1, 0, 0, 20, 'AVISO UM', 'x')",
            "insert into SYS_NOTIFICACAO_CLIENTE (ID, TIPO, SISTEMA, UF, ASSUNTO, MENSAGEM) values "
            "(2, 2, 3, 'SP', 'AVISO DOIS', 'y')" });
    Digitar(FTela->BtnEd_Cliente, u"99"_s);
    Sair(FTela->BtnEd_Cliente);
    EXPECT_TRUE(FTela->BtnEd_Cliente->text().isEmpty());
    Digitar(FTela->BtnEd_Cliente, u"20"_s);
    Sair(FTela->BtnEd_Cliente);
    EXPECT_EQ(FTela->Lbl_Cliente->text(), u"BOA VISTA"_s);
    Escolher(FTela->CmbBox_Tipo, u"Link"_s);
    Digitar(FTela->Ed_Assunto, u"nada"_s);
    Digitar(FTela->Ed_Codigo, u"2"_s);
    Clicar(Botao("BtBtn_Pesquisar"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas() == 1; }));
    EXPECT_EQ(FTela->Cns_NotificacaoCliente()->DtSet()->FieldByName(u"ID"_s).AsInteger(), 2);
    EXPECT_EQ(FTela->Cns_NotificacaoCliente()->DtSet()->FieldByName(u"TIPO"_s).DisplayText(), u"Link"_s);
    // Without the code the other filters hold: customer 20 has no link notice.
    Digitar(FTela->Ed_Codigo, QString());
    QTest::keyClick(FTela->Ed_Codigo, Qt::Key_Backspace);
    Clicar(Botao("BtBtn_Pesquisar"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas() == 0; }));
    QTest::keyClick(FTela->Ed_Assunto, Qt::Key_F4);
    Esperar();
    EXPECT_TRUE(FTela->BtnEd_Cliente->text().isEmpty());
    EXPECT_EQ(FTela->CmbBox_Tipo->currentText(), u"Todos"_s);
    Clicar(Botao("BtBtn_Pesquisar"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Linhas() == 2; }));
}

TEST_F(TelaNotificacaoCliente, AUserWithoutTheRightCannotStartANotice)
{
    Conceder(TSysPermicao::SysPerc_Nao);
    Perguntas.clear();
    QTest::mouseClick(Botao("Btn_Novo"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(FTela->EmEdicao());
    QTest::keyClick(FTela->Ed_Assunto, Qt::Key_F2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Perguntas, (QStringList { u"ACESSO RESTRITO!"_s, u"ACESSO RESTRITO!"_s }));
    EXPECT_EQ(Contar(u"select count(*) from SYS_NOTIFICACAO_CLIENTE"_s), 0);
}

} // namespace
