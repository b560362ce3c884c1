#include "../customers/CadastroTeste.h"

#include "billing/TCad_ClienteMensalidade.h"
#include "customers/TCad_Cliente.h"
#include "customers/TMensalidadesCliente.h"
#include "data/TAbsDtSet.h"

using TestCadastro::TBaseCadastro;

namespace {

class ClienteMensalidade : public TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        Executar(
            { "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (40, 'CLIENTE', 'S', 1)",
                "insert into TIPO_SERVICO (ID, DESCRICAO, TIPO_SERVICO) values (1, 'MENSAIS', 0)",
                "insert into PRODUTO (ID, DESCRICAO, TIPO_SERVICO, FK_TIPO_SERVICO) values (100, "
                "'MENSALIDADE ERP', 0, 1)",
                "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE) "
                "values (1, 40, 100, 0, 0, 9)",
                "insert into CADASTRO_MENSALIDADE (ID, FK_CADASTRO, FK_SERVICO, STATUS, TIPO, TIPO_CLIENTE) "
                "values (2, 40, 100, 1, 1, 0)",
                "set generator GEN_CADASTRO_MENSALIDADE to 2" });
        InstalarMensalidadesCliente();
    }
};

TEST_F(ClienteMensalidade, TheCustomerRecordFindsItsFeeDetails)
{
    auto cliente = Criar<TCad_Cliente>();
    EXPECT_TRUE(TMensalidadesClienteSink::Procurar(*cliente).Todas.isEmpty());
    auto *todas = TBaseSistema::Create<TCad_ClienteMensalidade>(cliente.get());
    auto *abertas = TBaseSistema::Create<TCad_ClienteMensalidadeIndeterminado>(cliente.get());
    const TMensalidadesCliente encontradas = TMensalidadesClienteSink::Procurar(*cliente);
    EXPECT_EQ(encontradas.Todas, (QList<TBaseSistema *> { todas, abertas }));
    EXPECT_EQ(encontradas.Indeterminado, abertas);

    cliente->LoadFromDBChildrens({ Variant(40) });
    EXPECT_EQ(todas->DtSet()->RecordCount(), 2);
    ASSERT_EQ(abertas->DtSet()->RecordCount(), 1) << "open-ended fees are those of TIPO 0";
    EXPECT_EQ(abertas->Campo(QStringLiteral("LKP_SERVICO"))->AsString(), QStringLiteral("MENSALIDADE ERP"));

    cliente->Editar();
    abertas->Incluir();
    EXPECT_EQ(abertas->Campo(QStringLiteral("STATUS"))->AsInteger(), 0);
    EXPECT_EQ(abertas->Campo(QStringLiteral("TIPO"))->AsInteger(), 0);
    abertas->Campo(QStringLiteral("FK_SERVICO"))->SetAsInteger(100);
    EXPECT_EQ(abertas->Campo(QStringLiteral("LKP_SERVICO"))->AsString(), QStringLiteral("MENSALIDADE ERP"));
    abertas->Campo(QStringLiteral("MENSALIDADE_DIA_VENCTO"))->SetAsInteger(10);
    abertas->Campo(QStringLiteral("VALOR"))->SetAsFloat(90);
    abertas->Gravar();
    cliente->Cancelar();
}

} // namespace
