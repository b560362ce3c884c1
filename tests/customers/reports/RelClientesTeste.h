#pragma once
// The ground of the customer reports' tests: a fresh database as the default connection (the
// report fixture's, which also closes the previews a test leaves open), the house's company,
// two company groups, three systems, and helpers that write customers with their main address,
// systems, legal-base runs and tickets the way the customer screens and the support desk do.

#include "../../reports/tst_RelatorioTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Sistema.h"

#include <QStringList>

#include <memory>

namespace TestRelClientes {

inline constexpr int kCasa = 1;
inline constexpr int kGrupoSul = 5;
inline constexpr int kGrupoNorte = 6;
inline constexpr int kErp = 1; // generic and specific builds
inline constexpr int kPdv = 2;
inline constexpr int kLoja = 3; // TIPO 2: the customer's own e-commerce version
inline constexpr int kCampinas = 3509502;
inline constexpr int kSantos = 3548500;

struct TCliente {
    int Id;
    const char *Razao;
    int Grupo = 0;
    const char *UF = "SP";
    int Municipio = 0; // UF_MUNICIPIO_IBGE.ID, 0 for none
    bool ComEndereco = true;
};

class TRelClientesTeste : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        TPN_Sistema::SetFormatSettingPtBR();
        for (const char *sql : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'NORVIA "
                 "SISTEMAS LTDA', 'NORVIA', 'S', 1)",
                 "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (5, 'GRUPO SUL', 1)",
                 "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (6, 'GRUPO NORTE', 1)",
                 "insert into SISTEMA (ID, DESCRICAO, TIPO) values (1, 'NORVIA ERP', 0)",
                 "insert into SISTEMA (ID, DESCRICAO, TIPO) values (2, 'NORVIA PDV', 0)",
                 "insert into SISTEMA (ID, DESCRICAO, TIPO) values (3, 'NORVIA LOJA VIRTUAL', 2)",
                 "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (1, 'SP', "
                 "3509502, "
                 "'CAMPINAS')",
                 "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (2, 'SP', "
                 "3548500, "
                 "'SANTOS')",
                 "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (3, 'PR', "
                 "4106902, "
                 "'CURITIBA')",
             })
            Executar(QString::fromUtf8(sql));
        GSysCfg().Geral.CfgDefault().EmpresaId = kCasa;
        TDadosGerais::getInstance().SetEmpresaID(kCasa);
    }

    // A customer (CHK_CLIENTE 'S', active) with its main address, unless told otherwise.
    void Cliente(const TCliente &pCliente, const QString &pExtras = QString())
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, "
                                "FK_CADASTRO_GRUPO) values (%1, '%2', '%2', 'S', 1, %3)")
                     .arg(pCliente.Id)
                     .arg(QString::fromUtf8(pCliente.Razao))
                     .arg(pCliente.Grupo ? QString::number(pCliente.Grupo) : QStringLiteral("null")));
        if (!pExtras.isEmpty())
            Executar(QStringLiteral("update CADASTRO set %1 where ID = %2").arg(pExtras).arg(pCliente.Id));
        if (pCliente.ComEndereco)
            Endereco(pCliente.Id, 0,
                QStringLiteral("UF = '%1', FONE = '1933%2', FK_UF_MUNICIPIO_IBGE = %3")
                    .arg(QString::fromUtf8(pCliente.UF))
                    .arg(pCliente.Id)
                    .arg(pCliente.Municipio ? QString::number(pCliente.Municipio) : QStringLiteral("null")));
    }

    void Endereco(int pCliente, int pTipo, const QString &pValores)
    {
        const int id = ++FEnderecos;
        Executar(QStringLiteral(
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO) values (%1, %2, %3)")
                     .arg(id)
                     .arg(pCliente)
                     .arg(pTipo));
        Executar(QStringLiteral("update CADASTRO_ENDERECO set %1 where ID = %2").arg(pValores).arg(id));
    }

    // A system of the customer, of kind pTipo (0 generic, 1 specific).
    void SistemaDoCliente(int pCliente, int pSistema, int pTipo = 0)
    {
        Executar(QStringLiteral(
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (%1, %2, %3, %4)")
                     .arg(++FSistemas)
                     .arg(pCliente)
                     .arg(pSistema)
                     .arg(pTipo));
    }

    // pColunas of each row of the opened pQuery, joined with "|".
    static QStringList Linhas(TDataSet &pQuery, const QStringList &pColunas)
    {
        QStringList linhas;
        if (!pQuery.Active())
            pQuery.Open();
        for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
            QStringList valores;
            for (const QString &coluna : pColunas)
                valores << pQuery.FieldByName(coluna).AsString();
            linhas << valores.join(u'|');
        }
        return linhas;
    }

    int FEnderecos = 0;
    int FSistemas = 0;
};

} // namespace TestRelClientes
