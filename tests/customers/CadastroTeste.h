#pragma once
// The ground of the party tests: a fresh embedded database with a user, a company and the
// parameter row, the default connection on it and the dialogs recorded instead of shown.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TBaseSistema.h"
#include "data/T_ControleTBaseRegistro.h"

#include <memory>

namespace TestCadastro {

class TBaseCadastro : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        Executar({ "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (7, 'ADMIN', 1, 0)",
            "insert into PARAMETROS (ID) values (1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (1, 'A CASA', 'S', 1)",
            "set generator GEN_CADASTRO_ID to 100" });
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TDadosGerais::getInstance().UsuarioAtual().ID = 7;
        TDadosGerais::getInstance().SetEmpresaID(1);
    }

    void TearDown() override { TBaseDadosPadrao::BD()->Desconectar(true); }

    void Executar(std::initializer_list<const char *> pComandos)
    {
        for (const char *comando : pComandos)
            FObservador->Executar(QString::fromUtf8(comando));
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    template <class T> std::unique_ptr<T> Criar(QObject *pDono = nullptr)
    {
        return std::unique_ptr<T>(TBaseSistema::Create<T>(pDono));
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    TestToolkit::TDialogosGravados FDialogos;
};

} // namespace TestCadastro
