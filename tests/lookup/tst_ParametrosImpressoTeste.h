#pragma once
// Company 2 with an empty printing-parameter row, on a fresh database that the default
// connection opens, with the classic toolkit started; tests add their rows through the
// observer and then make the record.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "config/TCfg_ParametroImpresso.h"
#include "config/TSysCfgGlobals.h"
#include "data/T_ControleTBaseRegistro.h"

#include <gtest/gtest.h>

#include <memory>

class TParametrosImpressoTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        TSysCfgGlobals::INICIALIZAR();
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        FObservador->Executar(QStringLiteral(
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (2, 'LOJA CENTRO', 'S', 1)"));
        FObservador->Executar(QStringLiteral("insert into PARAMETROS_IMPRESSO (FK_EMPRESA) values (2)"));
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    }

    void TearDown() override
    {
        FRegistro.reset();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Executar(std::initializer_list<QString> pSqls)
    {
        for (const QString &sql : pSqls)
            FObservador->Executar(sql);
    }

    void CriarRegistro()
    {
        FRegistro.reset(TBaseSistema::Create<TCfg_ParametroImpresso>(nullptr, TBaseDadosPadrao::BD()));
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TCfg_ParametroImpresso> FRegistro;
};
