// The mobile tokens on an embedded database, the screens used as a person does: a new
// token's defaults, the checks of a save in order (the local user before any address, the
// address the preferred server needs), the local credentials open only with local
// authentication, the list after a save, a delete without checks, the filters, a user who
// may not create, and the look-up screen that lists a customer's tokens once its address
// facts match.

#include "../../lookup/catalogue/tst_CatalogoHelpers.h"
#include "TelaCadastroTokenTeste.h"
#include "TokenMobileTeste.h"

#include "customers/tokens/TCad_TokenMobile.h"
#include "customers/tokens/TFOtr_VerificacaoTokenMobile.h"
#include "customers/tokens/TfCad_TokenMobile.h"
#include "customers/tokens/TfCns_TokenMobile.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "support/TServidorHttpRoteiro.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

using namespace TestCadastro;
using namespace TestCadastro::Pessoa;
using namespace Qt::StringLiterals;

namespace {

class TelaTokenMobile : public TTelaCadastroToken<TBaseTokenMobile, TfCad_TokenMobile> {
protected:
    void SetUp() override
    {
        TTelaCadastroToken::SetUp();
        Executar({ "insert into CADASTRO_TOKEN_MOBILE (ID, FK_CADASTRO, DESCRICAO, TOKEN, SERVIDOR_IP, "
                   "SERVIDOR_PORTA, SERVIDOR_PREFERENCIAL, SERVIDOR_USA_AUT_LOCAL, USA_CONFIG_SERVIDOR, "
                   "FK_USUARIO) values (1, 50, 'VENDAS EXTERNAS', 'ab12c', 'srv.norte', 9090, 0, 'N', 'N', "
                   "8)",
            "insert into CADASTRO_TOKEN_MOBILE (ID, FK_CADASTRO, DESCRICAO, TOKEN, SERVIDOR_IP, "
            "SERVIDOR_PORTA, SERVIDOR_PREFERENCIAL, SERVIDOR_USA_AUT_LOCAL, USA_CONFIG_SERVIDOR, FK_USUARIO) "
            "values (2, 60, 'INVENTARIO', 'XY34Z', 'srv.avulso', 8080, 2, 'N', 'S', 8)",
            "set generator GEN_CADASTRO_TOKEN_MOBILE to 10" });
        TInstallSettings::Set(u"MOBILE_SERVIDOR_REMOTO"_s, u"replicacao.casa.local"_s);
        Direitos("TfCad_TokenMobile", true, true, true);
        Direitos("TfCns_TokenMobile", true, true, true);
    }
    void Abrir() { TTelaCadastroToken::Abrir(800); }
    TDataSet *Registro() const override { return FTela->Cad_TokenMobile()->DtSet(); }
    QString Gravado(int pId, const char *pColunas)
    {
        return Valor(u"select "_s + QString::fromLatin1(pColunas)
            + u" from CADASTRO_TOKEN_MOBILE where ID = "_s + QString::number(pId))
            .AsString();
    }
};

TEST_F(TelaTokenMobile, ANewTokenHasItsDefaultsAndTheChecksComeInOrder)
{
    Abrir();
    Codigos << u"m7c2h"_s;
    Clicar(Botao("Btn_Novo"));
    EsperarCampos();
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(FTela->DBEd_Token->text(), u"m7c2h"_s);
    EXPECT_TRUE(FTela->DBEd_Token->isReadOnly());
    EXPECT_EQ(FTela->DBCmbBox_ServidorPreferencial->currentText(), u"Local"_s);
    EXPECT_EQ(FTela->DBLbl_ServidorIP->text(), u"replicacao.casa.local"_s);
    EXPECT_EQ(FTela->DBLbl_ServidorPorta->text(), u"8080"_s);
    EXPECT_EQ(FTela->DBCmbBox_UsaAutLocal->currentText(), u"Não"_s);
    EXPECT_EQ(FTela->DBCmbBox_UsaConfigServidor->currentText(), u"Não"_s);
    EXPECT_EQ(FTela->DBLbl_Usuario->text(), u"ANA"_s);
    EXPECT_FALSE(FTela->DBLbl_DataCadastro->text().isEmpty());
    EXPECT_FALSE(FTela->DBEd_UserLocal->isEnabled()) << "local authentication is \"Não\"";
    EXPECT_FALSE(FTela->Btn_VerificarToken->isEnabled());

    const std::pair<std::function<void()>, const char *> passos[] = {
        { [] {}, "Informe o Cliente!" },
        { [this] { DigitarESair(FTela->DBBtnEd_Cliente, u"50"_s); }, "Informe a Descrição!" },
        { [this] {
             Digitar(FTela->DBEd_Descricao, u"forca de vendas"_s);
             Escolher(FTela->DBCmbBox_UsaAutLocal, u"Sim"_s);
         },
            "Informe o Usuário Local!" },
        { [this] { Digitar(FTela->DBEd_UserLocal, u"mobile"_s); }, "Informe a Senha Local!" },
        { [this] { Digitar(FTela->DBEd_PasswordLocal, u"segredo"_s); }, "Informe o IP do Servidor Local!" },
        { [this] { Digitar(FTela->DBEd_ServidorIPLocal, u"192.168.0.9"_s); },
            "Informe a Porta do Servidor Local!" },
    };
    for (const auto &[passo, mensagem] : passos) {
        passo();
        Gravar();
        EXPECT_TRUE(FTela->EmEdicao()) << mensagem;
        EXPECT_TRUE(Perguntas.contains(QString::fromUtf8(mensagem))) << Perguntas.join(u'|').toStdString();
    }
    EXPECT_TRUE(FTela->DBEd_UserLocal->isEnabled());
    EXPECT_EQ(FTela->DBEd_PasswordLocal->echoMode(), QLineEdit::Password);
    // With the remote server preferred the local address is no longer needed.
    Escolher(FTela->DBCmbBox_ServidorPreferencial, u"Somente Remoto"_s);
    Gravar();
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(
        Gravado(11,
            "FK_CADASTRO || '|' || DESCRICAO || '|' || SERVIDOR_PREFERENCIAL || '|' || SERVIDOR_IP || '|' "
            "|| SERVIDOR_PORTA || '|' || SERVIDOR_USA_AUT_LOCAL || '|' || SERVIDOR_USER_LOCAL || '|' || "
            "SERVIDOR_PASSWORD_LOCAL || '|' || USA_CONFIG_SERVIDOR || '|' || FK_USUARIO"),
        u"50|FORCA DE VENDAS|2|replicacao.casa.local|8080|S|MOBILE|segredo|N|8"_s);
    EXPECT_EQ(Linhas(Grade()), 3) << "the list shows every token after a save";
}

TEST_F(TelaTokenMobile, TheLocalAuthenticationOpensTheLocalCredentialsOnlyWhileEditing)
{
    Abrir();
    Pesquisar(2);
    ASSERT_NO_FATAL_FAILURE(EditarLinha(0));
    EXPECT_FALSE(FTela->DBEd_UserLocal->isEnabled());
    Escolher(FTela->DBCmbBox_UsaAutLocal, u"Sim"_s);
    EXPECT_TRUE(FTela->DBEd_UserLocal->isEnabled());
    EXPECT_TRUE(FTela->DBEd_PasswordLocal->isEnabled());
    Escolher(FTela->DBCmbBox_UsaAutLocal, u"Não"_s);
    EXPECT_FALSE(FTela->DBEd_PasswordLocal->isEnabled());
    Escolher(FTela->DBCmbBox_ServidorPreferencial, u"Local"_s);
    Gravar();
    EXPECT_TRUE(Perguntas.contains(u"Informe o IP do Servidor Local!"_s))
        << Perguntas.join(u'|').toStdString();
    Respostas << true;
    Clicar(Botao("Btn_Cancelar"));
    EXPECT_TRUE(Perguntas.contains(u"Deseja realmente cancelar a inclusao/alteracao desse registro?"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_EQ(Gravado(1, "SERVIDOR_PREFERENCIAL"), u"0"_s);
    EXPECT_EQ(Linhas(Grade()), 0) << "the list is closed";
}

TEST_F(TelaTokenMobile, ADeleteAsksAndChecksNothing)
{
    Executar({ "update CADASTRO_TOKEN_MOBILE set SERVIDOR_PREFERENCIAL = 1 where ID = 2" });
    Abrir();
    Pesquisar(2);
    ClicarLinha(Grade(), 1);
    Respostas << true;
    Clicar(Botao("Btn_Excluir"));
    EXPECT_TRUE(Perguntas.contains(u"Deseja realmente excluir o Token?"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select list(ID) from CADASTRO_TOKEN_MOBILE"_s).AsString(), u"1"_s);
}

TEST_F(TelaTokenMobile, TheFiltersFindByCodeDescriptionCustomerAndGroup)
{
    Abrir();
    const std::pair<std::function<void()>, int> casos[] = {
        { [this] { Digitar(FTela->Ed_Token, u"xy34z"_s); }, 1 },
        { [this] { Digitar(FTela->Ed_Token, u"ab12c' or '1'='1"_s); }, 0 },
        { [this] { Digitar(FTela->Ed_Descricao, u"vendas"_s); }, 1 },
        { [this] { DigitarESair(FTela->BtnEd_GrupoEmpresa, u"10"_s); }, 1 },
        { [this] { DigitarESair(FTela->BtnEd_Cliente, u"60"_s); }, 1 },
        { [] {}, 2 },
    };
    for (const auto &[filtro, linhas] : casos) {
        QTest::keyClick(FTela.get(), Qt::Key_F4);
        filtro();
        Pesquisar(linhas);
    }
    DigitarESair(FTela->BtnEd_GrupoEmpresa, u"10"_s);
    EXPECT_EQ(FTela->Lbl_GrupoEmpresa->text(), u"GRUPO NORTE"_s);
    DigitarESair(FTela->BtnEd_Cliente, u"999"_s);
    EXPECT_TRUE(FTela->BtnEd_Cliente->text().isEmpty()) << "a code without a customer is cleared";
}

TEST_F(TelaTokenMobile, AUserWhoMayNotCreateIsRefused)
{
    Direitos("TfCad_TokenMobile", false, true, true);
    Abrir();
    QTest::mouseClick(Botao("Btn_Novo"), Qt::LeftButton);
    QTest::keyClick(FTela.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
    EXPECT_FALSE(FTela->EmEdicao());
    EXPECT_GE(Perguntas.filter(u"ACESSO RESTRITO"_s).size(), 2) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_MOBILE"_s).AsInteger(), 2);
}

// Two screens drew the same code: the one saved second gets a new code.
TEST_F(TelaTokenMobile, ACodeTakenMeanwhileIsRedrawnOnSave)
{
    Abrir();
    Codigos << u"ab12c"_s << u"new00"_s;
    Clicar(Botao("Btn_Novo"));
    EsperarCampos();
    DigitarESair(FTela->DBBtnEd_Cliente, u"60"_s);
    Digitar(FTela->DBEd_Descricao, u"deposito"_s);
    Escolher(FTela->DBCmbBox_ServidorPreferencial, u"Remoto"_s);
    Gravar();
    EXPECT_FALSE(FTela->EmEdicao()) << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select TOKEN from CADASTRO_TOKEN_MOBILE where DESCRICAO = 'DEPOSITO'"_s).AsString(),
        u"new00"_s);
}

TEST_F(TelaTokenMobile, AnotherWorkstationsChangeIsNotOverwritten)
{
    Abrir();
    Pesquisar(2);
    ASSERT_NO_FATAL_FAILURE(EditarLinha(0));
    Executar({ "update CADASTRO_TOKEN_MOBILE set DESCRICAO = 'OUTRA ESTACAO' where ID = 1" });
    Digitar(FTela->DBEd_Descricao, u"esta estacao"_s);
    Gravar();
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Perguntas.contains(TAbsDtSet::MensagemRegistroAlterado()))
        << Perguntas.join(u'|').toStdString();
    EXPECT_EQ(Gravado(1, "DESCRICAO"), u"OUTRA ESTACAO"_s);
}

TEST_F(TelaTokenMobile, VerifyingATokenChecksItsCustomerAndRemoteServer)
{
    TestSupport::TServidorHttpRoteiro servidor([](const TestSupport::TPedidoHttp &, int) {
        return TestSupport::TServidorHttpRoteiro::Resposta(200, "{}");
    });
    TInstallSettings::Set(u"MOBILE_SERVIDOR_ARQUIVOS"_s, servidor.Url());
    FObservador->Executar(
        u"update CADASTRO_TOKEN_MOBILE set SERVIDOR_IP = '127.0.0.1', SERVIDOR_PORTA = %1 where ID = 1"_s.arg(
            QUrl(servidor.Url()).port()));
    Abrir();
    Pesquisar(2);
    ClicarLinha(Grade(), 0);
    QList<int> marcas;
    int cliente = 0;
    QTimer::singleShot(0, [&] {
        auto *dialogo = qobject_cast<TFOtr_VerificacaoTokenMobile *>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        cliente = dialogo->CadastroID;
        for (int i = 1; i <= TFOtr_VerificacaoTokenMobile::kVerificacoes; ++i)
            marcas << dialogo->Marca(i);
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    Clicar(Botao("Btn_VerificarToken"));
    EXPECT_EQ(cliente, 50);
    EXPECT_EQ(marcas, (QList<int> { 1, 1, 1, 1, 1, 1, 1 }));
    ASSERT_EQ(servidor.Pedidos().size(), 2);
    EXPECT_EQ(servidor.Pedidos()[0].Caminho, "/datasnap/rest/TfOtr_ServerMethodsUnit/GetRegistros");
    EXPECT_EQ(servidor.Pedidos()[1].Caminho, "/basesmobile/5/dados.zip");
}

TEST_F(TelaTokenMobile, TheLookupScreenListsTheTokensOnceTheAddressFactsMatch)
{
    auto consulta = std::make_unique<TfCns_TokenMobile>();
    consulta->resize(900, 600);
    consulta->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(consulta.get()));
    EXPECT_EQ(consulta->windowTitle(), u"Mobile - Consulta de Código de Liberação"_s);
    const auto edit = [&](const char *pNome) {
        return qobject_cast<QLineEdit *>(consulta->FindComponent(QString::fromLatin1(pNome)));
    };
    const auto listados = [&] {
        TDataSet *lista = consulta->Cns_Token()->DtSet();
        return lista && lista->Active() ? lista->RecordCount() : 0;
    };
    DigitarESair(edit("Ed_CNPJ"), u"11111111000111"_s);
    EXPECT_EQ(edit("Ed_CNPJ")->text(), u"11.111.111/0001-11"_s);
    DigitarESair(edit("Ed_Nro"), u"78"_s);
    DigitarESair(edit("MkEd_CEP"), u"69000100"_s);
    EXPECT_EQ(listados(), 0) << "a wrong number";
    DigitarESair(edit("Ed_Nro"), u"77"_s);
    ASSERT_EQ(listados(), 1);
    EXPECT_EQ(consulta->Cns_Token()->DtSet()->FieldByName(u"TOKEN"_s).AsString(), u"ab12c"_s);
    EXPECT_EQ(consulta->Cns_Token()->DtSet()->FieldByName(u"LKP_CADASTRO"_s).AsString(), u"NORTE"_s);
}

} // namespace
