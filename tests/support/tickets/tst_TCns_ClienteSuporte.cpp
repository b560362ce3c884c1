// What the attendance shows of the customer, on an embedded database: the systems of the
// customer, and the goods of the customer's settled or invoiced orders of the house company.

#include "FilaSuporteTeste.h"

#include "core/Rtl_DateTime.h"
#include "core/TInstallSettings.h"
#include "support/tickets/TCns_ClienteSuporte.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class ClienteSuporte : public TFilaSuporteTeste {
protected:
    void TearDown() override
    {
        TInstallSettings::Clear();
        TFilaSuporteTeste::TearDown();
    }

    static QStringList Coluna(TDataSet &pLinhas, const QString &pCampo)
    {
        QStringList valores;
        for (pLinhas.First(); !pLinhas.Eof(); pLinhas.Next())
            valores << pLinhas.FieldByName(pCampo).AsString();
        return valores;
    }
};

TEST_F(ClienteSuporte, TheSystemsOfTheCustomer)
{
    Executar(u"insert into SISTEMA (ID, DESCRICAO) values (1, 'CALDRIX PDV')"_s);
    Executar(u"insert into SISTEMA (ID, DESCRICAO) values (2, 'CALDRIX NFE')"_s);
    Executar(u"insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (1, 1001, 1)"_s);
    Executar(u"insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (2, 1001, 2)"_s);
    Executar(u"insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA) values (3, 1002, 1)"_s);

    auto sistemas = std::unique_ptr<TCns_ClienteSuporteSistema>(
        TBasePesquisa::Create<TCns_ClienteSuporteSistema>(nullptr));
    sistemas->ID = 1001;
    sistemas->Abrir();
    QStringList achados = Coluna(*sistemas->DtSet(), u"DESCRICAO"_s);
    achados.sort();
    EXPECT_EQ(achados, (QStringList { u"CALDRIX NFE"_s, u"CALDRIX PDV"_s }));
    sistemas->Abrir();
    EXPECT_EQ(Coluna(*sistemas->DtSet(), u"DESCRICAO"_s).size(), 3) << "0 lists every customer's systems";
}

TEST_F(ClienteSuporte, TheEquipmentIsTheGoodsOfTheHouseCompanysSettledOrInvoicedOrdersNewestFirst)
{
    Executar(u"insert into PRODUTO (ID, DESCRICAO, TIPO) values (10, 'IMPRESSORA TERMICA', 0)"_s);
    Executar(u"insert into PRODUTO (ID, DESCRICAO, TIPO) values (11, 'INSTALACAO', 1)"_s);
    Executar(u"insert into PRODUTO (ID, DESCRICAO, TIPO) values (12, 'LEITOR DE CODIGO', 0)"_s);
    struct TPedido {
        int ID, Cliente, Empresa, Status;
        const char *Emissao;
        int Produto;
    };
    const TPedido pedidos[] = {
        { 1, 1001, 5, 2, "2026-03-01", 10 },
        { 2, 1001, 5, 4, "2026-03-05", 12 },
        { 3, 1001, 5, 1, "2026-03-06", 10 },
        { 4, 1001, 6, 2, "2026-03-07", 10 },
        { 5, 1002, 5, 2, "2026-02-01", 10 },
    };
    for (const TPedido &p : pedidos) {
        Executar(
            u"insert into PEDIDO (ID, FK_CADASTRO, FK_EMPRESA, STATUS, DATA_EMISSAO) values (%1, %2, %3, %4, '%5')"_s
                .arg(p.ID)
                .arg(p.Cliente)
                .arg(p.Empresa)
                .arg(p.Status)
                .arg(QString::fromLatin1(p.Emissao)));
        Executar(u"insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (%1, %1, %2, 2)"_s
                     .arg(p.ID)
                     .arg(p.Produto));
    }
    // A service on a settled order is no equipment.
    Executar(u"insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (6, 1, 11, 1)"_s);

    auto equipamentos = std::unique_ptr<TCns_ClienteSuporteEquipamento>(
        TBasePesquisa::Create<TCns_ClienteSuporteEquipamento>(nullptr));
    equipamentos->ID = 1001;
    equipamentos->Abrir();
    TDataSet &linhas = *equipamentos->DtSet();
    EXPECT_EQ(Coluna(linhas, u"ID_PRODUTO"_s), (QStringList { u"12"_s, u"10"_s }));
    linhas.First();
    EXPECT_EQ(linhas.FieldByName(u"DESCRICAO"_s).AsString(), u"LEITOR DE CODIGO"_s);
    EXPECT_DOUBLE_EQ(linhas.FieldByName(u"QUANTIDADE"_s).AsFloat(), 2.0);
    EXPECT_EQ(linhas.FieldByName(u"DATA"_s).AsDateTime(), Rtl::EncodeDate(2026, 3, 5));

    equipamentos->Abrir();
    EXPECT_EQ(Coluna(linhas, u"ID_PRODUTO"_s), (QStringList { u"12"_s, u"10"_s, u"10"_s }))
        << "0 lists every customer's equipment";

    TInstallSettings::Set(u"SUPORTE_EMPRESA_EQUIPAMENTO"_s, u"6"_s);
    equipamentos->ID = 1001;
    equipamentos->Abrir();
    EXPECT_EQ(Coluna(linhas, u"DATA"_s).size(), 1) << "the house company is a setting";
    TInstallSettings::Set(u"SUPORTE_EMPRESA_EQUIPAMENTO"_s, u"seis"_s);
    EXPECT_EQ(TCns_ClienteSuporteEquipamento::EmpresaDosPedidos(), 5)
        << "an unreadable setting keeps the default";
}

} // namespace
