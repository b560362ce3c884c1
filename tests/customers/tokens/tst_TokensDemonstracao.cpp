// The token rows of the demonstration database: a kiosk code of each type whose digest is the
// MD5 of code and salt (computed here), a time-clock code, both screens listing them, and
// their permission rows with the support user's rights.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "core/TDadosGerais.h"
#include "customers/tokens/TCad_TokenKiosk.h"
#include "customers/tokens/TCad_TokenMobilePonto.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TDataSet.h"

#include <QCryptographicHash>
#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TokensDemonstracao : public ::testing::Test {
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

    std::unique_ptr<TestSupport::TObservador> FObservador;
};

TEST_F(TokensDemonstracao, KioskCodesOfEachTypeCarryTheDigestOfCodeAndSalt)
{
    std::unique_ptr<TCns_TokenKiosk> lista(TBasePesquisa::Create<TCns_TokenKiosk>(nullptr));
    lista->Abrir();
    QStringList tipos;
    TDataSet &linhas = *lista->DtSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const QString token = linhas.FieldByName(u"TOKEN"_s).AsString();
        EXPECT_EQ(token.size(), 5);
        EXPECT_EQ(linhas.FieldByName(u"SALT"_s).AsString(), TCad_TokenKiosk::SaltKiosk());
        const QByteArray texto = (token + linhas.FieldByName(u"SALT"_s).AsString()).toLatin1();
        EXPECT_EQ(linhas.FieldByName(u"MD5"_s).AsString(),
            QString::fromLatin1(QCryptographicHash::hash(texto, QCryptographicHash::Md5).toHex()));
        tipos << linhas.FieldByName(u"TIPO"_s).DisplayText();
    }
    tipos.sort();
    EXPECT_EQ(tipos, (QStringList { u"Firebird"_s, u"MySQL"_s }));

    std::unique_ptr<TCns_TokenMobilePonto> ponto(TBasePesquisa::Create<TCns_TokenMobilePonto>(nullptr));
    ponto->Token = u"P4D9T"_s;
    ponto->Abrir();
    EXPECT_EQ(ponto->QuantidadeRegistros(), 1);
    EXPECT_EQ(ponto->DtSet()->FieldByName(u"LKP_BASE_CENTRAL"_s).AsString(), u"CENTRAL VALE DO SOL"_s);
}

TEST_F(TokensDemonstracao, TheSupportUserMayUseBothScreensButNotDelete)
{
    EXPECT_EQ(
        FObservador
            ->Valor(
                u"select list(M.MODULO || ':' || UM.PERMISSAO || UM.PERMISSAO_NOVO || UM.PERMISSAO_EDITAR "
                "|| UM.PERMISSAO_EXCLUIR, ',') from (select * from SYS_MODULO order by MODULO) M "
                "join SYS_USUARIO_MODULO UM on UM.FK_MODULO = M.ID join SYS_USUARIO U on U.ID = "
                "UM.FK_USUARIO where U.NOME = 'SUPORTE' and M.MODULO in ('TfCad_TokenKiosk', 'TfCad_TokenMobilePonto')"_s)
            .AsString(),
        u"TfCad_TokenKiosk:0001,TfCad_TokenMobilePonto:0001"_s);
}

} // namespace
