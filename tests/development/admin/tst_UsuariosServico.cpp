// The service users' screens as a person uses them, offscreen on an embedded database: a login
// given once per service, a reset that changes only its own row and shows the password once,
// Pix users only read, and the query listing by service and status without any password.

#include "AdministracaoTeste.h"

#include "development/admin/TCad_SysUserService.h"
#include "development/admin/TfCad_SysUserService.h"
#include "development/admin/TfCns_SysUserService.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class UsuariosServico : public TAdministracaoTeste<TfCad_SysUserService> {
protected:
    void Preparar() override
    {
        Executar(u"insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, LOGIN, SENHA) values "
                 "(1, 0, 0, 500, 'TABLET.MERCADO', 'SenhaAntiga1')"_s);
        Executar(u"insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, LOGIN, SENHA) values "
                 "(2, 0, 1, 501, 'TABLET.LOJA', 'SenhaAntiga2')"_s);
        Executar(u"insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, UUID, TOKEN) values "
                 "(3, 6, 0, 500, 'uuid-pix', 'token-pix')"_s);
        Executar(u"set generator GEN_SYS_USER_SERVICE to 10"_s);
    }
    QString Senha(int pID)
    {
        return Valor(u"select SENHA from SYS_USER_SERVICE where ID = %1"_s.arg(pID)).AsString();
    }
    // A user saved through its record; the refusal's message, empty when it saved.
    QString Salvar(int pServico, const QString &pLogin, int pID = 0)
    {
        auto registro = Novo<TCad_SysUserService>();
        return Mensagem([&] {
            if (pID) {
                registro->LoadFromDB({ Variant(pID) });
                registro->Editar();
            } else
                registro->Incluir();
            C(*registro, "FK_EMPRESA").SetAsInteger(500);
            C(*registro, "SERVICO").SetAsInteger(pServico);
            C(*registro, "LOGIN").SetAsString(pLogin);
            C(*registro, "SENHA").SetAsString(u"Qualquer123"_s);
            registro->Gravar();
            registro->SendToDB();
        });
    }
    // The dialogs that showed pTexto.
    int VezesMostrado(const QString &pTexto) const
    {
        return int(std::count_if(Dialogos.begin(), Dialogos.end(),
            [&](const QString &pDialogo) { return pDialogo.contains(pTexto); }));
    }
};

TEST_F(UsuariosServico, ALoginIsGivenOncePerServiceAndPixRowsAreNeverWritten)
{
    const QString duplicado = u"Já existe um usuário de serviço com o login %1 para o serviço Tablet!"_s;
    const struct {
        const char *Caso;
        int Servico;
        QString Login;
        int ID;
        QString Mensagem;
    } casos[] = {
        { "the same login on the tablet", 0, u"TABLET.MERCADO"_s, 0, duplicado.arg(u"TABLET.MERCADO"_s) },
        { "in other letters", 0, u"tablet.mercado"_s, 0, duplicado.arg(u"tablet.mercado"_s) },
        { "with spaces around", 0, u" TABLET.LOJA "_s, 0, duplicado.arg(u"TABLET.LOJA"_s) },
        { "another user taking it", 0, u"TABLET.MERCADO"_s, 2, duplicado.arg(u"TABLET.MERCADO"_s) },
        { "its own login saved again", 0, u"TABLET.MERCADO"_s, 1, QString() },
        { "the same login on another service", 3, u"TABLET.MERCADO"_s, 0, QString() },
        { "a new Pix user", 6, u"PIX.NOVO"_s, 0,
            u"Os usuários de serviço do Pix são mantidos pelo cadastro de Tokens do Pix e não podem ser alterados aqui."_s },
        { "the Pix row edited", 6, u"PIX.EDITADO"_s, 3,
            u"Os usuários de serviço do Pix são mantidos pelo cadastro de Tokens do Pix e não podem ser alterados aqui."_s },
        { "the Pix row turned tablet", 0, u"TABLET.PIX"_s, 3,
            u"Os usuários de serviço do Pix são mantidos pelo cadastro de Tokens do Pix e não podem ser alterados aqui."_s },
        { "a tablet row turned Pix", 6, u"TABLET.LOJA"_s, 2,
            u"Os usuários de serviço do Pix são mantidos pelo cadastro de Tokens do Pix e não podem ser alterados aqui."_s },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Salvar(caso.Servico, caso.Login, caso.ID), caso.Mensagem) << caso.Caso;
    EXPECT_EQ(
        Valor(u"select count(*) from SYS_USER_SERVICE where upper(LOGIN) = 'TABLET.MERCADO'"_s).AsInteger(),
        2);
    EXPECT_EQ(
        Valor(
            u"select SERVICO || '|' || coalesce(LOGIN, '-') || '|' || TOKEN from SYS_USER_SERVICE where ID = 3"_s)
            .AsString(),
        u"6|-|token-pix"_s);
}

TEST_F(UsuariosServico, AResetChangesOnlyItsOwnRowAndShowsThePasswordOnce)
{
    TfCad_SysUserService &tela = Abrir();
    Pesquisar(3);
    EXPECT_FALSE(TextoDaLista().contains(u"SenhaAntiga"_s)) << TextoDaLista().toStdString();
    EXPECT_TRUE(TextoDaLista().contains(u"|Pix|"_s)) << TextoDaLista().toStdString();
    ClicarLinha(Lista(), LinhaDe(1));
    Dialogos.clear();
    Clicar(tela.Btn_Resetar);
    const QString nova = Senha(1);
    EXPECT_NE(nova, u"SenhaAntiga1"_s);
    EXPECT_EQ(nova.size(), 12) << nova.toStdString();
    EXPECT_EQ(Senha(2), u"SenhaAntiga2"_s) << "the other user keeps his";
    EXPECT_EQ(VezesMostrado(nova), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Mostrou(u"Senha resetada com sucesso!"_s));
    EXPECT_FALSE(TextoDaLista().contains(nova));

    // Opening the row afterwards never shows it again.
    Dialogos.clear();
    DuploClique(Lista(), LinhaDe(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tela.DBEd_Login->text() == u"TABLET.MERCADO"_s; }));
    for (QLineEdit *edit : FTela->findChildren<QLineEdit *>())
        EXPECT_NE(edit->text(), nova) << edit->objectName().toStdString();
    for (QLabel *rotulo : FTela->findChildren<QLabel *>())
        EXPECT_NE(rotulo->text(), nova) << rotulo->objectName().toStdString();
    EXPECT_EQ(VezesMostrado(nova), 0);
}

TEST_F(UsuariosServico, ANewUserGetsItsPasswordWithTheSaveAndPixRowsAreRefusedOnTheScreen)
{
    TfCad_SysUserService &tela = Abrir();
    Clicar(Botao("Btn_Novo"));
    Digitar(tela.DBEd_Empresa, u"502"_s);
    QTest::keyClick(tela.DBEd_Empresa, Qt::Key_Tab);
    Digitar(tela.DBEd_Login, u"TABLET.LOJA"_s);
    Gravar();
    EXPECT_TRUE(Mostrou(u"Já existe um usuário de serviço com o login TABLET.LOJA para o serviço Tablet!"_s))
        << Dialogos.join(u'\n').toStdString();
    ASSERT_TRUE(tela.EmEdicao());
    Digitar(tela.DBEd_Login, u"TABLET.FORNECEDOR"_s);
    Gravar();
    ASSERT_FALSE(tela.EmEdicao()) << Dialogos.join(u'\n').toStdString();
    const QString senha = Valor(
        u"select SENHA from SYS_USER_SERVICE where LOGIN = 'TABLET.FORNECEDOR' and FK_EMPRESA = 502"_s)
                              .AsString();
    EXPECT_EQ(senha.size(), 12);
    EXPECT_EQ(VezesMostrado(senha), 1) << Dialogos.join(u'\n').toStdString();

    Clicar(Botao("BtBtn_LimparPesquisa"));
    Escolher(tela.CmbBox_Servico, u"Pix"_s);
    Pesquisar(1);
    ClicarLinha(Lista(), 0);
    for (QAbstractButton *botao :
        { Botao("Btn_Editar"), Botao("Btn_Excluir"), static_cast<QAbstractButton *>(tela.Btn_Resetar) }) {
        Dialogos.clear();
        Clicar(botao);
        EXPECT_FALSE(tela.EmEdicao()) << botao->objectName().toStdString();
        EXPECT_TRUE(Mostrou(u"mantidos pelo cadastro de Tokens do Pix"_s))
            << botao->objectName().toStdString() << " " << Dialogos.join(u'\n').toStdString();
    }
    EXPECT_EQ(
        Valor(u"select count(*) || '|' || max(TOKEN) from SYS_USER_SERVICE where SERVICO = 6"_s).AsString(),
        u"1|token-pix"_s);
}

// ---------------------------------------------------------------------------------------------
using ConsultaUsuariosServico = TAdministracaoTeste<TfCns_SysUserService>;

TEST_F(ConsultaUsuariosServico, TheQueryListsByCompanyServiceAndStatusWithoutPasswords)
{
    Executar(u"insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, LOGIN, SENHA) values "
             "(1, 0, 0, 500, 'TABLET.MERCADO', 'SenhaAntiga1')"_s);
    Executar(u"insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, LOGIN, SENHA) values "
             "(2, 0, 1, 501, 'TABLET.LOJA', 'SenhaAntiga2')"_s);
    Executar(u"insert into SYS_USER_SERVICE (ID, SERVICO, STATUS, FK_EMPRESA, UUID, TOKEN) values "
             "(3, 6, 0, 500, 'uuid-pix', 'token-pix')"_s);
    TfCns_SysUserService &tela = Abrir();
    const auto linhas = [&] { return Linhas(tela.Grd_Usuarios); };
    const std::tuple<QString, const char *, const char *, int> casos[] = {
        { QString(), "Todos", "Todos", 3 },
        { u"500"_s, "Todos", "Todos", 2 },
        { QString(), "Tablet", "Todos", 2 },
        { QString(), "Pix", "Todos", 1 },
        { QString(), "Tablet", "Inativo", 1 },
        { u"501"_s, "Tablet", "Ativo", 0 },
    };
    for (const auto &[empresa, servico, status, esperado] : casos) {
        Digitar(tela.Ed_Empresa, empresa);
        Escolher(tela.CmbBox_Servico, QString::fromLatin1(servico));
        Escolher(tela.CmbBox_Status, QString::fromLatin1(status));
        Clicar(tela.BtBtn_Pesquisar);
        EXPECT_TRUE(QTest::qWaitFor([&] { return linhas() == esperado; }))
            << empresa.toStdString() << servico << status << " " << linhas();
    }
    Escolher(tela.CmbBox_Servico, u"Todos"_s);
    Escolher(tela.CmbBox_Status, u"Todos"_s);
    Digitar(tela.Ed_Empresa, QString());
    Clicar(tela.BtBtn_Pesquisar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return linhas() == 3; }));
    const QAbstractItemModel *modelo = tela.Grd_Usuarios->model();
    QStringList textos;
    for (int linha = 0; linha < modelo->rowCount(); ++linha)
        for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
            textos << modelo->index(linha, coluna).data().toString();
    EXPECT_FALSE(textos.join(u'|').contains(u"SenhaAntiga"_s)) << textos.join(u'|').toStdString();
    EXPECT_FALSE(textos.join(u'|').contains(u"token-pix"_s));
    EXPECT_TRUE(textos.contains(u"Pix"_s) && textos.contains(u"Tablet"_s)) << textos.join(u'|').toStdString();
    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return linhas() == 0; }));
}

} // namespace
