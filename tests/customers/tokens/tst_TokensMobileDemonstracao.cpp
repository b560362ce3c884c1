// The mobile-token and Pix rows of the demonstration database: the supermarket's two mobile
// tokens and its active tablet user that the prerequisite check finds, the bakery's Pix
// registration, and the permission rows with the support user's rights.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "customers/tokens/TCad_TokenMobile.h"
#include "customers/tokens/TCad_TokenPix.h"
#include "customers/tokens/TOtr_VerificacaoTokenMobile.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TDataSet.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TokensMobileDemonstracao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        const QString banco = TestSupport::TestDatabase::NewDatabase();
        {
            auto anexo = TestSupport::TestDatabase::Connect(banco);
            TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
        }
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), banco));
        FObservador = std::make_unique<TestSupport::TObservador>(banco);
    }
    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    int Cliente(const char *pCnpj)
    {
        return FObservador
            ->Valor(u"select ID from CADASTRO where CNPJ_CPF = '"_s + QString::fromLatin1(pCnpj) + u"'"_s)
            .AsInteger();
    }

    std::unique_ptr<TestSupport::TObservador> FObservador;
};

TEST_F(TokensMobileDemonstracao, TheSupermarketsTokensAndTabletUserMeetTheChecks)
{
    const int mercado = Cliente("33.000.167/0001-01");
    std::unique_ptr<TCns_TokenMobile> tokens(TBasePesquisa::Create<TCns_TokenMobile>(nullptr));
    tokens->Cliente = mercado;
    tokens->Abrir();
    EXPECT_EQ(tokens->QuantidadeRegistros(), 2);
    TOtr_VerificacaoTokenMobile verificacao;
    EXPECT_TRUE(verificacao.ClienteAtivo(mercado));
    EXPECT_TRUE(verificacao.ClientePossuiUsuarioServicoAtivo(mercado));
    EXPECT_FALSE(verificacao.ClienteNegativado(mercado));
}

TEST_F(TokensMobileDemonstracao, TheBakeryIsRegisteredWithThePixService)
{
    std::unique_ptr<TCns_TokenPix> pix(TBasePesquisa::Create<TCns_TokenPix>(nullptr));
    pix->Abrir();
    ASSERT_EQ(pix->QuantidadeRegistros(), 1);
    EXPECT_EQ(pix->DtSet()->FieldByName(u"LKP_CLIENTE"_s).AsString(), u"PAO DOURADO"_s);
    EXPECT_EQ(pix->DtSet()->FieldByName(u"STATUS"_s).DisplayText(), u"Ativo"_s);
}

TEST_F(TokensMobileDemonstracao, TheSupportUserMayUseTheScreensButNotDelete)
{
    EXPECT_EQ(
        FObservador
            ->Valor(
                u"select list(M.MODULO || ':' || UM.PERMISSAO || UM.PERMISSAO_NOVO || UM.PERMISSAO_EDITAR "
                "|| UM.PERMISSAO_EXCLUIR, ',') from (select * from SYS_MODULO order by MODULO) M "
                "join SYS_USUARIO_MODULO UM on UM.FK_MODULO = M.ID join SYS_USUARIO U on U.ID = "
                "UM.FK_USUARIO where U.NOME = 'SUPORTE' and M.MODULO in ('TfCad_TokenMobile', "
                "'TfCns_TokenMobile', 'TfCad_TokenPix')"_s)
            .AsString(),
        u"TfCad_TokenMobile:0001,TfCad_TokenPix:0001,TfCns_TokenMobile:0001"_s);
}

} // namespace
