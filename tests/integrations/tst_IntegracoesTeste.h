#pragma once
// What the sending dialogs' tests share: a fresh database as the default one, the toolkit's
// start-up, the logged user and company, dialogs recorded instead of shown, and modal windows
// answered by the test.

#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/TDadosGerais.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"
#include "integrations/T_EMail.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/AmbienteToolkit.h"

#include <gtest/gtest.h>

#include <memory>

class TIntegracoesTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::IniciarParaCadastros();
        TSysCfgNorviaGlobals::INICIALIZAR();
        T_EMail::INICIALIZAR();
    }
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        TCfcDatabase base;
        base.Alias = QStringLiteral("Teste");
        base.Path = FPath;
        ConfiguracoesBase = { base };
        TSysCfgGlobals::INICIALIZAR();
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        TDadosGerais::getInstance().UsuarioAtual().ID = kUsuario;
        TDadosGerais::getInstance().SetEmpresaID(1);
    }
    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    void Executar(const QString &pSql) { FObservador->Executar(pSql); }

    static constexpr int kUsuario = 3;
    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TestToolkit::TDialogosGravados FDialogos;
    TestSupport::TRespostasModais FModais;
};
