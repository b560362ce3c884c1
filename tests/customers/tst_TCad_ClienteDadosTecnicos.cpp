// The technical-data review's customer record on an embedded database: each save it makes
// stamps the customer as reviewed by the logged-in user at the current time, also when nothing
// else changed, and the customer checks still run first.

#include "ClienteTeste.h"

#include "customers/TCad_ClienteDadosTecnicos.h"
#include "customers/TCad_ClienteSistema.h"

#include <QDateTime>

using TestCadastro::TBaseCliente;

namespace {

class ClienteDadosTecnicos : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
                   "STATUS_SISTEMAS, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, TIPO_INFORMACAO, "
                   "DADOS_TECNICOS, FISICA_JURIDICA) "
                   "values (900, 'MERCADO CENTRAL LTDA', '11.222.333/0001-81', 'S', 'S', 1, 2, 9, 0, 1, 0, "
                   "'J')" });
        FCliente = Criar<TCad_ClienteDadosTecnicos>();
        FCliente->LoadFromDBChildrens({ Variant(900) });
    }

    QString Revisao()
    {
        return Valor(
            QStringLiteral("select DADOS_TECNICOS || '|' || coalesce(FK_USUARIO_DADOS_TECNICOS, '-') "
                           "from CADASTRO where ID = 900"))
            .AsString();
    }

    std::unique_ptr<TCad_ClienteDadosTecnicos> FCliente;
};

TEST_F(ClienteDadosTecnicos, GravarSemMudarNadaMarcaComoRevisado)
{
    ASSERT_EQ(Revisao(), QStringLiteral("0|-"));
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    FCliente->Editar();
    FCliente->Gravar();
    FCliente->SendToDB();
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Revisao(), QStringLiteral("1|8"));
    const QDateTime quando
        = Valor(QStringLiteral("select DATA_HORA_DADOS_TECNICOS from CADASTRO where ID = 900"))
              .ToQVariant()
              .toDateTime();
    EXPECT_GE(quando, antes);
    EXPECT_LE(quando, QDateTime::currentDateTime().addSecs(1));
}

TEST_F(ClienteDadosTecnicos, AsChecagensDoClienteVemAntes)
{
    FCliente->Editar();
    FCliente->Campo(QStringLiteral("RAZAO_SOCIAL"))->SetAsString(QStringLiteral("MC"));
    EXPECT_THROW(FCliente->Gravar(), TExceptionValidacao) << Perguntas.join(QLatin1Char('\n')).toStdString();
    FCliente->Cancelar();
    EXPECT_EQ(Revisao(), QStringLiteral("0|-"));
}

} // namespace
