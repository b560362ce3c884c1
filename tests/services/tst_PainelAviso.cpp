// The notice board as its user works it: the notice metadata's exact text, the checks in their
// order (a refusal sends nothing), the users picked by function and department, and the send
// as one generic alert that pops up at the receiver and lands in its history.

#include "TAlertaTeste.h"

#include "config/TSysCfgLoader.h"
#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "services/TAvisoMetadata.h"
#include "services/TCns_NotificacaoRecebida.h"
#include "services/T_AlertConfig.h"
#include "services/TfCns_NotificacaoRecebida.h"
#include "services/TfOtr_AlertPopup.h"
#include "services/TfOtr_AlertWindow.h"
#include "services/TfOtr_PainelAviso.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/grids/TMultiSelect.h"

#include <QHeaderView>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::TAlertaTeste;

namespace {

constexpr int kEspera = 15000;

TEST(AvisoMetadata, TheTextIsCompactInKeyOrderWithTheHousesEscaping)
{
    const struct {
        const char *caso;
        TAlertTipoEnvio tipo;
        QString assunto, mensagem, dados, esperado;
    } casos[] = {
        { "two lines and a quote", TAlrTpEnvio_Texto, u"Aviso"_s, u"Linha 1\r\nLinha \"2\""_s, u"ignorado"_s,
            u"{\"tipo\":0,\"assunto\":\"Aviso\",\"mensagem\":\"Linha 1\\r\\nLinha \\\"2\\\"\"}"_s },
        { "slashes of a link", TAlrTpEnvio_Link, u"Site"_s, u"Veja"_s, u"https://a.com/b"_s,
            u"{\"tipo\":2,\"assunto\":\"Site\",\"mensagem\":\"Veja\",\"dados\":\"https:\\/\\/a.com\\/b\"}"_s },
        { "control letters, other controls, backslash, accents", TAlrTpEnvio_Imagem, u"A\\B"_s,
            u"\b\t\f\x01\x1f ação €"_s, u"data:image/png;base64,AB+/"_s,
            u"{\"tipo\":1,\"assunto\":\"A\\\\B\",\"mensagem\":\"\\b\\t\\f\\u0001\\u001F ação €\","
            "\"dados\":\"data:image\\/png;base64,AB+\\/\"}"_s },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TAvisoMetadata::Montar(caso.tipo, caso.assunto, caso.mensagem, caso.dados), caso.esperado)
            << caso.caso;
}

class PainelAviso : public TAlertaTeste {
protected:
    void SetUp() override
    {
        TAlertaTeste::SetUp();
        Executar(
            u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (1, 'ADMIN', 1, 0, null)"_s);
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                 "values (7, 'NORVIA SISTEMAS LTDA', 'NORVIA', 'S', 1)"_s);
        for (const char *linha :
            {
                "insert into CADASTRO_FUNCAO (ID, DESCRICAO) values (3, 'SUPORTE')",
                "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (4, 'ATENDIMENTO')",
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (21, 'ANA', 'S', 1)",
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (22, 'BRUNO', 'S', "
                "1)",
                "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, FK_DEPARTAMENTO) values (1, "
                "21, 3, 4)",
                "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, FK_DEPARTAMENTO) values (2, "
                "22, 9, 4)",
                "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (2, 'ANA', 0, 0, "
                "21)",
                "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (3, 'BRUNO', 0, 0, "
                "22)",
                "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (23, 'CAIO', 'S', "
                "1)",
                "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, FK_DEPARTAMENTO) values (3, "
                "23, 3, 4)",
                "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (4, 'INATIVO', 0, "
                "1, 23)",
            })
            Executar(QString::fromLatin1(linha));
        GSysCfg().Geral.MultiEmpresa = true;
        GSysCfg().Geral.CfgDefault().EmpresaId = 0;
        FDialogos = std::make_unique<TestToolkit::TDialogosGravados>();
    }

    void TearDown() override
    {
        FTela.reset();
        FHistorico.reset();
        for (TfOtr_AlertWindow *janela : T_AlertWindow::Janelas())
            delete janela;
        TDialogoArquivo::InstalarAbertura({});
        FDialogos.reset();
        TAlertaTeste::TearDown();
    }

    void Abrir()
    {
        FTela = std::make_unique<TfOtr_PainelAviso>();
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }

    void Digitar(QWidget *pEdit, const QString &pTexto)
    {
        pEdit->setFocus();
        QTest::keyClicks(pEdit, pTexto);
    }

    void Tipo(TAlertTipoEnvio pTipo) { FTela->CmbBox_Tipo->setCurrentIndex(pTipo); }

    void Enviar() { QTest::mouseClick(FTela->Btn_Enviar, Qt::LeftButton); }

    // The user's id typed into the picker's emptied edit and confirmed with Enter.
    void Usuario(int pId)
    {
        FTela->Multi_Usuarios->EdPesquisa()->clear();
        Digitar(FTela->Multi_Usuarios->EdPesquisa(), QString::number(pId));
        QTest::keyClick(FTela->Multi_Usuarios->EdPesquisa(), Qt::Key_Return);
    }

    QString Png(int pLargura)
    {
        const QString caminho = FPasta.filePath(u"foto.png"_s);
        QImage imagem(pLargura, 40, QImage::Format_RGB32);
        imagem.fill(Qt::darkGreen);
        EXPECT_TRUE(imagem.save(caminho));
        return caminho;
    }

    void Carregar(const QString &pArquivo)
    {
        TDialogoArquivo::InstalarAbertura([pArquivo](const QString &, const QString &, const QString &,
                                              const QString &) { return pArquivo; });
        QTest::mouseClick(FTela->Btn_Carregar, Qt::LeftButton);
    }

    std::unique_ptr<TestToolkit::TDialogosGravados> FDialogos;
    std::unique_ptr<TfOtr_PainelAviso> FTela;
    std::unique_ptr<TfCns_NotificacaoRecebida> FHistorico;
    QTemporaryDir FPasta;
};

TEST_F(PainelAviso, TheChecksRunInOrderAndARefusalSendsNothing)
{
    Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    Abrir();
    const struct {
        const char *caso;
        std::function<void()> preencher;
        QString mensagem;
    } casos[] = {
        { "no subject", [] {}, u"Preencha o assunto!"_s },
        { "no message", [&] { Digitar(FTela->Ed_Assunto, u"  Aviso"_s); }, u"Preencha a mensagem!"_s },
        { "image kind without image",
            [&] {
                Digitar(FTela->Mm_Mensagem, u"Texto"_s);
                Tipo(TAlrTpEnvio_Imagem);
            },
            u"Preencha a imagem!"_s },
        { "link kind without link", [&] { Tipo(TAlrTpEnvio_Link); }, u"Preencha o link!"_s },
        { "an ftp address", [&] { Digitar(FTela->Ed_Link, u"ftp://arquivos"_s); },
            u"Insira um link válido!"_s },
        { "capital w's",
            [&] {
                FTela->Ed_Link->clear();
                Digitar(FTela->Ed_Link, u"WWW.site.com"_s);
            },
            u"Insira um link válido!"_s },
        { "capital scheme",
            [&] {
                FTela->Ed_Link->clear();
                Digitar(FTela->Ed_Link, u"HTTPS://site.com"_s);
            },
            u"Insira um link válido!"_s },
    };
    for (const auto &caso : casos) {
        FDialogos->Dialogos.clear();
        caso.preencher();
        Enviar();
        ASSERT_EQ(FDialogos->Dialogos.size(), 1) << caso.caso;
        EXPECT_TRUE(FDialogos->Dialogos.first().contains(caso.mensagem))
            << caso.caso << ": " << FDialogos->Dialogos.first().toStdString();
        EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 0) << caso.caso;
    }
    for (const QString &link : { u"www.site.com"_s, u"http://site.com"_s, u"https://site.com/a"_s }) {
        FDialogos->Dialogos.clear();
        FTela->Ed_Link->clear();
        Digitar(FTela->Ed_Link, link);
        Enviar();
        ASSERT_EQ(FDialogos->Dialogos.size(), 1) << link.toStdString();
        EXPECT_TRUE(FDialogos->Dialogos.first().contains(u"Aviso enviado com sucesso!"_s))
            << FDialogos->Dialogos.first().toStdString();
    }
    EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 3);
    EXPECT_EQ(FTela->Ed_Assunto->text(), u"  Aviso"_s) << "the form keeps its contents";
}

TEST_F(PainelAviso, NoUserChosenReachesEverySubscribedRegistrationOfTheSystemAfterTheCommit)
{
    const int meu = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    const int outraMaquina = Registrar(2, u"OUTRA"_s);
    const int silenciado = Registrar(3, u"OUTRA"_s);
    Executar(
        u"update ALRT_REGISTRO_TOPICO set SILENCIADO = 'S' where TIPO = 29 and FK_ALRT_REGISTRO = %1"_s.arg(
            silenciado));
    Registrar(2, u"OUTRA"_s, 1005);
    Abrir();
    int noSucesso = -1;
    FDialogos->AoExibir = [&] { noSucesso = Contar(u"select count(*) from ALERTA"_s); };
    Digitar(FTela->Ed_Assunto, u"Manutencao"_s);
    Digitar(FTela->Mm_Mensagem, u"Linha 1"_s);
    QTest::keyClick(FTela->Mm_Mensagem, Qt::Key_Return);
    QTest::keyClicks(FTela->Mm_Mensagem, u"Diga \"sim\""_s);
    Enviar();
    ASSERT_EQ(FDialogos->Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos->Dialogos.first().contains(u"Aviso enviado com sucesso!"_s));
    EXPECT_EQ(noSucesso, 2) << "the message comes once the rows are committed";
    EXPECT_EQ(
        Contar(u"select count(*) from ALERTA where FK_ALRT_REGISTRO in (%1, %2) and TIPO = 29"_s.arg(meu).arg(
            outraMaquina)),
        2);
    EXPECT_EQ(Valor(u"select first 1 MENSAGEM from ALERTA"_s).AsString(), u"Linha 1\nDiga \"sim\""_s)
        << "the message as typed";
    EXPECT_EQ(Valor(u"select first 1 METADATA from ALERTA"_s).AsString(),
        u"{\"tipo\":0,\"assunto\":\"Manutencao\",\"mensagem\":\"Linha 1\\nDiga \\\"sim\\\"\"}"_s);
}

TEST_F(PainelAviso, UsersArePickedUnderTheFunctionAndDepartmentAndOnlyTheyReceive)
{
    const int ana = Registrar(2, u"M1"_s);
    Registrar(3, u"M2"_s);
    Abrir();
    Digitar(FTela->BtnEd_Funcao, u"99"_s);
    QTest::keyClick(FTela->BtnEd_Funcao, Qt::Key_Tab);
    EXPECT_TRUE(FTela->BtnEd_Funcao->text().isEmpty()) << "a function that does not exist is cleared";
    EXPECT_TRUE(FTela->Lbl_Funcao->text().isEmpty());
    Digitar(FTela->BtnEd_Funcao, u"3"_s);
    QTest::keyClick(FTela->BtnEd_Funcao, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_Funcao->text(), u"SUPORTE"_s);
    Digitar(FTela->BtnEd_Depto, u"4"_s);
    QTest::keyClick(FTela->BtnEd_Depto, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_Depto->text(), u"ATENDIMENTO"_s);
    EXPECT_EQ(
        FTela->CondicaoUsuarios(), u"Usu.STATUS = 0 AND (Fnc.FK_FUNCAO = 3) AND (Fnc.FK_DEPARTAMENTO = 4)"_s);

    Usuario(3); // another function
    Usuario(4); // inactive
    Usuario(2);
    Usuario(2); // no repeated values
    EXPECT_EQ(FTela->Multi_Usuarios->RetornarListaLookup(), (QStringList { u"ANA"_s }));
    EXPECT_TRUE(FTela->Multi_Usuarios->EditText().isEmpty()) << "emptied once a user was added";

    Digitar(FTela->Ed_Assunto, u"Treinamento"_s);
    Digitar(FTela->Mm_Mensagem, u"Amanha"_s);
    Enviar();
    EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 1);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where FK_ALRT_REGISTRO = %1"_s.arg(ana)), 1);
}

TEST_F(PainelAviso, WithoutSeveralCompaniesTheCompanyEditIsDisabledAndKeepsTheDefault)
{
    GSysCfg().Geral.MultiEmpresa = false;
    GSysCfg().Geral.CfgDefault().EmpresaId = 7;
    Abrir();
    EXPECT_FALSE(FTela->BtnEd_Empresa->isEnabled());
    EXPECT_EQ(FTela->BtnEd_Empresa->text(), u"7"_s);
    EXPECT_EQ(FTela->Lbl_Empresa->text(), u"NORVIA"_s);
    Digitar(FTela->Ed_Assunto, u"X"_s);
    Tipo(TAlrTpEnvio_Link);
    EXPECT_TRUE(FTela->Pn_Link->isVisible());
    QTest::mouseClick(FTela->Btn_Limpar, Qt::LeftButton);
    EXPECT_TRUE(FTela->Ed_Assunto->text().isEmpty());
    EXPECT_EQ(FTela->CmbBox_Tipo->currentIndex(), int(TAlrTpEnvio_Texto));
    EXPECT_FALSE(FTela->Pn_Link->isVisible());
    EXPECT_EQ(FTela->BtnEd_Empresa->text(), u"7"_s);
}

TEST_F(PainelAviso, AnImageNoticeCarriesTheWholeFileAndThePreviewIsNarrower)
{
    Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    Abrir();
    Tipo(TAlrTpEnvio_Imagem);
    QTest::mouseDClick(FTela->Img_Imagem, Qt::LeftButton);
    ASSERT_EQ(FDialogos->Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos->Dialogos.first().contains(u"Não há imagem!"_s));

    const QString naoImagem = FPasta.filePath(u"falso.png"_s);
    QFile falso(naoImagem);
    ASSERT_TRUE(falso.open(QIODevice::WriteOnly));
    falso.write("#!/bin/sh\n");
    falso.close();
    Carregar(naoImagem);
    EXPECT_EQ(FDialogos->Dialogos.size(), 2) << "a file that is not such an image is refused";
    EXPECT_TRUE(FTela->CaminhoImagem().isEmpty());

    const QString arquivo = Png(900);
    Carregar(arquivo);
    EXPECT_EQ(FTela->CaminhoImagem(), arquivo);
    EXPECT_EQ(FTela->Img_Imagem->pixmap().width(), 496);
    Digitar(FTela->Ed_Assunto, u"Logo"_s);
    Digitar(FTela->Mm_Mensagem, u"Novo logo"_s);
    Enviar();
    QFile original(arquivo);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(Valor(u"select METADATA from ALERTA"_s).AsString(),
        u"{\"tipo\":1,\"assunto\":\"Logo\",\"mensagem\":\"Novo logo\",\"dados\":\"data:image\\/png;base64,"_s
            + QString::fromLatin1(original.readAll().toBase64()).replace(u"/"_s, u"\\/"_s) + u"\"}"_s);
}

// A new user's first try: three notices to the administrator, who is this running copy.
TEST_F(PainelAviso, SentNoticesPopUpAtTheReceiverAndTheHistoryFindsThemByKind)
{
    GSysCfgLoader().Load(GSysCfg());
    GSysCfg().Usuario(kUsuario).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
    TDadosGerais::getInstance().UsuarioAtual().Tipo = TUsuarioTipo::UsTp_Administrador;
    GSysCfg().Geral.MultiEmpresa = true;
    Servico().Inicializa();
    ASSERT_TRUE(Servico().Iniciado());
    Abrir();
    const auto enviar = [&](TAlertTipoEnvio pTipo, const QString &pAssunto) {
        QTest::mouseClick(FTela->Btn_Limpar, Qt::LeftButton);
        Usuario(kUsuario);
        Tipo(pTipo);
        Digitar(FTela->Ed_Assunto, pAssunto);
        Digitar(FTela->Mm_Mensagem, u"Mensagem de "_s + pAssunto);
        if (pTipo == TAlrTpEnvio_Imagem)
            Carregar(Png(80));
        if (pTipo == TAlrTpEnvio_Link)
            Digitar(FTela->Ed_Link, u"https://www.debian.org/"_s);
        Enviar();
    };
    enviar(TAlrTpEnvio_Texto, u"Texto"_s);
    enviar(TAlrTpEnvio_Imagem, u"Imagem"_s);
    enviar(TAlrTpEnvio_Link, u"Link"_s);
    EXPECT_EQ(FDialogos->Dialogos.filter(u"Aviso enviado com sucesso!"_s).size(), 3)
        << FDialogos->Dialogos.join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Servico().AlertList().size() == 3; }, kEspera));
    for (const TAlert &alerta : Servico().AlertList())
        EXPECT_NE(alerta.FPopup, nullptr) << alerta.FTitulo.toStdString();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Contar(u"select count(*) from ALERTA_LOG"_s) == 3; }, kEspera));

    FHistorico = std::make_unique<TfCns_NotificacaoRecebida>();
    FHistorico->show();
    const auto assuntos = [&] {
        QStringList lista;
        const QTableView *grade = FHistorico->DBGrd_Consulta;
        for (int i = 0; i < grade->model()->rowCount(); ++i)
            lista << grade->model()->index(i, grade->horizontalHeader()->logicalIndex(0)).data().toString();
        return lista;
    };
    const struct {
        int tipo;
        QStringList esperado;
    } buscas[] = {
        { 3, { u"Link"_s, u"Imagem"_s, u"Texto"_s } },
        { TAlrTpEnvio_Texto, { u"Texto"_s } },
        { TAlrTpEnvio_Imagem, { u"Imagem"_s } },
        { TAlrTpEnvio_Link, { u"Link"_s } },
    };
    for (const auto &busca : buscas) {
        FHistorico->CmbBox_Tipo->setCurrentIndex(busca.tipo);
        QTest::mouseClick(FHistorico->Btn_Pesquisar, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return assuntos() == busca.esperado; }, 3000))
            << busca.tipo << ": " << assuntos().join(u',').toStdString();
    }
}

} // namespace
