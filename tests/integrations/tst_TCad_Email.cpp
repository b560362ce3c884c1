// The e-mail account record against a real database: the password is stored enciphered and
// comes back in clear only to the sender, which logs in with it on an SMTP server started here;
// an older account whose password is still in clear keeps working.

#include "access/tst_SessaoRegistros.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"
#include "integrations/TCad_Email.h"
#include "integrations/T_EMail.h"
#include "support/TestSmtpServer.h"

#include <gtest/gtest.h>

#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

class ContaEmail : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestSupport::IniciarSessaoRegistros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    int NovaConta(quint16 pPorta, const QString &pSenha)
    {
        std::unique_ptr<TCad_Email> conta(TBaseSistema::Create<TCad_Email>(nullptr));
        conta->LoadFromDB({ Variant(0) });
        conta->Incluir();
        conta->Campo(u"NOME"_s)->SetAsString(u"SUPORTE"_s);
        conta->Campo(u"EMAIL"_s)->SetAsString(u"suporte@casa.com"_s);
        conta->Campo(u"PROVEDOR"_s)->SetAsString(u"127.0.0.1"_s);
        conta->Campo(u"PORTA"_s)->SetAsInteger(pPorta);
        conta->Campo(u"USUARIO"_s)->SetAsString(u"suporte"_s);
        conta->Campo(u"SENHA"_s)->SetText(pSenha);
        conta->Campo(u"COM_AUTENTICACAO"_s)->SetAsString(u"S"_s);
        conta->Campo(u"TIPO_AUTENTICACAO"_s)->SetText(u"Padrão"_s);
        EXPECT_EQ(conta->Campo(u"SENHA"_s)->Text(), pSenha);
        EXPECT_EQ(conta->Campo(u"PRIORIDADE"_s)->Text(), u"Normal"_s);
        conta->Gravar();
        conta->SendToDB();
        return conta->Campo(u"ID"_s)->AsInteger();
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
};

TEST_F(ContaEmail, PasswordIsStoredEncipheredAndTheSenderLogsInWithIt)
{
    TestSupport::TestSmtpServer servidor(u"suporte"_s, u"s3nh4-F0rte"_s);
    const int id = NovaConta(servidor.Porta(), u"s3nh4-F0rte"_s);
    const QString gravada = FObservador->Valor(u"select SENHA from EMAIL"_s).AsString();
    EXPECT_FALSE(gravada.contains(u"s3nh4"_s));
    EXPECT_EQ(FObservador->Valor(u"select TIPO_AUTENTICACAO from EMAIL"_s).AsInteger(), 1);

    const TEMailConfig config = T_EMail::GetConfig(id);
    EXPECT_EQ(config.Senha, u"s3nh4-F0rte"_s);
    TMensagem mensagem;
    mensagem.Destinatario = QStringList { u"ana@casa.com"_s };
    mensagem.Assunto = u"Teste da conta"_s;
    mensagem.Mensagem = u"Enviado com a conta gravada."_s;
    T_EMail::Enviar(config, { mensagem });
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    EXPECT_TRUE(servidor.Mensagens().first().Texto().contains(u"Enviado com a conta gravada."_s));
}

TEST_F(ContaEmail, OlderClearPasswordsAndEmptyOnesStayAsTheyAre)
{
    EXPECT_EQ(T_EMail::DecifrarSenha(u"antiga123"_s), u"antiga123"_s);
    EXPECT_EQ(T_EMail::CifrarSenha(QString()), QString());
    EXPECT_EQ(T_EMail::DecifrarSenha(QString()), QString());
    EXPECT_NE(T_EMail::CifrarSenha(u"x"_s), T_EMail::CifrarSenha(u"x"_s)); // a fresh vector each time
    FObservador->Executar(u"insert into EMAIL (ID, PORTA, USUARIO, SENHA) values (5, 25, 'u', 'antiga123')"_s);
    EXPECT_EQ(T_EMail::GetConfig(5).Senha, u"antiga123"_s);
}

} // namespace
