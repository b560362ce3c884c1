#pragma once
// The ground of the small list reports' tests: a fresh database as the default connection (the
// report fixture's, which also closes the previews a test leaves open), the house's company and
// a few customers, and helpers that open a module's query as the runner would and read back its
// rows and the pages its report makes.

#include "../reports/tst_RelatorioTeste.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsQuery.h"
#include "data/dataset/TField.h"

#include <QStringList>

namespace TestListas {

// Parties (CADASTRO.ID): the house and three customers.
inline constexpr int kCasa = 1;
inline constexpr int kAlfa = 10;
inline constexpr int kBeta = 11;
inline constexpr int kGama = 12;

class TListasTeste : public TestSupport::TRelatorioTeste {
protected:
    void SetUp() override
    {
        TRelatorioTeste::SetUp();
        TPN_Sistema::SetFormatSettingPtBR();
        Parte(kCasa, QStringLiteral("NORVIA SISTEMAS LTDA"), QStringLiteral("NORVIA"), QStringLiteral("N"));
        Parte(kAlfa, QStringLiteral("ALFA COMERCIO LTDA"), QStringLiteral("ALFA"), QStringLiteral("S"));
        Parte(kBeta, QStringLiteral("BETA MERCADO LTDA"), QStringLiteral("BETA"), QStringLiteral("S"));
        Parte(kGama, QStringLiteral("GAMA PADARIA LTDA"), QStringLiteral("GAMA"), QStringLiteral("S"));
        FEmpresaAnterior = GSysCfg().Geral.CfgDefault().EmpresaId;
        GSysCfg().Geral.CfgDefault().EmpresaId = kCasa;
    }

    void TearDown() override
    {
        GSysCfg().Geral.CfgDefault().EmpresaId = FEmpresaAnterior;
        TRelatorioTeste::TearDown();
    }

    void Parte(int pId, const QString &pRazao, const QString &pFantasia, const QString &pCliente)
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) "
                                "values (%1, '%2', '%3', '%4', 1)")
                     .arg(pId)
                     .arg(pRazao, pFantasia, pCliente));
    }

    // Opens pQuery as the runner would and lists pCampos of each row, joined by "|".
    static QStringList Linhas(TAbsQuery &pQuery, const QStringList &pCampos)
    {
        pQuery.Open();
        QStringList linhas;
        for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
            QStringList valores;
            for (const QString &campo : pCampos)
                valores << pQuery.FieldByName(campo).AsString();
            linhas << valores.join(u'|');
        }
        return linhas;
    }

    int FEmpresaAnterior = 0;
};

} // namespace TestListas
