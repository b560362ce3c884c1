#pragma once
// What the development area's demonstration tests share: a fresh database with the whole
// demonstration applied (its users only), as the default connection, with one of the
// demonstration users logged in.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"

#include "core/TDadosGerais.h"
#include "data/TBase.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "data/dataset/TField.h"

#include <QDir>

#include <gtest/gtest.h>

class TDemonstracaoDesenvolvimento : public ::testing::Test {
protected:
    explicit TDemonstracaoDesenvolvimento(QString pUsuario)
        : FUsuario(std::move(pUsuario))
    {
    }

    static void SetUpTestSuite() { TestToolkit::IniciarParaCadastros(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        FObservador->Executar(QStringLiteral("delete from SYS_USUARIO"));
        FObservador->Executar(QStringLiteral("set generator GEN_SYS_USUARIO to 10"));
        {
            auto anexo = TestSupport::TestDatabase::Connect(FCaminho);
            TDbSchema::ApplyFolder(
                *anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(QStringLiteral("demo")));
        }
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        FAnterior = TDadosGerais::getInstance().UsuarioAtual();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID
            = Valor(QStringLiteral("select ID from SYS_USUARIO where NOME = '%1'").arg(FUsuario)).AsInteger();
        logado.Nome = FUsuario;
    }
    void TearDown() override
    {
        TDadosGerais::getInstance().UsuarioAtual() = FAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }
    // A field of a record or a query.
    static TField &C(TBase &pDados, const char *pNome) { return *pDados.Campo(QString::fromLatin1(pNome)); }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;

private:
    QString FUsuario;
    TUsuarioVO FAnterior;
};
